#ifndef GRIDITEM_H
#define GRIDITEM_H

#include "QuickItem.h"

#include <QList>
#include <QRectF>

// A plain grid of one-pixel lines over the item: vertical lines every gridWidth and horizontal
// lines every gridHeight grid units, through (originX, originY), at scaling item pixels per unit.
// The item itself is not scaled, so the lines stay one pixel wide at every zoom.
class GridItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int gridWidth READ gridWidth WRITE setGridWidth NOTIFY gridWidthChanged)
    Q_PROPERTY(int gridHeight READ gridHeight WRITE setGridHeight NOTIFY gridHeightChanged)
    Q_PROPERTY(int originX READ originX WRITE setOriginX NOTIFY originXChanged)
    Q_PROPERTY(int originY READ originY WRITE setOriginY NOTIFY originYChanged)

public:
    explicit GridItem(QQuickItem *parent = nullptr);

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int gridWidth() const { return mGridWidth; }
    void setGridWidth(int width);
    int gridHeight() const { return mGridHeight; }
    void setGridHeight(int height);
    int originX() const { return mOriginX; }
    void setOriginX(int x);
    int originY() const { return mOriginY; }
    void setOriginY(int y);

    // The lines for an item of that size: vertical ones first, then horizontal ones.
    QList<QRectF> lines(const QSizeF &size) const;

signals:
    void scalingChanged();
    void gridWidthChanged();
    void gridHeightChanged();
    void originXChanged();
    void originYChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void change(int *field, int value, void (GridItem::*signal)());

    double mScaling = 1.0;
    int mGridWidth = 24;
    int mGridHeight = 24;
    int mOriginX = 0;
    int mOriginY = 0;
};

#endif // GRIDITEM_H
