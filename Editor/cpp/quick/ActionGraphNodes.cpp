#include "ActionGraphNodes.h"

#include <QSGOpacityNode>

#include "ActionGraphPicture.h"
#include "QuickItem.h"
#include "QuickNodeFactory.h"

#include <QMatrix4x4>
#include <QSet>
#include <QVector>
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

// The pieces' keys, made unique by their rank where a key comes again.
QStringList uniqueKeys(const ActionGraphPicture &picture)
{
    QStringList keys;
    QHash<QString, int> seen;
    for (const ActionGraphPicture::Piece &piece : picture.pieces()) {
        const int rank = seen[piece.key]++;
        keys.append(rank == 0 ? piece.key : piece.key + QLatin1Char('\n') + QString::number(rank));
    }
    return keys;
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
    mStale = true;
    return all;
}

QSGNode *ActionGraphNodes::shapeNode(const ActionGraphPicture &picture, const ActionGraphPicture::Shape &shape,
                                     const QuickNodeFactory &factory)
{
    switch (shape.kind) {
    case ActionGraphPicture::Shape::RectShape: {
        const ActionGraphPicture::Rect &rect = picture.rect(shape.index);
        return factory.rectangleNode(rect.rect, rect.color);
    }
    case ActionGraphPicture::Shape::StrokeShape:
        return strokeNode(picture.stroke(shape.index), factory);
    case ActionGraphPicture::Shape::ImageShape:
        break;
    }
    const ActionGraphPicture::Image &image = picture.image(shape.index);
    QSGTexture *texture = mTextures.value(image.key);
    if (!texture) {
        texture = factory.createTexture(image.image);
        if (!texture)
            return nullptr;
        mTextures.insert(image.key, texture);
    }
    const bool straight = qFuzzyIsNull(image.angle);
    // Titles and icons are drawn smaller than their pictures.
    QSGNode *picked = factory.tintedImageNode(texture, straight ? image.rect : image.rect.translated(-image.pivot),
                                              QRectF(QPointF(), texture->textureSize()), QColor(255, 255, 255, 255),
                                              image.smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    if (!picked)
        return nullptr;
    QSGNode *node = picked;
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
    return node;
}

QSGNode *ActionGraphNodes::pieceNode(const ActionGraphPicture &picture, int piece, const QuickNodeFactory &factory)
{
    auto *node = new QSGNode;
    const ActionGraphPicture::Piece &run = picture.pieces().at(piece);
    for (int i = run.first; i < run.first + run.count; i++) {
        if (QSGNode *shape = shapeNode(picture, picture.shapes().at(i), factory))
            node->appendChildNode(shape);
    }
    return node;
}

void ActionGraphNodes::dropUnusedTextures(const ActionGraphPicture &picture)
{
    QSet<QString> used;
    for (const ActionGraphPicture::Image &image : picture.images())
        used.insert(image.key);
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (used.contains(it.key())) {
            ++it;
            continue;
        }
        delete it.value();
        it = mTextures.erase(it);
    }
}

QSGNode *ActionGraphNodes::update(QSGNode *root, const ActionGraphPicture &picture, const QuickNodeFactory &factory)
{
    if (!root || mStale) {
        // A dropped tree took the pieces' nodes along; stale ones show textures handed away.
        delete root;
        root = nullptr;
        mPieceNodes.clear();
        mShown = ActionGraphPicture();
        mStale = false;
    }
    const QStringList keys = uniqueKeys(picture);
    const QStringList shownKeys = uniqueKeys(mShown);
    QHash<QString, int> shownIndex;
    for (int i = 0; i < shownKeys.size(); i++)
        shownIndex.insert(shownKeys.at(i), i);
    QVector<bool> kept(keys.size(), false);
    bool keptAny = false;
    for (int i = 0; i < keys.size(); i++) {
        const int before = shownIndex.value(keys.at(i), -1);
        kept[i] = before >= 0 && mPieceNodes.contains(keys.at(i)) && picture.samePiece(i, mShown, before);
        keptAny = keptAny || kept[i];
    }
    // The software renderer misses nodes put back under a root it has drawn once they were
    // all taken away: a picture that keeps nothing gets a new tree. Its root is a transform
    // node, whose state that renderer keeps, so that pieces added later are drawn in place.
    if (!keptAny) {
        delete root;
        root = new QSGTransformNode;
        mPieceNodes.clear();
    }
    // Pieces that only changed places are put in their new order as well.
    bool changed = !keptAny || keys != shownKeys;
    QHash<QString, QSGNode *> nodes;
    QList<QSGNode *> order;
    for (int i = 0; i < keys.size(); i++) {
        QSGNode *node = mPieceNodes.take(keys.at(i));
        if (!kept[i]) {
            QuickItem::removeNode(node);
            node = pieceNode(picture, i, factory);
            changed = true;
        }
        nodes.insert(keys.at(i), node);
        order.append(node);
    }
    for (QSGNode *gone : qAsConst(mPieceNodes))
        QuickItem::removeNode(gone);
    changed = changed || !mPieceNodes.isEmpty();
    mPieceNodes = nodes;
    if (changed) {
        // The pieces in drawing order: new nodes go in their places, kept ones move only where
        // they are out of order.
        QSGNode *previous = nullptr;
        for (QSGNode *node : qAsConst(order)) {
            QSGNode *expected = previous ? previous->nextSibling() : root->firstChild();
            if (node != expected) {
                if (node->parent())
                    root->removeChildNode(node);
                if (previous)
                    root->insertChildNodeAfter(node, previous);
                else
                    root->prependChildNode(node);
            }
            previous = node;
        }
        dropUnusedTextures(picture);
    }
    mShown = picture;
    return root;
}
