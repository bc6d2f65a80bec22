// One bullet of a volley: waits for its delay, then creates and places the bullet, and ends it
// when asked.
#pragma once

#include "base/CCRef.h"
#include "bullet/Bullet.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"

namespace vexa {

class FireBullet : public cocos2d::Ref {
public:
    enum EnumState { kStateNone = 0, kStateWait = 1, kStateFired = 2, kStateEnding = 3, kStateFinished = 4 };

    // delay300: 1/300 s from now until the bullet is created.
    static FireBullet* create(Object* object, data::ObjectFireBulletSettingData* setting, int connectId, int delay300);

    virtual bool init(Object* object, data::ObjectFireBulletSettingData* setting, int connectId, int delay300);
    VEXA_RETAIN(Bullet, Bullet)
    VEXA_RETAIN(Object, Object)
    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(float, Duration, 0.0f)
    VEXA_RETAIN(data::ObjectFireBulletSettingData, FireBulletSettingData)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, State, kStateNone)
    VEXA_VALUE(int, Count, 0)
    VEXA_VALUE(int, MaxCount, 1)
    VEXA_VALUE(int, LayerId, -1)
    VEXA_VALUE(cocos2d::Vec2, Position, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, DispDirection, 0)
    VEXA_VALUE(bool, RemoveParentObjectFlag, false)

public:
    void update(float seconds);
    // Creates the bullet on the firing object's layer; false when it could not be made.
    bool start();
    void end() { setState(kStateEnding); }

protected:
    FireBullet() = default;
};

} // namespace vexa
