// Where the walls around a resolved wall area are: the limits each wall narrows, the sides on
// which tiles touch the area, for the object and for link conditions, and the walls a tile ahead.
#include "collision/ObjectCollision.h"

#include "collision/TileCellWalk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vexa {

namespace {

// A wall rectangle's edges shrunk by 0.6, the right and top ones measured by its size.
struct WallEdges {
    float l, b, r, t;
};

WallEdges edgesOf(const cocos2d::Rect& wall, const cocos2d::Size& size)
{
    return {wall.origin.x + kWallShrink, wall.origin.y + kWallShrink, wall.origin.x + size.width - kWallShrink,
            wall.origin.y + size.height - kWallShrink};
}

// The four side limits of an area (bounds min x, min y, max x, max y and centre x, y) that a
// wall it overlaps narrows. A wall across the centre column but off the centre row is a floor or
// ceiling, not a side wall; one across the centre row but off the centre column is a side wall only.
void narrowSides(const WallEdges& e, float cx, float cy, float& left, float& right, float& down, float& up)
{
    const bool leftOfCentre = e.l <= cx;
    const bool rightOfCentre = e.r >= cx;
    const bool acrossColumn = leftOfCentre && rightOfCentre;
    const bool acrossRow = e.b <= cy && e.t >= cy;
    const bool side = !acrossColumn || acrossRow;
    const bool floorOrCeiling = !acrossRow || acrossColumn;
    if (side && leftOfCentre && e.r > left)
        left = e.r;
    if (side && rightOfCentre && e.l < right)
        right = e.l;
    if (floorOrCeiling && e.b <= cy && e.t > down)
        down = e.t;
    if (floorOrCeiling && e.t >= cy && e.b < up)
        up = e.b;
}

// A probe box's side limits alone: the probes read nothing else of an area's record.
struct SideProbe {
    float minX, minY, maxX, maxY, cx, cy;
    float left, right, down, up;

    SideProbe() = default;
    explicit SideProbe(const cocos2d::Rect& box)
        : minX(box.getMinX()), minY(box.getMinY()), maxX(box.getMaxX()), maxY(box.getMaxY()), cx(box.getMidX()),
          cy(box.getMidY()), left(minX - WallHitInfo::kMargin), right(maxX + WallHitInfo::kMargin),
          down(minY - WallHitInfo::kMargin), up(maxY + WallHitInfo::kMargin)
    {
    }
    void add(const WallEdges& e)
    {
        if (maxX < e.l || maxY < e.b || e.r < minX || e.t < minY)
            return;
        narrowSides(e, cx, cy, left, right, down, up);
    }
    // The sides on which a wall was found, once the limits enclose the centre.
    int foundSides() const
    {
        return (std::min(cx, left) >= minX ? kWallLeft : 0) | (std::min(cy, down) >= minY ? kWallDown : 0) |
               (maxX >= std::max(cx, right) ? kWallRight : 0) | (maxY >= std::max(cy, up) ? kWallUp : 0);
    }
};

// The sides of a keypad direction: left for 1, 4, 7, right for 3, 6, 9, down for 1, 2, 3, up for 7, 8, 9.
int sidesOf(int direction)
{
    const int column = (direction - 1) % 3, row = (direction - 1) / 3;
    return (column == 0 ? kWallLeft : column == 2 ? kWallRight : 0) | (row == 0 ? kWallDown : row == 2 ? kWallUp : 0);
}

// Calls visit(edges) for every wall rectangle of the tiles that an area within the near box
// (min x, min y, max x, max y) can meet. Every wall rectangle of a tile lies inside the tile
// shrunk by 0.6, so a tile a unit or more away from the box cannot narrow an area inside it.
// A one-way side counts only for an area that arrived from that side (previous: where it was).
template <class Visit>
void forEachTileWall(const std::vector<TileWall>& tiles, const cocos2d::Vec2& sceneMove,
                     const cocos2d::Rect& previous, bool playerGroup, const float (&near)[4], Visit visit)
{
    const float nearMinX = near[0] - 1.0f, nearMinY = near[1] - 1.0f;
    const float nearMaxX = near[2] + 1.0f, nearMaxY = near[3] + 1.0f;
    for (const TileWall& tile : tiles) {
        if (tile.limit != TileWall::None && !playerGroup)
            continue;
        if (tile.rect.origin.x > nearMaxX || tile.rect.origin.y > nearMaxY ||
            tile.rect.origin.x + tile.rect.size.width < nearMinX || tile.rect.origin.y + tile.rect.size.height < nearMinY)
            continue;
        const float minX = tile.rect.getMinX(), minY = tile.rect.getMinY();
        const float maxX = WallHitInfo::pullIn(minX, tile.rect.size.width);
        const float maxY = WallHitInfo::pullIn(minY, tile.rect.size.height);
        if (tile.wallBits == kWallSolid || tile.limit != TileWall::None) {
            visit(edgesOf(cocos2d::Rect(minX, minY, maxX - minX, maxY - minY), tile.rect.size));
            continue;
        }
        const float width = maxX - minX, height = maxY - minY;
        if ((tile.wallBits & kWallUp) && -sceneMove.y <= 0.0f && maxY <= previous.getMinY() + 0.001f)
            visit(edgesOf(cocos2d::Rect(minX, maxY - 1.0f, width, 1.0f), cocos2d::Size(width, 1.0f)));
        if ((tile.wallBits & kWallLeft) && sceneMove.x >= 0.0f && minX >= previous.getMaxX() - 0.001f)
            visit(edgesOf(cocos2d::Rect(minX, minY, 1.0f, height), cocos2d::Size(1.0f, height)));
        if ((tile.wallBits & kWallRight) && sceneMove.x <= 0.0f && maxX <= previous.getMinX() + 0.001f)
            visit(edgesOf(cocos2d::Rect(maxX - 1.0f, minY, 1.0f, height), cocos2d::Size(1.0f, height)));
        if ((tile.wallBits & kWallDown) && -sceneMove.y >= 0.0f && minY >= previous.getMaxY() - 0.001f)
            visit(edgesOf(cocos2d::Rect(minX, minY, width, 1.0f), cocos2d::Size(width, 1.0f)));
    }
}

// The found sides of each probe box against the tiles, in one pass over them.
template <size_t N>
void probeTiles(SideProbe (&probes)[N], size_t count, const std::vector<TileWall>& tiles,
                const cocos2d::Vec2& sceneMove, const cocos2d::Rect& previous, bool playerGroup)
{
    float near[4] = {probes[0].minX, probes[0].minY, probes[0].maxX, probes[0].maxY};
    for (size_t i = 1; i < count; ++i) {
        near[0] = std::min(near[0], probes[i].minX);
        near[1] = std::min(near[1], probes[i].minY);
        near[2] = std::max(near[2], probes[i].maxX);
        near[3] = std::max(near[3], probes[i].maxY);
    }
    forEachTileWall(tiles, sceneMove, previous, playerGroup, near, [&](const WallEdges& e) {
        for (size_t i = 0; i < count; ++i)
            probes[i].add(e);
    });
}

// addWallRect on the edges of a wall rectangle shrunk by 0.6.
int addWallEdges(WallHitInfo& info, const WallEdges& e)
{
    const float l = e.l, b = e.b, r = e.r, t = e.t;
    const float minX = info.boundMin.x, minY = info.boundMin.y, maxX = info.boundMax.x, maxY = info.boundMax.y;
    const float cx = info.center.x, cy = info.center.y;
    if (maxX < l || maxY < b || r < minX || t < minY)
        return 0;
    const bool leftOfCentre = l <= cx;
    const bool rightOfCentre = r >= cx;
    // The open span of a side: a wall across the centre line closes it, others narrow it.
    auto narrow = [](float low, float high, float centre, float from, float to, float& openMin, float& openMax,
                     bool across) {
        if (across) {
            openMin = openMax = centre;
        } else if (from <= high && high <= centre && high > openMin) {
            openMin = high;
        } else if (centre <= low && low <= to && low < openMax) {
            openMax = low;
        }
    };
    if (leftOfCentre && r >= minX)
        narrow(b, t, cy, minY, maxY, info.openLeftMinY, info.openLeftMaxY, b <= cy && cy <= t);
    if (l <= maxX && rightOfCentre)
        narrow(b, t, cy, minY, maxY, info.openRightMinY, info.openRightMaxY, b <= cy && cy <= t);
    if (b <= cy && t >= minY)
        narrow(l, r, cx, minX, maxX, info.openDownMinX, info.openDownMaxX, leftOfCentre && rightOfCentre);
    if (b <= maxY && t >= cy)
        narrow(l, r, cx, minX, maxX, info.openUpMinX, info.openUpMaxX, leftOfCentre && rightOfCentre);
    narrowSides(e, cx, cy, info.hitLeft, info.hitRight, info.hitDown, info.hitUp);
    info.wallMinX = std::min(info.wallMinX, l);
    info.wallMaxX = std::max(info.wallMaxX, r);
    info.wallMinY = std::min(info.wallMinY, b);
    info.wallMaxY = std::max(info.wallMaxY, t);
    return 1;
}

} // namespace

int ObjectCollision::addWallRect(WallHitInfo& info, const cocos2d::Rect& wall, const cocos2d::Size& size)
{
    return addWallEdges(info, edgesOf(wall, size));
}

void ObjectCollision::checkWallHits(WallHitInfo& info, const cocos2d::Vec2& sceneMove, const std::vector<TileWall>& tiles,
                                    const cocos2d::Rect& previous, bool playerGroup)
{
    const float near[4] = {info.boundMin.x, info.boundMin.y, info.boundMax.x, info.boundMax.y};
    forEachTileWall(tiles, sceneMove, previous, playerGroup, near,
                    [&info](const WallEdges& e) { addWallEdges(info, e); });
    info.hitLeft = std::min(info.hitLeft, info.center.x);
    info.hitRight = std::max(info.hitRight, info.center.x);
    info.hitDown = std::min(info.hitDown, info.center.y);
    info.hitUp = std::max(info.hitUp, info.center.y);
}

int ObjectCollision::probeTileWallBits(const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                       const std::vector<TileWall>& tiles, const cocos2d::Rect& previous,
                                       bool playerGroup)
{
    // Without tiles no probe finds a wall.
    if (tiles.empty())
        return 0;
    // The area widened by 1, then stretched by 1 more towards each side in turn.
    const cocos2d::Rect wide(box.origin.x - 1.0f, box.origin.y - 1.0f, box.size.width + 2.0f, box.size.height + 2.0f);
    SideProbe probes[] = {
        SideProbe(cocos2d::Rect(wide.origin.x - 1.0f, wide.origin.y, wide.size.width + 1.0f, wide.size.height)),
        SideProbe(cocos2d::Rect(wide.origin.x, wide.origin.y - 1.0f, wide.size.width, wide.size.height + 1.0f)),
        SideProbe(cocos2d::Rect(wide.origin.x, wide.origin.y, wide.size.width + 1.0f, wide.size.height)),
        SideProbe(cocos2d::Rect(wide.origin.x, wide.origin.y, wide.size.width, wide.size.height + 1.0f)),
    };
    probeTiles(probes, 4, tiles, sceneMove, previous, playerGroup);
    return (probes[0].foundSides() & kWallLeft) | (probes[1].foundSides() & kWallDown) |
           (probes[2].foundSides() & kWallRight) | (probes[3].foundSides() & kWallUp);
}

int ObjectCollision::directionOf(const cocos2d::Vec2& layerMove)
{
    const float ax = std::fabs(layerMove.x);
    const float ay = std::fabs(layerMove.y);
    // Well clear of the sector edges (at tan 22.5 = 0.414 and tan 67.5 = 2.414 of the ratio of the
    // axes) the signs and the ratio decide alone; near an edge, for no move and for endless or
    // undefined moves the angle does.
    if (ax <= FLT_MAX && ay <= FLT_MAX && (ax > 0.0f || ay > 0.0f)) {
        if (ax <= 0.4f * ay)
            return layerMove.y > 0.0f ? 8 : 2;
        if (ay <= 0.4f * ax)
            return layerMove.x > 0.0f ? 6 : 4;
        if (ax >= 0.43f * ay && ay >= 0.43f * ax)
            return layerMove.y > 0.0f ? (layerMove.x > 0.0f ? 9 : 7) : (layerMove.x > 0.0f ? 3 : 1);
    }
    // Clockwise from straight up, in degrees within [0, 360).
    float angle = std::atan2(layerMove.x, layerMove.y) * 57.29578f;
    if (angle < 0.0f)
        angle += 360.0f;
    static const int sectors[] = {8, 9, 6, 3, 2, 1, 4, 7};
    const int sector = static_cast<int>(std::floor((angle + 22.5f) / 45.0f)) % 8;
    return sectors[sector];
}

int ObjectCollision::aheadTileWallBits(const TileCellGrid& grid, const cocos2d::Rect& box, const cocos2d::Vec2& sceneMove,
                                       const cocos2d::Vec2& gravity, bool onFloor, const cocos2d::Rect& previous,
                                       bool playerGroup, std::vector<TileWall>& tiles)
{
    // Without tile maps no probe finds a wall.
    if (!grid.maps)
        return 0;
    const float w = grid.tileWidth;
    const float h = grid.tileHeight;
    struct Probe {
        cocos2d::Vec2 offset;
        int direction;
    };
    Probe probes[4];
    int count = 0;
    if (sceneMove == cocos2d::Vec2::ZERO) {
        probes[count++] = {{w, 0}, 6};
        probes[count++] = {{-w, 0}, 4};
        probes[count++] = {{0, h}, 8};
        probes[count++] = {{0, -h}, 2};
    } else {
        const int d = directionOf(cocos2d::Vec2(sceneMove.x, -sceneMove.y));
        const cocos2d::Vec2 step((d == 1 || d == 4 || d == 7) ? -w : (d == 3 || d == 6 || d == 9) ? w : 0.0f,
                                 (d == 7 || d == 8 || d == 9) ? h : (d == 1 || d == 2 || d == 3) ? -h : 0.0f);
        probes[count++] = {step, d};
        if (onFloor && gravity != cocos2d::Vec2::ZERO)
            probes[count++] = {step + gravity.getNormalized() * kWallShrink, 2};
    }
    // One fetch of the tiles around the probes, a unit wider; a probe meets only tiles it overlaps,
    // and what it finds does not depend on their order.
    cocos2d::Rect around(box.origin + probes[0].offset, box.size);
    for (int i = 1; i < count; ++i)
        around.merge(cocos2d::Rect(box.origin + probes[i].offset, box.size));
    collectTileWalls(grid, cocos2d::Rect(around.origin - cocos2d::Vec2(1, 1), around.size + cocos2d::Size(2, 2)), tiles);
    if (tiles.empty())
        return 0;
    SideProbe found[4];
    for (int i = 0; i < count; ++i)
        found[i] = SideProbe(cocos2d::Rect(box.origin + probes[i].offset, box.size));
    probeTiles(found, static_cast<size_t>(count), tiles, sceneMove, previous, playerGroup);
    int bits = 0;
    for (int i = 0; i < count; ++i)
        bits |= found[i].foundSides() & sidesOf(probes[i].direction);
    return bits;
}

} // namespace vexa
