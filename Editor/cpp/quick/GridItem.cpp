/*
 * Draws a grid of thin lines that follows the item's size, scaling, spacing and origin. The
 * setters only store, notify and request an update; updatePaintNode() takes the rectangles from
 * lines() and fits the child nodes to them.
 */
#include "GridItem.h"

#include "ProjectData/TileGrid.h"

#include <QSGRectangleNode>

namespace {

const QColor kLineColor(65, 105, 225, 128);

// Lines from the origin's offset on, enough to cover the length.
QList<double> positions(double length, double scaling, int spacing, int origin)
{
    QList<double> list;
    // Written as a negation so that a NaN scaling is refused too. A spacing of 0 or less gives no
    // lines instead of a division by zero.
    if (!(scaling > 0) || spacing <= 0)
        return list;
    // Rounds up to whole cells: a length of 100 at scaling 2 is 50 units, and (50 + 23) / 24 gives
    // 3 lines, at 0, 48 and 96 for an offset of 0.
    const int count = int((length / scaling + spacing - 1) / spacing);
    const int offset = TileGrid::wrap(origin, spacing);
    for (int i = 0; i < count; i++)
        list.append((spacing * i + offset) * scaling);
    return list;
}

} // namespace

GridItem::GridItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
    // The lines depend on the item's size, so a resize must ask for a new pass as well.
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void GridItem::setScaling(double scaling)
{
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    update();
}

// Shared by the int setters. The field is stored before the signal, so a handler reads the new
// value.
void GridItem::change(int *field, int value, void (GridItem::*signal)())
{
    if (*field == value)
        return;
    *field = value;
    emit(this->*signal)();
    update();
}

void GridItem::setGridWidth(int width) { change(&mGridWidth, width, &GridItem::gridWidthChanged); }
void GridItem::setGridHeight(int height) { change(&mGridHeight, height, &GridItem::gridHeightChanged); }
void GridItem::setOriginX(int x) { change(&mOriginX, x, &GridItem::originXChanged); }
void GridItem::setOriginY(int y) { change(&mOriginY, y, &GridItem::originYChanged); }

QList<QRectF> GridItem::lines(const QSizeF &size) const
{
    QList<QRectF> list;
    for (double x : positions(size.width(), mScaling, mGridWidth, mOriginX))
        list.append(QRectF(x, 0, 1, size.height()));
    for (double y : positions(size.height(), mScaling, mGridHeight, mOriginY))
        list.append(QRectF(0, y, size.width(), 1));
    return list;
}

// Every pass lays the lines out again: nodes are reused, added at the end or dropped from it.
QSGNode *GridItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *root = oldNode ? oldNode : newKeptRoot();
    const QList<QRectF> wanted = lines(size());
    while (root->childCount() > wanted.size())
        removeNode(root->lastChild());
    while (root->childCount() < wanted.size())
        root->appendChildNode(nodeFactory().rectangleNode(QRectF(), kLineColor));
    // Both loops above leave as many children as rectangles, so the index stays within the list.
    int i = 0;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
        static_cast<QSGRectangleNode *>(child)->setRect(wanted[i++]);
    return root;
}
