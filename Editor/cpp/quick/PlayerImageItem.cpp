/*
 * Keeps a copy of the latest frame and draws it as one textured node. setImage stores the frame,
 * marks the node dirty and asks for a repaint; updatePaintNode then replaces node and texture
 * together. The texture belongs to the item and not to the node, so it is deleted by hand there or
 * given to disposeResources.
 */
#include "PlayerImageItem.h"

#include "DeleteResourceRunnable.h"
#include "ProjectData.h"

#include <QDebug>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace {

const char *const kSource = "cpp/quick/PlayerImageItem";

} // namespace

QList<PlayerImageItem *> PlayerImageItem::sInstances;

PlayerImageItem::PlayerImageItem(QQuickItem *parent)
    : QuickItem(parent)
{
    qDebug() << kSource << "PlayerImageItem::PlayerImageItem" << __LINE__;
    sInstances.append(this);
    setFlag(ItemHasContents, true);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
    // The default connection queues the call when the signal comes from another thread, which
    // brings the clearing to the item's own.
    connect(this, &PlayerImageItem::clearImageRequested, this, &PlayerImageItem::onClearImageRequested);
}

PlayerImageItem::~PlayerImageItem()
{
    sInstances.removeOne(this);
    // Called by hand, because the base destructors can no longer reach this override.
    releaseResources();
}

QList<PlayerImageItem *> PlayerImageItem::instances()
{
    return sInstances;
}

void PlayerImageItem::setImage(const uchar *bytes, int width, int height)
{
    // The QImage merely wraps the caller's bytes, so copy is what lets them be freed after the
    // call.
    if (bytes && width > 0 && height > 0)
        mImage = QImage(bytes, width, height, width * 4, QImage::Format_RGBA8888).copy();
    else
        mImage = QImage();
    if (mImage.isNull())
        updateSize();
    else
        setImplicitSize(mImage.width(), mImage.height());
    mNodeDirty = true;
    update();
}

void PlayerImageItem::clearImage()
{
    setImage(nullptr, 0, 0);
}

void PlayerImageItem::onClearImageRequested()
{
    clearImage();
}

void PlayerImageItem::updateSize()
{
    qDebug() << kSource << "PlayerImageItem::updateSize" << __LINE__;
    if (ProjectData *project = ProjectData::instance())
        setImplicitSize(project->getScreenWidth(), project->getScreenHeight());
}

QSGNode *PlayerImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // A missing old node is rebuilt even when nothing is dirty, which also covers a pass that
    // returned null for want of a window.
    if (!mNodeDirty && oldNode)
        return oldNode;
    mNodeDirty = false;
    delete oldNode;
    // The render thread may still have drawn with the old texture until now.
    delete mTexture;
    mTexture = nullptr;
    if (mImage.isNull()) {
        // Without a frame the item is as large as the game's screen; the size is set on the
        // item's own thread, after this pass.
        QMetaObject::invokeMethod(this, &PlayerImageItem::updateSize, Qt::QueuedConnection);
        return nullptr;
    }
    if (!window())
        return nullptr;
    mTexture = window()->createTextureFromImage(mImage);
    mTexture->setFiltering(QSGTexture::Nearest);
    auto *node = new QSGSimpleTextureNode();
    node->setTexture(mTexture);
    node->setSourceRect(0, 0, mImage.width(), mImage.height());
    node->setRect(0, 0, mImage.width(), mImage.height());
    return node;
}

void PlayerImageItem::releaseResources()
{
    if (!mTexture)
        return;
    disposeResources(std::make_unique<DeleteResourceRunnable>(mTexture));
    // Cleared so that neither a second call nor the next paint frees the texture again; the dirty
    // flag makes that paint build a new one.
    mTexture = nullptr;
    mNodeDirty = true;
}
