#pragma once

#include "EventTimer.h"

namespace vexa {

/** A mirror flip animated as a scale factor running linearly from +1 to −1 or back. */
class TimerFlip : public EventTimer {
public:
    static TimerFlip* create();

    /** Runs from the one state to the other over the seconds; nothing when both are the same. */
    void start(bool fromFlipped, bool toFlipped, float seconds);
    void update(float delta) override;
    void end() override;

    bool getFlip() const { return getFlip(_scale); }
    static bool getFlip(float scale) { return scale < 0.0f; }
    /** 1 not mirrored, −1 mirrored, in between while turning. */
    float getScale() const { return _scale; }
    void reset();

protected:
    TimerFlip() = default;
    bool init() override;

private:
    using EventTimer::start;

    float _fromScale = 1.0f;
    float _toScale = 1.0f;
    float _scale = 1.0f;
};

} // namespace vexa
