/*
 * Checks the geometry and matrix helpers against values worked out by hand, many of them at the
 * edges: touching, collinear, zero-length and singular input. Tables drive the rules that have
 * many variants, and the text of a row names the one that fails.
 */
#include "math/CCGeometry.h"
#include "math/Mat4.h"
#include "math/Quaternion.h"
#include "math/Vec2.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using cocos2d::Mat4;
using cocos2d::Quaternion;
using cocos2d::Rect;
using cocos2d::Vec2;
using cocos2d::Vec3;

TEST(EngineMath, SegmentCrossingRules)
{
    struct Case {
        const char* what;
        Vec2 a, b, c, d;
        bool crosses;
    };
    // Sharing a single point counts as a crossing, even at an end. Collinear segments give false
    // although they share the points from 5 to 10, so overlap needs its own call.
    const Case cases[] = {
        {"proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"touching end points", {0, 0}, {5, 5}, {5, 5}, {10, 0}, true},
        {"end point on the other segment", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true},
        {"parallel apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        {"collinear and overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
        {"lines cross beyond the segments", {0, 0}, {1, 1}, {0, 10}, {10, 0}, false},
        {"degenerate segment", {3, 3}, {3, 3}, {0, 10}, {10, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vec2::isSegmentIntersect(c.a, c.b, c.c, c.d), c.crosses) << c.what;
    }
}

TEST(EngineMath, LineParametersParallelAndOverlap)
{
    // Started outside the expected result so that an output left unwritten can't pass. Both
    // parameters are fractions of their own segment: (5, 0) is halfway along each.
    float s = -1, t = -1;
    ASSERT_TRUE(Vec2::isLineIntersect({0, 0}, {10, 0}, {5, -5}, {5, 5}, &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_EQ(Vec2::getIntersectPoint({0, 0}, {10, 0}, {5, -5}, {5, 5}), Vec2(5, 0));

    EXPECT_TRUE(Vec2::isLineParallel({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    EXPECT_FALSE(Vec2::isLineParallel({0, 0}, {10, 0}, {20, 0}, {30, 0})) << "collinear is overlap, not parallel";
    EXPECT_TRUE(Vec2::isLineOverlap({0, 0}, {10, 0}, {20, 0}, {30, 0}));
    EXPECT_FALSE(Vec2::isSegmentOverlap({0, 0}, {10, 0}, {20, 0}, {30, 0}));
    Vec2 from, to;
    // The second segment runs backwards, from 15 to 5, yet the shared part comes back as 5 to 10.
    ASSERT_TRUE(Vec2::isSegmentOverlap({0, 0}, {10, 0}, {15, 0}, {5, 0}, &from, &to));
    EXPECT_EQ(from, Vec2(5, 0));
    EXPECT_EQ(to, Vec2(10, 0));
}

TEST(EngineMath, RectEdgesAreInclusive)
{
    const Rect r(0, 0, 10, 10);
    struct Case {
        const char* what;
        Rect other;
        bool intersects;
    };
    const Case cases[] = {
        {"overlapping", {5, 5, 10, 10}, true},
        {"touching right edge", {10, 0, 5, 5}, true},
        {"touching top-right corner", {10, 10, 5, 5}, true},
        {"just apart", {10.001f, 0, 5, 5}, false},
        {"contained", {2, 2, 1, 1}, true},
        {"below", {0, -6, 10, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.intersectsRect(c.other), c.intersects) << c.what;
        EXPECT_EQ(c.other.intersectsRect(r), c.intersects) << c.what << " (reversed)";
    }
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({10, 5}));
    EXPECT_FALSE(r.containsPoint({10.001f, 5}));

    // The union spans x from -2 to 1 and y from 0 to 4, hence a size of 3 by 4.
    Rect merged(0, 0, 1, 1);
    merged.merge(Rect(-2, 3, 1, 1));
    EXPECT_EQ(merged, Rect(-2, 0, 3, 4));
}

TEST(EngineMath, SignedAngleBetweenVectors)
{
    const Vec2 up(0, 1);
    EXPECT_FLOAT_EQ(up.getAngle(Vec2(-1, 0)), MATH_PIOVER2) << "counter-clockwise is positive";
    EXPECT_FLOAT_EQ(up.getAngle(Vec2(1, 0)), -MATH_PIOVER2);
    EXPECT_EQ(up.getAngle(Vec2(0, 5)), 0.0f);
    EXPECT_EQ(up.getAngle(Vec2(1e-9f, 1)), 0.0f) << "below the float epsilon the angle is exactly 0";
    EXPECT_EQ(up.getAngle(Vec2::ZERO), 0.0f);

    // The pivot is (1, 1): the offset (0, -1) turned a quarter counter-clockwise is (1, 0), which
    // gives (2, 1).
    const Vec2 turned = Vec2(1, 0).rotateByAngle(Vec2(1, 1), MATH_PIOVER2);
    EXPECT_NEAR(turned.x, 2.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

TEST(EngineMath, MatrixInverseAndTransforms)
{
    Mat4 m;
    Mat4::createTranslation(10, 20, 0, &m);
    m.rotateZ(0.3f);
    m.scale(2, 3, 1);
    enginetest::expectMatrixNear(m * m.getInversed(), Mat4::IDENTITY);

    Vec3 scale;
    // The scale is read back through the turn by 0.3, so it can't simply be taken from the
    // diagonal.
    m.getScale(&scale);
    EXPECT_NEAR(scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(scale.y, 3.0f, 1e-5f);

    Mat4 singular = Mat4::ZERO;
    EXPECT_FALSE(singular.inverse());
    EXPECT_EQ(singular, Mat4::ZERO) << "a failed inverse leaves the matrix as it was";

    // The matrix sends (x, y) to (-y, x), so the 2 by 1 box becomes 1 wide and 2 high with its
    // left edge at -1.
    const Rect box = cocos2d::RectApplyTransform(Rect(0, 0, 2, 1), Mat4(0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_EQ(box, Rect(-1, 0, 1, 2));
}

TEST(EngineMath, QuaternionLerpStaysARotation)
{
    const Quaternion start(Vec3::UNIT_Z, 3.0f); // nearly a half turn
    Quaternion half;
    Quaternion::lerp(start, Quaternion::identity(), 0.5f, &half);
    // Averaging the components alone would give a squared length near 0.54 here, so the result
    // must be normalised to remain a rotation.
    const float norm = half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w;
    EXPECT_NEAR(norm, 1.0f, 1e-6f);

    Quaternion end;
    Quaternion::lerp(start, Quaternion::identity(), 1.0f, &end);
    EXPECT_TRUE(end.isIdentity());

    const Vec3 turned = Quaternion(Vec3::UNIT_Z, MATH_PIOVER2) * Vec3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);

    Mat4 rotation;
    Mat4::createRotation(Quaternion(Vec3::UNIT_Z, 0.7f), &rotation);
    Quaternion back;
    rotation.getRotation(&back);
    // A quaternion stores the half angle, so a turn of 0.7 reads back as 0.35.
    EXPECT_NEAR(back.z, std::sin(0.35f), 1e-6f);
    EXPECT_NEAR(back.w, std::cos(0.35f), 1e-6f);
}
