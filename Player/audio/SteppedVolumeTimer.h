// A volume that takes a new value at the next update, without a fade: a movie's (0 to 100)
// and the sound channels' master volumes (0 to 1).
#pragma once

#include "ValueTimer.h"

namespace vexa {

class SteppedVolumeTimer : public ValueTimer<float, SteppedVolumeTimer> {
public:
    static SteppedVolumeTimer* create(float value);

    static float interpolate(float start, float target, float elapsed, float duration);

private:
    SteppedVolumeTimer() = default;
};

} // namespace vexa
