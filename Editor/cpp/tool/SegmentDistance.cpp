/*
 * Projects the point onto the segment's line, then clamps the foot.
 */
#include "SegmentDistance.h"

#include <cmath>

float pointToSegmentDistance(float x1, float y1, float x2, float y2, float px, float py)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length2 = dx * dx + dy * dy;
    // A zero length2 takes t = 0, avoiding division by zero.
    float t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}
