/*
 * Checks that the rotation helpers turn clockwise where y points down and that each inverse leads
 * back to the starting point within 1e-9.
 */
#include "tool/PointRotation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PointRotation;

TEST(PointRotationTest, TurnsAQuarterClockwiseOnScreenAndBack)
{
    const QPointF turned = rotatePoint(1, 0, 0, 0, 90);
    EXPECT_NEAR(turned.x(), 0.0, 1e-9);
    EXPECT_NEAR(turned.y(), 1.0, 1e-9);
    const QPointF back = unrotatePoint(0, 0, 90, turned.x(), turned.y());
    EXPECT_NEAR(back.x(), 1.0, 1e-9);
    EXPECT_NEAR(back.y(), 0.0, 1e-9);
}

TEST(PointRotationTest, ScaledTurnsUndoToTheStartingPoint)
{
    const struct {
        double angle, sx, sy;
    } cases[] = { { 0, 1, 1 }, { 30, 2, 0.5 }, { -135, 0.25, 3 }, { 720, 1.5, 1.5 } };
    for (const auto &c : cases) {
        // The point comes first and the centre (4, 5) second here, while the inverse takes the
        // centre first and the point last.
        const QPointF there = scaleRotatePoint(13, -7, 4, 5, c.angle, c.sx, c.sy);
        const QPointF back = unscaleRotatePoint(4, 5, c.angle, c.sx, c.sy, there.x(), there.y());
        EXPECT_NEAR(back.x(), 13.0, 1e-9) << c.angle;
        EXPECT_NEAR(back.y(), -7.0, 1e-9) << c.angle;
    }
    // With both scales 0 the starting point cannot be recovered, so only finite coordinates are
    // required.
    const QPointF flat = unscaleRotatePoint(0, 0, 0, 0, 0, 3, 4);
    EXPECT_TRUE(std::isfinite(flat.x()) && std::isfinite(flat.y())) << "a zero scale divides nothing";
}
