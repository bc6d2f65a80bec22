#include "CaptureItem.h"

#include "ProjectData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

const char *const kSource = "cpp/quick/CaptureItem";

} // namespace

CaptureItem::CaptureItem(QQuickItem *parent)
    : QuickItem(parent)
{
    qDebug() << kSource << "CaptureItem::CaptureItem";
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
}

CaptureItem::~CaptureItem()
{
    qDebug() << kSource << "CaptureItem::~CaptureItem";
}

QImage CaptureItem::scaledPicture(const QImage &picture, const QSize &targetSize)
{
    if (targetSize.width() <= 0 && targetSize.height() <= 0)
        return picture;
    const int width = targetSize.width() < 0 ? picture.width() : targetSize.width();
    const int height = targetSize.height() < 0 ? picture.height() : targetSize.height();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void CaptureItem::doGrabToImage(const QSize &targetSize, int sceneId, const QString &propertyName)
{
    qDebug() << kSource << "CaptureItem::doGrabToImage" << targetSize << sceneId << propertyName;
    QQuickWindow *shown = window();
    if (!shown)
        return;
    // The scene is rendered off screen while the window is hidden; it then gets back the
    // visibility it had.
    const bool wasVisible = shown->isVisible();
    shown->hide();
    QImage picture = shown->grabWindow();
    shown->setVisible(wasVisible);
    // The software scene graph renders nothing for a window hidden after it was shown: then the
    // shown window is grabbed, and where that is empty too, what the screen shows of it.
    if (picture.isNull() && shown->isVisible())
        picture = shown->grabWindow();
    if (picture.isNull() && shown->isVisible() && shown->screen())
        picture = shown->screen()->grabWindow(shown->winId()).toImage();
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    if (!scene) {
        qWarning() << kSource << "CaptureItem::doGrabToImage" << "SceneData not found" << sceneId;
        emit captured(false);
        return;
    }
    // A window that could not be rendered gives no picture: that is no capture.
    if (picture.isNull()) {
        qWarning() << kSource << "CaptureItem::doGrabToImage" << "nothing grabbed" << sceneId;
        emit captured(false);
        return;
    }
    scene->setValue(propertyName, scaledPicture(picture, targetSize));
    if (propertyName == "imageCache")
        emit project->sceneImageCacheUpdated(sceneId);
    emit captured(true);
}
