#include "QuickNodeFactory.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

QSGImageNode *QuickNodeFactory::imageNode(QSGTexture *texture, const QRectF &target, const QRectF &source) const
{
    QSGImageNode *node = createImageNode();
    if (!node)
        return nullptr;
    node->setOwnsTexture(false);
    node->setFiltering(QSGTexture::Nearest);
    node->setTexture(texture);
    node->setRect(target);
    node->setSourceRect(source);
    return node;
}

QSGRectangleNode *QuickNodeFactory::rectangleNode(const QRectF &rect, const QColor &color) const
{
    QSGRectangleNode *node = createRectangleNode();
    if (!node)
        return nullptr;
    node->setRect(rect);
    node->setColor(color);
    return node;
}

QSGTexture *WindowNodeFactory::createTexture(const QImage &image) const
{
    return mWindow && !image.isNull() ? mWindow->createTextureFromImage(image) : nullptr;
}

QSGImageNode *WindowNodeFactory::createImageNode() const
{
    return mWindow ? mWindow->createImageNode() : nullptr;
}

QSGRectangleNode *WindowNodeFactory::createRectangleNode() const
{
    return mWindow ? mWindow->createRectangleNode() : nullptr;
}
