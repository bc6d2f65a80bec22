/*
 * Implements the 2D vector operations that are too long for the class body, along with the shared
 * constants. The methods that return a new vector copy this one and run the in-place version on
 * the copy, so both forms give the same numbers. The line tests share one helper that computes the
 * cross products; each test then reads them as crossing, collinear or parallel, and the segment
 * tests narrow those answers to the stretch between the end points.
 */
#include "math/Vec2.h"

#include <algorithm>

namespace cocos2d {

// The constexpr constructor makes these constants ready at load time, so static initialisers
// elsewhere can read them in any order.
const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::UNIT_X(1.0f, 0.0f);
const Vec2 Vec2::UNIT_Y(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

void Vec2::clamp(const Vec2& min, const Vec2& max)
{
    // std::clamp needs min.x <= max.x, and likewise for y; swapped corners are undefined
    // behaviour.
    x = std::clamp(x, min.x, max.x);
    y = std::clamp(y, min.y, max.y);
}

float Vec2::distance(const Vec2& v) const
{
    return std::sqrt(distanceSquared(v));
}

float Vec2::distanceSquared(const Vec2& v) const
{
    const float dx = v.x - x;
    const float dy = v.y - y;
    return dx * dx + dy * dy;
}

float Vec2::length() const
{
    return std::sqrt(lengthSquared());
}

void Vec2::normalize()
{
    const float n = lengthSquared();
    if (n == 1.0f) {
        return;
    }
    const float len = std::sqrt(n);
    // A vector shorter than the tolerance is left as it is, so the result is not guaranteed to
    // have unit length.
    if (len < MATH_TOLERANCE) {
        return;
    }
    x /= len;
    y /= len;
}

Vec2 Vec2::getNormalized() const
{
    Vec2 v(*this);
    v.normalize();
    return v;
}

void Vec2::rotate(const Vec2& point, float angle)
{
    *this = rotateByAngle(point, angle);
}

float Vec2::angle(const Vec2& v1, const Vec2& v2)
{
    // The absolute cross product drops the turning direction: from (1, 0), both (0, 1) and (0, -1)
    // give about pi/2.
    return std::atan2(std::fabs(v1.cross(v2)) + MATH_FLOAT_SMALL, v1.dot(v2));
}

bool Vec2::fuzzyEquals(const Vec2& v, float variance) const
{
    return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance;
}

float Vec2::getAngle() const
{
    return std::atan2(y, x);
}

float Vec2::getAngle(const Vec2& other) const
{
    const Vec2 a = getNormalized();
    const Vec2 b = other.getNormalized();
    const float result = std::atan2(a.cross(b), a.dot(b));
    return std::fabs(result) < FLT_EPSILON ? 0.0f : result;
}

Vec2 Vec2::getClampPoint(const Vec2& min, const Vec2& max) const
{
    Vec2 v(*this);
    v.clamp(min, max);
    return v;
}

Vec2 Vec2::project(const Vec2& other) const
{
    // The other vector must not be zero, as its squared length is the divisor. Projecting (3, 4)
    // onto (2, 0) gives the factor 6 / 4 = 1.5 and so (3, 0).
    return other * (dot(other) / other.dot(other));
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const
{
    // Multiplying by a unit vector turns without scaling. The point (2, 0) about the pivot (1, 0)
    // by pi/2 becomes (1, 0), then (0, 1), and ends at (1, 1).
    return pivot + (*this - pivot).rotate(forAngle(angle));
}

Vec2 Vec2::forAngle(float a)
{
    return Vec2(std::cos(a), std::sin(a));
}

namespace {
// Cross products of the line equations: denominator and the two numerators of S and T.
struct LineCross {
    float denominator;
    float s;
    float t;
};

// Solves A + s * AB = C + t * CD by crossing both sides with CD and with AB. For A(0, 0), B(2, 0),
// C(1, -1), D(1, 1) it returns -4, -2, -2, so s = t = 0.5 and the lines meet at (1, 0).
LineCross crossLines(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    const Vec2 ab = B - A;
    const Vec2 cd = D - C;
    const Vec2 ca = A - C;
    return {cd.cross(ab), cd.cross(ca) * -1.0f, ab.cross(ca) * -1.0f};
}
} // namespace

bool Vec2::isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* S, float* T)
{
    if (A == B || C == D) {
        return false;
    }
    const LineCross c = crossLines(A, B, C, D);
    // The test is exact: nearly parallel lines still count as crossing, with very large
    // parameters. On false, S and T are not written.
    if (c.denominator == 0.0f) {
        return false;
    }
    if (S) {
        *S = c.s / c.denominator;
    }
    if (T) {
        *T = c.t / c.denominator;
    }
    return true;
}

bool Vec2::isLineOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    if (A == B || C == D) {
        return false;
    }
    const LineCross c = crossLines(A, B, C, D);
    // A zero denominator means the directions are parallel; zero numerators mean the offset from C
    // to A runs along them too.
    return c.denominator == 0.0f && c.s == 0.0f && c.t == 0.0f;
}

bool Vec2::isLineParallel(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    if (A == B || C == D) {
        return false;
    }
    return crossLines(A, B, C, D).denominator == 0.0f && !isLineOverlap(A, B, C, D);
}

bool Vec2::isSegmentOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, Vec2* S, Vec2* E)
{
    if (!isLineOverlap(A, B, C, D)) {
        return false;
    }
    // Project onto the dominant axis and intersect the two intervals there.
    const bool useX = std::fabs((B - A).x) >= std::fabs((B - A).y);
    // On the axis where AB extends further, its end points cannot share a key, which they would
    // for a vertical segment measured by x.
    auto key = [useX](const Vec2& p) { return useX ? p.x : p.y; };
    const Vec2& lowAB = key(A) <= key(B) ? A : B;
    const Vec2& highAB = key(A) <= key(B) ? B : A;
    const Vec2& lowCD = key(C) <= key(D) ? C : D;
    const Vec2& highCD = key(C) <= key(D) ? D : C;
    const Vec2& start = key(lowAB) >= key(lowCD) ? lowAB : lowCD;
    const Vec2& end = key(highAB) <= key(highCD) ? highAB : highCD;
    // Equal keys pass, so segments touching at one point overlap with start equal to end. For x
    // ranges 0..4 and 2..6 the shared part is 2..4.
    if (key(start) > key(end)) {
        return false;
    }
    if (S) {
        *S = start;
    }
    if (E) {
        *E = end;
    }
    return true;
}

bool Vec2::isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    float s = 0.0f;
    float t = 0.0f;
    return isLineIntersect(A, B, C, D, &s, &t) && s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
}

Vec2 Vec2::getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    float s = 0.0f;
    float t = 0.0f;
    if (!isLineIntersect(A, B, C, D, &s, &t)) {
        // ZERO can also be a real crossing at the origin; isLineIntersect tells the two apart.
        return ZERO;
    }
    return A + (B - A) * s;
}

} // namespace cocos2d
