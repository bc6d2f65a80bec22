#include "SceneImageCapture.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/SceneImageCache.h"
#include "ProjectData/SceneImagePainter.h"

#include <QDebug>
#include <QImage>

namespace {

const char *const kSource = "cpp/quick/SceneImageCapture";

} // namespace

SceneImageCapture::SceneImageCapture(QObject *parent)
    : QObject(parent)
{
}

bool SceneImageCapture::capture(int sceneId, int layerIndex, const QSize &targetSize)
{
    ProjectData *project = ProjectData::instance();
    if (!project || sceneId < 0)
        return false;
    const QImage picture = SceneImagePainter::paint(*project, sceneId, layerIndex, targetSize);
    if (picture.isNull()) {
        qWarning() << kSource << "SceneImageCapture::capture" << "nothing captured" << sceneId << layerIndex << targetSize;
        return false;
    }
    // A picture that did not reach its cache file is no capture.
    SceneData *scene = project->collection<SceneData>().getData(sceneId);
    if (!scene || !scene->storeCachedImage(layerIndex >= 0 ? layerIndex : -1, picture)) {
        qWarning() << kSource << "SceneImageCapture::capture" << "cache not written" << sceneId << layerIndex;
        return false;
    }
    if (layerIndex < 0)
        emit project->sceneImageCacheUpdated(sceneId);
    return true;
}

bool SceneImageCapture::hasIcon(int sceneId) const
{
    ProjectData *project = ProjectData::instance();
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    return scene && !scene->shrinkIcon().isNull();
}

QSize SceneImageCapture::iconSize(int sceneId) const
{
    ProjectData *project = ProjectData::instance();
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    const QSize area = scene ? SceneImagePainter::sceneSize(*project, *scene) : QSize();
    if (area.isEmpty())
        return QSize();
    const int width = SceneImageCache::kIconWidth;
    return QSize(width, qMax(1, int(qint64(area.height()) * width / area.width())));
}
