#include "CaptureItem.h"

#include "ProjectData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"

#include <QDebug>
#include <QImage>
#include <QPixmap>
#include <QSGRendererInterface>
#include <QScreen>

namespace {

const char *const kSource = "cpp/quick/CaptureItem";

} // namespace

CaptureItem::CaptureItem(QQuickItem *parent)
    : QuickItem(parent)
{
    qDebug() << kSource << "CaptureItem::CaptureItem" << __LINE__;
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
}

CaptureItem::~CaptureItem()
{
    qDebug() << kSource << "CaptureItem::~CaptureItem" << __LINE__;
}

QImage CaptureItem::scaledPicture(const QImage &picture, const QSize &targetSize)
{
    if (targetSize.width() <= 0 && targetSize.height() <= 0)
        return picture;
    const int width = targetSize.width() < 0 ? picture.width() : targetSize.width();
    const int height = targetSize.height() < 0 ? picture.height() : targetSize.height();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool CaptureItem::rendersHidden(const QQuickWindow &window)
{
    // Qt renders a hidden window off screen through OpenGL only; for a window of another
    // backend it takes that path on a guess about the render context and can crash.
    const QSGRendererInterface *renderer = window.rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::OpenGL;
}

void CaptureItem::doGrabToImage(const QSize &targetSize, int sceneId, const QString &propertyName)
{
    qDebug() << kSource << "CaptureItem::doGrabToImage" << __LINE__ << targetSize << sceneId << propertyName;
    QQuickWindow *shown = window();
    if (!shown)
        return;
    mSceneId = sceneId;
    mPropertyName = propertyName;
    // The scene is rendered off screen while the window is hidden; it then gets back the
    // visibility it had.
    const bool wasVisible = shown->isVisible();
    shown->hide();
    QImage picture = rendersHidden(*shown) ? shown->grabWindow() : QImage();
    shown->setVisible(wasVisible);
    // Where the hidden window gave no picture (another backend, or nothing rendered), the shown
    // window is grabbed, and where that is empty too, what the screen shows of it.
    if (picture.isNull() && shown->isVisible())
        picture = shown->grabWindow();
    if (picture.isNull() && shown->isVisible() && shown->screen())
        picture = shown->screen()->grabWindow(shown->winId()).toImage();
    if (!storePicture(scaledPicture(picture, targetSize), "CaptureItem::doGrabToImage"))
        return;
    if (mPropertyName == "imageCache")
        emit ProjectData::instance()->sceneImageCacheUpdated(mSceneId);
    emit captured(true);
}

void CaptureItem::setPendingGrab(const QSharedPointer<QQuickItemGrabResult> &grab)
{
    mPendingGrab = grab;
    if (grab)
        connect(grab.data(), &QQuickItemGrabResult::ready, this, &CaptureItem::onReady);
}

void CaptureItem::onReady()
{
    qDebug() << kSource << "CaptureItem::onReady" << __LINE__ << mSceneId << mPropertyName << !mPendingGrab.isNull();
    if (!mPendingGrab)
        return;
    const QImage picture = mPendingGrab->image();
    mPendingGrab.reset();
    if (storePicture(picture, "CaptureItem::onReady"))
        emit captured(true);
}

bool CaptureItem::storePicture(const QImage &picture, const char *operation)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
    if (!scene) {
        qWarning() << kSource << operation << __LINE__ << "SceneData not found" << mSceneId;
        emit captured(false);
        return false;
    }
    // A window that could not be rendered gives no picture: that is no capture.
    if (picture.isNull()) {
        qWarning() << kSource << operation << __LINE__ << "nothing grabbed" << mSceneId;
        emit captured(false);
        return false;
    }
    // A picture that did not reach its cache file is no capture.
    if (!scene->storeCachedImage(mPropertyName, picture)) {
        qWarning() << kSource << operation << __LINE__ << "cache not written" << mSceneId << mPropertyName;
        emit captured(false);
        return false;
    }
    return true;
}
