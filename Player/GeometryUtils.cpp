/*
 * Converts between angles, number-pad directions and vectors, and tests segments and polygons
 * against each other. The functions keep no state, so they can be called in any order. Angles here
 * grow clockwise while cocos2d rotates counter-clockwise, so the conversions in both directions
 * flip the sign. The polygon tests build on one another: the touch test asks the point test for
 * corners first, then the segment test for edges.
 */
#include "GeometryUtils.h"

#include "Line.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

constexpr float kDegreeToRadian = 0.017453292f;

/** Each component cut towards zero to four decimals. */
cocos2d::Vec2 cutToFourDecimals(const cocos2d::Vec2& v)
{
    // Goes through an integer, which drops the rest of the fraction: 0.70710678 becomes 7071 and
    // then 0.7071, while a rounding leftover such as -0.00000004 becomes exactly 0.
    const auto cut = [](float value) {
        return static_cast<float>(static_cast<double>(static_cast<long long>(value * 10000.0)) / 10000.0);
    };
    return cocos2d::Vec2(cut(v.x), cut(v.y));
}

} // namespace

int getDirectionNoFromDegree(float degree)
{
    if (std::isnan(degree) || std::isinf(degree))
        return -1;
    // fmod keeps the sign of its input, so a negative angle needs one more turn: -390 becomes -30,
    // then 330, which is direction 7.
    degree = std::fmod(degree, 360.0f);
    if (degree < 0.0f)
        degree += 360.0f;
    const double d = degree;
    if (d >= 22.5 && d < 67.5)
        return 9;
    if (d >= 67.5 && d < 112.5)
        return 6;
    if (d >= 112.5 && d < 157.5)
        return 3;
    if (d >= 157.5 && d < 202.5)
        return 2;
    if (d >= 202.5 && d < 247.5)
        return 1;
    if (d >= 247.5 && d < 292.5)
        return 4;
    if (d >= 292.5 && d < 337.5)
        return 7;
    // What is left is the sector that wraps past zero, from 337.5 up to 360 and from 0 to below
    // 22.5.
    return 8;
}

cocos2d::Vec2 getDirectionVectorFromDirectionNo(int directionNo)
{
    float x = 0.0f;
    float y = 0.0f;
    switch (directionNo) {
    case 1: case 4: case 7: x = -1.0f; break;
    case 3: case 6: case 9: x = 1.0f; break;
    default: break;
    }
    switch (directionNo) {
    case 1: case 2: case 3: y = -1.0f; break;
    case 7: case 8: case 9: y = 1.0f; break;
    default: break;
    }
    return cocos2d::Vec2(x, y);
}

cocos2d::Vec2 getDirectionVectorFromDegree(float degree)
{
    // Negated because rotateByAngle turns counter-clockwise: 90 degrees turns (0, 1) by about
    // -1.5708 radians and ends at (1, 0).
    const auto radians = static_cast<float>(-(static_cast<double>(degree) * static_cast<double>(kDegreeToRadian)));
    cocos2d::Vec2 vector = cutToFourDecimals(cocos2d::Vec2(0.0f, 1.0f).rotateByAngle(cocos2d::Vec2::ZERO, radians));
    // The cut shortens slanted vectors a little (45 degrees gives 0.7071 twice), so the length is
    // brought back to one afterwards.
    vector.normalize();
    return vector;
}

float getDegreeFromVector(const cocos2d::Vec2& vector)
{
    // getAngle is signed and counter-clockwise positive. For (1, 0) it gives a quarter turn
    // negative, hence 90 here; for (-1, 0) the result is -90, which the next step lifts to 270.
    float degree = -(cocos2d::Vec2(0.0f, 1.0f).getAngle(vector) * 57.29578f);
    if (degree < 0.0f)
        degree += 360.0f;
    return degree;
}

cocos2d::Vec2 getRotatedDirectionVector(const cocos2d::Vec2& vector, double radians)
{
    cocos2d::Vec2 rotated = cutToFourDecimals(vector.rotateByAngle(cocos2d::Vec2::ZERO, static_cast<float>(radians)));
    rotated.normalize();
    return rotated;
}

cocos2d::Rect getBoundingRect(const cocos2d::Vec2* points, unsigned int count)
{
    if (!points || count == 0)
        return cocos2d::Rect::ZERO;
    // Starts from the first point rather than from zero, so that points lying wholly on one side
    // of the origin do not stretch the rectangle to it.
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (unsigned int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return cocos2d::Rect(minX, minY, maxX - minX, maxY - minY);
}

cocos2d::Vec2 getSegmentIntersectPoint(const Line& a, const Line& b)
{
    float s = 0.0f;
    float t = 0.0f;
    // isLineIntersect treats both as endless lines; s and t are the positions along a and b, and
    // both must lie in 0 to 1 for the segments themselves to meet. From (0, 0)-(4, 0) and (1,
    // -1)-(1, 3), s is 0.25 and the point is (1, 0).
    if (cocos2d::Vec2::isLineIntersect(a.getStart(), a.getEnd(), b.getStart(), b.getEnd(), &s, &t) && s >= 0.0f
        && s <= 1.0f && t >= 0.0f && t <= 1.0f)
        return a.getStart() + (a.getEnd() - a.getStart()) * s;
    return cocos2d::Vec2::ZERO;
}

// Checks that the point lies on the same side of every edge, which is only a valid test for convex
// polygons; the corners may run either way round. For the square (0, 0), (2, 0), (2, 2), (0, 2),
// the point (1, 1) gives -2 at each edge, but (3, 1) gives -2 and then 2, and is rejected.
bool polygonContainsPoint(const cocos2d::Vec2* corners, unsigned int count, const cocos2d::Vec2& point)
{
    if (!corners || count == 0)
        return false;
    bool reference = false;
    for (unsigned int i = 0; i < count; ++i) {
        const cocos2d::Vec2& from = corners[i + 1 < count ? i + 1 : 0];
        const cocos2d::Vec2 edge = corners[i] - from;
        const cocos2d::Vec2 toPoint = point - from;
        const float c = toPoint.y * edge.x - toPoint.x * edge.y;
        if (i == 0) {
            reference = c > 0.0f;
            continue;
        }
        // Zero means the point is on the line of this edge and agrees with either side.
        if ((c > 0.0f && !reference) || (c < 0.0f && reference))
            return false;
    }
    return true;
}

bool polygonCrossesSegment(const cocos2d::Vec2* corners, unsigned int count, const cocos2d::Vec2& start,
                           const cocos2d::Vec2& end)
{
    for (unsigned int i = 0; corners && i < count; ++i) {
        if (cocos2d::Vec2::isSegmentIntersect(corners[i], corners[i + 1 < count ? i + 1 : 0], start, end))
            return true;
    }
    return false;
}

bool polygonsTouch(const cocos2d::Vec2* first, unsigned int firstCount, const cocos2d::Vec2* second,
                   unsigned int secondCount)
{
    // A corner inside the other is the cheap and common answer (areas laid over each other): every
    // corner is asked first, the crossing edges only after.
    const auto cornerInside = [](const cocos2d::Vec2* from, unsigned int fromCount, const cocos2d::Vec2* into,
                                 unsigned int intoCount) {
        for (unsigned int i = 0; i < fromCount; ++i) {
            if (polygonContainsPoint(into, intoCount, from[i]))
                return true;
        }
        return false;
    };
    const auto edgeCrossing = [](const cocos2d::Vec2* from, unsigned int fromCount, const cocos2d::Vec2* into,
                                 unsigned int intoCount) {
        for (unsigned int i = 0; i < fromCount; ++i) {
            if (polygonCrossesSegment(into, intoCount, from[i], from[i + 1 < fromCount ? i + 1 : 0]))
                return true;
        }
        return false;
    };
    // Containment is asked both ways, since a small polygon within a large one has corners inside
    // but holds none itself. Edges are still needed for two long bars laid as a plus, where no
    // corner is inside the other.
    return cornerInside(first, firstCount, second, secondCount) || cornerInside(second, secondCount, first, firstCount)
           || edgeCrossing(first, firstCount, second, secondCount) || edgeCrossing(second, secondCount, first, firstCount);
}

} // namespace vexa
