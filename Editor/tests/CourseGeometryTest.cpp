/*
 * Pins down course and loop geometry in numbers: bounding boxes, sampled spline points, and which
 * positions count as hits. The course tests build their data in memory through course(), and
 * boxOf() collects a box into a Box that starts inside out. Hit tests run from tables of position
 * and expected result. The last test uses a SceneLoopData with its default values, then checks
 * pointToSegmentDistance by itself.
 */
#include "ProjectData/SceneCourseData.h"
#include "ProjectData/SceneLoopData.h"
#include "tool/SegmentDistance.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>
#include <QVector>

#include <cfloat>

namespace {

// Sets just the type, the closing flag and the point offsets; tests of circles add x, y and both
// radii afterwards.
SceneCourseData course(int courseType, const QList<QPoint> &points, bool closed = false)
{
    SceneCourseData data;
    data.courseType = courseType;
    data.setField("connectEndAndStart", closed);
    for (const QPoint &point : points) {
        SceneCourseData::CoursePointData added;
        added.setField("offsetX", point.x());
        added.setField("offsetY", point.y());
        data.pointList.append(added);
    }
    return data;
}

// Starts inside out, so the first point merged by min and max sets all four sides, and an
// untouched box still has minX at FLT_MAX.
struct Box {
    double minX = FLT_MAX;
    double minY = FLT_MAX;
    double maxX = -FLT_MAX;
    double maxY = -FLT_MAX;
};

Box boxOf(const SceneCourseData &data)
{
    Box box;
    data.getBoundingRect(box.minX, box.minY, box.maxX, box.maxY);
    return box;
}

} // namespace

TEST(CourseGeometryTest, BoxesOfLinesCurvesAndCircles)
{
    const Box line = boxOf(course(SceneCourseData::SceneCourseTypeLine, { { 10, 20 }, { -5, 40 } }));
    EXPECT_EQ(QRectF(QPointF(line.minX, line.minY), QPointF(line.maxX, line.maxY)), QRectF(-5, 20, 15, 20));

    // A curve through three points bulges past them; the points stay inside its box.
    const Box curve = boxOf(course(SceneCourseData::SceneCourseTypeCurve, { { 0, 0 }, { 50, 50 }, { 100, 0 } }));
    EXPECT_DOUBLE_EQ(curve.minX, 0);
    EXPECT_DOUBLE_EQ(curve.maxX, 100);
    EXPECT_GE(curve.maxY, 50);
    const Box closed = boxOf(course(SceneCourseData::SceneCourseTypeCurve, { { 0, 0 }, { 50, 50 }, { 100, 0 } }, true));
    EXPECT_LT(closed.minY, 0) << "the closing piece swings above the line from the last point back to the first";

    // The point at (500, 500) must not count: a circle's box comes from centre and radii, 200 -
    // 100 to 200 + 100 across and 200 - 50 to 200 + 50 down.
    SceneCourseData circle = course(SceneCourseData::SceneCourseTypeCircle, { { 500, 500 } });
    circle.setField("x", 200);
    circle.setField("y", 200);
    circle.setField("radiusX", 100);
    circle.setField("radiusY", 50);
    const Box ellipse = boxOf(circle);
    EXPECT_EQ(QRectF(QPointF(ellipse.minX, ellipse.minY), QPointF(ellipse.maxX, ellipse.maxY)), QRectF(100, 150, 200, 100));

    const Box none = boxOf(course(SceneCourseData::SceneCourseTypeLine, {}));
    EXPECT_EQ(none.minX, FLT_MAX) << "a course without points leaves the box alone";
}

// A curve of one or two points is drawn along its spline too, eight samples a span: one point
// stays where it is, two points run straight from one to the other, and closed they run back.
TEST(CourseGeometryTest, CurvesOfOneOrTwoPointsAreDrawnAlongTheirSpline)
{
    const int curve = SceneCourseData::SceneCourseTypeCurve;
    EXPECT_EQ(course(curve, { { 7, 9 } }).linePoints(), (QList<QPointF> { QPointF(7, 9) }));
    EXPECT_EQ(course(curve, { { 7, 9 } }, true).linePoints().toVector(), QVector<QPointF>(9, QPointF(7, 9)))
            << "every knot of a closed curve of one point is that point";

    const QList<QPointF> open = course(curve, { { 0, 0 }, { 80, 40 } }).linePoints();
    // One span of eight samples plus the start makes nine points, so index 4 is the middle of the
    // span. The assertion also guards the indexing after it.
    ASSERT_EQ(open.size(), 9);
    const auto near = [](const QPointF &a, const QPointF &b) { return QLineF(a, b).length() < 1e-3; };
    EXPECT_TRUE(near(open[4], QPointF(40, 20)));
    EXPECT_TRUE(near(open[8], QPointF(80, 40)));

    const QList<QPointF> closed = course(curve, { { 0, 0 }, { 80, 40 } }, true).linePoints();
    // Closing adds a second span: 2 * 8 + 1 = 17, with the second point at index 8 and the first
    // one again at 16.
    ASSERT_EQ(closed.size(), 17);
    EXPECT_TRUE(near(closed[0], QPointF(0, 0)));
    EXPECT_TRUE(near(closed[8], QPointF(80, 40)));
    EXPECT_TRUE(near(closed[16], QPointF(0, 0))) << "a closed curve returns to its first point";
    for (const QPointF &p : closed)
        EXPECT_NEAR(p.y(), p.x() / 2, 1e-3) << "it runs to and fro along the line through both points";
}

TEST(CourseGeometryTest, HitsOnPointsSegmentsCurvesAndEllipses)
{
    SceneCourseData circle = course(SceneCourseData::SceneCourseTypeCircle, {});
    circle.setField("x", 200);
    circle.setField("y", 200);
    circle.setField("radiusX", 100);
    circle.setField("radiusY", 50);
    const SceneCourseData single = course(SceneCourseData::SceneCourseTypeLine, { { 0, 0 } });
    const SceneCourseData segment = course(SceneCourseData::SceneCourseTypeLine, { { 0, 0 }, { 10, 0 } });
    const SceneCourseData curve = course(SceneCourseData::SceneCourseTypeCurve, { { 0, 0 }, { 50, 50 }, { 100, 0 } });
    SceneCourseData flat = circle;
    flat.setField("radiusY", 0);
    // Points at the courses above, which must outlive the table.
    struct Case {
        const SceneCourseData *data;
        QPointF at;
        int tolerance;
        bool hit;
    };
    // Outlines are hit, not areas: the circle's centre misses at tolerance 99 and hits at 100, its
    // larger radius. For a single point the far edge is exclusive, so 3 to the left hits at
    // tolerance 3 and 3 to the right misses. The last row tells the spline from straight pieces:
    // (25, 35) is about 7 from the chord between the first two points, yet must hit within 4.
    const QList<Case> cases {
        { &circle, { 300, 200 }, 0, true },
        { &circle, { 200, 250 }, 1, true },
        { &circle, { 200, 200 }, 99, false },
        { &circle, { 200, 200 }, 100, true },
        { &flat, { 200, 200 }, 4, false },
        { &single, { -3, 0 }, 3, true },
        { &single, { 3, 0 }, 3, false },
        { &segment, { 5, 3 }, 3, true },
        { &segment, { 5, 4 }, 3, false },
        { &curve, { 50, 50 }, 0, true },
        { &curve, { 50, 40 }, 2, false },
        { &curve, { 25, 35 }, 4, true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.data->hitTest(c.at.x(), c.at.y(), c.tolerance), c.hit) << c.at.x() << "," << c.at.y() << " within " << c.tolerance;
}

TEST(CourseGeometryTest, LoopsRunFromTheStartRoundTheCircleToTheEnd)
{
    SceneLoopData loop;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    loop.getBoundingRect(minX, minY, maxX, maxY);
    EXPECT_LE(minX, 0);
    EXPECT_LE(minY, 0) << "the top of the circle";
    EXPECT_GE(maxX, 32);
    EXPECT_GE(maxY, 32);
    // Containment needs the whole loop inside: 0 to 32 is too tight, while at least 20 to spare on
    // each side is enough.
    EXPECT_TRUE(loop.isInsideRect(-20, -20, 60, 60));
    EXPECT_FALSE(loop.isInsideRect(0, 0, 32, 32));

    struct Case {
        QPointF at;
        bool hit;
    };
    // (16, 0) and (32, 16) lie on the circle, 16 from its centre (16, 16), which itself must miss.
    const QList<Case> cases { { { 0, 32 }, true }, { { 33, 31 }, true }, { { 16, 0 }, true }, { { 32, 16 }, true },
                              { { 16, 16 }, false }, { { 100, 100 }, false } };
    for (const Case &c : cases)
        EXPECT_EQ(loop.hitTest(c.at.x(), c.at.y(), 4), c.hit) << c.at.x() << "," << c.at.y();

    EXPECT_FLOAT_EQ(pointToSegmentDistance(0, 0, 10, 0, 5, 3), 3);
    EXPECT_FLOAT_EQ(pointToSegmentDistance(0, 0, 10, 0, 13, 4), 5) << "past the end: the distance to it";
    // Projecting onto a segment without length would divide by zero. The point is 3 and 4 away
    // from (2, 2), hence 5.
    EXPECT_FLOAT_EQ(pointToSegmentDistance(2, 2, 2, 2, 5, 6), 5) << "a segment of no length is its point";
}
