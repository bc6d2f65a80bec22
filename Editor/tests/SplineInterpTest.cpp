/*
 * Checks a cubic spline through given points and a four-value Bézier curve by evaluating them and
 * comparing numbers. Tables of cases drive the exact values, while single tests cover what a table
 * shows badly: smooth joins, flat ends, adding a point after an evaluation, and input that is
 * warned about. The spline tests mostly build their curve with one helper, which adds points in
 * list order, so the order within a list is part of each case.
 */
#include "tool/SplineInterp.h"

#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, float>>;

// AddPoint refuses an x that does not lie after the last one, so the list must rise in x unless a
// refusal is what the test wants.
SplineInterp splineThrough(const Points &points)
{
    SplineInterp spline;
    for (const auto &point : points)
        spline.AddPoint(point.first, point.second);
    return spline;
}

struct SplineCase
{
    // Also becomes the test's name through the generator below, so it must be unique and hold just
    // letters, digits and underscores.
    const char *title;
    Points points;
    std::vector<std::pair<float, float>> samples; // x, expected y
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const SplineCase &c, std::ostream *os)
{
    *os << c.title;
}

class SplineValueTest : public testing::TestWithParam<SplineCase>
{
};

TEST_P(SplineValueTest, GivesExpectedValues)
{
    SplineInterp spline = splineThrough(GetParam().points);
    for (const auto &sample : GetParam().samples)
        EXPECT_NEAR(spline.GetInterpolated(sample.first), sample.second, 1e-4f) << "at x " << sample.first;
}

// In Arch the second derivative is 0 at both ends and -3 at x 1. Halfway along the first piece the
// chord gives 0.5 and the bend adds (0.125 - 0.5) * -3 / 6 = 0.1875, hence 0.6875.
INSTANTIATE_TEST_SUITE_P(
        Spline, SplineValueTest,
        testing::Values(
                SplineCase{ "Arch", { { 0, 0 }, { 1, 1 }, { 2, 0 } },
                            { { 0, 0 }, { 0.5f, 0.6875f }, { 1, 1 }, { 1.5f, 0.6875f }, { 2, 0 } } },
                // Points on a line give the line, also beyond the points.
                SplineCase{ "Line", { { 0, 0 }, { 1, 2 }, { 2, 4 }, { 3, 6 } },
                            { { -1, -2 }, { 0.25f, 0.5f }, { 1.7f, 3.4f }, { 3, 6 }, { 4, 8 } } },
                SplineCase{ "UnevenLine", { { -4, 1 }, { 0, 3 }, { 6, 6 }, { 7, 6.5f }, { 12, 9 } },
                            { { -6, 0 }, { 3, 4.5f }, { 10, 8 }, { 14, 10 } } },
                SplineCase{ "TwoPointsExtrapolate", { { 0, 1 }, { 2, 3 } }, { { -1, 0 }, { 1, 2 }, { 3, 4 } } },
                SplineCase{ "OnePointEverywhere", { { 5, 7 } }, { { -100, 7 }, { 5, 7 }, { 42.5f, 7 } } }),
        [](const testing::TestParamInfo<SplineCase> &info) { return std::string(info.param.title); });

// Uneven spacing and more points than the first allocation would hold.
Points irregularPoints()
{
    Points points;
    int x = -3;
    for (int i = 0; i < 20; ++i) {
        // The values jump about between -5 and 5: -5, -1, 3 and so on. The steps in x go 1, 2, 3
        // and repeat, so x keeps rising as AddPoint needs.
        points.push_back({ x, static_cast<float>((i * 37) % 11) - 5.0f });
        x += 1 + i % 3;
    }
    return points;
}

TEST(SplineInterpTest, PassesThroughEveryPoint)
{
    const Points points = irregularPoints();
    SplineInterp spline = splineThrough(points);
    for (const auto &point : points)
        EXPECT_NEAR(spline.GetInterpolated(static_cast<float>(point.first)), point.second, 1e-4f) << "at x " << point.first;
}

TEST(SplineInterpTest, SlopeIsContinuousAtInnerPoints)
{
    const Points points = irregularPoints();
    SplineInterp spline = splineThrough(points);
    const float e = 1e-2f;
    // The end points are left out, having a neighbour on one side only. Straight pieces would fail
    // here: at x -2 the slope would be 4 before and 2 after, far beyond the 0.2 that bending
    // within e may cost.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const float x = static_cast<float>(points[i].first);
        const float y = spline.GetInterpolated(x);
        const float before = (y - spline.GetInterpolated(x - e)) / e;
        const float after = (spline.GetInterpolated(x + e) - y) / e;
        EXPECT_NEAR(before, after, 0.2f) << "at x " << x;
    }
}

// A natural spline has no curvature at its ends, unlike the parabola it samples.
TEST(SplineInterpTest, CurvatureIsZeroAtBothEnds)
{
    SplineInterp spline = splineThrough({ { 0, 0 }, { 1, 1 }, { 2, 4 }, { 3, 9 } });
    // Wider than the step for slopes, because dividing by e * e, here 0.0025, magnifies float
    // rounding 400 times.
    const float e = 0.05f;
    const auto curvature = [&](float x) {
        return (spline.GetInterpolated(x - e) - 2.0f * spline.GetInterpolated(x) + spline.GetInterpolated(x + e)) / (e * e);
    };
    EXPECT_NEAR(curvature(0), 0.0f, 0.05f);
    EXPECT_NEAR(curvature(3), 0.0f, 0.05f);
    // Guards against a curve that is flat throughout; the natural spline through these points has
    // a curvature of 2.4 here.
    EXPECT_GT(curvature(1.5f), 1.0f);
}

TEST(SplineInterpTest, PointAddedAfterEvaluationChangesTheCurve)
{
    SplineInterp spline = splineThrough({ { 0, 0 }, { 1, 1 }, { 2, 0 } });
    // Evaluating first matters: anything worked out for three points must not be reused once the
    // fourth is in.
    EXPECT_NEAR(spline.GetInterpolated(1.5f), 0.6875f, 1e-5f);
    spline.AddPoint(3, 5);
    EXPECT_NEAR(spline.GetInterpolated(3), 5.0f, 1e-5f);
    // The old arch falls below zero past x 2, whereas the new curve passes about 1.85 here.
    EXPECT_GT(spline.GetInterpolated(2.5f), 0.5f);
}

TEST(SplineInterpTest, NoPointsGiveZeroAndAWarning)
{
    MessageCapture capture;
    SplineInterp spline;
    EXPECT_EQ(spline.GetInterpolated(3), 0.0f);
    EXPECT_TRUE(capture.hasWarning("SplineInterp::GetInterpolated"));
}

// Two points at one x would divide by a zero distance.
TEST(SplineInterpTest, PointNotAfterTheLastIsRefused)
{
    for (const Points &points : { Points{ { 0, 0 }, { 1, 1 }, { 1, 5 } }, Points{ { 0, 0 }, { 1, 1 }, { 0, 7 } },
                                  Points{ { 2, 3 }, { 2, 4 } } }) {
        // A fresh capture for each list, made before the points are added, so that one list's
        // warning cannot stand in for another's.
        MessageCapture capture;
        SplineInterp spline = splineThrough(points);
        EXPECT_TRUE(capture.hasWarning("SplineInterp::AddPoint"));
        for (float x : { -1.0f, 0.5f, 1.0f, 2.0f, 3.0f })
            EXPECT_TRUE(std::isfinite(spline.GetInterpolated(x))) << "at x " << x;
        // The first point keeps its value; for the list with x 2 twice this is 3, not the refused
        // 4.
        EXPECT_EQ(spline.GetInterpolated(points[0].first), points[0].second);
    }
}

struct BezierCase
{
    float p0, p1, p2, p3;
    float t;
    float expected;
};

class BezierValueTest : public testing::TestWithParam<BezierCase>
{
};

TEST_P(BezierValueTest, GivesExpectedValue)
{
    const BezierCase &c = GetParam();
    EXPECT_NEAR(BezierInterp(c.p0, c.p1, c.p2, c.p3).GetInterpolated(c.t), c.expected, 1e-6f);
}

// With values 0, 0, 1, 1 the result is 3(1 - t)t² + t³; at t 0.25 that is 0.140625 + 0.015625 =
// 0.15625.
INSTANTIATE_TEST_SUITE_P(Spline, BezierValueTest,
                         testing::Values(BezierCase{ 0, 0, 1, 1, 0, 0 }, BezierCase{ 0, 0, 1, 1, 0.5f, 0.5f },
                                         BezierCase{ 0, 0, 1, 1, 1, 1 }, BezierCase{ 0, 0, 1, 1, 0.25f, 0.15625f },
                                         BezierCase{ 10, 40, -20, 5, 0, 10 }, BezierCase{ 10, 40, -20, 5, 1, 5 },
                                         // Evenly spaced values make a straight line, also outside 0 to 1.
                                         BezierCase{ 0, 1, 2, 3, 2, 6 }, BezierCase{ 0, 1, 2, 3, -1, -3 }));

} // namespace
