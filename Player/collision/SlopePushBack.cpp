// How far a box must go back from a slope sideways and upwards, which wall area of an object
// rests on a slope, and how high a box floats above it.
#include "collision/Slope.h"

#include "GeometryUtils.h"
#include "collision/WallHitInfoGroup.h"

#include <algorithm>
#include <cmath>

namespace vexa {

// On true, out is the signed distance to add to the box's x, negative to the left. A box counted
// as beneath is pushed out from under the slope; one counted as above is stopped at the bare lower
// end or at tiles over the slope. A box without any size returns false and leaves out untouched.
bool Slope::checkPushBackX(bool useLimitTiles, const cocos2d::Rect& box, const cocos2d::Rect& reference,
                           const std::vector<TileWall>& tiles, float moveX, float& out, float margin) const
{
    if (box.size.width == 0.0f && box.size.height == 0.0f)
        return false;
    out = 0.0f;
    const cocos2d::Vec2 w0 = _worldStartPoint;
    const cocos2d::Vec2 w1 = _worldEndPoint;
    // The box's own centre picks the side, unless the slope blocks passage from the side where the
    // reference's centre is. Then that side holds, so a box whose centre has already crossed the
    // line is sent back the way it came.
    const bool upRef = checkUpSide(getRectCentre(reference));
    bool above = checkUpSide(getRectCentre(box));
    if (!_passableFromUpper && upRef)
        above = true;
    else if (!_passableFromLower && !upRef)
        above = false;
    const float l = box.getMinX(), r = box.getMaxX(), b = box.getMinY(), t = box.getMaxY();
    cocos2d::Vec2 h;
    if (!above) {
        const bool topHit = checkHitLine({{l, t}, {r, t}}, h);
        if (getType() == Rising) {
            // The reference is still outside the lower end, give or take one unit, so the box goes
            // back out there instead of further under the slope. With the start at x 100, a right
            // edge at 105 and a margin of 0.5, out is -6.5 and the right edge ends at 98.5.
            const bool pastStart = w0.x > reference.getMaxX() - 1.0f;
            if (topHit) {
                out = pastStart ? -(r - w0.x + 1.0f + margin) : h.x - l + margin;
                return true;
            }
            if (pastStart) {
                // A linked slope carries on from this end, so there is no exposed end to bump
                // into.
                if (getConnectStartSlope())
                    return false;
                out = -(r - w0.x + 1.0f + margin);
                return true;
            }
            if (!checkHitLine({{l, b}, {l, t}}, h))
                return false;
            out = h.x - l + margin;
            return true;
        }
        const bool pastEnd = reference.getMinX() + 1.0f > w1.x;
        if (topHit) {
            out = pastEnd ? w1.x - l + 1.0f + margin : -(r - h.x + margin);
            return true;
        }
        if (pastEnd) {
            if (getConnectEndSlope())
                return false;
            out = w1.x - l + 1.0f + margin;
            return true;
        }
        if (!checkHitLine({{r, b}, {r, t}}, h))
            return false;
        out = -(r - h.x + margin);
        return true;
    }
    const bool rising = getType() == Rising;
    if (rising ? getConnectStartSlope() != nullptr : getConnectEndSlope() != nullptr)
        return false;
    // The box's bottom is below the lower end, so it meets the slope from the side and goes back
    // by the depth of its uphill edge.
    if ((rising ? w0.y : w1.y) > b) {
        if (rising) {
            if (!checkHitLine({{r, b}, {r, t}}, h))
                return false;
            out = -(r - h.x + margin);
        } else {
            if (!checkHitLine({{l, b}, {l, t}}, h))
                return false;
            out = h.x - l + margin;
        }
        return true;
    }
    // Moving downhill leads away from the narrowing gap between slope and tile. A move of zero is
    // still tested.
    if (rising ? moveX < 0.0f : moveX > 0.0f)
        return false;

    // The tiles that stand on the slope's lower end: the box stops before one it cannot pass under.
    const float limitY = box.size.height + margin;
    const int sideBit = rising ? kWallLeft : kWallRight;
    bool result = false;
    for (const TileWall& tile : tiles) {
        const cocos2d::Rect& tr = tile.rect;
        if ((rising ? w0.y : w1.y) >= tr.getMaxY())
            continue;
        if (tile.limit != TileWall::None) {
            if (!useLimitTiles)
                continue;
            float over = 0.0f;
            if (tile.limit == TileWall::LimitUp) {
                // The box's top is d above the tile's underside, so it fits only where the slope
                // is d lower than the box's bottom. With the bottom at 20, the top at 32 and the
                // underside at 30, the uphill edge goes back to where the slope is 18 high.
                const float d = t - tr.getMinY();
                if (d <= 0.0f || !checkHitLine({{w0.x, b - d}, {w1.x, b - d}}, h))
                    continue;
                over = rising ? r - h.x : h.x - l;
            } else if (rising && tile.limit == TileWall::LimitRight) {
                over = r - tr.getMinX();
            } else if (!rising && tile.limit == TileWall::LimitLeft) {
                over = tr.getMaxX() - l;
            } else {
                continue;
            }
            // The first limit tile that gives a distance ends the search and replaces whatever
            // earlier tiles had put in out.
            if (over > 0.0f) {
                out = rising ? -over : over;
                return true;
            }
            continue;
        }
        if (b >= tr.getMinY())
            continue;
        // One column of the tile tells whether the slope runs under it, the other meets its wall.
        const float firstX = rising ? tr.getMaxX() : tr.getMinX();
        const float secondX = rising ? tr.getMinX() : tr.getMaxX();
        const bool firstIn = rising ? w0.x <= firstX && firstX <= w1.x : w0.x < firstX && firstX <= w1.x;
        const bool secondIn = w0.x <= secondX && secondX <= w1.x;
        bool touched = false;
        float m = 0.0f;
        bool decided = false;
        bool skip = false;
        bool toProbe = false;
        if (firstIn && probeVertical(firstX, h)) {
            // This is the tile's uphill column, where the slope is highest and the gap smallest;
            // if the box fits here it fits under the whole tile.
            if (tr.getMinY() - h.y > limitY)
                continue;
            touched = true;
        }
        if (secondIn && probeVertical(secondX, h)) {
            const float d = tr.getMinY() - h.y;
            const int bits = tile.wallBits;
            if (bits == kWallSolid) {
                m = d;
                decided = true;
            } else if (!(bits & sideBit) && !(bits & kWallDown)) {
                skip = true;
            } else if (bits & kWallDown) {
                // With an underside that blocks, a gap already too low at the near column is left
                // alone; a wide enough one narrows further on, and the probe below finds where.
                if (d < limitY)
                    skip = true;
                else
                    toProbe = true;
                decided = true;
            } else {
                if (d > limitY)
                    skip = true;
                m = d;
                decided = true;
            }
        }
        if (skip)
            continue;
        // The near column is not over the slope. If the far one was too low, m of 0 makes the
        // tile's near wall stop the box.
        if (!decided) {
            if (!touched)
                continue;
            m = 0.0f;
        }
        float v = 0.0f;
        if (!toProbe && m < limitY) {
            v = rising ? r - tr.getMinX() + margin : tr.getMaxX() - l + margin;
        } else {
            // The slope height at which the box just fits: for an underside at 50, a box 20 high
            // and a margin of 1 it is 29. The box's uphill edge goes back to where the slope has
            // that height.
            const float y = tr.getMinY() - limitY;
            if (!checkHitLine({{l, y}, {r, y}}, h))
                continue;
            if (tr.getMinY() - h.y - margin > box.size.height + margin)
                continue;
            v = rising ? r - h.x + margin : h.x - l + margin;
        }
        result = true;
        // Keeps the largest push over the tiles, so the box clears the one that stops it earliest.
        out = rising ? std::min(out, -v) : std::max(out, v);
    }
    return result;
}

// Lifts a box whose centre is on the upper side and whose bottom edge crosses the slope. The lift
// is measured at the uphill edge, where the slope is highest under the box: a bottom at 10, a
// slope height of 14 there and a margin of 0.1 give 4.1. It returns false if that edge is past the
// slope's end.
bool Slope::checkPushBackY(const cocos2d::Rect& box, float /*moveY*/, float& out, float margin) const
{
    if (box.size.width == 0.0f && box.size.height == 0.0f)
        return false;
    out = 0.0f;
    if (!checkUpSide(getRectCentre(box)))
        return false;
    cocos2d::Vec2 h;
    const float l = box.getMinX(), r = box.getMaxX(), b = box.getMinY(), t = box.getMaxY();
    if (!checkHitLine({{l, b}, {r, b}}, h))
        return false;
    const float x = getType() == Rising ? r : l;
    if (!checkHitLine({{x, b}, {x, t}}, h))
        return false;
    out = h.y - b + margin;
    return true;
}

// Returns an index into the group's list, or -1 when nothing touches. A single area is returned as
// 0 without any test.
int Slope::getCheckHitWallHitInfoId(WallHitInfoGroup* group, const cocos2d::Vec2& move)
{
    if (!group)
        return -1;
    std::vector<WallHitInfo>& infos = group->getWallHitInfoList();
    if (infos.size() == 1)
        return 0;
    std::vector<int> candidates;
    for (size_t i = 0; i < infos.size(); ++i) {
        const WallHitInfo& info = infos[i];
        const cocos2d::Vec2 size = info.boundMax - info.boundMin;
        // Lowered by 0.2 so that an area resting just above the slope still counts as touching.
        const cocos2d::Rect box(info.boundMin.x, info.boundMin.y - 0.2f, size.x, size.y + 0.2f);
        const cocos2d::Rect before(box.origin - move, box.size);
        bool ignored = false;
        if (checkHitRect(box, before, ignored))
            candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty())
        return -1;
    // The area lowest by its top edge competes with the one furthest uphill. The comparisons are
    // strict, so the earlier area wins a tie.
    int lowest = candidates[0], leftmost = candidates[0], rightmost = candidates[0];
    for (int i : candidates) {
        if (infos[i].boundMax.y < infos[lowest].boundMax.y)
            lowest = i;
        if (infos[i].boundMin.x < infos[leftmost].boundMin.x)
            leftmost = i;
        if (infos[i].boundMax.x > infos[rightmost].boundMax.x)
            rightmost = i;
    }
    const WallHitInfo& low = infos[lowest];
    if (getType() == Falling) {
        if (lowest == leftmost)
            return lowest;
        const float dy = std::fabs(infos[leftmost].boundMin.y - low.boundMin.y);
        if (dy > 0.0f) {
            // Compares the slope's angle with the line between the two lower left corners. With dy
            // 5 and run -10 that line is at about -26.6 degrees: a gentler slope of -20 meets the
            // lowest area first, a steeper one of -45 the leftmost. The uphill corner is clamped
            // to the slope's upper end, as there is no slope beyond it.
            const float run = std::max(infos[leftmost].boundMin.x, _worldStartPoint.x) - low.boundMin.x;
            if (getDegree() > std::atan(dy / run) * 57.2957763671875f)
                return lowest;
        }
        return leftmost;
    }
    if (lowest == rightmost)
        return lowest;
    const float dy = std::fabs(infos[rightmost].boundMin.y - low.boundMin.y);
    if (dy > 0.0f) {
        // The mirror image: positive angles and lower right corners, so a smaller degree means the
        // lowest area rests on the slope.
        const float run = std::min(infos[rightmost].boundMax.x, _worldEndPoint.x) - low.boundMax.x;
        if (getDegree() < std::atan(dy / run) * 57.2957763671875f)
            return lowest;
    }
    return rightmost;
}

// True when the tile's top continues the slope at its upper end and the box, on the upper side, is
// moving uphill towards it. The tile's corner must coincide exactly with the end point.
bool Slope::checkConnectTileUp(const cocos2d::Rect& tile, const cocos2d::Rect& box, const cocos2d::Vec2& move) const
{
    if (!checkUpSide(getRectCentre(box)))
        return false;
    if (getType() == Rising)
        return move.x > 0.0f && cocos2d::Vec2(tile.getMinX(), tile.getMaxY()) == _worldEndPoint;
    return move.x < 0.0f && cocos2d::Vec2(tile.getMaxX(), tile.getMaxY()) == _worldStartPoint;
}

bool Slope::calcDistToUpper(float& out, const cocos2d::Rect& box) const
{
    cocos2d::Vec2 h;
    if (!probeVertical(getType() == Rising ? box.getMaxX() : box.getMinX(), h))
        return false;
    // The height of the box's uphill bottom corner above the slope. Touching or sinking in gives
    // false although out is still written; a miss leaves out unchanged.
    out = box.getMinY() - h.y;
    return out > 0.0f;
}

} // namespace vexa
