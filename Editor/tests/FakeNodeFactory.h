/*
 * Stands in for the scene graph's textures and nodes so that an item's drawing can be checked
 * without a window. A test gives the item a FakeNodeFactory, lets it build its node tree, collects
 * nodes of one type with nodesOf and reads back the settings they recorded. FakeImageNode can also
 * tell which colour of its texture shows at a point.
 */
#ifndef FAKENODEFACTORY_H
#define FAKENODEFACTORY_H

#include "quick/QuickNodeFactory.h"

#include <QImage>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <functional>

// Scene-graph objects without a window or GL: textures keep their image, nodes their settings,
// so a test reads an item's node tree as data.
class FakeTexture : public QSGTexture
{
public:
    explicit FakeTexture(const QImage &image) : mImage(image) {}
    // No GL texture exists, so there is no id to give and bind() has nothing to do.
    int textureId() const override { return 0; }
    QSize textureSize() const override { return mImage.size(); }
    bool hasAlphaChannel() const override { return mImage.hasAlphaChannel(); }
    bool hasMipmaps() const override { return false; }
    void bind() override {}
    const QImage &image() const { return mImage; }

private:
    QImage mImage;
};

class FakeImageNode : public QSGImageNode
{
public:
    void setRect(const QRectF &rect) override { mRect = rect; }
    QRectF rect() const override { return mRect; }
    void setSourceRect(const QRectF &r) override { mSource = r; }
    QRectF sourceRect() const override { return mSource; }
    void setTexture(QSGTexture *texture) override { mTexture = texture; }
    QSGTexture *texture() const override { return mTexture; }
    void setFiltering(QSGTexture::Filtering f) override { mFiltering = f; }
    QSGTexture::Filtering filtering() const override { return mFiltering; }
    void setMipmapFiltering(QSGTexture::Filtering f) override { mMipmap = f; }
    QSGTexture::Filtering mipmapFiltering() const override { return mMipmap; }
    void setTextureCoordinatesTransform(TextureCoordinatesTransformMode m) override { mMode = m; }
    TextureCoordinatesTransformMode textureCoordinatesTransform() const override { return mMode; }
    // The flag is only recorded; this node never deletes a texture itself.
    void setOwnsTexture(bool owns) override { mOwns = owns; }
    bool ownsTexture() const override { return mOwns; }
    // The texel the node shows at a point of its target rectangle.
    QColor pixelAt(const QPointF &p) const
    {
        // The cast is unchecked, so the texture must be one made by FakeNodeFactory.
        auto *texture = static_cast<FakeTexture *>(mTexture);
        if (!texture || mRect.isEmpty())
            return QColor();
        // The point's share of the target rectangle is carried over to the source rectangle. With
        // target (10, 0, 20, 20), source (0, 0, 40, 40) and point (15, 10) the shares are 0.25 and
        // 0.5, which gives texel (10, 20). The point must lie inside the target, short of its
        // right and bottom edges.
        const double fx = (p.x() - mRect.x()) / mRect.width(), fy = (p.y() - mRect.y()) / mRect.height();
        return QColor::fromRgba(texture->image().pixel(int(mSource.x() + fx * mSource.width()),
                                                       int(mSource.y() + fy * mSource.height())));
    }

private:
    QRectF mRect, mSource;
    QSGTexture *mTexture = nullptr;
    QSGTexture::Filtering mFiltering = QSGTexture::Linear, mMipmap = QSGTexture::None;
    TextureCoordinatesTransformMode mMode;
    bool mOwns = false;
};

class FakeRectangleNode : public QSGRectangleNode
{
public:
    void setRect(const QRectF &rect) override { mRect = rect; }
    QRectF rect() const override { return mRect; }
    void setColor(const QColor &color) override { mColor = color; }
    QColor color() const override { return mColor; }

private:
    QRectF mRect;
    QColor mColor;
};

class FakeNodeFactory : public QuickNodeFactory
{
public:
    QSGTexture *createTexture(const QImage &image) const override
    {
        // A null image gives no texture and is not counted.
        if (image.isNull())
            return nullptr;
        textures++;
        return new FakeTexture(image);
    }
    QSGImageNode *createImageNode() const override { return new FakeImageNode; }
    QSGRectangleNode *createRectangleNode() const override { return new FakeRectangleNode; }

    // Counts the textures made, so a test can tell whether an item reused one; mutable because
    // createTexture is const.
    mutable int textures = 0;
};

// Every node under the root that is of type T, in drawing order.
template<class T>
QList<T *> nodesOf(QSGNode *root)
{
    QList<T *> found;
    // A std::function, so that the lambda can call itself by name.
    std::function<void(QSGNode *)> walk = [&](QSGNode *node) {
        // Starts at the children, so the root itself is never in the result. A node is added
        // before its own children are walked.
        for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
            if (auto *typed = dynamic_cast<T *>(child))
                found.append(typed);
            walk(child);
        }
    };
    if (root)
        walk(root);
    return found;
}

#endif // FAKENODEFACTORY_H
