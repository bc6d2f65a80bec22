// A bullet that flies out for its turn time (slowing down when asked), then turns back to the
// firing object or one of its connection points.
#pragma once

#include "bullet/NextBulletLocus.h"

namespace vexa {

class NextBulletLocusBoomerang : public NextBulletLocus {
public:
    static NextBulletLocusBoomerang* create(data::ObjectFireBulletSettingData* setting);
    bool init(data::ObjectFireBulletSettingData* setting) override;
    void start(int index, int count) override;
    void end() override;
    void update(float seconds) override;

    VEXA_VALUE(float, Duration, 0.0f)
    VEXA_VALUE(int, TurnDuration300, 0)
    VEXA_VALUE(float, Performance, 0.0f)
    VEXA_VALUE(bool, DecelBeforeTurn, false)
    VEXA_VALUE(bool, TurnWhenTouchingWall, false)
    VEXA_VALUE(cocos2d::Vec2, OldPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(float, DecelMoveSpeed, 1.0f)

protected:
    NextBulletLocusBoomerang() = default;

private:
    void updateOut();
    void updateBack();
    void turnBack();
    // The point the bullet comes back to: the parent's centre or connection point.
    cocos2d::Vec2 goal() const;
    // The elapsed time in 1/300 s, capped at the turn time.
    int elapsedUpToTurn() const;
    bool touchesSomething() const;
};

} // namespace vexa
