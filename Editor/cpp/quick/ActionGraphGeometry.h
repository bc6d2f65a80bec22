#ifndef ACTIONGRAPHGEOMETRY_H
#define ACTIONGRAPHGEOMETRY_H

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector>

// The plane geometry of the action graph canvas, kept apart from the item so that it can be
// checked without a window: what a point hits, where the handles of a box lie, how a drag
// moves or resizes a box on the grid, the curve of a link with its arrow, where a box puts
// its icon and title, and how a lit outline fades.
namespace ActionGraphGeometry {

constexpr int kGrid = 24;
// Light-ups fade over this many frames.
constexpr int kFadeFrames = 30;

// The box without its right and bottom edges: [left, left + width) x [top, top + height).
bool containsExactly(const QRectF &box, double x, double y);
// Boxes are hit a little generously on their right and bottom, where their outline is drawn.
bool hitsBox(const QRectF &box, double x, double y);
// The nearest grid multiple, halves away from zero.
int snap(double value, int grid = kGrid);

// The handle of a focused box under a point: 1-9 laid out like a numeric keypad (7 8 9 along
// the top edge, 1 2 3 along the bottom), 5 the body, -1 nothing.
int handleAt(const QRectF &box, double x, double y);
// The end of a focused link under a point: 0 its first point, 1 its last, -1 neither.
int linkHandleAt(const QPointF &first, const QPointF &last, double x, double y);

// One step of dragging a box by a handle: the new rectangle, the handle after the edge may
// have crossed the opposite one, and the new drag anchor (the mouse movement the snapped box
// has not used yet carries over to the next step). Sizes stay above 0.
struct DragStep {
    QRectF rect;
    int handle;
    QPointF anchor;
};
DragStep dragBox(const QRectF &rect, int handle, const QPointF &anchor, const QPointF &mouse, bool snapped,
                 int grid = kGrid);

// A link is drawn as one cubic curve from its first point to its last, each end leaving its
// box along the box's outward normal; 33 samples, t from 0 to 1.
QVector<QPointF> linkCurve(const QPointF &from, const QPointF &fromNormal, const QPointF &to,
                           const QPointF &toNormal);
bool isNearSegment(const QPointF &point, const QPointF &start, const QPointF &end, double tolerance);
bool isNearCurve(const QVector<QPointF> &curve, const QPointF &point, double tolerance = 3);

// The arrow mark sits in the middle of the curve's length, pointing along it; the angle is
// measured from the y axis towards the x axis.
struct Arrow {
    QPointF position;
    double angle = 0;
};
Arrow arrowOf(const QVector<QPointF> &curve);
// The mark is the triangle (-8, -9), (8, -9), (0, 7) turned by the angle.
QVector<QPointF> arrowTriangle(const Arrow &arrow);
bool hitsArrow(const Arrow &arrow, const QPointF &point);

// An action box shows its icon at its left and its title after it, both fitted into the box
// and centred vertically; a box too small, or with icons hidden, shows neither.
struct BoxLayout {
    QRectF icon;
    QRectF title;
};
BoxLayout layoutBox(const QRectF &box, const QSize &iconSize, const QSize &titleSize, bool iconHidden);
// A shortcut box has no icon but keeps its place, so its title starts where its action's would.
QRectF shortcutTitle(const QRectF &shortcut, const QSize &titleSize);

// The initial action's box is rounded by 8 at most, and by half its shorter side when smaller.
double cornerRadius(const QRectF &box);
// The 37 points round the initial action's box that its fill and its outline share, clockwise
// from the top edge's left end (the last point is the first again): a quarter circle of eight
// steps a corner, with the right and bottom sides `pixel` units (one screen pixel) inside the box.
QVector<QPointF> roundedBox(const QRectF &box, double pixel);

// A group's title sits after its collapse square, at most 16 high, fitted to the title's shape.
QRectF groupTitle(const QRectF &group, const QSize &titleSize);

// The outline width of a lit box, group or link after `frames` frames of fading: 4 when just
// lit, falling to 1 when the fade ends.
double fadeWidth(int frames);

} // namespace ActionGraphGeometry

#endif // ACTIONGRAPHGEOMETRY_H
