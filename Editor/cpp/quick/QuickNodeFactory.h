#ifndef QUICKNODEFACTORY_H
#define QUICKNODEFACTORY_H

#include <QColor>
#include <QRectF>
#include <QSGTexture>

class QImage;
class QQuickWindow;
class QSGImageNode;
class QSGMaterial;
class QSGNode;
class QSGRectangleNode;

// Makes the scene-graph objects the editor's drawing items are built of. Image and rectangle
// nodes draw under every scene-graph backend (software, OpenGL on llvmpipe or hardware); tinted
// images are drawn by the texture colour material where the backend runs GL shaders, and by
// image nodes of textures tinted beforehand elsewhere. Tests hand an item a factory of plain
// objects and check its node tree without a window or a GL context.
class QuickNodeFactory
{
public:
    virtual ~QuickNodeFactory() = default;

    // Null when no texture can be made (no window, no image).
    virtual QSGTexture *createTexture(const QImage &image) const = 0;
    virtual QSGImageNode *createImageNode() const = 0;
    virtual QSGRectangleNode *createRectangleNode() const = 0;
    // Whether tints are applied while drawing (by the texture colour material) rather than baked
    // into the textures.
    virtual bool tintsInShader() const { return false; }

    // An image node that shows the source rectangle (texture pixels) of a texture it does not own.
    QSGImageNode *imageNode(QSGTexture *texture, const QRectF &target, const QRectF &source) const;
    QSGRectangleNode *rectangleNode(const QRectF &rect, const QColor &color) const;
    // A node that shows the source rectangle of a texture it does not own under the tint. When
    // tints are not applied in a shader the texture must already carry the tint (as
    // `TintedTextureCache` makes it) and a plain image node shows it.
    QSGNode *tintedImageNode(QSGTexture *texture, const QRectF &target, const QRectF &source, const QColor &tint,
                             QSGTexture::Filtering filtering = QSGTexture::Nearest) const;
    // Where tints are applied in a shader: a blending texture colour material for the texture
    // (not owned) that nodes can share, and such a node, which owns the material when told.
    // The tint of a shared material changes for all its nodes at once.
    static QSGMaterial *tintMaterial(QSGTexture *texture, const QColor &tint);
    static void setMaterialTint(QSGMaterial *material, const QColor &tint);
    static QSGNode *materialImageNode(QSGMaterial *material, QSGTexture *texture, const QRectF &target,
                                      const QRectF &source, bool ownsMaterial);
};

// The factory of the window that shows an item.
class WindowNodeFactory : public QuickNodeFactory
{
public:
    explicit WindowNodeFactory(QQuickWindow *window = nullptr) : mWindow(window) {}
    void setWindow(QQuickWindow *window) { mWindow = window; }

    QSGTexture *createTexture(const QImage &image) const override;
    QSGImageNode *createImageNode() const override;
    QSGRectangleNode *createRectangleNode() const override;
    bool tintsInShader() const override;

private:
    QQuickWindow *mWindow;
};

#endif // QUICKNODEFACTORY_H
