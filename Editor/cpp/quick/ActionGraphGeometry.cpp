/*
 * Stateless calculations for hitting, dragging and laying out the graph's boxes and links. A drag
 * runs in steps: handleAt picks the handle, and each DragStep from dragBox supplies the rectangle,
 * handle and anchor for the next call. For links, the points from linkCurve feed isNearCurve and
 * arrowOf, whose Arrow feeds arrowTriangle and hitsArrow. Box and shortcut titles share fitTitle,
 * so both follow the same margins and scaling.
 */
#include "ActionGraphGeometry.h"

#include "tool/SplineInterp.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ActionGraphGeometry {

namespace {

constexpr int kCurveSteps = 32;
constexpr double kHandleHalf = 4;
constexpr double kRadiansToDegrees = 57.29578;

bool inSquare(double x, double y, double left, double top)
{
    // Half-open, so a square at 10 takes 10 up to but not including 18.
    return x >= left && x < left + 2 * kHandleHalf && y >= top && y < top + 2 * kHandleHalf;
}

double length(const QPointF &v)
{
    return std::sqrt(QPointF::dotProduct(v, v));
}

// One axis of a drag for an edge handle: the edge at `near` moves (the left or top edge) or the
// edge at the far side moves (the right or bottom edge). Answers whether the edge crossed the
// opposite one, and updates start, size and the anchor.
struct Axis {
    double start;
    double size;
    double anchor;
};

bool dragNearEdge(Axis *axis, double delta, bool snapped, int grid)
{
    const double x = axis->start, w = axis->size;
    // Past the far edge the box turns over and starts at its old last unit. With x 100, w 50 and
    // delta 60 it starts at 149 with size 12, ending at 161; on a grid of 24 that end snaps to 168
    // and the size is 19.
    if (delta > 0 && w - delta < 0) {
        axis->start = x + w - 1;
        if (snapped) {
            const int s = snap(x + delta + 1, grid);
            axis->size = s - (x + w - 1);
            axis->anchor += std::trunc(s - x - 1);
        } else {
            axis->size = delta - w + 2;
            axis->anchor += delta;
        }
        return true;
    }
    const double start = snapped ? snap(x + delta, grid) : x + delta;
    // The anchor moves as far as the edge did, not as far as the mouse, so the unused rest stays
    // in the next delta. From x 100 a delta of 10 snaps the edge to 120 and moves the anchor by
    // 20.
    axis->anchor += snapped ? std::trunc(start - x) : delta;
    axis->start = start;
    axis->size = w - (start - x);
    return false;
}

bool dragFarEdge(Axis *axis, double delta, bool snapped, int grid)
{
    const double x = axis->start, w = axis->size;
    // The mirror case: the old near edge becomes the far one, at x + 1. With x 100, w 50 and delta
    // -60 the box starts at 89 with size 12; on a grid of 24 it starts at 96 with size 5. Both end
    // at 101.
    if (delta < 0 && delta + w < 0) {
        if (snapped) {
            axis->start = snap(x + w - 1 + delta, grid);
            const double used = std::trunc(axis->start - x - w + 1);
            axis->size = 2 - (used + w);
            axis->anchor += used;
        } else {
            axis->start = x + w - 1 + delta;
            axis->size = 2 - (delta + w);
            axis->anchor += delta;
        }
        return true;
    }
    axis->size = snapped ? snap(x + w + delta, grid) - x : w + delta;
    axis->anchor += snapped ? std::trunc(axis->size - w) : delta;
    return false;
}

// Drags one axis by the handle's edge on it; answers the handle after a possible flip.
int dragAxis(Axis *axis, double delta, int handle, bool snapped, int grid, const QList<int> &nearHandles,
             const QList<int> &farHandles, int flip)
{
    // The flip turns a handle into its opposite on the keypad: 2 makes 1 into 3 across, -6 makes 7
    // into 1 downwards. The far edge takes the same step backwards.
    if (nearHandles.contains(handle))
        return dragNearEdge(axis, delta, snapped, grid) ? handle + flip : handle;
    if (farHandles.contains(handle))
        return dragFarEdge(axis, delta, snapped, grid) ? handle - flip : handle;
    // The handle has no edge on this axis, so the movement is used up and cannot pile up for a
    // later step.
    axis->anchor += delta;
    return handle;
}

} // namespace

bool containsExactly(const QRectF &box, double x, double y)
{
    return x >= box.left() && x < box.left() + box.width() && y >= box.top() && y < box.top() + box.height();
}

bool hitsBox(const QRectF &box, double x, double y)
{
    return x >= box.left() - 1 && x < box.left() + box.width() + 3 && y >= box.top() - 1
            && y < box.top() + box.height() + 3;
}

int snap(double value, int grid)
{
    // Half a step is added away from zero and the quotient is then cut towards zero, which treats
    // both signs alike: on 24, 35 gives 24, 36 gives 48 and -36 gives -48. The grid must be above
    // 0.
    const int half = value >= 0 ? grid / 2 : -(grid / 2);
    return grid * static_cast<int>(std::trunc((value + half) / grid));
}

int handleAt(const QRectF &box, double x, double y)
{
    const double left = box.x(), top = box.y(), w = box.width(), h = box.height();
    const struct {
        int handle;
        double left;
        double top;
    } squares[] = {
        { 1, left - 4, top + h - 4 },         { 2, left + w / 2 - 4, top + h - 4 }, { 3, left + w - 4, top + h - 4 },
        { 4, left - 4, top + h / 2 - 4 },     { 6, left + w - 4, top + h / 2 - 4 }, { 7, left - 4, top - 4 },
        { 8, left + w / 2 - 4, top - 4 },     { 9, left + w - 4, top - 4 },
    };
    // The squares come before the body, so they win where they reach into the box. In a box so
    // small that they overlap, the first in the list wins.
    for (const auto &square : squares) {
        if (inSquare(x, y, square.left, square.top))
            return square.handle;
    }
    return x >= left && x < left + w && y >= top && y < top + h ? 5 : -1;
}

int linkHandleAt(const QPointF &first, const QPointF &last, double x, double y)
{
    const auto near = [x, y](const QPointF &p) {
        return std::abs(x - p.x()) <= kHandleHalf && std::abs(y - p.y()) <= kHandleHalf;
    };
    // The first point wins where both ends lie within reach.
    if (near(first))
        return 0;
    return near(last) ? 1 : -1;
}

DragStep dragBox(const QRectF &rect, int handle, const QPointF &anchor, const QPointF &mouse, bool snapped, int grid)
{
    // A click is no drag: a box off the grid stays where it is until the pointer moves.
    if (mouse == anchor)
        return { rect, handle, anchor };
    const double dx = mouse.x() - anchor.x(), dy = mouse.y() - anchor.y();
    if (handle == 5) {
        if (!snapped)
            return { rect.translated(dx, dy), handle, mouse };
        // The box snaps, but the anchor moves only as far as the box did. From 0 on a grid of 24,
        // a mouse at 10 moves neither; at 12 both go to 24.
        const double x = snap(rect.x() + dx, grid), y = snap(rect.y() + dy, grid);
        return { QRectF(x, y, rect.width(), rect.height()), handle,
                 QPointF(anchor.x() + std::trunc(x - rect.x()), anchor.y() + std::trunc(y - rect.y())) };
    }
    Axis horizontal { rect.x(), rect.width(), anchor.x() };
    Axis vertical { rect.y(), rect.height(), anchor.y() };
    // The vertical pass gets the handle the horizontal one may have flipped; that flip stays in
    // the same keypad row, so a corner can cross on both axes in one step.
    handle = dragAxis(&horizontal, dx, handle, snapped, grid, { 1, 4, 7 }, { 3, 6, 9 }, 2);
    handle = dragAxis(&vertical, dy, handle, snapped, grid, { 7, 8, 9 }, { 1, 2, 3 }, -6);
    // A box of no size could never be picked up again.
    const QRectF moved(horizontal.start, vertical.start, std::max(1.0, horizontal.size), std::max(1.0, vertical.size));
    return { moved, handle, QPointF(horizontal.anchor, vertical.anchor) };
}

QVector<QPointF> linkCurve(const QPointF &from, const QPointF &fromNormal, const QPointF &to, const QPointF &toNormal)
{
    // The control points lie half the distance out, at most 64: ends 100 apart give 50, ends 200
    // apart give 64. The normals must have length 1 for this to hold.
    const double reach = std::min(length(from - to) / 2, 64.0);
    const QPointF c1 = from + fromNormal * reach, c2 = to + toNormal * reach;
    const BezierInterp x(from.x(), c1.x(), c2.x(), to.x());
    const BezierInterp y(from.y(), c1.y(), c2.y(), to.y());
    QVector<QPointF> curve;
    curve.reserve(kCurveSteps + 1);
    for (int i = 0; i <= kCurveSteps; i++) {
        // Thirty-seconds are exact in a float, so the first and last samples are at exactly 0 and
        // 1.
        const float t = static_cast<float>(i) / kCurveSteps;
        curve.append(QPointF(x.GetInterpolated(t), y.GetInterpolated(t)));
    }
    return curve;
}

bool isNearSegment(const QPointF &point, const QPointF &start, const QPointF &end, double tolerance)
{
    // Testing the ends first rounds the hit area off there and also covers a segment of no length.
    if (length(point - start) <= tolerance || length(point - end) <= tolerance)
        return true;
    const QPointF direction = end - start;
    const double segment = length(direction);
    if (segment <= 0)
        return false;
    const QPointF unit = direction / segment;
    const QPointF relative = point - start;
    const double along = QPointF::dotProduct(relative, unit);
    if (along < 0 || along * along > segment * segment)
        return false;
    // The cross product with a unit vector is the distance from the line.
    const double across = std::abs(relative.x() * unit.y() - relative.y() * unit.x());
    return across <= tolerance;
}

bool isNearCurve(const QVector<QPointF> &curve, const QPointF &point, double tolerance)
{
    for (int i = 0; i + 1 < curve.size(); i++) {
        if (isNearSegment(point, curve.at(i), curve.at(i + 1), tolerance))
            return true;
    }
    return false;
}

Arrow arrowOf(const QVector<QPointF> &curve)
{
    if (curve.size() < 2)
        return { curve.isEmpty() ? QPointF() : curve.first(), 0 };
    // The last entry stays 0, as no segment starts at the last point.
    QVector<double> lengths(curve.size(), 0);
    double total = 0;
    for (int j = 0; j + 1 < curve.size(); j++) {
        lengths[j] = length(curve.at(j + 1) - curve.at(j));
        total += lengths.at(j);
    }
    const double half = total / 2;
    double before = 0;
    for (int j = 0; j < curve.size(); j++) {
        const bool last = j + 1 == curve.size();
        // Walks to the segment holding the middle. For (0, 0), (0, 10), (0, 30) half is 15: the
        // first segment is passed, and the mark lands 5 into the second, at (0, 15). The 1e-6
        // stands in for a segment of no length.
        if (!last && half > before + (lengths.at(j) > 0 ? lengths.at(j) : 1e-6)) {
            before += lengths.at(j);
            continue;
        }
        const QPointF direction = last ? curve.at(j) - curve.at(j - 1) : curve.at(j + 1) - curve.at(j);
        const double size = length(direction);
        // Coinciding points have no direction, so the mark then points along the y axis with angle
        // 0.
        const QPointF unit = size > 0 ? direction / size : QPointF(0, 1);
        return { curve.at(j) + unit * (half - before), std::atan2(unit.x(), unit.y()) };
    }
    return { curve.last(), 0 };
}

QVector<QPointF> arrowTriangle(const Arrow &arrow)
{
    // The angle runs from y towards x, while the rotation below turns x towards y, hence the
    // minus. At 90 degrees the tip (0, 7) lands on (7, 0).
    const double turn = qDegreesToRadians(-arrow.angle * kRadiansToDegrees);
    const double c = std::cos(turn), s = std::sin(turn);
    QVector<QPointF> corners;
    for (const QPointF &p : { QPointF(-8, -9), QPointF(8, -9), QPointF(0, 7) })
        corners.append(arrow.position + QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c));
    return corners;
}

bool hitsArrow(const Arrow &arrow, const QPointF &point)
{
    const QVector<QPointF> corners = arrowTriangle(arrow);
    for (int i = 0; i < 3; i++) {
        const QPointF edge = corners.at((i + 1) % 3) - corners.at(i);
        const QPointF relative = point - corners.at(i);
        // A point inside lies on the same side of all three edges, and one on an edge counts as
        // inside. The sign depends on the corner order in arrowTriangle.
        if (edge.x() * relative.y() - edge.y() * relative.x() < 0)
            return false;
    }
    return true;
}

namespace {

// The title fitted into what the box leaves after an icon `iconWidth` wide (none below 0).
QRectF fitTitle(const QRectF &box, int iconWidth, const QSize &titleSize)
{
    const double w = box.width(), h = box.height();
    const int tw = titleSize.width(), th = titleSize.height();
    if (tw <= 0 || th <= 0 || w < 28 || h == 0 || iconWidth < 0)
        return QRectF();
    int lw = static_cast<int>(w - 12 - iconWidth), lh = static_cast<int>(h - 8);
    // Cross-multiplying finds the tighter side without a division. A 100 x 20 title in a 100 x 32
    // box after a 24 wide icon has 64 x 24 to fill and becomes 64 x 12.
    if (th * lw > tw * lh)
        lw = tw * lh / th;
    else
        lh = th * lw / tw;
    return QRectF(box.x() + 8 + iconWidth, (h - lh) / 2 + box.y(), lw, lh);
}

} // namespace

BoxLayout layoutBox(const QRectF &box, const QSize &iconSize, const QSize &titleSize, bool iconHidden)
{
    const double w = box.width(), h = box.height();
    BoxLayout layout;
    // Staying negative makes fitTitle answer an empty rectangle, so a box without an icon has no
    // title either.
    int iconWidth = -4;
    if (!iconHidden && w >= 28 && h >= 8) {
        // An empty icon counts as 1 x 1, which keeps the divisions below from dividing by 0.
        const int tw = std::max(1, iconSize.width()), th = std::max(1, iconSize.height());
        int ih = static_cast<int>(h - 8);
        int iw = ih;
        // The title keeps at least 16 units: a box 40 wide and 32 high narrows the icon's space
        // from 24 to 12.
        if ((w - 12) - ih < 16)
            iw = static_cast<int>(w - 12 - 16);
        if (th * iw > tw * ih)
            iw = tw * ih / th;
        else
            ih = th * iw / tw;
        iconWidth = iw;
        layout.icon = QRectF(box.x() + 8, (h - ih) / 2 + box.y(), iw, ih);
    }
    layout.title = fitTitle(box, iconWidth, titleSize);
    return layout;
}

QRectF shortcutTitle(const QRectF &shortcut, const QSize &titleSize)
{
    // The place kept is that of a square icon as high as the box allows; a height of 7 or less
    // makes it negative and gives no title.
    return fitTitle(shortcut, static_cast<int>(shortcut.height() - 8), titleSize);
}

double cornerRadius(const QRectF &box)
{
    return std::min(8.0, std::min(box.width(), box.height()) / 2);
}

QVector<QPointF> roundedBox(const QRectF &box, double pixel)
{
    const double r = cornerRadius(box);
    const double left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
    // Each corner: its arc's centre, the angle it starts from, and the shift of its points.
    const struct {
        QPointF centre;
        double from;
        QPointF shift;
    } corners[] = {
        { { right - r, top + r }, M_PI / 2, { -pixel, 0 } },
        { { right - r, bottom - r }, 0, { -pixel, -pixel } },
        { { left + r, bottom - r }, 3 * M_PI / 2, { 0, -pixel } },
        { { left + r, top + r }, M_PI, { 0, 0 } },
    };
    QVector<QPointF> points;
    for (const auto &corner : corners) {
        // The straight side up to the corner, then its arc.
        for (int k = 0; k <= 8; k++) {
            // Eight steps of a sixteenth of pi make the quarter circle. As y grows downwards the
            // sine is negated, so a falling angle runs clockwise on the screen. Four corners of
            // nine points, plus the repeated one, make 37.
            const double a = corner.from - k * M_PI / 16;
            points.append(corner.centre + QPointF(r * std::cos(a), -r * std::sin(a)) + corner.shift);
        }
    }
    // The top-left arc ends where the top edge starts.
    points.prepend(points.last());
    return points;
}

QRectF groupTitle(const QRectF &group, const QSize &titleSize)
{
    const int tw = titleSize.width(), th = titleSize.height();
    // The title starts 24 in and leaves 4 at the right, so a group narrower than 28 gets a width
    // of 0.
    int lw = static_cast<int>(std::max(group.width() - 12 - 16, 0.0));
    int lh = group.height() < 16 ? static_cast<int>(std::max(group.height() - 8, 0.0)) : 16;
    if (tw <= 0 || th <= 0)
        return QRectF();
    // A 100 x 20 title in a large group, 200 wide, has 172 x 16 to fill and becomes 80 x 16.
    if (th * lw > tw * lh)
        lw = tw * lh / th;
    else
        lh = th * lw / tw;
    return QRectF(group.x() + 24, group.y() + 4, lw, lh);
}

double fadeWidth(int frames)
{
    // Clamping holds the width at 4 before the fade and at 1 after it; 15 of the 30 frames give
    // 2.5.
    const int counter = std::clamp(frames, 0, kFadeFrames);
    return (kFadeFrames - counter) * 3.0 / kFadeFrames + 1;
}

} // namespace ActionGraphGeometry
