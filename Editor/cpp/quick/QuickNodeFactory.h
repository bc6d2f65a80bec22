#ifndef QUICKNODEFACTORY_H
#define QUICKNODEFACTORY_H

#include <QColor>
#include <QRectF>

class QImage;
class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;
class QSGTexture;

// Makes the scene-graph objects the editor's drawing items are built of. Image and rectangle
// nodes draw under every scene-graph backend (software, OpenGL on llvmpipe or hardware), so the
// items build on them rather than on GL materials. Tests hand an item a factory of plain
// objects and check its node tree without a window or a GL context.
class QuickNodeFactory
{
public:
    virtual ~QuickNodeFactory() = default;

    // Null when no texture can be made (no window, no image).
    virtual QSGTexture *createTexture(const QImage &image) const = 0;
    virtual QSGImageNode *createImageNode() const = 0;
    virtual QSGRectangleNode *createRectangleNode() const = 0;

    // An image node that shows the source rectangle (texture pixels) of a texture it does not own.
    QSGImageNode *imageNode(QSGTexture *texture, const QRectF &target, const QRectF &source) const;
    QSGRectangleNode *rectangleNode(const QRectF &rect, const QColor &color) const;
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

private:
    QQuickWindow *mWindow;
};

#endif // QUICKNODEFACTORY_H
