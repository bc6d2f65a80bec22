#include "ActionGraphNodes.h"

#include <QSGOpacityNode>

#include "ActionGraphPicture.h"
#include "QuickItem.h"
#include "QuickNodeFactory.h"

#include <QMatrix4x4>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>

namespace {

constexpr double kRadiansToDegrees = 57.29578;

QSGTransformNode *turned(const QPointF &pivot, double degrees)
{
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(pivot.x()), static_cast<float>(pivot.y()));
    matrix.rotate(static_cast<float>(degrees), 0, 0, 1);
    auto *node = new QSGTransformNode;
    node->setMatrix(matrix);
    return node;
}

// A stroke is a rectangle along the x axis, turned onto the line.
QSGNode *strokeNode(const ActionGraphPicture::Stroke &stroke, const QuickNodeFactory &factory)
{
    QSGRectangleNode *rect = factory.rectangleNode(
            QRectF(0, -stroke.width / 2, stroke.line.length(), stroke.width), stroke.color);
    if (!rect)
        return nullptr;
    const QPointF d = stroke.line.p2() - stroke.line.p1();
    QSGTransformNode *transform = turned(stroke.line.p1(), std::atan2(d.y(), d.x()) * kRadiansToDegrees);
    transform->appendChildNode(rect);
    return transform;
}

} // namespace

ActionGraphNodes::~ActionGraphNodes()
{
    qDeleteAll(takeTextures());
}

QList<QSGTexture *> ActionGraphNodes::takeTextures()
{
    const QList<QSGTexture *> all = mTextures.values();
    mTextures.clear();
    return all;
}

void ActionGraphNodes::build(QSGNode *root, const ActionGraphPicture &picture, const QuickNodeFactory &factory)
{
    QuickItem::removeAllChildNodes(root);
    QHash<QString, QSGTexture *> used;
    for (const ActionGraphPicture::Shape &shape : picture.shapes()) {
        QSGNode *node = nullptr;
        switch (shape.kind) {
        case ActionGraphPicture::Shape::RectShape: {
            const ActionGraphPicture::Rect &rect = picture.rect(shape.index);
            node = factory.rectangleNode(rect.rect, rect.color);
            break;
        }
        case ActionGraphPicture::Shape::StrokeShape:
            node = strokeNode(picture.stroke(shape.index), factory);
            break;
        case ActionGraphPicture::Shape::ImageShape: {
            const ActionGraphPicture::Image &image = picture.image(shape.index);
            QSGTexture *texture = used.value(image.key, mTextures.take(image.key));
            if (!texture)
                texture = factory.createTexture(image.image);
            if (!texture)
                break;
            used.insert(image.key, texture);
            const bool straight = qFuzzyIsNull(image.angle);
            QSGImageNode *picked = factory.imageNode(
                    texture, straight ? image.rect : image.rect.translated(-image.pivot),
                    QRectF(QPointF(), texture->textureSize()));
            if (!picked)
                break;
            // Titles and icons are drawn smaller than their pictures.
            picked->setFiltering(image.smooth ? QSGTexture::Linear : QSGTexture::Nearest);
            node = picked;
            if (!straight) {
                node = turned(image.pivot, image.angle);
                node->appendChildNode(picked);
            }
            if (image.opacity < 1) {
                auto *faded = new QSGOpacityNode;
                faded->setOpacity(image.opacity);
                faded->appendChildNode(node);
                node = faded;
            }
            break;
        }
        }
        if (node)
            root->appendChildNode(node);
    }
    // What this picture does not show any more goes; its nodes went above.
    qDeleteAll(mTextures);
    mTextures = used;
}

QSGNode *ActionGraphNodes::rebuild(QSGNode *oldRoot, const ActionGraphPicture &picture, const QuickNodeFactory &factory)
{
    // Each picture is a new tree: the software renderer misses nodes put back under a root it
    // has already drawn once they were all taken away.
    delete oldRoot;
    auto *root = new QSGNode;
    build(root, picture, factory);
    return root;
}
