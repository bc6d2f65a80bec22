// A wall area against tiles: pushed back to the tile edge, never through a thin tile, one-way
// sides, and freed when it starts inside tiles.
#include "collision/ObjectCollision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tiles = std::vector<vexa::ObjectCollision::TileWall>;

// Builds a record whose bounds are the exact edges of the box. The centre is not set here, so a
// test that depends on it has to fill it in, as the one for addWallRect does. initHit comes last,
// once bounds and size are in place.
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
float pushedX(float x, float stepX, const Tiles& tiles, bool* hit,
              const vexa::ObjectCollision::CornerSlide& slide = vexa::ObjectCollision::CornerSlide())
{
    // The push back needs both places: start is the box before the step, info is the box after it.
    // Comparing them tells from which side the box reached a tile.
    const cocos2d::Rect start(x, 0, 16, 32);
    vexa::WallHitInfo info = area(cocos2d::Rect(x + stepX, 0, 16, 32));
    // The call reports both axes, but this helper hands just the x result to its caller.
    bool yHit = false;
    cocos2d::Vec2 step(stepX, 0);
    vexa::ObjectCollision::pushBackFromTiles(info, hit, &yHit, tiles, &step, start, slide);
    return info.boundMin.x;
}

// Moves a 16 x 32 box at (0, y) by stepY against the tiles; the box's y afterwards.
float pushedY(float y, float stepY, const Tiles& tiles, bool* hit)
{
    // As in pushedX, start lies before the step and info after it. In these tests y grows upwards,
    // so a negative stepY is a fall.
    const cocos2d::Rect start(0, y, 16, 32);
    vexa::WallHitInfo info = area(cocos2d::Rect(0, y + stepY, 16, 32));
    bool xHit = false;
    cocos2d::Vec2 step(0, stepY);
    vexa::ObjectCollision::pushBackFromTiles(info, &xHit, hit, tiles, &step, start, vexa::ObjectCollision::CornerSlide());
    return info.boundMin.y;
}

TEST(TilePushBack, ABoxStopsOnTheEdgeAndNeverPassesAThinTile)
{
    // The number after the rectangle holds the sides that act as walls, one bit a side; 15 sets
    // all four.
    const Tiles solid = {{cocos2d::Rect(32, 0, 32, 32), 15}};
    bool hit = false;
    // The step takes the right edge from 26 to 36, which is 4 units into the tile, so the box ends
    // at x 16.
    EXPECT_FLOAT_EQ(pushedX(10, 10, solid, &hit) + 16, 32.0f) << "right edge on the tile's left edge";
    EXPECT_TRUE(hit);
    const Tiles thin = {{cocos2d::Rect(32, 0, 8, 32), 15}};
    // The step ends with the right edge at 46, past the tile's far side at 40. The box is then not
    // set against the near edge, which would be x 16, but returned to its start.
    EXPECT_FLOAT_EQ(pushedX(10, 20, thin, &hit), 10.0f) << "a box reaching past a thin tile goes back to where it was";
    EXPECT_TRUE(hit);
    EXPECT_FLOAT_EQ(pushedX(70, -10, solid, &hit), 64.0f) << "left edge on the tile's right edge";
    // The walk's step starts at 10, but the object's areas ended the last frame at 4.
    const cocos2d::Rect lastFrame(4, 0, 16, 32);
    // arrivedFrom takes the place of start as the position to return to. It is a pointer, so
    // lastFrame has to live until the call is over.
    vexa::ObjectCollision::CornerSlide known;
    known.arrivedFrom = &lastFrame;
    EXPECT_FLOAT_EQ(pushedX(10, 20, thin, &hit, known), 4.0f)
        << "a box reaching past a thin tile goes back to where the object was last frame";
    EXPECT_TRUE(hit);
}

TEST(TilePushBack, OneWaySidesStopOnlyFromOutside)
{
    // Bit 1 is the top side and, further down, bit 2 the left one.
    const Tiles topOnly = {{cocos2d::Rect(32, 0, 32, 32), 1}};
    // The flag starts as true, so the check for false shows that the call writes it even when
    // nothing is hit.
    bool hit = true;
    EXPECT_FLOAT_EQ(pushedX(10, 10, topOnly, &hit), 20.0f) << "no left wall: the box walks in";
    EXPECT_FALSE(hit);
    const Tiles leftOnly = {{cocos2d::Rect(32, 0, 32, 32), 2}};
    EXPECT_FLOAT_EQ(pushedX(10, 10, leftOnly, &hit) + 16, 32.0f);
    // The box starts with its left edge at 40, already beyond the wall at 32, so it did not cross
    // that side during this step.
    EXPECT_FLOAT_EQ(pushedX(40, 4, leftOnly, &hit), 44.0f) << "already inside past the wall: not stopped";
    EXPECT_FALSE(hit);
}

TEST(TilePushBack, AFloorWithOnlyItsTopAsWallIsJumpedThroughAndLandedOn)
{
    // The tile's top is at y 32, and it is wider than the box on both sides, so no side edge comes
    // into play.
    const Tiles floor = {{cocos2d::Rect(-16, 0, 64, 32), 1}};
    bool hit = false;
    // The step would end at 28, 4 units below the top, and the box is set back to 32.
    EXPECT_FLOAT_EQ(pushedY(40, -12, floor, &hit), 32.0f) << "falling onto it: on its top";
    EXPECT_TRUE(hit);
    // The box's upper edge goes from -8 to 4 and so enters through the bottom, which is not a
    // wall.
    EXPECT_FLOAT_EQ(pushedY(-40, 12, floor, &hit), -28.0f) << "rising from below: through";
    EXPECT_FALSE(hit);
    // The start at 20 is already below the top at 32, so the box never crossed the top from
    // outside.
    EXPECT_FLOAT_EQ(pushedY(20, -4, floor, &hit), 16.0f) << "already inside: not caught";
    EXPECT_FALSE(hit);
}

TEST(TilePushBack, ABoxSlidesRoundACornerItOverlapsByAFewUnits)
{
    // The box's bottom is 3 units below the top of the tile it runs into.
    const Tiles step = {{cocos2d::Rect(32, -32, 32, 35), 15}};
    // dots is the largest overlap that is slid round instead of stopped. The tile's top is at 3
    // and the box's bottom at 0, so an allowance of 4 is enough.
    vexa::ObjectCollision::CornerSlide slide;
    slide.dots = 4;
    slide.travel = cocos2d::Vec2(10, 0);
    const cocos2d::Rect start(10, 0, 16, 32);
    vexa::WallHitInfo info = area(cocos2d::Rect(20, 0, 16, 32));
    bool xHit = false, yHit = false;
    cocos2d::Vec2 stepMove(10, 0);
    vexa::ObjectCollision::pushBackFromTiles(info, &xHit, &yHit, step, &stepMove, start, slide);
    EXPECT_TRUE(xHit);
    EXPECT_TRUE(yHit);
    EXPECT_NEAR(info.boundMin.y, 3.0f, 1e-4f) << "lifted onto the tile's top";
    // The lift goes into the record's bounds, not into the step; a caller that wants the new
    // height has to read it from info.
    EXPECT_EQ(stepMove.y, 0.0f);

    // An overlap of 3 is more than 2, so the box stops at x 16 with its right edge on the tile.
    slide.dots = 2;
    // The call may change both the record and the step, so they are built again before the second
    // run.
    info = area(cocos2d::Rect(20, 0, 16, 32));
    stepMove = cocos2d::Vec2(10, 0);
    vexa::ObjectCollision::pushBackFromTiles(info, &xHit, &yHit, step, &stepMove, start, slide);
    EXPECT_FALSE(yHit) << "more than the allowance: stopped at the side";
    EXPECT_FLOAT_EQ(info.boundMin.x + 16, 32.0f);
}

TEST(TilePushBack, LimitWallsStopPlayersOnlyWhateverTheirDirection)
{
    // The side bits are 0, so as an ordinary tile this would stop nothing; the LimitRight kind
    // makes it a wall.
    Tiles right = {{cocos2d::Rect(32, -64, 32, 128), 0, vexa::TileWall::LimitRight}};
    vexa::ObjectCollision::CornerSlide player;
    player.playerGroup = true;
    bool hit = false;
    // The box ends its step with its right edge at 42 and is set back to 32, even though it moves
    // left and overlapped the wall before the step.
    EXPECT_FLOAT_EQ(pushedX(30, -4, right, &hit, player) + 16, 32.0f) << "moving away, still pushed out";
    EXPECT_TRUE(hit);
    // Without the slide argument playerGroup keeps its default, and the same wall is ignored.
    EXPECT_FLOAT_EQ(pushedX(10, 10, right, &hit), 20.0f) << "an enemy walks on";
    EXPECT_FALSE(hit);
}

TEST(TilePushBack, HairlineGapsAndOverlapsWithFloorsAndWallsAreClosed)
{
    // A floor with its top at 32, and to its right a taller wall whose left edge is at 64.
    const Tiles tiles = {{cocos2d::Rect(0, 0, 64, 32), 15}, {cocos2d::Rect(64, 0, 32, 96), 15}};
    const cocos2d::Rect previous(10, 40, 16, 32);
    cocos2d::Vec2 c;
    // The correction is handed back in c and the box itself is not moved. It is the box's position
    // minus the edge, so it has to be subtracted: 32.4 - 0.4 = 32, and for the overlap 31.7 + 0.3
    // = 32.
    ASSERT_TRUE(vexa::ObjectCollision::snapToTileEdges(cocos2d::Rect(10, 32.4f, 16, 32), c, tiles, previous, false));
    EXPECT_NEAR(c.y, 0.4f, 1e-4f) << "a gap above the floor";
    ASSERT_TRUE(vexa::ObjectCollision::snapToTileEdges(cocos2d::Rect(10, 31.7f, 16, 32), c, tiles, previous, false));
    EXPECT_NEAR(c.y, -0.3f, 1e-4f) << "an overlap with the floor";
    // At y 40 the box is 8 units above the floor, so just the wall counts. Its right edge is at
    // 64.3, which is 0.3 too far.
    ASSERT_TRUE(vexa::ObjectCollision::snapToTileEdges(cocos2d::Rect(48.3f, 40, 16, 32), c, tiles, previous, false));
    EXPECT_NEAR(c.x, 0.3f, 1e-4f) << "an overlap with the wall on the right";
    // 3 units are too many to close, and the false result tells the caller that there is nothing
    // to correct.
    EXPECT_FALSE(vexa::ObjectCollision::snapToTileEdges(cocos2d::Rect(10, 35, 16, 32), c, tiles, previous, false))
        << "a real gap stays";
}

TEST(TilePushBack, WallRectanglesNarrowTheLimitsOnTheirSideOnly)
{
    vexa::WallHitInfo info = area(cocos2d::Rect(0, 0, 16, 32));
    // The centre decides on which side a wall lies and whether it spans the centre height, and
    // area does not set it.
    info.center = cocos2d::Vec2(8, 16);
    EXPECT_EQ(vexa::ObjectCollision::addWallRect(info, cocos2d::Rect(16, 0, 32, 32), cocos2d::Size(32, 32)), 0)
        << "sharing an edge is no overlap";
    ASSERT_EQ(vexa::ObjectCollision::addWallRect(info, cocos2d::Rect(14, 0, 32, 32), cocos2d::Size(32, 32)), 1);
    // The wall's left edge is at 14, and the limit is set 0.6 beyond it.
    EXPECT_FLOAT_EQ(info.hitRight, 14.6f);
    EXPECT_LT(info.hitLeft, -100.0f) << "the left stays open";
    // The wall covers y 0 to 32, which includes the centre at 16, so nothing stays open on the
    // right and both ends of the open range fall on 16.
    EXPECT_FLOAT_EQ(info.openRightMinY, 16.0f) << "the wall spans the centre height";
    EXPECT_FLOAT_EQ(info.openRightMaxY, 16.0f);

    // The gap between the box's right edge at 16 and the tile at 17 is one unit, which still
    // counts as a touch.
    const Tiles wall = {{cocos2d::Rect(17, 0, 32, 32), 15}};
    EXPECT_EQ(vexa::ObjectCollision::probeTileWallBits(cocos2d::Rect(0, 0, 16, 32), cocos2d::Vec2::ZERO, wall,
                                                       cocos2d::Rect(0, 0, 16, 32), false),
              4)
        << "a wall one unit to the right touches";
    // In the two probes against this floor, the second argument leads from the box back to its
    // earlier place. (0, 2) means it was higher and came down onto the top; (0, -2) means it came
    // up from below.
    const Tiles floor = {{cocos2d::Rect(-16, -32, 64, 32), 1}};
    EXPECT_EQ(vexa::ObjectCollision::probeTileWallBits(cocos2d::Rect(0, 0, 16, 32), cocos2d::Vec2(0, 2), floor,
                                                       cocos2d::Rect(0, 2, 16, 32), false),
              8)
        << "landing on a one-way floor";
    EXPECT_EQ(vexa::ObjectCollision::probeTileWallBits(cocos2d::Rect(0, 0, 16, 32), cocos2d::Vec2(0, -2), floor,
                                                       cocos2d::Rect(0, -2, 16, 32), false),
              0)
        << "rising through it";
}

// The bits name sides of the box, not of the tile: 1 above, 2 left, 4 right, 8 below. Several
// touches add up, so wall and floor together give 2 + 8 = 10.
TEST(TilePushBack, TouchProbesFindEachSideOnItsOwn)
{
    // Solid tiles one unit off a 16 x 32 box at rest, and one two units off.
    const vexa::ObjectCollision::TileWall left{cocos2d::Rect(-33, 0, 32, 32), 15};
    const vexa::ObjectCollision::TileWall right{cocos2d::Rect(17, 0, 32, 32), 15};
    // The floor and ceiling tiles run from x -32 to 48, well past the box, and still may not
    // report a left or right touch.
    const vexa::ObjectCollision::TileWall below{cocos2d::Rect(-32, -33, 80, 32), 15};
    const vexa::ObjectCollision::TileWall above{cocos2d::Rect(-32, 33, 80, 32), 15};
    // Its right edge is at -2, two units from the box, which is one unit too far for a touch.
    const vexa::ObjectCollision::TileWall farLeft{cocos2d::Rect(-34, 0, 32, 32), 15};
    const struct {
        Tiles tiles;
        int bits;
        const char* what;
    } cases[] = {
        {{left}, 2, "a wall on the left"},
        {{below}, 8, "a floor"},
        {{above}, 1, "a ceiling"},
        {{left, below}, 2 | 8, "a corner of wall and floor"},
        {{below, right, above, left}, 15, "walls all round"},
        {{farLeft, below}, 8, "a wall two units away"},
    };
    const cocos2d::Rect box(0, 0, 16, 32);
    for (const auto& c : cases)
        EXPECT_EQ(vexa::ObjectCollision::probeTileWallBits(box, cocos2d::Vec2::ZERO, c.tiles, box, false), c.bits)
            << c.what;
}

// The last two cases differ just in the sign of a zero. As with atan2, (0, 0) reads as straight up
// and (0, -0.0) as straight down, so a plain comparison of y with 0 would not tell them apart.
TEST(TilePushBack, MovesHaveTheKeypadDirectionOfTheirAngle)
{
    const struct {
        cocos2d::Vec2 move;
        int direction;
    } cases[] = {{{0, 1}, 8}, {{1, 1}, 9}, {{1, 0}, 6}, {{1, -1}, 3}, {{0, -1}, 2}, {{-1, -1}, 1}, {{-1, 0}, 4},
                 {{-1, 1}, 7}, {{-0.1f, 1}, 8}, {{0, 0}, 8}, {{0, -0.0f}, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(vexa::ObjectCollision::directionOf(c.move), c.direction) << c.move.x << ", " << c.move.y;
}

// A sweep round the full circle that checks directionOf against sectors worked out from the angle
// itself.
TEST(TilePushBack, MovesJustEitherSideOfASectorEdgeFallInTheSectorOfTheirAngle)
{
    // Clockwise from straight up, 45 degrees a sector, each centred on its direction.
    const int sectors[] = {8, 9, 6, 3, 2, 1, 4, 7};
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double degrees = tenth * 0.1 + 0.05; // never on an edge, at most 0.05 from one
        const double radians = degrees * M_PI / 180.0;
        // Adding half a sector centres each one on its direction: 22.45 degrees gives 44.95 / 45,
        // sector 0, and 22.55 gives 45.05 / 45, sector 1. The remainder brings angles from 337.5
        // upwards back to sector 0.
        const int expected = sectors[static_cast<int>((degrees + 22.5) / 45.0) % 8];
        // The length must not change the direction, so very short and very long moves are tried at
        // each angle.
        for (float length : {0.001f, 1.0f, 5000.0f}) {
            // The angle is counted from straight up, so x takes the sine and y the cosine.
            const cocos2d::Vec2 move(static_cast<float>(std::sin(radians)) * length,
                                     static_cast<float>(std::cos(radians)) * length);
            ASSERT_EQ(vexa::ObjectCollision::directionOf(move), expected) << degrees << " degrees, length " << length;
        }
    }
}

// A buried box is judged by its quarters: the covered ones show which way is blocked, and it moves
// towards a side where both are free.
TEST(TilePushBack, BuriedBoxesEscapeToTheirFreeSideOrStay)
{
    const Tiles floor = {{cocos2d::Rect(0, 0, 32, 32), 15}, {cocos2d::Rect(32, 0, 32, 32), 15}};
    cocos2d::Rect sunk(8, 20, 16, 32); // lower half inside the floor
    ASSERT_TRUE(vexa::ObjectCollision::isTouchingTile(sunk, floor));
    // The rectangle is moved in place. Its bottom at 20 is 12 units below the floor's top, and
    // both upper quarters are free, so it goes up by 12.
    ASSERT_TRUE(vexa::ObjectCollision::escapeFromTiles(sunk, floor));
    EXPECT_FLOAT_EQ(sunk.getMinY(), 32.0f) << "pushed up onto the floor";

    const Tiles block = {{cocos2d::Rect(0, 0, 32, 32), 15}, {cocos2d::Rect(0, 32, 32, 32), 15}};
    cocos2d::Rect inside(8, 16, 16, 32);
    EXPECT_FALSE(vexa::ObjectCollision::escapeFromTiles(inside, block)) << "all four quarters covered";
    // When there is no way out the rectangle keeps its position, so a caller can go on using it
    // after a false result.
    EXPECT_EQ(inside.origin, cocos2d::Vec2(8, 16));

    // The first tile covers the upper left quarter and the second the lower right one, so no side
    // of the box has both of its quarters free.
    const Tiles diagonal = {{cocos2d::Rect(-30, 40, 32, 32), 15}, {cocos2d::Rect(22, -30, 32, 32), 15}};
    cocos2d::Rect caught(0, 0, 32, 64);
    EXPECT_FALSE(vexa::ObjectCollision::escapeFromTiles(caught, diagonal)) << "two diagonal quarters";
    cocos2d::Rect free(100, 100, 16, 16);
    // True means that the box is not stuck; it does not mean that it was moved.
    EXPECT_TRUE(vexa::ObjectCollision::escapeFromTiles(free, floor));
    EXPECT_EQ(free.origin, cocos2d::Vec2(100, 100));
}

TEST(TilePushBack, SubStepsGrowWithTheMoveAndAreCapped)
{
    const cocos2d::Rect box(0, 0, 10, 10);
    // Two is the lowest count, even for a box that stays where it is.
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(box, box), 2);
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(cocos2d::Rect(3, 0, 10, 10), box), 2);
    // At least 11 even steps over 100 units are about 9.1 units each, shorter than the box is
    // wide.
    EXPECT_GT(vexa::ObjectCollision::subStepCount(cocos2d::Rect(100, 0, 10, 10), box), 10);
    // The cap bounds the work for a huge jump, at the price of long steps: 1000000 / 64 is 15625
    // units each.
    EXPECT_EQ(vexa::ObjectCollision::subStepCount(cocos2d::Rect(1e6f, 0, 10, 10), box), 64) << "capped";
}

} // namespace
