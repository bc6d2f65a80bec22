#ifndef FOCUSSHAPE_H
#define FOCUSSHAPE_H

#include <QColor>
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QSGNode;
class QuickNodeFactory;

// One group of solid rectangles a drawing item lays over its canvas (focus frames, handles,
// animation areas), in item pixels, placed by a matrix (identity for upright groups). Handles
// keep their pixel size at every zoom.
struct FocusShape {
    struct Rect {
        QRectF rect;
        QColor color;
        bool operator==(const Rect &other) const { return rect == other.rect && color == other.color; }
    };

    QMatrix4x4 matrix;
    QVector<Rect> rects;

    enum Outline { Inner, Margin, Edge };

    // A white 8 x 8 square whose left and top black lines lie on it and right and bottom ones
    // just outside it: a 9 x 9 frame centred on the point.
    void addHandle(const QPointF &at);
    // The handles on the corners and edge middles of a box, top row first.
    void addEightHandles(const QRectF &box);
    // Four one-pixel lines on the box's outermost pixels (Inner), 4 pixels outside it (Margin),
    // or with the bottom and right lines just past it (Edge). An Inner box whose last row and
    // column are `last` pixels deep (a span of whole dots on a zoomed canvas) has its bottom and
    // right lines on their first pixel.
    void addOutline(const QRectF &box, const QColor &color, Outline layout = Inner, double last = 1);
    // The box's outline as bands `width` pixels wide centred on its edges: a wide line that
    // every backend draws, where GL itself promises only one-pixel lines.
    void addStrip(const QRectF &box, double width, const QColor &color);
    void add(const QRectF &rect, const QColor &color) { rects.append({ rect, color }); }

    // The group for the frame whose corners (top-left, top-right, bottom-right, bottom-left, in
    // item pixels) may be turned: the matrix turns it, its box starts at (0, 0).
    static FocusShape turned(const QVector<QPointF> &corners, QRectF *box);
    // One transform node per group, its rectangles under it, appended to the root.
    static void appendNodes(QSGNode *root, const QVector<FocusShape> &shapes, const QuickNodeFactory &factory);
};

#endif // FOCUSSHAPE_H
