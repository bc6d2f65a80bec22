// The point a box's corner goes to on a slope it touches, and walking along slopes and on to the
// slopes linked to them.
#include "collision/Slope.h"

#include "data/OthersSlopeData.h"

#include <algorithm>
#include <cmath>

namespace vexa {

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

bool Slope::procUpSideUpSlope(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                              const cocos2d::Rect& before, bool slip, float slipFrame) const
{
    applySlip(move, before, slip, slipFrame);
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    const bool right = move.x >= 0.0f;
    const Line probes[] = {
        {{b.getMinX() - 0.1f, b.getMinY()}, {b.getMaxX() + 0.1f, b.getMinY()}},
        right ? Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}}
              : Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMinY()}},
        right ? Line{{b.getMinX(), b.getMaxY()}, {n.getMaxX(), n.getMinY()}}
              : Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMaxY()}},
    };
    const cocos2d::Vec2 w1 = _worldEndPoint;
    for (const Line& probe : probes) {
        if (!checkHitLine(probe, c))
            continue;
        if (move.x != 0.0f) {
            cocos2d::Vec2 h;
            if (checkHitLine({{b.getMaxX(), b.getMinY() - 0.6f}, {b.getMaxX(), b.getMaxY()}}, h) ||
                checkHitLine({cocos2d::Vec2(b.getMaxX(), b.getMinY()) - move, cocos2d::Vec2(n.getMaxX(), n.getMinY()) + move}, h))
                c = h;
        }
        if (move.x > 0.0f) {
            if (c.y >= w1.y)
                c.x = b.getMaxX();
            c = calcMovePosition(move.x, c, n.size);
            return true;
        }
        if (move.x < 0.0f) {
            if (w1.x >= n.getMaxX()) {
                c = calcMovePosition(move.x, c, n.size);
            } else if (w1.x >= n.getMaxX() + move.x) {
                c = w1;
                move.x -= w1.x - n.getMaxX();
                c = calcMovePosition(move.x, c, n.size);
            } else {
                c = cocos2d::Vec2(n.getMaxX(), n.getMinY());
            }
            return true;
        }
        cocos2d::Vec2 h;
        if (probeVertical(n.getMaxX(), h)) {
            c = h;
            return true;
        }
        if (probeVertical(n.getMinX(), h)) {
            c = cocos2d::Vec2(h.x + n.size.width, w1.y);
            return true;
        }
        if (n.size.width > getRect().size.width) {
            c = cocos2d::Vec2(n.getMaxX(), w1.y);
            return true;
        }
    }
    return false;
}

bool Slope::procUpSideDownSlope(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                                const cocos2d::Rect& before, bool slip, float slipFrame) const
{
    applySlip(move, before, slip, slipFrame);
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    const bool left = move.x <= 0.0f;
    const Line probes[] = {
        {{b.getMaxX() + 0.1f, b.getMinY()}, {b.getMinX() - 0.1f, b.getMinY()}},
        left ? Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMinY()}}
             : Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}},
        left ? Line{{b.getMaxX(), b.getMaxY()}, {n.getMinX(), n.getMinY()}}
             : Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMaxY()}},
    };
    const cocos2d::Vec2 w0 = _worldStartPoint;
    for (const Line& probe : probes) {
        if (!checkHitLine(probe, c))
            continue;
        if (move.x != 0.0f) {
            cocos2d::Vec2 h;
            if (checkHitLine({{b.getMinX(), b.getMinY() - 0.6f}, {b.getMinX(), b.getMaxY()}}, h) ||
                checkHitLine({cocos2d::Vec2(b.getMinX(), b.getMinY()) - move, cocos2d::Vec2(n.getMinX(), n.getMinY()) + move}, h))
                c = h;
        }
        if (move.x < 0.0f) {
            if (c.y >= w0.y)
                c.x = b.getMinX();
            c = calcMovePosition(move.x, c, n.size);
            return true;
        }
        if (move.x > 0.0f) {
            if (w0.x <= n.getMinX()) {
                c = calcMovePosition(move.x, c, n.size);
            } else if (w0.x <= n.getMinX() + move.x) {
                c = w0;
                move.x -= w0.x - n.getMinX();
                c = calcMovePosition(move.x, c, n.size);
            } else {
                c = cocos2d::Vec2(n.getMinX(), n.getMinY());
            }
            return true;
        }
        cocos2d::Vec2 h;
        if (probeVertical(n.getMinX(), h)) {
            c = h;
            return true;
        }
        if (probeVertical(n.getMaxX(), h)) {
            c = cocos2d::Vec2(h.x - n.size.width, w0.y);
            return true;
        }
        if (n.size.width > getRect().size.width) {
            c = cocos2d::Vec2(n.getMinX(), w0.y);
            return true;
        }
    }
    return false;
}

bool Slope::procDownSideUpSlope(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                                const cocos2d::Rect& before, bool& touchedUnderside, bool& landed) const
{
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    const bool left = move.x <= 0.0f;
    const cocos2d::Vec2 w1 = _worldEndPoint;
    struct Probe {
        Line line;
        bool bottom;
    };
    const Line second = left ? Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMinY()}}
                             : Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}};
    const Probe probes[] = {
        {left ? Line{{b.getMaxX(), b.getMaxY()}, {n.getMinX(), n.getMaxY()}}
              : Line{{b.getMinX(), b.getMaxY()}, {n.getMaxX(), n.getMaxY()}},
         false},
        {second, true},
        {{second.from - cocos2d::Vec2(0, 1), second.to - cocos2d::Vec2(0, 1)}, true},
        {left ? Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMaxY()}}
              : Line{{b.getMinX(), b.getMaxY()}, {n.getMaxX(), n.getMinY()}},
         false},
    };
    for (const Probe& probe : probes) {
        if (!checkHitLine(probe.line, c))
            continue;
        if (left && probe.bottom) {
            landed = true;
            if (w1.x >= n.getMaxX()) {
                c = calcMovePosition(move.x, c, n.size);
            } else if (w1.x >= n.getMaxX() + move.x) {
                c = w1;
                move.x -= w1.x - n.getMaxX();
                c = calcMovePosition(move.x, c, n.size);
            } else {
                c = n.origin;
            }
        } else if (left) {
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(b.getMinX(), b.getMaxY()) - move, cocos2d::Vec2(n.getMinX(), n.getMaxY()) + move}, h))
                c = h;
            touchedUnderside = true;
            c = calcMovePosition(move.x, c, n.size);
        } else if (!probe.bottom) {
            touchedUnderside = true;
        } else {
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(b.getMaxX(), b.getMinY()) - move, cocos2d::Vec2(n.getMaxX(), n.getMinY()) + move}, h))
                c = h;
            else
                c.x = b.getMaxX();
            if (c.y >= w1.y)
                c.x = b.getMaxX();
            c = calcMovePosition(move.x, c, n.size);
            c.x -= n.size.width;
            landed = true;
        }
        return true;
    }
    return false;
}

bool Slope::procDownSideDownSlope(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                                  const cocos2d::Rect& before, bool& touchedUnderside, bool& landed) const
{
    const cocos2d::Rect& b = before;
    const cocos2d::Rect& n = box;
    const bool right = move.x >= 0.0f;
    const cocos2d::Vec2 w0 = _worldStartPoint;
    struct Probe {
        Line line;
        bool bottom;
    };
    const Line second = right ? Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMinY()}}
                              : Line{{b.getMaxX(), b.getMinY()}, {n.getMinX(), n.getMinY()}};
    const Probe probes[] = {
        {right ? Line{{b.getMinX(), b.getMaxY()}, {n.getMaxX(), n.getMaxY()}}
               : Line{{b.getMaxX(), b.getMaxY()}, {n.getMinX(), n.getMaxY()}},
         false},
        {second, true},
        {{second.from - cocos2d::Vec2(0, 1), second.to - cocos2d::Vec2(0, 1)}, true},
        {right ? Line{{b.getMinX(), b.getMinY()}, {n.getMaxX(), n.getMaxY()}}
               : Line{{b.getMaxX(), b.getMaxY()}, {n.getMinX(), n.getMinY()}},
         false},
    };
    for (const Probe& probe : probes) {
        if (!checkHitLine(probe.line, c))
            continue;
        if (right && probe.bottom) {
            landed = true;
            if (w0.x <= n.getMinX()) {
                c = calcMovePosition(move.x, c, n.size);
            } else if (w0.x <= n.getMinX() + move.x) {
                c = w0;
                move.x -= w0.x - n.getMinX();
                c = calcMovePosition(move.x, c, n.size);
            } else {
                c = n.origin;
            }
        } else if (right) {
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(b.getMaxX(), b.getMaxY()) - move, cocos2d::Vec2(n.getMaxX(), n.getMaxY()) + move}, h))
                c = h;
            touchedUnderside = true;
            c = calcMovePosition(move.x, c, n.size);
        } else if (!probe.bottom) {
            touchedUnderside = true;
        } else {
            // The contact is already the box's left corner: it is the origin the box goes to.
            cocos2d::Vec2 h;
            if (checkHitLine({cocos2d::Vec2(b.getMinX(), b.getMinY()) - move, cocos2d::Vec2(n.getMinX(), n.getMinY()) + move}, h))
                c = h;
            else
                c.x = b.getMinX();
            if (c.y >= w0.y)
                c.x = b.getMinX();
            c = calcMovePosition(move.x, c, n.size);
            landed = true;
        }
        return true;
    }
    return false;
}

cocos2d::Vec2 Slope::calcMovePosition(float distance, const cocos2d::Vec2& p, const cocos2d::Size& size) const
{
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 w1 = _worldEndPoint;
    cocos2d::Vec2 r;
    if ((distance > 0.0f && p.x >= w1.x) || (distance < 0.0f && w0.x >= p.x)) {
        r = cocos2d::Vec2(p.x + distance, p.y);
    } else {
        const float a = getDegree() * 0.01745329f;
        r = p + cocos2d::Vec2(std::cos(a), std::sin(a)) * distance;
    }
    // Past the upper end: on along a neighbour that continues the slope, else level.
    auto pastUpper = [&](Slope* neighbour, bool canMove, const cocos2d::Vec2& end, float sign) {
        const float over = (r - end).length();
        const cocos2d::Vec2 level(end.x + sign * over, end.y);
        if (!neighbour)
            return level;
        if (canMove)
            return neighbour->getType() == getType() && !neighbour->isPassableData()
                       ? neighbour->calcMovePosition(sign * over, end, size)
                       : level;
        return neighbour->getType() == getType() ? level : r;
    };
    // Past the lower end: on along a neighbour of the same kind, else level.
    auto pastLower = [&](Slope* neighbour, const cocos2d::Vec2& end, float sign) {
        const float over = (r - end).length();
        if (!neighbour)
            return cocos2d::Vec2(end.x + sign * over, end.y);
        return neighbour->getType() == getType() ? neighbour->calcMovePosition(sign * over, end, size) : r;
    };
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
