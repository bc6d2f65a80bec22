// Whether a box touches a slope, on which side, and the correction that sets it on the slope or
// keeps it beneath.
#include "collision/Slope.h"

#include "GeometryUtils.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// Layer y grows upwards, so lowering the origin and adding the same amount to the height moves
// only the bottom edge. A box at y 10 with height 20, extended by 2, spans 8 to 30 as against 10
// to 30.
cocos2d::Rect extendedDown(const cocos2d::Rect& r, float by)
{
    return cocos2d::Rect(r.origin.x, r.origin.y - by, r.size.width, r.size.height + by);
}

} // namespace

// Solves for the crossing of two segments with cross products: t is the place along the slope and
// u the place along the probe, both from 0 to 1 with the ends included. For a slope from (0, 0) to
// (10, 10) and a probe from (4, 0) to (4, 10), c is 100 and t and u are both 0.4, so point becomes
// (4, 4). On false, point keeps its old value.
bool Slope::checkHitLine(const Line& probe, cocos2d::Vec2& point) const
{
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 d1 = _worldDelta;
    const cocos2d::Vec2 d2 = probe.to - probe.from;
    const float c = d1.x * d2.y - d1.y * d2.x;
    // Parallel lines, and a probe without length, give zero here. They count as no hit, and the
    // divisions below rely on it.
    if (c == 0.0f)
        return false;
    const float px = probe.from.x - w0.x;
    const float py = probe.from.y - w0.y;
    const float t = (px * d2.y - py * d2.x) / c;
    const float u = (px * d1.y - py * d1.x) / c;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
        return false;
    point = w0 + d1 * t;
    return true;
}

// A cheap rejection ahead of the edge tests: true means that the box cannot meet the slope, false
// only that the exact tests must decide. With sidesOnly, the comparison with the slope's own
// bounds is left out.
bool Slope::isClearOf(float l, float r, float b, float t, bool sidesOnly) const
{
    // The margin covers the rounding of lines up to a few hundred units long: a longer box takes
    // the exact tests.
    if (r - l + t - b > 256.0f)
        return false;
    if (!sidesOnly && (r < _clearMinX || l > _clearMaxX || t < _clearMinY || b > _clearMaxY))
        return true;
    // The corners of the box farthest to each side of the slope's line, by the cross product.
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 d = _worldDelta;
    const bool right = d.x >= 0.0f;
    const bool up = d.y >= 0.0f;
    // The signs of d pick the corner that makes the product largest and the one that makes it
    // smallest. For a slope from (0, 0) with d (10, 10) and a box from (20, 0) to (30, 5), most is
    // -150 and least is -300, so the whole box lies on the lower side.
    const float most = d.x * ((right ? t : b) - w0.y) - d.y * ((up ? l : r) - w0.x);
    const float least = d.x * ((right ? b : t) - w0.y) - d.y * ((up ? r : l) - w0.x);
    return most < -_clearReach || least > _clearReach;
}

// Gives the slope's height at x, because the probe spans exactly the heights of the two ends. It
// fails when x is beyond the ends, and on a level slope, where the probe has no length; callers
// then fall back on the height of an end.
bool Slope::probeVertical(float x, cocos2d::Vec2& point) const
{
    return checkHitLine({{x, _worldStartPoint.y}, {x, _worldEndPoint.y}}, point);
}

bool Slope::checkHitRect(const cocos2d::Rect& box) const
{
    cocos2d::Vec2 p;
    const float l = box.getMinX(), r = box.getMaxX(), b = box.getMinY(), t = box.getMaxY();
    if (isClearOf(l, r, b, t, false))
        return false;
    return checkHitLine({{l, t}, {r, t}}, p) || checkHitLine({{l, b}, {r, b}}, p) ||
           checkHitLine({{l, b}, {l, t}}, p) || checkHitLine({{r, b}, {r, t}}, p);
}

// Tests a whole step, so that a fast box cannot jump over the slope between two positions. The
// earlier box is tried first, and beforeHit is true only when that one touches; a hit by the later
// box or on the way leaves it false.
bool Slope::checkHitRect(const cocos2d::Rect& now, const cocos2d::Rect& before, bool& beforeHit) const
{
    beforeHit = false;
    if (checkHitRect(before)) {
        beforeHit = true;
        return true;
    }
    if (checkHitRect(now))
        return true;
    // The lines below run between the two boxes' corners and centres: within the box around both.
    if (isClearOf(std::min(now.getMinX(), before.getMinX()), std::max(now.getMaxX(), before.getMaxX()),
                  std::min(now.getMinY(), before.getMinY()), std::max(now.getMaxY(), before.getMaxY()), true))
        return false;
    const cocos2d::Vec2 d = getRectCentre(now) - getRectCentre(before);
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = now;
    Line first, second;
    // For a step along one axis the lines bridge the gap between the boxes. A box 10 wide that
    // moves from x 0 to x 30 gets lines from 10 to 30 along its top and bottom.
    if (d.x > 0.0f && d.y == 0.0f) {
        first = {{b.getMaxX(), b.getMaxY()}, {n.getMinX(), n.getMaxY()}};
        second = {{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMinY()}};
    } else if (d.x < 0.0f && d.y == 0.0f) {
        first = {{b.getMidX(), b.getMaxY()}, {n.getMaxX(), n.getMaxY()}};
        second = {{b.getMidX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}};
    } else if (d.x == 0.0f && d.y > 0.0f) {
        first = {{b.getMaxX(), b.getMaxY()}, {n.getMaxX(), n.getMinY()}};
        second = {{b.getMinX(), b.getMaxY()}, {n.getMinX(), n.getMinY()}};
    } else if (d.x == 0.0f && d.y < 0.0f) {
        first = {{b.getMaxX(), b.getMinY()}, {n.getMaxX(), n.getMaxY()}};
        second = {{b.getMinX(), b.getMinY()}, {n.getMinX(), n.getMaxY()}};
    } else if ((d.x > 0.0f && d.y < 0.0f) || (d.x < 0.0f && d.y > 0.0f)) {
        // On a diagonal step these two corners lie farthest out to either side of the path, so
        // their tracks bound the area swept. The other diagonal uses the opposite pair.
        first = {{b.getMinX(), b.getMinY()}, {n.getMinX(), n.getMinY()}};
        second = {{b.getMaxX(), b.getMaxY()}, {n.getMaxX(), n.getMaxY()}};
    } else if (d.x != 0.0f && d.y != 0.0f) {
        first = {{b.getMinX(), b.getMaxY()}, {n.getMinX(), n.getMaxY()}};
        second = {{b.getMaxX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}};
    }
    cocos2d::Vec2 p;
    // The track of the centres also finds a slope that ends between the two outer lines.
    return checkHitLine(first, p) || checkHitLine(second, p) ||
           checkHitLine({getRectCentre(before), getRectCentre(now)}, p);
}

// The sign of the cross product tells the side: left of the direction from start to end is up, and
// a point on the line counts as up too. Normalizing changes the size of the result but not its
// sign.
bool Slope::checkUpSide(const cocos2d::Vec2& point) const
{
    cocos2d::Vec2 v = point - _worldStartPoint;
    v.normalize();
    return _worldDirection.x * v.y - _worldDirection.y * v.x >= 0.0f;
}

// Answers only whether the slope stops the box, without working out a correction. passOrReport is
// set to true when the slope lets the box through or when a hit is merely reported, and it is not
// cleared here, so the caller must set it beforehand.
bool Slope::simpleCheckHit(const cocos2d::Rect& box, const cocos2d::Rect& reference, const cocos2d::Vec2& move,
                           bool reportOnly, bool& passOrReport)
{
    if (_passableFromUpper && _passableFromLower) {
        passOrReport = true;
        return false;
    }
    // The box already includes the step, so taking move off gives the place it came from.
    const cocos2d::Rect before(box.origin - move, box.size);
    const bool up = checkUpSide(getRectCentre(reference));
    if ((_passableFromUpper && up) || (_passableFromLower && !up)) {
        passOrReport = true;
        return false;
    }
    // The reach downwards grows with the horizontal step, so that a box walking down the slope
    // does not lose it. At 30 degrees and a step of 10 it is 0.5 * 10 + 1 = 6.
    const float e = std::fabs(std::sin(getDegree() * 0.01745329f) * move.x) + 1.0f;
    const cocos2d::Rect extendedReference = extendedDown(reference, e);
    bool refTouch = false;
    // With the same box passed twice, the first test inside settles the answer, and refTouch
    // receives it.
    checkHitRect(extendedReference, extendedReference, refTouch);
    bool ignored = false;
    if (!checkHitRect(box, extendedDown(before, e), ignored) && !refTouch)
        return false;
    if (reportOnly) {
        passOrReport = true;
        return false;
    }
    return true;
}

// On entry move is the step that box already contains; on success it is the correction to add to
// the box's origin. The side is judged from the centre of reference, not of box, so a box that has
// sunk through the line is still put back on the side it came from.
bool Slope::checkHit(const cocos2d::Rect& box, const cocos2d::Rect& reference, cocos2d::Vec2& move, bool reportOnly,
                     bool skipWhenReferenceTouches, bool& touchedUnderside, bool& landed, bool& passOrReport,
                     bool slip, float slipFrame)
{
    touchedUnderside = false;
    landed = false;
    if (_passableFromUpper && _passableFromLower) {
        passOrReport = true;
        return false;
    }
    cocos2d::Rect before(box.origin - move, box.size);
    const bool up = checkUpSide(getRectCentre(reference));
    if ((_passableFromUpper && up) || (_passableFromLower && !up)) {
        passOrReport = true;
        return false;
    }
    const bool refTouch = checkHitRect(extendedDown(reference, 0.2f));
    const float e = std::fabs(std::sin(getDegree() * 0.01745329f) * move.x) + 0.2f;
    bool ignored = false;
    if (!refTouch && !checkHitRect(box, extendedDown(before, e), ignored))
        return false;
    // A reference that touches the slope is a better start than the position computed back from
    // the step, so the snapping below works from it.
    if (refTouch)
        before = reference;
    if (reportOnly) {
        passOrReport = true;
        return false;
    }
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 w1 = _worldEndPoint;
    const float width = before.size.width;
    const float height = before.size.height;
    cocos2d::Vec2 c;
    cocos2d::Vec2 h;
    if (up) {
        if (refTouch && skipWhenReferenceTouches)
            return false;
        if (getType() == Rising) {
            // On a rising slope the bottom right corner is the one that rests on the line. With a
            // width of 20 and a hit at (100, 40) the origin becomes (80, 40). Beyond an end, the
            // height of that end is used.
            if (probeVertical(before.getMaxX(), h))
                before.origin = cocos2d::Vec2(h.x - width, h.y);
            else
                before.origin.y = before.getMaxX() > w1.x ? w1.y : w0.y;
        } else {
            // On a falling slope the bottom left corner rests on the line, and that corner is the
            // origin itself.
            if (probeVertical(before.getMinX(), h))
                before.origin = h;
            else
                before.origin.y = before.getMinX() > w0.x ? w1.y : w0.y;
        }
        if (!procUpSide(c, move, box, before, slip, slipFrame))
            return false;
        // The box leaves the slope upwards faster than the lift would take it.
        if (move.y > 0.0f && move.y > c.y - box.getMinY())
            return false;
        // c is where the resting corner belongs, hence the width taken off for a rising slope.
        // With c (100, 40), a box at (85, 35) and a width of 20, move becomes (-5, 5) before the
        // lift below.
        move = c - box.origin;
        if (getType() == Rising)
            move.x -= box.size.width;
        landed = true;
        // Leaves the box just above the line, yet within the 0.2 by which the reference is
        // extended downwards, so a box resting here is still found touching.
        move.y += 0.1f;
        return true;
    }
    if (getType() == Rising) {
        // From below, the top left corner meets a rising slope first. The box is snapped only if
        // its top is no higher than the slope's upper end.
        if (w1.y >= before.getMaxY()) {
            if (probeVertical(before.getMinX(), h))
                before.origin = cocos2d::Vec2(h.x, h.y - height);
            else
                before.origin.y = (before.getMinX() > w0.x ? w1.y : w0.y) - height;
        }
    } else {
        // The mirrored case: the upper end of a falling slope is its start, and the top right
        // corner meets it.
        if (w0.y >= before.getMaxY()) {
            if (probeVertical(before.getMaxX(), h))
                before.origin = cocos2d::Vec2(h.x - width, h.y - height);
            else
                before.origin.y = (w0.x > before.getMaxX() ? w0.y : w1.y) - height;
        }
    }
    if (!procDownSide(c, move, box, before, touchedUnderside, landed))
        return false;
    move = c - box.origin;
    if (touchedUnderside) {
        if (getType() == Falling)
            move.x -= box.size.width;
        // c is then a top corner, so the height comes off, with 1 more as clearance. With c.y 50
        // and a box at y 25 that is 30 high, move.y is 25 - 31 = -6, and -6.1 after the last step
        // unless landed is set too.
        move.y -= box.size.height + 1.0f;
    }
    if (landed)
        move.y += 0.1f;
    else if (touchedUnderside)
        move.y -= 0.1f;
    return true;
}

} // namespace vexa
