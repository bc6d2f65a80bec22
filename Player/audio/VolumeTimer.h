// A sound volume (0 to 1) that moves linearly to a target over some seconds, and can be held
// while its sound is paused.
#pragma once

#include "ValueTimer.h"

namespace vexa {

class VolumeTimer : public ValueTimer<float, VolumeTimer> {
public:
    static VolumeTimer* create(float value);

    void update(float delta) override;
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }

    static float interpolate(float start, float target, float elapsed, float duration);

private:
    VolumeTimer() = default;

    bool _paused = false;
};

} // namespace vexa
