// A movie's volume (0 to 100): a new value takes effect at the next update, without a fade.
#pragma once

#include "ValueTimer.h"

namespace vexa {

class VideoVolumeTimer : public ValueTimer<float, VideoVolumeTimer> {
public:
    static VideoVolumeTimer* create(float value);

    static float interpolate(float start, float target, float elapsed, float duration);

private:
    VideoVolumeTimer() = default;
};

} // namespace vexa
