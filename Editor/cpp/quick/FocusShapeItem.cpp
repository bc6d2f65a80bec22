#include "FocusShapeItem.h"

FocusShapeItem::FocusShapeItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

void FocusShapeItem::scheduleDrawing()
{
    polish();
    update();
}

void FocusShapeItem::updatePolish()
{
    mShapes = gatherShapes();
    mShapesChanged = true;
}

QSGNode *FocusShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (oldNode && !mShapesChanged)
        return oldNode;
    mShapesChanged = false;
    // Each drawing is a new tree: the software renderer places nodes added later under a plain
    // root without the item's transform, at the window's corner.
    delete oldNode;
    auto *root = new QSGNode;
    FocusShape::appendNodes(root, mShapes, nodeFactory());
    return root;
}
