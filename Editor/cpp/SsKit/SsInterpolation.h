// The interpolation between two keys of one attribute.
#ifndef SSINTERPOLATION_H
#define SSINTERPOLATION_H

#include "SsTypes.h"

#include <array>

// The value at frame between a key (v0 at t0, with its type and curve) and the next (v1 at t1).
float ssInterpolate(SsInterpolationType type, const std::array<float, 4> &curve, float frame, int t0, float v0, int t1,
                    float v1);

#endif // SSINTERPOLATION_H
