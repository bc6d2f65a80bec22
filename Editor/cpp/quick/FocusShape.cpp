/*
 * Builds the frames, handles and bands of a canvas overlay as lists of solid rectangles and turns
 * them into scene graph nodes. The add methods only append to rects, in coordinates local to the
 * group; the matrix takes effect on the transform node that appendNodes makes for each group.
 * Rectangles become child nodes in the order they were added, so later ones are drawn over earlier
 * ones.
 */
#include "FocusShape.h"

#include "QuickNodeFactory.h"

#include <QLineF>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <cmath>

void FocusShape::addHandle(const QPointF &at)
{
    const double x = at.x() - 4, y = at.y() - 4;
    // The white square goes first so that the black lines stay visible on it. For a point at (10,
    // 10) it covers 6 to 14, and the right line covers 14 to 15.
    add(QRectF(x, y, 8, 8), Qt::white);
    add(QRectF(x, y, 1, 8), Qt::black);
    add(QRectF(x + 8, y, 1, 8), Qt::black);
    add(QRectF(x, y, 8, 1), Qt::black);
    add(QRectF(x, y + 8, 8, 1), Qt::black);
}

void FocusShape::addEightHandles(const QRectF &box)
{
    const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
    for (const QPointF &p : { QPointF(l, t), QPointF(l + w / 2, t), QPointF(l + w, t), QPointF(l, t + h / 2),
                              QPointF(l + w, t + h / 2), QPointF(l, t + h), QPointF(l + w / 2, t + h),
                              QPointF(l + w, t + h) })
        addHandle(p);
}

void FocusShape::addOutline(const QRectF &box, const QColor &color, Outline layout, double last)
{
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    switch (layout) {
    case Inner:
        add(QRectF(x, y, w, 1), color);
        // With h = 40 and last = 4 the line lies at y + 36, the first pixel of the last row of
        // dots; last = 1 puts it at y + 39.
        add(QRectF(x, y + h - last, w, 1), color);
        add(QRectF(x, y, 1, h), color);
        add(QRectF(x + w - last, y, 1, h), color);
        break;
    case Margin:
        add(QRectF(x - 4, y - 4, w + 8, 1), color);
        add(QRectF(x - 4, y + h + 4, w + 8, 1), color);
        add(QRectF(x - 4, y - 4, 1, h + 8), color);
        add(QRectF(x + w + 4, y - 4, 1, h + 8), color);
        break;
    case Edge:
        add(QRectF(x, y, w, 1), color);
        add(QRectF(x, y + h, w, 1), color);
        add(QRectF(x, y, 1, h), color);
        add(QRectF(x + w, y, 1, h), color);
        break;
    }
}

void FocusShape::addStrip(const QRectF &box, double width, const QColor &color)
{
    // For a box starting at 10, 20 wide, and a width of 4, the side bands cover 8 to 12 and 28 to
    // 32; w = 24 lets the horizontal bands fill the corners.
    const double x = box.x() - width / 2, y = box.y() - width / 2, w = box.width() + width, h = box.height() + width;
    add(QRectF(x, y, w, width), color);
    add(QRectF(x, y + box.height(), w, width), color);
    add(QRectF(x, y, width, h), color);
    add(QRectF(x + box.width(), y, width, h), color);
}

FocusShape FocusShape::turned(const QVector<QPointF> &corners, QRectF *box)
{
    FocusShape shape;
    if (corners.size() != 4) {
        *box = QRectF();
        return shape;
    }
    const QLineF top(corners[0], corners[1]), left(corners[0], corners[3]);
    shape.matrix.translate(static_cast<float>(corners[0].x()), static_cast<float>(corners[0].y()));
    // The translation comes before the rotation, so that local points turn about the top-left
    // corner. atan2 gives radians, rotate takes degrees.
    shape.matrix.rotate(static_cast<float>(std::atan2(top.dy(), top.dx()) * 180 / M_PI), 0, 0, 1);
    *box = QRectF(0, 0, top.length(), left.length());
    return shape;
}

void FocusShape::appendNodes(QSGNode *root, const QVector<FocusShape> &shapes, const QuickNodeFactory &factory)
{
    for (const FocusShape &shape : shapes) {
        auto *group = new QSGTransformNode;
        group->setMatrix(shape.matrix);
        for (const Rect &rect : shape.rects) {
            if (QSGRectangleNode *node = factory.rectangleNode(rect.rect, rect.color))
                group->appendChildNode(node);
        }
        root->appendChildNode(group);
    }
}
