// Homing bullets: after a start delay they pick the nearest fitting target and turn toward it
// every tick at their performance's rate.
#pragma once

#include "bullet/NextBulletLocus.h"

namespace vexa {

class NextBulletLocusFollow : public NextBulletLocus {
public:
    void start(int index, int count) override;
    void end() override;
    void update(float seconds) override;

    VEXA_VALUE(float, Duration, 0.0f)
    VEXA_VALUE(int, StartDelay300, 0)
    VEXA_VALUE(int, StartDelayDispersion300, 0)
    VEXA_VALUE(float, Performance, 0.0f)
    VEXA_VALUE(cocos2d::Vec2, OldPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, Count, 0)
    VEXA_VALUE(int, MaxCount, 0)

protected:
    NextBulletLocusFollow() = default;
    // Reads the kind's delay and performance from the setting.
    bool initFollow(data::ObjectFireBulletSettingData* setting, int delayStart300, int delayEnd300, int performance);
    // Whether the object may be this kind's target.
    virtual bool isCandidate(Object* object) const = 0;

private:
    // Looks for the nearest candidate and aims at it; false without one.
    bool innerStart();
};

} // namespace vexa
