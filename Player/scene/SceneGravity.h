// The scene's gravity: a direction and strength from the scene data that a command may change
// for a time, after which the scene's own gravity returns.
#pragma once

#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "TimerFloat.h"
#include "math/Vec2.h"

namespace vexa {

class SceneGravity : public cocos2d::Ref {
public:
    static SceneGravity* create(data::SceneData* sceneData);

    // Counts a limited change down and restores the scene's gravity when it has run out.
    virtual void update(float seconds);
    // percent of the scene's acceleration, direction in degrees (0 up, clockwise); a limited
    // change lasts duration300 (1/300 s). The physics world always gets the full strength.
    void set(double percent, double direction, int duration300, bool unlimited, bool applyToPhysics);

    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_VALUE(cocos2d::Vec2, Gravity, cocos2d::Vec2(0.0f, -1.0f))
    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(float, Rotation, 180.0f)
    VEXA_RETAIN(TimerFloat, TimerRotation)

public:
    int getElapsed300() const { return _elapsed300; }

protected:
    SceneGravity() = default;
    virtual bool init(data::SceneData* sceneData);

private:
    void applyToPhysicsWorld(float degree) const;

    int _elapsed300 = 0;
};

} // namespace vexa
