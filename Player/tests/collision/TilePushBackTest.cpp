// A wall area against tiles: pushed back to the tile edge, never through a thin tile, one-way
// sides, and freed when it starts inside tiles.
#include "collision/ObjectCollision.h"

#include <gtest/gtest.h>

namespace {

using Tiles = std::vector<vexa::ObjectCollision::TileWall>;

vexa::WallHitInfo area(const cocos2d::Rect& box)
{
    vexa::WallHitInfo info;
    info.boundMin = box.origin;
    info.boundMax = cocos2d::Vec2(box.getMaxX(), box.getMaxY());
    info.size = box.size;
    info.initHit();
    return info;
}

// Moves a 16 x 32 box at (x, 0) by step against the tiles; the box's x afterwards.
float pushedX(float x, float stepX, const Tiles& tiles, bool* hit)
{
    const cocos2d::Rect start(x, 0, 16, 32);
    vexa::WallHitInfo info = area(cocos2d::Rect(x + stepX, 0, 16, 32));
    bool yHit = false;
    cocos2d::Vec2 step(stepX, 0);
    vexa::ObjectCollision::pushBackFromTiles(info, hit, &yHit, tiles, &step, start,
                                             vexa::ObjectCollision::CornerSlide());
    return info.boundMin.x;
}

TEST(TilePushBack, ABoxStopsOnTheEdgeAndNeverPassesAThinTile)
{
    const Tiles solid = {{cocos2d::Rect(32, 0, 32, 32), 15}};
    bool hit = false;
    EXPECT_FLOAT_EQ(pushedX(10, 10, solid, &hit) + 16, 32.0f) << "right edge on the tile's left edge";
    EXPECT_TRUE(hit);
    const Tiles thin = {{cocos2d::Rect(32, 0, 8, 32), 15}};
    EXPECT_FLOAT_EQ(pushedX(10, 20, thin, &hit), 10.0f) << "a box reaching past a thin tile goes back to where it was";
    EXPECT_TRUE(hit);
    EXPECT_FLOAT_EQ(pushedX(70, -10, solid, &hit), 64.0f) << "left edge on the tile's right edge";
}

TEST(TilePushBack, OneWaySidesStopOnlyFromOutside)
{
    const Tiles topOnly = {{cocos2d::Rect(32, 0, 32, 32), 1}};
    bool hit = true;
    EXPECT_FLOAT_EQ(pushedX(10, 10, topOnly, &hit), 20.0f) << "no left wall: the box walks in";
    EXPECT_FALSE(hit);
    const Tiles leftOnly = {{cocos2d::Rect(32, 0, 32, 32), 2}};
    EXPECT_FLOAT_EQ(pushedX(10, 10, leftOnly, &hit) + 16, 32.0f);
    EXPECT_FLOAT_EQ(pushedX(40, 4, leftOnly, &hit), 44.0f) << "already inside past the wall: not stopped";
    EXPECT_FALSE(hit);
}

TEST(TilePushBack, BuriedBoxesEscapeToTheirFreeSideOrStay)
{
    const Tiles floor = {{cocos2d::Rect(0, 0, 32, 32), 15}, {cocos2d::Rect(32, 0, 32, 32), 15}};
    cocos2d::Rect sunk(8, 20, 16, 32); // lower half inside the floor
    ASSERT_TRUE(vexa::ObjectCollision::isTouchingTile(sunk, floor));
    ASSERT_TRUE(vexa::ObjectCollision::escapeFromTiles(sunk, floor));
    EXPECT_FLOAT_EQ(sunk.getMinY(), 32.0f) << "pushed up onto the floor";

    const Tiles block = {{cocos2d::Rect(0, 0, 32, 32), 15}, {cocos2d::Rect(0, 32, 32, 32), 15}};
    cocos2d::Rect inside(8, 16, 16, 32);
    EXPECT_FALSE(vexa::ObjectCollision::escapeFromTiles(inside, block)) << "all four quarters covered";
    EXPECT_EQ(inside.origin, cocos2d::Vec2(8, 16));

    const Tiles diagonal = {{cocos2d::Rect(-30, 40, 32, 32), 15}, {cocos2d::Rect(22, -30, 32, 32), 15}};
    cocos2d::Rect caught(0, 0, 32, 64);
    EXPECT_FALSE(vexa::ObjectCollision::escapeFromTiles(caught, diagonal)) << "two diagonal quarters";
    cocos2d::Rect free(100, 100, 16, 16);
    EXPECT_TRUE(vexa::ObjectCollision::escapeFromTiles(free, floor));
    EXPECT_EQ(free.origin, cocos2d::Vec2(100, 100));
}

TEST(TilePushBack, SubStepsGrowWithTheMoveAndAreCapped)
{
    const cocos2d::Rect box(0, 0, 10, 10);
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(box, box), 2);
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(cocos2d::Rect(3, 0, 10, 10), box), 2);
    EXPECT_GT(vexa::ObjectCollision::subStepCount(cocos2d::Rect(100, 0, 10, 10), box), 10);
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(cocos2d::Rect(1e6f, 0, 10, 10), box), 64) << "capped";
}

} // namespace
