/*
 * Checks the geometry helpers with shapes small enough to work out by hand: quads and areas,
 * direction numbers and angles, crossing segments, and spline interpolation. Quads and areas
 * follow one boundary rule that depends on the order of the corners, so the winding of each shape
 * matters to the expected result. Angles in degrees count clockwise from straight up, with y
 * pointing up.
 */
#include "AreaData.h"
#include "GeometryUtils.h"
#include "Line.h"
#include "SplineInterp.h"
#include "Vertex4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using cocos2d::Vec2;

namespace {

// Keeps the corners in the order given, because the winding and the choice of first edge change
// what counts as inside.
vexa::Vertex4 quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    vexa::Vertex4 q;
    q[0] = a;
    q[1] = b;
    q[2] = c;
    q[3] = d;
    return q;
}

} // namespace

TEST(Vertex4, PointInsideDependsOnTheFirstEdgeForBoundaryPoints)
{
    const auto ccw = quad(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1));
    // The same square wound the other way: its first edge runs from (0, 0) to (0, 1), so the
    // boundary point (0, 0.5) is lost while (1, 0.5) on the opposite side still counts.
    const auto cw = quad(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0));
    for (const Vec2& p : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0), Vec2(1, 0.5f), Vec2(0.5f, 1), Vec2(0, 0.5f)})
        EXPECT_TRUE(vexa::Vertex4::intersectsPoint(ccw, p)) << p.x << "," << p.y;
    EXPECT_TRUE(vexa::Vertex4::intersectsPoint(cw, Vec2(0.5f, 0.5f)));
    EXPECT_FALSE(vexa::Vertex4::intersectsPoint(cw, Vec2(0, 0.5f))) << "the first edge of a clockwise quad is outside";
    EXPECT_TRUE(vexa::Vertex4::intersectsPoint(cw, Vec2(1, 0.5f)));
    for (const Vec2& p : {Vec2(1.01f, 0.5f), Vec2(0.5f, -0.01f)}) {
        EXPECT_FALSE(vexa::Vertex4::intersectsPoint(ccw, p));
        EXPECT_FALSE(vexa::Vertex4::intersectsPoint(cw, p));
    }
}

TEST(Vertex4, QuadsIntersect)
{
    const auto wide = quad(Vec2(-5, -1), Vec2(5, -1), Vec2(5, 1), Vec2(-5, 1));
    const auto tall = quad(Vec2(-1, -5), Vec2(1, -5), Vec2(1, 5), Vec2(-1, 5));
    // No corner of either quad lies within the other, so a test of corners alone would miss this
    // overlap.
    EXPECT_TRUE(vexa::Vertex4::intersectsVertex4(wide, tall)) << "a cross meets through its edges";
    const auto far = quad(Vec2(20, 20), Vec2(21, 20), Vec2(21, 21), Vec2(20, 21));
    EXPECT_FALSE(vexa::Vertex4::intersectsVertex4(wide, far));
    EXPECT_EQ(vexa::Vertex4::getRectMerge({}), cocos2d::Rect::ZERO);
    // The union starts at (-5, -1) and reaches (21, 21), which gives a width of 21 + 5 = 26 and a
    // height of 21 + 1 = 22.
    EXPECT_EQ(vexa::Vertex4::getRectMerge({wide, far}), cocos2d::Rect(-5, -1, 26, 22));
}

TEST(AreaData, CornersTurnClockwiseAboutThePosition)
{
    vexa::AreaData* area = vexa::AreaData::create(Vec2(100, 100), cocos2d::Size(10, 20), Vec2::ZERO, 0.0f);
    area->calcArea();
    EXPECT_EQ(area->getVertice1(), Vec2(100, 100));
    EXPECT_EQ(area->getVertice2(), Vec2(100, 120));
    EXPECT_EQ(area->getVertice3(), Vec2(110, 120));
    EXPECT_EQ(area->getVertice4(), Vec2(110, 100));

    vexa::AreaData* turned = vexa::AreaData::create(Vec2(100, 100), cocos2d::Size(10, 20), Vec2::ZERO, 90.0f);
    turned->calcArea();
    // A quarter turn clockwise takes an offset (x, y) to (y, -x): the corner at (10, 20) from the
    // position moves to (20, -10), hence (120, 90).
    const Vec2 expected[] = {Vec2(100, 100), Vec2(120, 100), Vec2(120, 90), Vec2(100, 90)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(turned->getVertices()[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(turned->getVertices()[i].y, expected[i].y, 1e-3f);
    }
    // The two areas share just the line y = 100 from x = 100 to x = 110, so touching is enough to
    // intersect.
    EXPECT_TRUE(vexa::AreaData::intersectsArea(area, turned));
    EXPECT_FALSE(vexa::AreaData::intersectsPoint(area, Vec2(100, 110))) << "the first edge of an area is outside";
    EXPECT_TRUE(vexa::AreaData::intersectsPoint(area, Vec2(110, 110)));
    EXPECT_FALSE(vexa::AreaData::intersectsArea(area, nullptr));
}

TEST(Directions, DegreesToDirectionNumbers)
{
    // Directions are numbered like a numeric keypad: 8 up, 6 right, 2 down, 4 left. Each covers 45
    // degrees, including its lower bound but not its upper one: 337.5 and 22.4 give 8, while 22.5
    // gives 9. Angles outside one turn wrap, so -10 counts as 350.
    const struct {
        float degree;
        int number;
    } cases[] = {{0, 8},    {22.4f, 8}, {337.5f, 8}, {360, 8}, {720, 8}, {22.5f, 9}, {90, 6},
                 {180, 2},  {270, 4},   {-10, 8},    {135, 3}, {225, 1}, {315, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(vexa::getDirectionNoFromDegree(c.degree), c.number) << c.degree;
    EXPECT_EQ(vexa::getDirectionNoFromDegree(std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(vexa::getDirectionNoFromDegree(1e30f), vexa::getDirectionNoFromDegree(std::fmod(1e30f, 360.0f)))
        << "a huge angle is brought into range without looping";
}

TEST(Directions, VectorsAndAngles)
{
    // Diagonals are not normalised: 9 gives (1, 1), of length about 1.41. The keypad's centre, 5,
    // and the unused 0 give no direction.
    EXPECT_EQ(vexa::getDirectionVectorFromDirectionNo(9), Vec2(1, 1));
    EXPECT_EQ(vexa::getDirectionVectorFromDirectionNo(1), Vec2(-1, -1));
    EXPECT_EQ(vexa::getDirectionVectorFromDirectionNo(5), Vec2::ZERO);
    EXPECT_EQ(vexa::getDirectionVectorFromDirectionNo(0), Vec2::ZERO);
    EXPECT_EQ(vexa::getDirectionVectorFromDegree(0), Vec2(0, 1));
    EXPECT_EQ(vexa::getDirectionVectorFromDegree(90), Vec2(1, 0));
    EXPECT_EQ(vexa::getDirectionVectorFromDegree(180), Vec2(0, -1));
    EXPECT_EQ(vexa::getDirectionVectorFromDegree(270), Vec2(-1, 0));
    EXPECT_NEAR(vexa::getDegreeFromVector(Vec2(0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(vexa::getDegreeFromVector(Vec2(1, 1)), 45.0f, 1e-3f);
    EXPECT_NEAR(vexa::getDegreeFromVector(Vec2(0, -1)), 180.0f, 1e-3f);
    EXPECT_NEAR(vexa::getDegreeFromVector(Vec2(-1, 0)), 270.0f, 1e-3f);
    // This angle is in radians and turns counter-clockwise, unlike the clockwise degrees above.
    EXPECT_EQ(vexa::getRotatedDirectionVector(Vec2(1, 0), M_PI / 2), Vec2(0, 1));
}

TEST(Segments, CrossingPoints)
{
    EXPECT_EQ(vexa::getSegmentIntersectPoint(vexa::Line(Vec2(0, 0), Vec2(2, 2)), vexa::Line(Vec2(0, 2), Vec2(2, 0))),
              Vec2(1, 1));
    EXPECT_EQ(vexa::getSegmentIntersectPoint(vexa::Line(Vec2(1, 1), Vec2(2, 2)), vexa::Line(Vec2(2, 2), Vec2(3, 1))),
              Vec2(2, 2))
        << "segments meeting at an end point cross";
    // These overlap from x = 2 to x = 3 and so have no single crossing point; Vec2::ZERO is the
    // answer for none.
    EXPECT_EQ(vexa::getSegmentIntersectPoint(vexa::Line(Vec2(1, 1), Vec2(3, 1)), vexa::Line(Vec2(2, 1), Vec2(4, 1))),
              Vec2::ZERO)
        << "collinear segments do not cross";
    EXPECT_EQ(vexa::getBoundingRect(nullptr, 3), cocos2d::Rect::ZERO);
}

TEST(SplineInterp, ByPointCount)
{
    // The number of points picks the method: none gives 0, one gives a constant, two give a
    // straight line that goes on past its ends (4 / 2 * 3 = 6 at x = 3), and more give a natural
    // spline.
    SplineInterp none;
    EXPECT_EQ(none.GetInterpolated(3), 0.0f);
    SplineInterp one;
    one.AddPoint(2, 5.0f);
    EXPECT_EQ(one.GetInterpolated(-7), 5.0f);
    SplineInterp two;
    two.AddPoint(0, 0.0f);
    two.AddPoint(2, 4.0f);
    EXPECT_FLOAT_EQ(two.GetInterpolated(3), 6.0f);
    SplineInterp line;
    for (int x = 0; x < 5; ++x)
        line.AddPoint(x, 2.0f * x + 1.0f);
    EXPECT_NEAR(line.GetInterpolated(2.5f), 6.0f, 1e-4f) << "a natural spline through collinear points is the line";
    SplineInterp curve;
    curve.AddPoint(0, 0.0f);
    curve.AddPoint(1, 1.0f);
    curve.AddPoint(2, 0.0f);
    EXPECT_FLOAT_EQ(curve.GetInterpolated(1), 1.0f);
    // The chord from (0, 0) to (1, 1) has 0.5 here; the natural spline through the three points
    // has 0.6875.
    EXPECT_GT(curve.GetInterpolated(0.5f), 0.5f) << "the curve bows above the chord";
    curve.AddPoint(2, 9.0f);
    EXPECT_FLOAT_EQ(curve.GetInterpolated(2), 0.0f) << "a repeated x is ignored rather than dividing by zero";
}
