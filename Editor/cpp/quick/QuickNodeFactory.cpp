/*
 * Turns textures, rectangles and colours into scene-graph nodes that are ready to place in an
 * item's tree. The shared set-up runs on top of the virtual create calls, so a null from those
 * comes back as a null node. For tinted images, tintsInShader decides between a geometry node with
 * a colour material and a plain image node. The window-backed factory forwards to its window and
 * gives null or false while it has none.
 */
#include "QuickNodeFactory.h"

#include "TextureColorShader.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGTexture>

QSGImageNode *QuickNodeFactory::imageNode(QSGTexture *texture, const QRectF &target, const QRectF &source) const
{
    QSGImageNode *node = createImageNode();
    if (!node)
        return nullptr;
    // The texture stays with the caller, so deleting the node leaves it alone and it must outlive
    // the node.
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

QSGNode *QuickNodeFactory::tintedImageNode(QSGTexture *texture, const QRectF &target, const QRectF &source,
                                           const QColor &tint, QSGTexture::Filtering filtering) const
{
    // A null texture takes this way too, since materialImageNode reads the texture to work out its
    // coordinates.
    if (!tintsInShader() || !texture) {
        QSGImageNode *node = imageNode(texture, target, source);
        if (node)
            node->setFiltering(filtering);
        return node;
    }
    // A geometry node has no filtering of its own, so it is set on the texture; material nodes
    // sharing that texture get the last value set.
    texture->setFiltering(filtering);
    return materialImageNode(tintMaterial(texture, tint), texture, target, source, true);
}

QSGMaterial *QuickNodeFactory::tintMaterial(QSGTexture *texture, const QColor &tint)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    auto *material = TextureColorShader::createMaterial();
    material->state()->texture = texture;
    material->state()->color = tint;
    QT_WARNING_POP
    material->setFlag(QSGMaterial::Blending);
    return material;
}

// The cast is unchecked, so the material must come from tintMaterial. No node is marked dirty
// here; that is left to the caller.
void QuickNodeFactory::setMaterialTint(QSGMaterial *material, const QColor &tint)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    static_cast<QSGSimpleMaterial<TextureColorMaterial> *>(material)->state()->color = tint;
    QT_WARNING_POP
}

QSGNode *QuickNodeFactory::materialImageNode(QSGMaterial *material, QSGTexture *texture, const QRectF &target,
                                             const QRectF &source, bool ownsMaterial)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
    // Texture coordinates run from 0 to 1: in a standalone 64x32 texture, the source (16, 8, 32,
    // 16) becomes (0.25, 0.25, 0.5, 0.5).
    QSGGeometry::updateTexturedRectGeometry(geometry, target, texture->convertToNormalizedSourceRect(source));
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    // The geometry is made per node and goes with it. A material shared by several nodes must be
    // passed as not owned, or the first node deleted would take it from the others.
    node->setFlags(ownsMaterial ? QSGNode::OwnsGeometry | QSGNode::OwnsMaterial : QSGNode::OwnsGeometry);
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

bool WindowNodeFactory::tintsInShader() const
{
    const QSGRendererInterface *renderer = mWindow ? mWindow->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::OpenGL;
}
