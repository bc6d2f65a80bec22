// A slope's stored geometry: either drawing direction gives the same slope, level and upright
// slopes, and the links between slopes whose ends meet.
#include "collision/ObjectCollision.h"
#include "collision/Slope.h"

#include <gtest/gtest.h>

namespace {

using vexa::Slope;

// The cases come in pairs that differ just in the order of the two ends, so create has to sort the
// ends by x. Drawn from (100, 0) to (0, 100), the slope still starts at x 0 and has the same 45
// degrees as when it is drawn the other way.
TEST(SlopeGeometry, EitherDrawingDirectionGivesTheSameSlope)
{
    struct Case {
        cocos2d::Vec2 from, to;
        float degree;
        Slope::Type type;
    };
    // Scene coordinates: y grows downwards, so (0, 100) to (100, 0) rises to the right.
    const Case cases[] = {
        {{0, 100}, {100, 0}, 45.0f, Slope::Rising},
        {{100, 0}, {0, 100}, 45.0f, Slope::Rising},
        {{0, 0}, {100, 100}, -45.0f, Slope::Falling},
        {{100, 100}, {0, 0}, -45.0f, Slope::Falling},
    };
    // The last check in the loop pins the difference between the two edge offsets, not each
    // offset. For the rising slope that is (2, -2), as when (1, -1) and (-1, 1) turn the edge (0,
    // 100) to (100, 0) into (1, 99) to (99, 1).
    for (const Case& c : cases) {
        Slope* slope = Slope::create(c.from, c.to, false, false);
        // ASSERT leaves the test here, because the checks below go through the pointer.
        ASSERT_NE(slope, nullptr);
        EXPECT_EQ(slope->getStartPoint().x, 0.0f) << "the start is the left end";
        EXPECT_EQ(slope->getEndPoint().x, 100.0f);
        EXPECT_NEAR(slope->getDegree(), c.degree, 1e-3f);
        EXPECT_EQ(slope->getType(), c.type);
        EXPECT_EQ(slope->getRect(), cocos2d::Rect(0, 0, 100, 100));
        EXPECT_FALSE(slope->getMove());
        EXPECT_EQ(slope->getLayerId(), -1);
        // The physics edge is pulled one unit inwards at both ends, whichever way it was drawn.
        EXPECT_EQ(slope->getStartPoint() + slope->getEdgeStartOffset() - slope->getEndPoint() -
                      slope->getEdgeEndOffset(),
                  slope->getStartPoint() - slope->getEndPoint() +
                      cocos2d::Vec2(2, c.type == Slope::Rising ? -2 : 2));
    }
}

// These slopes have no rise or no width, so the angle or the order of the ends has to come from a
// rule of its own.
TEST(SlopeGeometry, LevelAndUprightSlopes)
{
    Slope* right = Slope::create({0, 50}, {100, 50}, false, false);
    Slope* left = Slope::create({100, 50}, {0, 50}, false, false);
    for (Slope* level : {right, left}) {
        // Zero degrees counts as Rising, so Falling needs an angle below zero.
        EXPECT_EQ(level->getType(), Slope::Rising);
        EXPECT_EQ(level->getDegree(), 0.0f);
    }
    // The drawing direction of a level slope still shows in the y signs of its offsets. Drawn to
    // the right the edge runs from (1, 51) to (99, 49), drawn to the left from (1, 49) to (99,
    // 51).
    EXPECT_EQ(right->getEdgeStartOffset(), cocos2d::Vec2(1, 1));
    EXPECT_EQ(right->getEdgeEndOffset(), cocos2d::Vec2(-1, -1));
    EXPECT_EQ(left->getEdgeStartOffset(), cocos2d::Vec2(1, -1));
    EXPECT_EQ(left->getEdgeEndOffset(), cocos2d::Vec2(-1, 1));

    // With equal x there is no left end to sort by, so the drawn order stays and gives the sign: y
    // 100 to 0 is 90 degrees, y 0 to 100 is -90.
    Slope* up = Slope::create({10, 100}, {10, 0}, false, false);
    EXPECT_EQ(up->getStartPoint(), cocos2d::Vec2(10, 100)) << "an upright slope keeps its start";
    EXPECT_NEAR(up->getDegree(), 90.0f, 1e-3f);
    EXPECT_EQ(up->getType(), Slope::Rising);
    Slope* down = Slope::create({10, 0}, {10, 100}, false, false);
    EXPECT_NEAR(down->getDegree(), -90.0f, 1e-3f);
    EXPECT_EQ(down->getType(), Slope::Falling);
    // Two equal ends have no direction. The test asks just for an object and leaves its angle and
    // type open.
    Slope* point = Slope::create({5, 5}, {5, 5}, false, false);
    ASSERT_NE(point, nullptr) << "a slope of no length is made without failing";
}

// Ends can meet in two ways. Where one slope's end is the other's start, the link may be moved
// along; where both are ends, the link is kept but its CanMove flag stays false.
TEST(SlopeGeometry, SlopesWhoseEndsMeetAreLinked)
{
    // A chain rising left to right, and a steeper slope that ends where the chain ends.
    Slope* first = Slope::create({0, 100}, {100, 50}, false, false);
    Slope* second = Slope::create({100, 50}, {200, 0}, false, false);
    Slope* sharing = Slope::create({200, 0}, {150, 100}, false, false);
    Slope* apart = Slope::create({500, 0}, {600, 0}, false, false);
    auto* list = cocos2d::__Array::create();
    // The list is filled completely before the first checkConnect, since first could not find
    // second in a list that does not hold it yet.
    for (Slope* slope : {first, second, sharing, apart})
        list->addObject(slope);
    for (Slope* slope : {first, second, sharing, apart})
        slope->checkConnect(list);
    EXPECT_EQ(first->getConnectEndSlope(), second);
    EXPECT_TRUE(first->getCanMoveEndSlope()) << "one continues the other";
    EXPECT_EQ(second->getConnectStartSlope(), first);
    EXPECT_TRUE(second->getCanMoveStartSlope());
    EXPECT_EQ(second->getConnectEndSlope(), sharing) << "both end at (200, 0)";
    EXPECT_FALSE(second->getCanMoveEndSlope());
    // sharing is drawn from (200, 0), but sorting by x makes that its end and (150, 100) its
    // start, so the link is found on the end side.
    EXPECT_EQ(sharing->getConnectEndSlope(), second);
    EXPECT_FALSE(sharing->getCanMoveEndSlope());
    EXPECT_EQ(first->getConnectStartSlope(), nullptr);
    EXPECT_EQ(apart->getConnectStartSlope(), nullptr);
    EXPECT_EQ(apart->getConnectEndSlope(), nullptr);

    auto* other = cocos2d::__Array::create();
    other->addObject(second);
    // Sorted by x this slope is the same as first, and its end does meet the start of second. Its
    // absence from the list is what keeps it unlinked.
    Slope* outside = Slope::create({100, 50}, {0, 100}, false, false);
    outside->checkConnect(other);
    EXPECT_EQ(outside->getConnectEndSlope(), nullptr) << "a slope that is not in the list links nothing";
}

TEST(SlopeGeometry, TheSlopeCheckRectangleReachesTheHighestArea)
{
    vexa::ObjectCollision::SlopeCheckRect* check = vexa::ObjectCollision::SlopeCheckRect::create();
    ASSERT_NE(check, nullptr);
    cocos2d::Rect rect(10, 0, 16, 32);
    // The rectangle is passed by reference and may be changed by the call; with no areas it stays
    // as it was.
    check->updateCheckRect(rect, {}, cocos2d::Vec2::ZERO);
    EXPECT_EQ(check->getRect(), cocos2d::Rect(10, 0, 16, 32)) << "no areas: the rectangle as given";
    EXPECT_TRUE(check->getPointList().empty());

    vexa::WallHitInfo low, high;
    low.boundMin = cocos2d::Vec2(10, 0);
    low.boundMax = cocos2d::Vec2(26, 32);
    high.boundMin = cocos2d::Vec2(12, 30);
    high.boundMax = cocos2d::Vec2(24, 50);
    // The higher area ends at 50, and the offset adds 2, so the height becomes 52. The lower one
    // would reach just 34.
    check->updateCheckRect(rect, {low, high}, cocos2d::Vec2(0, 2));
    EXPECT_EQ(rect, cocos2d::Rect(10, 0, 16, 52)) << "grown in place up to the higher area, moved by the offset";
    EXPECT_EQ(check->getRect(), rect);
    // There is one point per area, in the order given: its boundMin relative to the rectangle's
    // origin, plus the offset. For the higher area that is (12, 30) - (10, 0) + (0, 2) = (2, 32).
    const std::vector<cocos2d::Vec2> points = {{0, 2}, {2, 32}};
    EXPECT_EQ(check->getPointList(), points);

    // Against slopes each area stands for the whole rectangle, placed where the area keeps its
    // place in it; without a rectangle the area stands for itself.
    vexa::ObjectCollision::CornerSlide slide;
    const cocos2d::Rect highBox(40, 70, 12, 20);
    EXPECT_EQ(slide.slopeBoxOf(highBox), highBox);
    slide.slopeBoxGrown = true;
    // The offset is taken off the box's origin, (40, 70) - (2, 32) = (38, 38), and the size is
    // replaced by that of the rectangle.
    slide.slopeBoxOffset = points[1];
    slide.slopeBoxSize = check->getRect().size;
    EXPECT_EQ(slide.slopeBoxOf(highBox), cocos2d::Rect(38, 38, 16, 52));
}

} // namespace

