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
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    removeAllChildNodes(root);
    FocusShape::appendNodes(root, mShapes, nodeFactory());
    return root;
}
