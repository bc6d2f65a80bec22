/*
 * Checks the free functions of ActionGraphGeometry with literal boxes, points and curves. Each row
 * of a table pairs a sentence stating a rule with a check that takes no arguments, and the
 * parameterised test runs one row per instance, so a broken rule leaves the others running. The
 * rows share a 100 by 40 box at the origin and no changing state. Where one result feeds the next
 * call, as in a drag of two steps, both calls stand in the same row.
 */
#include "quick/ActionGraphGeometry.h"
#include "tool/SplineInterp.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <functional>
#include <string>

namespace geometry = ActionGraphGeometry;

namespace {

// One row per rule of the canvas: what a point hits, where handles and titles lie, how the
// grid, a resize, the link's arrow and a fade come out.
struct GeometryCase {
    std::string name;
    std::function<void()> check;
};

const QRectF kBox(0, 0, 100, 40);

void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_EQ(actual, expected) << actual.x() << " " << actual.y() << " " << actual.width() << " " << actual.height();
}

const GeometryCase kCases[] = {
    { "a box is hit 1 beyond its left and top and 3 beyond its right and bottom",
      [] {
          EXPECT_TRUE(geometry::hitsBox(kBox, -1, -1));
          EXPECT_FALSE(geometry::hitsBox(kBox, -2, 10));
          EXPECT_FALSE(geometry::hitsBox(kBox, 10, -2));
          EXPECT_TRUE(geometry::hitsBox(kBox, 102, 42));
          EXPECT_FALSE(geometry::hitsBox(kBox, 103, 10));
          EXPECT_FALSE(geometry::hitsBox(kBox, 10, 43));
      } },
    { "the grid rounds to the nearest 24, halves away from zero",
      [] {
          EXPECT_EQ(geometry::snap(11.9), 0);
          EXPECT_EQ(geometry::snap(12), 24);
          // -12 / 24 is -0.5 and goes to -1, hence -24. Rounding by floor(v + 0.5) would give 0
          // here.
          EXPECT_EQ(geometry::snap(-12), -24);
          EXPECT_EQ(geometry::snap(-11), 0);
      } },
    { "handles lie like a keypad round the box, the body is 5",
      [] {
          // y grows downward, so the keypad's bottom row 1 to 3 lies at y 40 and its top row 7 to
          // 9 at y 0. A point 10 below the box belongs to no handle and gives -1.
          EXPECT_EQ(geometry::handleAt(kBox, 50, 40), 2);
          EXPECT_EQ(geometry::handleAt(kBox, 0, 40), 1);
          EXPECT_EQ(geometry::handleAt(kBox, 100, 0), 9);
          EXPECT_EQ(geometry::handleAt(kBox, 100, 20), 6);
          EXPECT_EQ(geometry::handleAt(kBox, 30, 10), 5);
          EXPECT_EQ(geometry::handleAt(kBox, 30, 50), -1);
          EXPECT_EQ(geometry::linkHandleAt(QPointF(10, 10), QPointF(90, 10), 14, 6), 0);
          EXPECT_EQ(geometry::linkHandleAt(QPointF(10, 10), QPointF(90, 10), 86, 14), 1);
          EXPECT_EQ(geometry::linkHandleAt(QPointF(10, 10), QPointF(90, 10), 50, 10), -1);
      } },
    { "a drag of 13 moves a box by 24 and the next 11 not at all",
      [] {
          // The box's x would become 13, which snaps to 24. The anchor advances by the 24 the box
          // moved, from 50 to 74, and not to the pointer at 63. When the pointer then reaches 74
          // its offset from the anchor is 0, so the box rests.
          const geometry::DragStep first = geometry::dragBox(kBox, 5, QPointF(50, 20), QPointF(63, 20), true);
          expectRect(first.rect, QRectF(24, 0, 100, 40));
          EXPECT_EQ(first.anchor, QPointF(74, 20));
          const geometry::DragStep second = geometry::dragBox(first.rect, 5, first.anchor, QPointF(74, 20), true);
          expectRect(second.rect, first.rect);
          const geometry::DragStep free = geometry::dragBox(kBox, 5, QPointF(50, 20), QPointF(63, 25), false);
          expectRect(free.rect, QRectF(13, 5, 100, 40));
      } },
    { "a box off the grid stays where it is until the pointer moves, by its body or a handle",
      [] {
          const QRectF offGrid(32, 32, 168, 44);
          for (int handle : { 5, 1, 3, 6, 7, 9 }) {
              const QPointF press = offGrid.center();
              const geometry::DragStep still = geometry::dragBox(offGrid, handle, press, press, true);
              expectRect(still.rect, offGrid);
              EXPECT_EQ(still.handle, handle);
              EXPECT_EQ(still.anchor, press);
          }
          // One unit to the right is enough to snap both axes: x 33 and y 32 both go to 24. The
          // size is left alone, although 44 is no multiple of 24.
          expectRect(geometry::dragBox(offGrid, 5, QPointF(50, 50), QPointF(51, 50), true).rect, QRectF(24, 24, 168, 44));
      } },
    { "the right handle dragged past the left edge flips, and sizes stay above 0",
      [] {
          // The right edge follows the pointer by -150 to -50, past the left edge at 0. The result
          // runs from -51 to 1, one unit more on either side than -50 to 0, and the handle becomes
          // 4 so that the next step drags the left edge.
          const geometry::DragStep flipped = geometry::dragBox(kBox, 6, QPointF(100, 20), QPointF(-50, 20), false);
          expectRect(flipped.rect, QRectF(-51, 0, 52, 40));
          EXPECT_EQ(flipped.handle, 4);
          const geometry::DragStep flat = geometry::dragBox(kBox, 8, QPointF(50, 0), QPointF(50, 40), false);
          EXPECT_GT(flat.rect.height(), 0);
          const geometry::DragStep wider = geometry::dragBox(kBox, 3, QPointF(100, 40), QPointF(113, 50), true);
          expectRect(wider.rect, QRectF(0, 0, 120, 48));
      } },
    { "an icon and a title share a 100 x 40 box; a tiny or icon-less box shows neither",
      [] {
          // The icon is a square of 40 - 2 * 4 = 32, set 8 from the left. The title begins where
          // it ends, at 40, and stops 4 before the box's right edge, so it is 56 wide. Keeping 120
          // to 30 makes it 14 high, centred at y (40 - 14) / 2 = 13.
          const geometry::BoxLayout layout = geometry::layoutBox(kBox, QSize(64, 64), QSize(120, 30), false);
          EXPECT_EQ(layout.icon, QRect(8, 4, 32, 32));
          EXPECT_EQ(layout.title, QRect(40, 13, 56, 14));
          EXPECT_TRUE(geometry::layoutBox(QRectF(0, 0, 27, 40), QSize(64, 64), QSize(120, 30), false).title.isNull());
          EXPECT_TRUE(geometry::layoutBox(kBox, QSize(64, 64), QSize(120, 30), true).title.isNull());
          EXPECT_EQ(geometry::shortcutTitle(kBox.translated(0, 100), QSize(120, 30)), QRect(40, 113, 56, 14))
                  << "a shortcut's title keeps its action's place";
      } },
    { "a box off the whole units, as a free drag leaves it, keeps its icon and title on it",
      [] {
          const geometry::BoxLayout layout = geometry::layoutBox(QRectF(0.5, 10.25, 100, 41), QSize(64, 64),
                                                                 QSize(120, 30), false);
          // The positions keep the box's fraction while the sizes are whole: the title's height of
          // 55 * 30 / 120 = 13.75 is cut to 13.
          expectRect(layout.icon, QRectF(8.5, 14.25, 33, 33));
          expectRect(layout.title, QRectF(41.5, 24.25, 55, 13));
          expectRect(geometry::groupTitle(QRectF(0.5, 10.25, 200, 100), QSize(344, 32)), QRectF(24.5, 14.25, 172, 16));
      } },
    { "the initial action's corners are rounded by 8, or by half the shorter side of a small box",
      [] {
          EXPECT_DOUBLE_EQ(geometry::cornerRadius(kBox), 8.0);
          EXPECT_DOUBLE_EQ(geometry::cornerRadius(QRectF(0, 0, 10, 6)), 3.0);
          EXPECT_DOUBLE_EQ(geometry::cornerRadius(QRectF(0, 0, 7, 5)), 2.5) << "an odd side keeps its half";
      } },
    { "the initial action's fill and outline share 37 points, the right and bottom a pixel inside",
      [] {
          // Point 0 is the left end of the top edge. Each corner then takes nine points, starting
          // at 1, 10, 19 and 28, which makes 1 + 4 * 9 = 37 with the last one closing the shape on
          // point 0. With a pixel of 1 the right edge lies at 99, so the top right corner starts
          // at 99 - 8 = 91.
          const struct {
              QRectF box;
              double pixel;
              QList<QPair<int, QPointF>> points;
          } rows[] = {
              { kBox, 1, { { 0, { 8, 0 } }, { 1, { 91, 0 } }, { 10, { 99, 31 } }, { 19, { 8, 39 } }, { 28, { 0, 8 } } } },
              { kBox, 0.5, { { 1, { 91.5, 0 } }, { 10, { 99.5, 31.5 } }, { 19, { 8, 39.5 } } } },
              { QRectF(0, 0, 10, 6), 1, { { 0, { 3, 0 } }, { 28, { 0, 3 } } } },
          };
          for (const auto &row : rows) {
              const QVector<QPointF> shape = geometry::roundedBox(row.box, row.pixel);
              ASSERT_EQ(shape.size(), 37);
              EXPECT_EQ(shape.last(), shape.first());
              for (const auto &point : row.points)
                  EXPECT_EQ(shape.at(point.first), point.second)
                          << "point " << point.first << " at " << shape.at(point.first).x() << ", "
                          << shape.at(point.first).y();
          }
      } },
    { "a group's title fits 172 x 16 after its square; a low group lowers the limit",
      [] {
          // 344 by 32 is halved to 172 by 16, and 172 is also what 200 - 24 - 4 leaves. A group 12
          // high leaves 12 - 8 = 4 for the title, yet one 16 high still allows the full 16.
          EXPECT_EQ(geometry::groupTitle(QRectF(0, 0, 200, 100), QSize(344, 32)), QRect(24, 4, 172, 16));
          EXPECT_EQ(geometry::groupTitle(QRectF(0, 0, 200, 100), QSize(32, 32)), QRect(24, 4, 16, 16));
          EXPECT_EQ(geometry::groupTitle(QRectF(0, 0, 200, 12), QSize(400, 32)).height(), 4);
          EXPECT_EQ(geometry::groupTitle(QRectF(0, 0, 200, 16), QSize(100, 100)).height(), 16) << "16 high, not 8";
          EXPECT_TRUE(geometry::groupTitle(QRectF(0, 0, 200, 100), QSize()).isNull());
      } },
    { "a straight link carries its arrow in its middle, pointing along it",
      [] {
          const QVector<QPointF> curve = geometry::linkCurve(QPointF(0, 0), QPointF(1, 0), QPointF(100, 0), QPointF(-1, 0));
          ASSERT_EQ(curve.size(), 33);
          EXPECT_EQ(curve.first(), QPointF(0, 0));
          EXPECT_EQ(curve.last(), QPointF(100, 0)) << "samples stop at the far end";
          const geometry::Arrow arrow = geometry::arrowOf(curve);
          EXPECT_NEAR(arrow.position.x(), 50, 1e-9);
          EXPECT_NEAR(arrow.position.y(), 0, 1e-9);
          // A link running to the right has the angle pi / 2, not the 0 that atan2 gives for its
          // direction.
          EXPECT_NEAR(arrow.angle, M_PI / 2, 1e-9);
          EXPECT_TRUE(geometry::hitsArrow(arrow, QPointF(55, 0)));
          EXPECT_FALSE(geometry::hitsArrow(arrow, QPointF(50, 12)));
      } },
    { "a curved link's samples are the single-precision Bezier of its ends and set-off controls",
      [] {
          const QPointF from(10.3, 20.7), to(133.9, -41.1);
          const QVector<QPointF> curve = geometry::linkCurve(from, QPointF(0, 1), to, QPointF(-1, 0));
          ASSERT_EQ(curve.size(), 33);
          // The ends are about 138 apart and half of that is 69, so the reach is held at 64. Each
          // control point lies that far from its end along the end's normal: 64 down from the
          // first, 64 to the left of the second.
          const float reach = 64; // half the distance is more than 64
          const BezierInterp x(from.x(), from.x(), to.x() - reach, to.x());
          const BezierInterp y(from.y(), from.y() + reach, to.y(), to.y());
          for (int i = 0; i < curve.size(); i++) {
              // i / 32 is exact in a float, so both sides are asked for the same t and can be
              // compared without a tolerance.
              const float t = i / 32.0f;
              EXPECT_EQ(curve.at(i).x(), x.GetInterpolated(t)) << "sample " << i;
              EXPECT_EQ(curve.at(i).y(), y.GetInterpolated(t)) << "sample " << i;
          }
      } },
    { "a point within 3 of the curve hits it",
      [] {
          const QVector<QPointF> curve = geometry::linkCurve(QPointF(0, 0), QPointF(1, 0), QPointF(100, 0), QPointF(-1, 0));
          EXPECT_TRUE(geometry::isNearCurve(curve, QPointF(30, 3)));
          EXPECT_FALSE(geometry::isNearCurve(curve, QPointF(30, 4)));
          EXPECT_FALSE(geometry::isNearCurve(curve, QPointF(104, 0)));
          EXPECT_FALSE(geometry::isNearSegment(QPointF(5, 5), QPointF(0, 0), QPointF(0, 0), 3)) << "a point segment";
      } },
    { "a lit outline holds 4, then fades to 1 over 30 frames",
      [] {
          EXPECT_DOUBLE_EQ(geometry::fadeWidth(0), 4.0);
          EXPECT_DOUBLE_EQ(geometry::fadeWidth(1), 3.9);
          EXPECT_DOUBLE_EQ(geometry::fadeWidth(30), 1.0);
          EXPECT_DOUBLE_EQ(geometry::fadeWidth(45), 1.0);
      } },
};

class ActionGraphGeometryTest : public testing::TestWithParam<GeometryCase>
{
};

} // namespace

TEST_P(ActionGraphGeometryTest, Holds)
{
    GetParam().check();
}

// GoogleTest takes no spaces in these names, so the index stands in for the row's sentence. Rule0
// is the first row, and a row put in between renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Rules, ActionGraphGeometryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GeometryCase> &info) { return "Rule" + std::to_string(info.index); });
