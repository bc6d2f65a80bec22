/*
 * Works out the sizes for scene pictures and stores finished pictures in the scene's cache. A
 * caller asks pictureSize first, makes the picture elsewhere and hands it to store. The scene is
 * looked up by id on each call, and the object keeps no state of its own.
 */
#include "SceneImageCapture.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/SceneImageCache.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneImageCapture";

} // namespace

SceneImageCapture::SceneImageCapture(QObject *parent)
    : QObject(parent)
{
}

SceneData *SceneImageCapture::scene(int sceneId)
{
    ProjectData *project = ProjectData::instance();
    return project && sceneId >= 0 ? project->collection<SceneData>().getData(sceneId) : nullptr;
}

QSize SceneImageCapture::sceneSize(int sceneId) const
{
    const SceneData *data = scene(sceneId);
    if (!data)
        return QSize();
    // The project exists here, since the scene was found through it.
    ProjectData *project = ProjectData::instance();
    return QSize(project->getScreenWidth() * data->horzScreenCount(), project->getScreenHeight() * data->vertScreenCount());
}

QSize SceneImageCapture::pictureSize(int sceneId, const QSize &targetSize) const
{
    const QSize area = sceneSize(sceneId);
    if (area.isEmpty())
        return QSize();
    // A target with a side above 0 is the picture's size, a negative side taken from the scene.
    QSize size = area;
    // For a 640 by 480 scene, a target of 320 by -1 gives 320 by 480, so the missing side is not
    // scaled in proportion. A target of 320 by 0 ends as empty below.
    if (targetSize.width() > 0 || targetSize.height() > 0)
        size = QSize(targetSize.width() < 0 ? area.width() : targetSize.width(),
                     targetSize.height() < 0 ? area.height() : targetSize.height());
    if (size.isEmpty())
        return QSize();
    // The product is formed in 64 bits so that large sides cannot overflow int. A picture of 8192
    // by 8192 is exactly at the limit and passes.
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        qWarning() << kSource << "SceneImageCapture::pictureSize" << "picture too large" << sceneId << size;
        return QSize();
    }
    return size;
}

bool SceneImageCapture::store(int sceneId, int layerIndex, const QImage &picture)
{
    SceneData *data = scene(sceneId);
    if (!data) {
        qWarning() << kSource << "SceneImageCapture::store" << "SceneData not found" << sceneId;
        return false;
    }
    // A negative index passes this test on purpose of the interface: it stands for the whole scene
    // and is handed on as -1.
    if (layerIndex >= data->layerList.size() || picture.isNull()) {
        qWarning() << kSource << "SceneImageCapture::store" << "nothing captured" << sceneId << layerIndex;
        return false;
    }
    // A picture that did not reach its cache file is no capture.
    if (!data->storeCachedImage(layerIndex >= 0 ? layerIndex : -1, picture)) {
        qWarning() << kSource << "SceneImageCapture::store" << "cache not written" << sceneId << layerIndex;
        return false;
    }
    // Only a whole-scene picture is announced; storing a layer sends no signal from here.
    if (layerIndex < 0)
        emit ProjectData::instance()->sceneImageCacheUpdated(sceneId);
    return true;
}

bool SceneImageCapture::hasIcon(int sceneId) const
{
    const SceneData *data = scene(sceneId);
    return data && !data->shrinkIcon().isNull();
}

QSize SceneImageCapture::iconSize(int sceneId) const
{
    const QSize area = sceneSize(sceneId);
    if (area.isEmpty())
        return QSize();
    const int width = SceneImageCache::kIconWidth;
    // A 320 by 240 scene gives 160 by 120. Multiplying before dividing keeps the precision, and
    // the minimum of 1 keeps a very wide scene from getting height 0.
    return QSize(width, qMax(1, int(qint64(area.height()) * width / area.width())));
}
