/*
 * Fills the record of one wall area and resets its limits. The limits are derived from the bounds,
 * so initHit must run after the bounds are set, and again whenever they change. It also clears the
 * object, so an owner has to be assigned afterwards. The two static helpers prepare bounds and
 * centre for callers that fill a record themselves; fromRect uses neither and keeps the box's
 * exact values.
 */
#include "collision/WallHitInfo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vexa {

WallHitInfo WallHitInfo::fromRect(const cocos2d::Rect& box)
{
    WallHitInfo info;
    info.boundMin = box.origin;
    info.boundMax = cocos2d::Vec2(box.getMaxX(), box.getMaxY());
    info.size = box.size;
    info.center = cocos2d::Vec2(box.getMidX(), box.getMidY());
    info.initHit();
    return info;
}

void WallHitInfo::initHit()
{
    const float minX = boundMin.x, minY = boundMin.y, maxX = boundMax.x, maxY = boundMax.y;
    hitLeft = minX - kMargin;
    hitRight = maxX + kMargin;
    hitDown = minY - kMargin;
    hitUp = maxY + kMargin;
    openLeftMinY = openRightMinY = minY - kMargin;
    openLeftMaxY = openRightMaxY = maxY + kMargin;
    openDownMinX = openUpMinX = minX - kMargin;
    openDownMaxX = openUpMaxX = maxX + kMargin;
    // The range starts inverted, its minimum beyond its maximum, so it encloses nothing yet.
    wallMinX = maxX + kMargin;
    wallMaxX = minX - kMargin;
    wallMinY = maxY + kMargin;
    wallMaxY = maxY - kMargin;
    id = 0;
    wallMove = cocos2d::Vec2::ZERO;
    object = nullptr;
}

void WallHitInfo::adjustHit()
{
    if (center.x < hitLeft)
        hitLeft = center.x;
    if (center.x > hitRight)
        hitRight = center.x;
    if (center.y < hitDown)
        hitDown = center.y;
    if (center.y > hitUp)
        hitUp = center.y;
}

float WallHitInfo::pullIn(float nearEdge, float length)
{
    const float edge = nearEdge + length;
    return std::max(nearEdge, edge - edge * FLT_EPSILON);
}

cocos2d::Vec2 WallHitInfo::roundedCenter(const cocos2d::Vec2& min, const cocos2d::Vec2& max)
{
    // Floor goes towards minus infinity: bounds 0 and 5 give 2, while -5 and 0 give -3.
    return cocos2d::Vec2(std::floor(max.x * 0.5f + min.x * 0.5f), std::floor(max.y * 0.5f + min.y * 0.5f));
}

} // namespace vexa
