// The first direction of a bullet: where it starts (the firing object's centre or connection
// point) and which way it flies from there, spread over its volley.
#pragma once

#include "base/CCRef.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"
#include "object/Object.h"

namespace vexa {

class InitialBulletLocus : public cocos2d::Ref {
public:
    enum EnumInitialBulletLocus { kFree = 0, kFireObjectDirection = 1, kTowardObject = 2, kOneDirection = 3 };

    // The kind the setting names; none for an unknown kind.
    static InitialBulletLocus* create(data::ObjectFireBulletSettingData* setting);

    // Fails when the parent lacks the connection point the bullet starts on.
    virtual bool initial(Object* parentObject, int connectId, Object* bullet, int index, int count) = 0;
    virtual bool init(data::ObjectFireBulletSettingData* setting);

    VEXA_RETAIN(data::ObjectFireBulletSettingData, ObjectFireBulletSettingData)
    VEXA_VALUE(int, DispDirection, 0)
    VEXA_VALUE(cocos2d::Vec2, Direction, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Vec2, Position, cocos2d::Vec2::ZERO)
    VEXA_RETAIN(Object, TargetObject)

public:
    // The parent's centre, or its connection point in scene coordinates; false without that point.
    static bool startPosition(Object* parentObject, int connectId, cocos2d::Vec2& position);

protected:
    InitialBulletLocus() = default;
    // The base step of every kind: the start position.
    bool initialPosition(Object* parentObject, int connectId);
    // Stores the spread direction around the angle.
    void setSpreadDirection(float angle, int index, int count);
    // Takes the firing object's facing: the angle of its movement direction (alongMovement) or
    // of its display direction, which is computed from its animation when it has none and may.
    void takeParentFacing(Object* parentObject, bool alongMovement, bool computeDisplay, int index, int count);
};

} // namespace vexa
