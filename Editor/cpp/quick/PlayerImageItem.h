#ifndef PLAYERIMAGEITEM_H
#define PLAYERIMAGEITEM_H

#include "QuickItem.h"

#include <QImage>
#include <QList>

class QSGTexture;

// Shows the frames a test-play runtime captures (the particle preview) at their natural size.
class PlayerImageItem : public QuickItem
{
    Q_OBJECT

public:
    explicit PlayerImageItem(QQuickItem *parent = nullptr);
    ~PlayerImageItem() override;

    // Every live item, in the order they were made.
    static QList<PlayerImageItem *> instances();

    // A frame of width x height pixels, 4 bytes each (red, green, blue, alpha), rows top
    // first. The bytes are copied at once; no bytes or no size shows nothing.
    void setImage(const uchar *bytes, int width, int height);
    void clearImage();
    QImage image() const { return mImage; }
    // The project's screen size, the size of the frames to come.
    Q_INVOKABLE void updateSize();

signals:
    // Clears the item on its own thread, for code on another one.
    void clearImageRequested();

public slots:
    void onClearImageRequested();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void releaseResources() override;

private:
    static QList<PlayerImageItem *> sInstances;

    QImage mImage;
    // Made and deleted on the render thread.
    QSGTexture *mTexture = nullptr;
    bool mNodeDirty = true;
};

#endif // PLAYERIMAGEITEM_H
