/*
 * Serves cached scene pictures to the interface by address. requestPixmap has sceneImage split the
 * address and fetch the picture, and paints a plain placeholder when that gives none, so the
 * caller gets a pixmap either way.
 */
#include "SceneImageProvider.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"

#include <QColor>
#include <QPixmap>

namespace {

const QSize kPlaceholderSize(100, 50);
const QString kLayerItem = QStringLiteral("layerImageCache=");

} // namespace

SceneImageProvider::SceneImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QImage SceneImageProvider::sceneImage(ProjectData &project, const QString &id)
{
    const int sceneId = id.section('?', 0, 0).toInt();
    const SceneData *scene = project.collection<SceneData>().getData(sceneId);
    if (!scene)
        return QImage();
    bool wholeScene = false;
    int layer = -1;
    const QStringList items = id.contains('?') ? id.section('?', 1).split('&') : QStringList();
    for (const QString &item : items) {
        if (item.isEmpty())
            continue;
        if (item.startsWith(kLayerItem))
            layer = item.mid(kLayerItem.size()).toInt();
        else if (item.contains(QLatin1String("imageCache=1")))
            wholeScene = true;
    }
    // A layer takes precedence over the whole scene if both are asked for. The address
    // 3?layerImageCache=2&7 reads layer 2 of scene 3, and the 7 matches neither item.
    if (layer >= 0)
        return scene->getValue(QString("layerImageCache%1").arg(layer)).value<QImage>();
    if (wholeScene)
        return scene->getValue("imageCache").value<QImage>();
    return scene->shrinkIcon();
}

QPixmap SceneImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    ProjectData *project = ProjectData::instance();
    const QImage image = project ? sceneImage(*project, id) : QImage();
    if (!image.isNull()) {
        // A found picture is returned in its own size; requestedSize counts only for the
        // placeholder.
        if (size)
            *size = image.size();
        return QPixmap::fromImage(image);
    }
    if (size)
        *size = kPlaceholderSize;
    QPixmap placeholder(requestedSize.width() > 0 ? requestedSize.width() : kPlaceholderSize.width(),
                        requestedSize.height() > 0 ? requestedSize.height() : kPlaceholderSize.height());
    // The address itself is tried as a colour name, and one that names no colour leaves the colour
    // invalid, which gives black.
    QColor colour(Qt::black);
    colour.setNamedColor(id);
    placeholder.fill(colour.isValid() ? colour : QColor(Qt::black));
    return placeholder;
}
