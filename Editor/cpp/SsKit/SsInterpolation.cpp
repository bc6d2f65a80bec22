/*
 * Blends one attribute from a key to the next: ssInterpolate turns the frame into a fraction u of
 * the span and applies the formula of the key's type, while Bezier solves its curve along the
 * frame axis instead.
 */
#include "SsInterpolation.h"

namespace {

float bezier(const std::array<float, 4> &curve, float frame, int t0, float v0, int t1, float v1)
{
    if (v0 == v1 && curve[1] == 0 && curve[3] == 0)
        return v0;
    // The handles are offsets, each pair from its own key: curve[0] and curve[1] from the first,
    // curve[2] and curve[3] from the next.
    const float x0 = static_cast<float>(t0), x1 = x0 + curve[0], x2 = static_cast<float>(t1) + curve[2];
    const float x3 = static_cast<float>(t1);
    const float y0 = v0, y1 = v0 + curve[1], y2 = v1 + curve[3], y3 = v1;
    const auto at = [](float s, float p0, float p1, float p2, float p3) {
        const float r = 1 - s;
        return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
    };
    // Bisection on x: eight halvings bring s within 1/512 of the root.
    float s = 0.5f, step = 0.5f;
    for (int i = 0; i < 8; ++i) {
        step /= 2;
        s += at(s, x0, x1, x2, x3) > frame ? -step : step;
    }
    return at(s, y0, y1, y2, y3);
}

} // namespace

float ssInterpolate(SsInterpolationType type, const std::array<float, 4> &curve, float frame, int t0, float v0, int t1,
                    float v1)
{
    // Keeps a zero or negative span out of the division below.
    if (t1 <= t0)
        return v0;
    const float u = (frame - static_cast<float>(t0)) / static_cast<float>(t1 - t0);
    switch (type) {
    case SsInterpolationType::Linear:
        return v0 + u * (v1 - v0);
    case SsInterpolationType::Acceleration:
        return v0 + u * u * (v1 - v0);
    case SsInterpolationType::Deceleration:
        return v0 + (1 - (1 - u) * (1 - u)) * (v1 - v0);
    // Here curve[1] and curve[3] are values whose distance from v0 and v1 gives the slopes; u = 0
    // yields v0 and u = 1 yields v1.
    case SsInterpolationType::Hermite: {
        const float u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * v0 + (-2 * u3 + 3 * u2) * v1 + (u3 - 2 * u2 + u) * (curve[1] - v0)
               + (u3 - u2) * (curve[3] - v1);
    }
    case SsInterpolationType::Bezier:
        return bezier(curve, frame, t0, v0, t1, v1);
    case SsInterpolationType::None:
        break;
    }
    return v0;
}
