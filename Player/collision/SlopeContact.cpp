// The point a box's corner goes to on a slope it touches, and walking along slopes and on to the
// slopes linked to them.
#include "collision/Slope.h"

#include "data/OthersSlopeData.h"

#include <algorithm>
#include <cmath>

namespace vexa {

// Changes move.x in place, so the contact walk that follows already includes the slip. The effect
// ramps up with slipFrame: at 75 frames and a slip value of 0.2 the factor is 0.1, so a downhill
// move of 3 becomes 3.3 and an uphill one 2.7. Nothing changes once the box's uphill edge is past
// the upper end.
void Slope::applySlip(cocos2d::Vec2& move, const cocos2d::Rect& before, bool slip, float slipFrame) const
{
    const float s = getSlipValue();
    // Uphill is to the right on a rising slope and to the left on a falling one.
    const bool onSlope = getType() == Rising ? _worldEndPoint.x >= before.getMaxX() : before.getMinX() >= _worldStartPoint.x;
    float f = slipFrame / SLIP_MAX_FRAME;
    if (!slip || s == 0.0f || !onSlope || f < 0.0f)
        return;
    f = std::min(f, 1.0f);
    if (f <= 0.0f)
        return;
    // A standing box has no move to scale: as soon as slipFrame is above 0 it gets the whole slip
    // value as a downhill move.
    if (move.x == 0.0f)
        f = 1.0f;
    f *= s;
    const float downhill = getType() == Rising ? -1.0f : 1.0f;
    if (move.x == 0.0f)
        move.x = downhill * f;
    else if ((move.x > 0.0f) == (downhill > 0.0f))
        move.x += move.x * f;
    else
        move.x -= move.x * f;
}

Slope::UpperEnd Slope::getUpperEnd() const
{
    return getType() == Rising ? UpperEnd{1.0f, _worldEndPoint} : UpperEnd{-1.0f, _worldStartPoint};
}

void Slope::walkDownhill(const UpperEnd& end, cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                         const cocos2d::Vec2& offSlope) const
{
    const float s = end.sign;
    const float lead = end.lead(box);
    if (s * end.point.x >= s * lead) {
        c = calcMovePosition(move.x, c, box.size);
    } else if (s * end.point.x >= s * (lead + move.x)) {
        // Only the part of the move left after reaching the end runs along the slope. On a rising
        // slope with its end at x 100, a leading edge at 103 and a move of -5, 3 units are used up
        // and -2 is walked from the end point. The caller sees the shortened move.
        c = end.point;
        move.x -= end.point.x - lead;
        c = calcMovePosition(move.x, c, box.size);
    } else {
        c = offSlope;
    }
}

// Finds where the box's leading bottom corner goes and returns it in c. The slip is applied first
// because the direction tests and probes below depend on move.x; a slipping box that stood still
// is therefore handled as moving downhill.
bool Slope::procUpSide(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box, const cocos2d::Rect& before,
                       bool slip, float slipFrame) const
{
    applySlip(move, before, slip, slipFrame);
    const UpperEnd end = getUpperEnd();
    const float s = end.sign;
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    // Uphill: to the right on a rising slope, to the left on a falling one.
    const bool uphill = s * move.x >= 0.0f;
    // Tried in order: the previous bottom edge, widened by 0.1 at both sides; the path of the
    // bottom from old to new position; then a diagonal that also spans the box's height, for
    // contacts the first two miss.
    const Line probes[] = {
        {{end.trail(b) - s * 0.1f, b.getMinY()}, {end.lead(b) + s * 0.1f, b.getMinY()}},
        uphill ? Line{{end.trail(b), b.getMinY()}, {end.lead(n), n.getMinY()}}
               : Line{{end.lead(b), b.getMinY()}, {end.trail(n), n.getMinY()}},
        uphill ? Line{{end.trail(b), b.getMaxY()}, {end.lead(n), n.getMinY()}}
               : Line{{end.lead(b), b.getMinY()}, {end.trail(n), n.getMaxY()}},
    };
    for (const Line& probe : probes) {
        if (!checkHitLine(probe, c))
            continue;
        // A probe may meet the slope anywhere under the box, but the walk must start at the
        // leading corner. The slope is looked for on the vertical through that corner, from 0.6
        // below it, then on the corner's path lengthened by one move at both ends. If both miss,
        // the probe's own point stays.
        if (move.x != 0.0f) {
            const cocos2d::Vec2 corner(end.lead(b), b.getMinY());
            cocos2d::Vec2 h;
            if (checkHitLine({{corner.x, b.getMinY() - 0.6f}, {corner.x, b.getMaxY()}}, h) ||
                checkHitLine({corner - move, cocos2d::Vec2(end.lead(n), n.getMinY()) + move}, h))
                c = h;
        }
        if (s * move.x > 0.0f) {
            // At the height of the upper end the walk starts from the box's real edge, which may
            // already be beyond the end; calcMovePosition then goes on level.
            if (c.y >= end.point.y)
                c.x = end.lead(b);
            c = calcMovePosition(move.x, c, n.size);
            return true;
        }
        if (s * move.x < 0.0f) {
            walkDownhill(end, c, move, n, cocos2d::Vec2(end.lead(n), n.getMinY()));
            return true;
        }
        cocos2d::Vec2 h;
        if (probeVertical(end.lead(n), h)) {
            c = h;
            return true;
        }
        // The leading edge hangs over the upper end while the trailing one is still above the
        // slope, so the box rests at the end's height. Rising, with the end at (100, 50) and a box
        // from x 95 to 105, c becomes (105, 50).
        if (probeVertical(end.trail(n), h)) {
            c = cocos2d::Vec2(h.x + s * n.size.width, end.point.y);
            return true;
        }
        // Both edges can miss when the box is wider than the slope and spans it; it then rests on
        // the upper end too.
        if (n.size.width > getRect().size.width) {
            c = cocos2d::Vec2(end.lead(n), end.point.y);
            return true;
        }
    }
    return false;
}

bool Slope::procDownSide(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box, const cocos2d::Rect& before,
                         bool& touchedUnderside, bool& landed) const
{
    const UpperEnd end = getUpperEnd();
    const float s = end.sign;
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    // A box without sideways movement counts as downhill here, while procUpSide counts it as
    // uphill.
    const bool downhill = s * move.x <= 0.0f;
    struct Probe {
        Line line;
        bool bottom;
    };
    const Line second = downhill ? Line{{end.lead(b), b.getMinY()}, {end.trail(n), n.getMinY()}}
                                 : Line{{end.trail(b), b.getMinY()}, {end.lead(n), n.getMinY()}};
    // The order sets the outcome: the path of the top comes first, so a touch on the underside
    // wins over a landing. The bottom path is tried again one unit lower to catch a box just above
    // the slope.
    const Probe probes[] = {
        {downhill ? Line{{end.lead(b), b.getMaxY()}, {end.trail(n), n.getMaxY()}}
                  : Line{{end.trail(b), b.getMaxY()}, {end.lead(n), n.getMaxY()}},
         false},
        {second, true},
        {{second.from - cocos2d::Vec2(0, 1), second.to - cocos2d::Vec2(0, 1)}, true},
        {downhill ? Line{{end.lead(b), b.getMinY()}, {end.trail(n), n.getMaxY()}}
                  : Line{{end.trail(b), b.getMaxY()}, {end.lead(n), n.getMinY()}},
         false},
    };
    for (const Probe& probe : probes) {
        if (!checkHitLine(probe.line, c))
            continue;
        if (downhill && probe.bottom) {
            landed = true;
            walkDownhill(end, c, move, n, n.origin);
        } else if (downhill) {
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(end.trail(b), b.getMaxY()) - move,
                              cocos2d::Vec2(end.trail(n), n.getMaxY()) + move},
                             h))
                c = h;
            touchedUnderside = true;
            c = calcMovePosition(move.x, c, n.size);
        } else if (!probe.bottom) {
            // Here c stays the raw hit point; it is not walked along the slope.
            touchedUnderside = true;
        } else {
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(end.lead(b), b.getMinY()) - move,
                              cocos2d::Vec2(end.lead(n), n.getMinY()) + move},
                             h))
                c = h;
            else
                c.x = end.lead(b);
            if (c.y >= end.point.y)
                c.x = end.lead(b);
            c = calcMovePosition(move.x, c, n.size);
            // The contact is the box's leading corner; on a rising slope that is the right one,
            // a width from the origin the box goes to.
            if (s > 0.0f)
                c.x -= n.size.width;
            landed = true;
        }
        return true;
    }
    return false;
}

// The distance is measured along the slope, not horizontally: at 45 degrees a distance of 10 adds
// about 7.07 to x and to y. For a walk to the right to descend, a falling slope must have a
// negative degree.
cocos2d::Vec2 Slope::calcMovePosition(float distance, const cocos2d::Vec2& p, const cocos2d::Size& size) const
{
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 w1 = _worldEndPoint;
    cocos2d::Vec2 r;
    // At or beyond the end it is heading for, the point moves level and keeps its height.
    if ((distance > 0.0f && p.x >= w1.x) || (distance < 0.0f && w0.x >= p.x)) {
        r = cocos2d::Vec2(p.x + distance, p.y);
    } else {
        const float a = getDegree() * 0.01745329f;
        r = p + cocos2d::Vec2(std::cos(a), std::sin(a)) * distance;
    }
    // Past the upper end: on along a neighbour that continues the slope, else level.
    auto pastUpper = [&](Slope* neighbour, bool canMove, const cocos2d::Vec2& end, float sign) {
        // What is left of the step beyond the end: a step of 10 begun 6 before the end leaves 4
        // for the neighbour or the level stretch.
        const float over = (r - end).length();
        const cocos2d::Vec2 level(end.x + sign * over, end.y);
        if (!neighbour)
            return level;
        if (canMove)
            return neighbour->getType() == getType() && !neighbour->isPassableData()
                       ? neighbour->calcMovePosition(sign * over, end, size)
                       : level;
        // When the link does not allow moving on, a neighbour of the same kind makes the point go
        // level, while one of the other kind leaves it on this slope's line extended past the end.
        return neighbour->getType() == getType() ? level : r;
    };
    // Past the lower end: on along a neighbour of the same kind, else level.
    auto pastLower = [&](Slope* neighbour, const cocos2d::Vec2& end, float sign) {
        const float over = (r - end).length();
        if (!neighbour)
            return cocos2d::Vec2(end.x + sign * over, end.y);
        // Unlike at the upper end, neither the can-move flag nor the neighbour's passable data is
        // consulted.
        return neighbour->getType() == getType() ? neighbour->calcMovePosition(sign * over, end, size) : r;
    };
    // Passing an end is judged by height alone, and strictly, so a point exactly level with the
    // end is returned as it is.
    if (getType() == Rising) {
        if (distance > 0.0f && r.y > w1.y)
            return pastUpper(getConnectEndSlope(), getCanMoveEndSlope(), w1, 1.0f);
        if (distance < 0.0f && w0.y > r.y)
            return pastLower(getConnectStartSlope(), w0, -1.0f);
        return r;
    }
    if (distance < 0.0f && r.y > w0.y)
        return pastUpper(getConnectStartSlope(), getCanMoveStartSlope(), w0, -1.0f);
    if (distance > 0.0f && w1.y > r.y)
        return pastLower(getConnectEndSlope(), w1, 1.0f);
    return r;
}

} // namespace vexa
