#ifndef FOCUSSHAPEITEM_H
#define FOCUSSHAPEITEM_H

#include "FocusShape.h"
#include "QuickItem.h"

#include <QVector>

// An item that draws groups of rectangles over a canvas. What to draw is gathered on the user
// interface thread before each frame (updatePolish), so that the gathering may change the item
// and emit its signals there; the render thread only turns the groups into nodes.
class FocusShapeItem : public QuickItem
{
    Q_OBJECT
public:
    explicit FocusShapeItem(QQuickItem *parent = nullptr);

protected:
    // What the next frame draws, on the user interface thread.
    virtual QVector<FocusShape> gatherShapes() = 0;
    // Gathers again before the next frame.
    void scheduleDrawing();
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // Read by the render thread while the interface thread waits.
    QVector<FocusShape> mShapes;
    bool mShapesChanged = true;
};

#endif // FOCUSSHAPEITEM_H
