// Turns a bullet's direction tick by tick once it flies: straight on, homing on a target, or
// out and back as a boomerang.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"
#include "object/Object.h"

namespace vexa {

class NextBulletLocus : public cocos2d::Ref {
public:
    enum EnumNextBulletLocus { kFree = 0, kFollowLockedObject = 1, kFollowObjectInsideCamera = 2, kBoomerang = 3 };
    enum EnumState { kStateNone = 0, kStateStart = 1, kStateFollow = 2, kStateBoomerangOut = 3,
                     kStateBoomerangBack = 4, kStateEnd = 5 };

    // The kind the setting names; none for an unknown kind.
    static NextBulletLocus* create(data::ObjectFireBulletSettingData* setting);

    virtual void start(int index, int count) = 0;
    virtual void end() = 0;
    virtual void update(float seconds) = 0;
    virtual bool init(data::ObjectFireBulletSettingData* setting);

    VEXA_RETAIN(data::ObjectFireBulletSettingData, ObjectFireBulletSettingData)
    VEXA_VALUE(int, State, kStateNone)
    VEXA_VALUE(int, ConnectId, -1)

public:
    const cocos2d::Vec2& getDirection() const { return _direction; }
    const cocos2d::Vec2& getDirectionOld() const { return _directionOld; }
    // The current direction becomes the old one, unless both take the new value.
    void setDirection(const cocos2d::Vec2& direction, bool both);
    Object* getTargetObject() const { return _targetObject.get(); }
    void setTargetObject(Object* target) { _targetObject.reset(target); }
    Object* getFireObject() const { return _fireObject; }
    void setFireObject(Object* object) { _fireObject = object; }
    Object* getBullet() const { return _bullet; }
    void setBullet(Object* bullet) { _bullet = bullet; }

    // The current direction c turned toward w by the share rate / 100 of the angle between them
    // (counter-clockwise, y up).
    static cocos2d::Vec2 turnToward(const cocos2d::Vec2& c, const cocos2d::Vec2& w, float rate);
    // The turn rate of a homing performance 0..100: 100 turns all the way in one tick.
    static float turnRate(float performance) { return performance * performance * 100.0f / 10000.0f; }

protected:
    NextBulletLocus() = default;
    // The direction keeps the bullet's own movement direction.
    void followMovement();

private:
    cocos2d::Vec2 _direction = cocos2d::Vec2::ZERO;
    cocos2d::Vec2 _directionOld = cocos2d::Vec2::ZERO;
    data::Retained<Object> _targetObject;
    // The firing object stays alive through its bullet's locus; the bullet owns the locus.
    Object* _fireObject = nullptr;
    Object* _bullet = nullptr;
};

} // namespace vexa
