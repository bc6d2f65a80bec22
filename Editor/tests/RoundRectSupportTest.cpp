/*
 * Checks the geometry of a box outline with optional rounded corners. A position runs clockwise
 * from 0 at the top-left corner to 3600 back at the same corner, 900 to a side, with y growing
 * downwards. The tests turn positions into points and normals, turn rays back into positions, and
 * join both directions in a round trip. A negative position instead asks for the point where a
 * line from the centre towards a target leaves the outline. The small wrappers point, normal and
 * factor unpack a BoxShape for the calls under test.
 */
#include "tool/RoundRectSupport.h"

#include <QVector3D>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// The field order matters, since the boxes are written as plain brace lists: left, top, width,
// height, radius.
struct BoxShape
{
    int left;
    int top;
    int width;
    int height;
    float radius;
};

const BoxShape kSquare{ 0, 0, 100, 50, 0.0f };
const BoxShape kRounded{ 0, 0, 100, 50, 8.0f };
// 8 - 8 cos 45 degrees, where a corner arc meets its diagonal.
const float kDiagonal = 8.0f - 8.0f * static_cast<float>(std::cos(0.7853981633974483));
// Size of both components of a unit vector at 45 degrees, used for the normals in the middle of a
// corner arc.
const float kHalfSqrt2 = static_cast<float>(std::sqrt(0.5));

// The library takes the target before the position; the wrapper swaps them so that the target can
// be omitted for positions on the outline, where these tests do not depend on it.
QVector3D point(const BoxShape &box, int position, const QVector3D &target = QVector3D())
{
    return RoundRectSupport::getCrossPoint(box.left, box.top, box.width, box.height, box.radius, target, position);
}

QVector3D normal(const BoxShape &box, int position, const QVector3D &target = QVector3D())
{
    return RoundRectSupport::getEndPointNormal(box.left, box.top, box.width, box.height, box.radius, target, position);
}

// The ray starts at origin and passes through aim; the result is a position on the scale that
// point and normal accept.
int factor(const BoxShape &box, const QVector3D &origin, const QVector3D &aim)
{
    return RoundRectSupport::calcEndPointFactor(box.left, box.top, box.width, box.height, box.radius, origin, aim);
}

// x and y pass through float arithmetic and get a tolerance, while z must stay exactly 0 because
// the outline is flat.
void expectNear(const QVector3D &actual, const QVector3D &expected, const std::string &what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3f) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3f) << what;
    EXPECT_EQ(actual.z(), 0.0f) << what;
}

// --- Outline points and normals by position -------------------------------

struct OutlineCase
{
    const char *title;
    BoxShape box;
    int position;
    QVector3D point;
    QVector3D normal;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const OutlineCase &c, std::ostream *os)
{
    *os << c.title;
}

// An empty fixture of its own ties these tests to OutlineCase; the ray tests need a separate one
// for RayCase.
class OutlinePositionTest : public testing::TestWithParam<OutlineCase>
{
};

TEST_P(OutlinePositionTest, GivesPointAndNormal)
{
    const OutlineCase &c = GetParam();
    expectNear(point(c.box, c.position), c.point, "point");
    expectNear(normal(c.box, c.position), c.normal, "normal");
}

// Positions follow from the share of a side covered. In the offset box 300 is a third of the top,
// so x is -30 + 60 / 3 = -10. A radius of 8 on the 100 wide top ends at 900 * 8 / 100 = 72, and on
// the 50 high right side at 900 + 900 * 8 / 50 = 1044. The left side runs upwards, so its arc
// starts at 3600 - 144 = 3456. Points on the right and bottom edges are expected 0.001 inside the
// box.
INSTANTIATE_TEST_SUITE_P(
        RoundRect, OutlinePositionTest,
        testing::Values(
                OutlineCase{ "SquareTopLeftCorner", kSquare, 0, { 0, 0, 0 }, { 0, -1, 0 } },
                OutlineCase{ "SquareTopMiddle", kSquare, 450, { 50, 0, 0 }, { 0, -1, 0 } },
                OutlineCase{ "SquareTopRightCorner", kSquare, 900, { 99.999f, 0, 0 }, { 1, 0, 0 } },
                OutlineCase{ "SquareRightMiddle", kSquare, 1350, { 99.999f, 25, 0 }, { 1, 0, 0 } },
                OutlineCase{ "SquareBottomMiddle", kSquare, 2250, { 50, 49.999f, 0 }, { 0, 1, 0 } },
                OutlineCase{ "SquareLeftMiddle", kSquare, 3150, { 0, 25, 0 }, { -1, 0, 0 } },
                // A square corner has no arc: the full turn ends at the corner, not at nowhere.
                OutlineCase{ "SquareFullTurn", kSquare, 3600, { 0, 0, 0 }, { -1, 0, 0 } },
                OutlineCase{ "RoundedTopLeftDiagonal", kRounded, 0, { kDiagonal, kDiagonal, 0 },
                             { -kHalfSqrt2, -kHalfSqrt2, 0 } },
                OutlineCase{ "RoundedTopEdgeStart", kRounded, 72, { 8, 0, 0 }, { 0, -1, 0 } },
                OutlineCase{ "RoundedTopMiddleAsSquare", kRounded, 450, { 50, 0, 0 }, { 0, -1, 0 } },
                OutlineCase{ "RoundedTopRightDiagonal", kRounded, 900, { 100 - kDiagonal, kDiagonal, 0 },
                             { kHalfSqrt2, -kHalfSqrt2, 0 } },
                OutlineCase{ "RoundedRightEdgeStart", kRounded, 1044, { 99.999f, 8, 0 }, { 1, 0, 0 } },
                OutlineCase{ "RoundedBottomRightDiagonal", kRounded, 1800, { 100 - kDiagonal, 50 - kDiagonal, 0 },
                             { kHalfSqrt2, kHalfSqrt2, 0 } },
                OutlineCase{ "RoundedBottomMiddle", kRounded, 2250, { 50, 49.999f, 0 }, { 0, 1, 0 } },
                OutlineCase{ "RoundedBottomLeftDiagonal", kRounded, 2700, { kDiagonal, 50 - kDiagonal, 0 },
                             { -kHalfSqrt2, kHalfSqrt2, 0 } },
                OutlineCase{ "RoundedLeftEdgeEnd", kRounded, 3456, { 0, 8, 0 }, { -1, 0, 0 } },
                OutlineCase{ "RoundedFullTurnIsTheStart", kRounded, 3600, { kDiagonal, kDiagonal, 0 },
                             { -kHalfSqrt2, -kHalfSqrt2, 0 } },
                OutlineCase{ "OffsetBoxTop", BoxShape{ -30, 20, 60, 90, 0 }, 300, { -10, 20, 0 }, { 0, -1, 0 } },
                OutlineCase{ "OffsetBoxLeft", BoxShape{ -30, 20, 60, 90, 0 }, 3150, { -30, 65, 0 }, { -1, 0, 0 } }),
        [](const testing::TestParamInfo<OutlineCase> &info) { return std::string(info.param.title); });

// Along the whole outline the points stay within the box's bounds and the normals are unit vectors.
TEST(RoundRectOutlineTest, PointsStayWithinTheBoxAndNormalsAreUnit)
{
    // The third box has a radius of half its side, so its outline is a full circle without
    // straight edges.
    for (const BoxShape &box : { kSquare, kRounded, BoxShape{ 5, 7, 16, 16, 8 } }) {
        for (int p = 0; p <= 3600; p += 25) {
            const QVector3D at = point(box, p);
            const std::string where = "at " + std::to_string(p);
            EXPECT_GE(at.x(), box.left - 1e-3f) << where;
            // The right and bottom limits have no tolerance, unlike the left and top ones: a point
            // must not pass the far edges at all.
            EXPECT_LE(at.x(), box.left + box.width) << where;
            EXPECT_GE(at.y(), box.top - 1e-3f) << where;
            EXPECT_LE(at.y(), box.top + box.height) << where;
            EXPECT_NEAR(normal(box, p).length(), 1.0f, 1e-5f) << where;
        }
    }
}

// --- End-point factors of rays --------------------------------------------

struct RayCase
{
    const char *title;
    BoxShape box;
    QVector3D origin;
    QVector3D aim;
    int expected;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const RayCase &c, std::ostream *os)
{
    *os << c.title;
}

class EndPointFactorTest : public testing::TestWithParam<RayCase>
{
};

TEST_P(EndPointFactorTest, GivesPosition)
{
    const RayCase &c = GetParam();
    EXPECT_EQ(factor(c.box, c.origin, c.aim), c.expected);
}

// The expected values can be worked out by hand. The ray from below meets the bottom at x 25, and
// since that side runs from right to left this is 1800 + 900 * 75 / 100 = 2475. The one from the
// right meets y 10, giving 900 + 900 * 10 / 50 = 1080. A ray whose origin equals its aim and a box
// without width have no answer and give -1.
INSTANTIATE_TEST_SUITE_P(
        RoundRect, EndPointFactorTest,
        testing::Values(
                // The near edge is met before the far one.
                RayCase{ "FromAboveHitsTop", kSquare, { 50, -100, 0 }, { 50, 25, 0 }, 450 },
                RayCase{ "FromBelowHitsBottom", kSquare, { 25, 200, 0 }, { 25, 25, 0 }, 2475 },
                RayCase{ "FromLeftHitsLeft", kSquare, { -100, 25, 0 }, { 50, 25, 0 }, 3150 },
                RayCase{ "FromRightHitsRight", kSquare, { 300, 10, 0 }, { 50, 10, 0 }, 1080 },
                RayCase{ "FromInsideOutwards", kSquare, { 50, 25, 0 }, { 50, 0, 0 }, 450 },
                RayCase{ "DiagonalIntoRoundedCorner", kRounded, { -50, -50, 0 }, { 8, 8, 0 }, 0 },
                // y 2 passes above the corner's diagonal point, on the top half of the arc.
                RayCase{ "GrazingRoundedCornerFromLeft", kRounded, { -100, 2, 0 }, { 50, 2, 0 }, 5 },
                RayCase{ "RoundedStraightEdge", kRounded, { 50, -100, 0 }, { 50, 25, 0 }, 450 },
                // Rays that miss: the outline point nearest in direction on the centre's side.
                RayCase{ "MissingRaySquare", kSquare, { -100, -100, 0 }, { -50, -200, 0 }, 900 },
                RayCase{ "MissingRayRounded", kRounded, { -100, -100, 0 }, { -50, -200, 0 }, 900 },
                RayCase{ "NoDirection", kSquare, { -10, -10, 0 }, { -10, -10, 0 }, -1 },
                RayCase{ "EmptyBox", BoxShape{ 0, 0, 0, 50, 0 }, { -100, 25, 0 }, { 0, 25, 0 }, -1 }),
        [](const testing::TestParamInfo<RayCase> &info) { return std::string(info.param.title); });

// A ray coming in along the outward normal meets the outline at that position again.
TEST(RoundRectFactorTest, RayAlongTheNormalFindsThePositionBack)
{
    for (const BoxShape &box : { kSquare, kRounded }) {
        // Starting at 10 with steps of 45 never lands on a multiple of 900, so the corners, where
        // a square box changes from one normal to the next, are not sampled.
        for (int p = 10; p < 3600; p += 45) {
            const QVector3D at = point(box, p);
            // The ray starts 40 units outside the outline and aims straight back at the point, so
            // the first crossing is the point itself.
            const int found = factor(box, at + 40.0f * normal(box, p), at);
            // Positions are whole numbers while the points are floats, so the way there and back
            // may be off by one.
            EXPECT_LE(std::abs(found - p), 1) << "radius " << box.radius << " position " << p << " found " << found;
        }
    }
}

// --- Negative positions: the exit point towards a target ------------------

TEST(RoundRectTargetTest, TargetInsideGivesTheCentreWithIntegerHalvesAndNoNormal)
{
    // The odd sizes tell integer halves from real ones: 101 / 2 gives 50 and 51 / 2 gives 25, not
    // 50.5 and 25.5.
    const BoxShape box{ 0, 0, 101, 51, 8 };
    expectNear(point(box, -1, { 10, 10, 0 }), { 50, 25, 0 }, "centre");
    // With the target inside there is no exit point, and the normal is the zero vector, so a
    // caller cannot count on unit length for negative positions.
    EXPECT_EQ(normal(box, -1, { 10, 10, 0 }), QVector3D());
}

TEST(RoundRectTargetTest, TargetOutsideGivesWhereTheLineFromTheCentreLeaves)
{
    expectNear(point(kSquare, -1, { 50, -100, 0 }), { 50, 0, 0 }, "above");
    expectNear(normal(kSquare, -1, { 50, -100, 0 }), { 0, -1, 0 }, "above");
    // The target is level with the centre, so the line leaves through the right edge, at the same
    // 0.001 inset as for positions on that edge.
    expectNear(point(kSquare, -1, { 400, 25, 0 }), { 99.999f, 25, 0 }, "right");
    expectNear(normal(kSquare, -1, { 400, 25, 0 }), { 1, 0, 0 }, "right");
    // Beyond the middle of the top-left arc, as seen from the centre.
    const QVector3D centre(50, 25, 0);
    // Ten times the offset from the centre to the arc's middle, about (-426.6, -201.6). It lies on
    // the same line well outside the box, so the exit point must be the arc's middle itself, with
    // the diagonal normal.
    const QVector3D beyondCorner = centre + 10.0f * (QVector3D(kDiagonal, kDiagonal, 0) - centre);
    expectNear(point(kRounded, -1, beyondCorner), { kDiagonal, kDiagonal, 0 }, "corner");
    expectNear(normal(kRounded, -1, beyondCorner), { -kHalfSqrt2, -kHalfSqrt2, 0 }, "corner");
}

} // namespace
