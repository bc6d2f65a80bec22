#ifndef SCENEIMAGEPROVIDER_H
#define SCENEIMAGEPROVIDER_H

#include <QQuickImageProvider>

class ProjectData;

// "image://sceneimage/<scene id>": the scene's icon; with "?imageCache=1" its whole picture and
// with "?layerImageCache=<n>" the picture of layer n, read from the cache folder. Further
// items after "?" (a reload counter) are ignored. A pixmap provider: the engine asks it on
// the interface thread, where the project may be read.
class SceneImageProvider : public QQuickImageProvider
{
public:
    SceneImageProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture an address names; null for a missing scene or picture.
    static QImage sceneImage(ProjectData &project, const QString &id);
};

#endif // SCENEIMAGEPROVIDER_H
