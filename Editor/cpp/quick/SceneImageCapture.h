#ifndef SCENEIMAGECAPTURE_H
#define SCENEIMAGECAPTURE_H

#include <QImage>
#include <QObject>
#include <QSize>

class SceneData;

// The project side of the scene capture service: how large a scene's picture is to be, and
// storing the picture grabbed from the drawing items in the scene's image cache, the whole
// scene as "imageCache" (which also renews its icon and tells the views), one layer as
// "layerImageCache" and its index.
class SceneImageCapture : public QObject
{
    Q_OBJECT
public:
    // Pictures larger than this many pixels are refused: the sizes come from the project.
    static constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;

    explicit SceneImageCapture(QObject *parent = nullptr);

    // The scene area in dots: the screen size times the scene's screen counts; empty without
    // the scene.
    QSize sceneSize(int sceneId) const;
    // The picture's size: a target size with a side above 0 as it is, each negative side the
    // scene's; otherwise the scene's own size. Empty when there is no scene, a side is 0 or the
    // picture would be too large to make.
    Q_INVOKABLE QSize pictureSize(int sceneId, const QSize &targetSize) const;
    // False when nothing was stored: no scene or layer, no picture, or the cache file could not
    // be written.
    Q_INVOKABLE bool store(int sceneId, int layerIndex, const QImage &picture);
    // Whether the scene has its small picture for the lists.
    Q_INVOKABLE bool hasIcon(int sceneId) const;
    // The size of that small picture: the scene's proportions, 160 wide.
    Q_INVOKABLE QSize iconSize(int sceneId) const;

private:
    static SceneData *scene(int sceneId);
};

#endif // SCENEIMAGECAPTURE_H
