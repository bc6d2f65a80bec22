// Steers one bullet: the initial locus picks the direction it starts in, the next locus turns
// that direction every tick afterwards. The bullet's movement takes the direction as a forced
// direction and scales its speed by getMoveSpeed.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/RecordMacros.h"
#include "bullet/InitialBulletLocus.h"
#include "bullet/NextBulletLocus.h"
#include "math/Vec2.h"
#include "object/Object.h"

namespace vexa {

class Bullet;

class BulletLocus : public cocos2d::Ref {
public:
    enum EnumSpreadType { kSpreadFixed = 0, kSpreadWiper = 1, kSpreadRandom = 2 };

    // Fails (none) when the setting names an unknown initial or next locus.
    static BulletLocus* create(Bullet* bullet, Object* parentObject, data::ObjectFireBulletSettingData* setting,
                               int connectId);

    virtual void update(float seconds);
    virtual bool init(Bullet* bullet, Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId);

    VEXA_RETAIN(data::ObjectFireBulletSettingData, ObjectFireBulletSettingData)
    VEXA_RETAIN(InitialBulletLocus, InitialBulletLocus)
    VEXA_RETAIN(NextBulletLocus, NextBulletLocus)
    VEXA_VALUE(cocos2d::Vec2, Direction, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_RETAIN(Object, ParentObject)

public:
    Bullet* getBullet() const { return _bullet; }
    void setBullet(Bullet* bullet) { _bullet = bullet; }

    // Where and in which direction the bullet of that index in its volley starts; false when
    // the firing object lacks the connection point.
    bool initial(int index, int count);
    void start(int index, int count);
    void end();
    // 1, or the setting's speed percentage; a boomerang's deceleration scales it further.
    float getMoveSpeed() const;

    // The direction of the bullet of that index among count, spread around the angle (degrees
    // clockwise from up) as the setting says; a unit vector with y up.
    static cocos2d::Vec2 calcDirection(const data::ObjectFireBulletSettingData* setting, float angle, int index,
                                       int count);
    static cocos2d::Vec2 getFixDirection(float angle, float range, int index, int count);
    static cocos2d::Vec2 getWaiperDirection(float angle, float range, int index, int count);
    static cocos2d::Vec2 getRandomDirection(float angle, float range);
    // The unit direction from one scene position to another, with y up.
    static cocos2d::Vec2 getSceneDirection(const cocos2d::Vec2& from, const cocos2d::Vec2& to);
    // The angles behind the three spreads, in degrees.
    static float getFixAngle(float angle, float range, int index, int count);
    static float getWaiperAngle(float angle, float range, int index, int count);

protected:
    BulletLocus() = default;

private:
    Bullet* _bullet = nullptr;
};

} // namespace vexa
