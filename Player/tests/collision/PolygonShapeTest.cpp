// Polygon shapes: how each form lays out its points, and the containment and overlap tests.
#include "collision/PolygonShape.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>

using vexa::PolygonShape;

namespace {

// Many of the points come out of sines and cosines, so they are compared within this margin.
constexpr float kNear = 1e-3f;

// The shapes are never released by the tests; clearing the pool after each one drops them.
class PolygonShapes : public ::testing::Test {
protected:
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// The count is an ASSERT so that the loop never reads past the shape's points. It ends only this
// helper, and the calling test goes on.
void expectPoints(const PolygonShape* shape, const std::vector<cocos2d::Vec2>& expected, const char* what)
{
    ASSERT_EQ(shape->getCount(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(shape->getPoints()[i].x, expected[i].x, kNear) << what << " point " << i;
        EXPECT_NEAR(shape->getPoints()[i].y, expected[i].y, kNear) << what << " point " << i;
    }
}

// An unturned square whose points run counter-clockwise from the lower left corner, so its first
// edge is the bottom one. The winding test relies on that.
PolygonShape* square(float x, float y, float side)
{
    return PolygonShape::createRectangle(cocos2d::Rect(x, y, side, side), 0.0f);
}

} // namespace

// Points are absolute, and positive angles turn counter-clockwise. Most angles are in degrees, but
// the ellipse takes radians. The order of the points is part of the contract, as the first edge
// matters for containment.
TEST_F(PolygonShapes, EachFormLaysOutItsPoints)
{
    PolygonShape* circle = PolygonShape::createCircle(cocos2d::Vec2::ZERO, 10, 4);
    expectPoints(circle, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, "circle");
    EXPECT_NEAR(circle->getRect().origin.x, -10, kNear);
    EXPECT_NEAR(circle->getRect().size.width, 20, kNear);

    // It turns about its centre (2, 1): the corner (0, 0) is at (-2, -1) from there, which a
    // quarter turn makes (1, -2), so the first point is (3, -1).
    PolygonShape* rectangle = PolygonShape::createRectangle(cocos2d::Rect(0, 0, 4, 2), 90);
    EXPECT_EQ(rectangle->getPosition(), cocos2d::Vec2(2, 1));
    expectPoints(rectangle, {{3, -1}, {3, 3}, {1, 3}, {1, -1}}, "turned rectangle");

    // The fan spreads evenly about its direction: 90 degrees around 90 gives points at 45, 90 and
    // 135. The centre comes first, so three arc points make a count of four.
    PolygonShape* fan = PolygonShape::createFan(cocos2d::Vec2::ZERO, 10, 90, 90, 3);
    const float d = 10 * std::cos(45 * 3.1415927f / 180);
    expectPoints(fan, {{0, 0}, {d, d}, {0, 10}, {-d, d}}, "fan");

    PolygonShape* ellipse = PolygonShape::createEllipse(cocos2d::Vec2(5, 5), 4, 2, 3.1415927f / 2, 4);
    expectPoints(ellipse, {{5, 9}, {3, 5}, {5, 1}, {7, 5}}, "ellipse turned a quarter counter-clockwise, in radians");

    PolygonShape* triangle = PolygonShape::createTriangle({1, 1}, {3, 1}, {1, 2}, 90);
    expectPoints(triangle, {{1, 1}, {1, 3}, {0, 1}}, "triangle turned about its first corner");

    // The given point is the middle of the left side: x runs from 10 to 14 and y from 9 to 11.
    PolygonShape* pointed = PolygonShape::createRectangleCenterPoint({10, 10}, cocos2d::Size(4, 2), {0, 1}, 0);
    expectPoints(pointed, {{10, 9}, {14, 9}, {14, 11}, {10, 11}}, "rectangle hanging from its near side");

    // Null points with a count of 0 are allowed and give a zero rect. Callers must expect such a
    // shape to contain any point.
    PolygonShape* empty = PolygonShape::create(cocos2d::Vec2(3, 3), nullptr, 0);
    EXPECT_EQ(empty->getCount(), 0u);
    EXPECT_TRUE(empty->getRect().equals(cocos2d::Rect::ZERO));
    EXPECT_TRUE(PolygonShape::intersectsPoint(empty, {100, -100})) << "a shape without points holds every point";
    EXPECT_EQ(PolygonShape::createCircle(cocos2d::Vec2::ZERO, 5, 0)->getCount(), 0u);
}

// Setting a position shifts every point by the difference from the old one: from (1, 1) to (11, 1)
// adds 10 to x. Setting the same position must therefore shift nothing, and the rect has to follow
// the points.
TEST_F(PolygonShapes, MovingAShapeMovesItsPoints)
{
    PolygonShape* shape = square(0, 0, 2);
    shape->setPosition(shape->getPosition());
    expectPoints(shape, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "moved to where it is");
    shape->setPosition({11, 1});
    expectPoints(shape, {{10, 0}, {12, 0}, {12, 2}, {10, 2}}, "moved by 10");
    EXPECT_NEAR(shape->getRect().origin.x, 10, kNear);
}

// A point on the first edge is inside when the points run counter-clockwise and outside when they
// run clockwise. The clockwise square's first edge is its left side, so (0, 0.5) lies on it.
TEST_F(PolygonShapes, PointsOnTheFirstEdgeCountByTheWinding)
{
    PolygonShape* counterClockwise = square(0, 0, 1);
    const cocos2d::Vec2 clockwisePoints[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    PolygonShape* clockwise = PolygonShape::create(cocos2d::Vec2::ZERO, clockwisePoints, 4);
    const struct {
        PolygonShape* shape;
        cocos2d::Vec2 point;
        bool inside;
        const char* what;
    } cases[] = {
        {counterClockwise, {0.5f, 0.5f}, true, "the middle"},
        {counterClockwise, {0.5f, 0}, true, "on the first edge"},
        {counterClockwise, {2, 0}, false, "on the first edge's line, outside"},
        {counterClockwise, {1.5f, 0.5f}, false, "beside it"},
        {clockwise, {0.5f, 0.5f}, true, "the middle, clockwise"},
        {clockwise, {0, 0.5f}, false, "on the first edge, clockwise"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(PolygonShape::intersectsPoint(item.shape, item.point), item.inside) << item.what;
}

// Touching counts as overlap, and swapping the shapes must not change the answer. In the triangle
// case the bounding boxes do overlap, from 3 to 4, but the slope is x + y = 4 and the square's
// nearest corner adds up to 6.
TEST_F(PolygonShapes, ShapesOverlapByCornersAndEdges)
{
    const struct {
        PolygonShape* a;
        PolygonShape* b;
        bool overlap;
        const char* what;
    } cases[] = {
        {square(0, 0, 2), square(2, 0, 2), true, "touching along an edge"},
        {square(0, 0, 10), square(4, 4, 2), true, "one inside the other"},
        {square(0, 0, 2), square(5, 5, 2), false, "apart"},
        {PolygonShape::createRectangle(cocos2d::Vec2(5, 5), cocos2d::Size(2, 20), 0),
         PolygonShape::createRectangle(cocos2d::Vec2(5, 5), cocos2d::Size(20, 2), 0), true, "a cross: only edges cross"},
        {PolygonShape::createCircle({0, 0}, 5, 16), square(4.5f, -0.5f, 1), true, "a circle and a box at its rim"},
        {PolygonShape::createTriangle({0, 0}, {4, 0}, {0, 4}, 0), square(3, 3, 1), false, "beyond a triangle's slope"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(PolygonShape::intersectsPolygonShape(item.a, item.b), item.overlap) << item.what;
        EXPECT_EQ(PolygonShape::intersectsPolygonShape(item.b, item.a), item.overlap) << item.what << ", swapped";
    }
    EXPECT_TRUE(PolygonShape::intersectsRect(square(0, 0, 2), cocos2d::Rect(1, 1, 5, 5)));
    EXPECT_FALSE(PolygonShape::intersectsRect(square(0, 0, 2), cocos2d::Rect(3, 3, 5, 5)));
    EXPECT_TRUE(PolygonShape::intersectsTriangle(square(0, 0, 2), {1, 1}, {5, 1}, {1, 5}));
    // The segment runs from x = -1 to 3 and crosses the sides at 0 and 2. The line test looks at
    // edges only, unlike the shape tests, which also find one square inside another.
    EXPECT_TRUE(PolygonShape::intersectsLine(square(0, 0, 2), {-1, 1}, {3, 1}));
    EXPECT_FALSE(PolygonShape::intersectsLine(square(0, 0, 2), {0.5f, 0.5f}, {1.5f, 1.5f}))
        << "a segment inside crosses no edge";
}

TEST_F(PolygonShapes, FansHoldPointsAndMeetShapesInsideTheirArc)
{
    // A quarter fan around +y: from 45 to 135 degrees.
    PolygonShape* fan = PolygonShape::createFan(cocos2d::Vec2::ZERO, 10, 90, 90, 16);
    const struct {
        cocos2d::Vec2 point;
        bool inside;
        const char* what;
    } points[] = {
        {{0, 0}, true, "the centre"}, {{0, 9}, true, "inside the arc"}, {{9, 1}, false, "beside the arc"},
        {{0, 11}, false, "beyond the radius"}, {{0, -5}, false, "behind"},
    };
    for (const auto& item : points)
        EXPECT_EQ(PolygonShape::intersectsFanPoint(fan, item.point), item.inside) << item.what;
    EXPECT_TRUE(PolygonShape::intersectsFunPolygonShape(fan, square(-1, 5, 2)));
    // The fan's rect reaches x = 7.07, so the square from 7 on overlaps it. Its steepest corner,
    // (7, 2), is at about 16 degrees, below the 45 where the arc starts.
    EXPECT_FALSE(PolygonShape::intersectsFunPolygonShape(fan, square(7, 0, 2))) << "in the rect, outside the arc";
    // 300 degrees around 90 run from -60 to 240 and leave a gap around straight down. The first
    // square's corner (6, -4) is at about -34 degrees, inside the arc; the second lies within 10
    // degrees of straight down, in the gap.
    PolygonShape* wide = PolygonShape::createFan(cocos2d::Vec2::ZERO, 10, 90, 300, 64);
    EXPECT_TRUE(PolygonShape::intersectsFunPolygonShape(wide, square(4, -6, 2))) << "a fan wider than a half turn";
    EXPECT_FALSE(PolygonShape::intersectsFunPolygonShape(wide, square(-1, -8, 2))) << "in the gap of its arc";
    // One arc point and the centre make two points. The point lies in the fan's direction and
    // within its radius, yet it is refused, while intersectsPoint accepts any point for an empty
    // shape.
    EXPECT_FALSE(PolygonShape::intersectsFanPoint(PolygonShape::createFan(cocos2d::Vec2::ZERO, 10, 90, 90, 1), {0, 5}))
        << "a fan of two points holds nothing";
}
