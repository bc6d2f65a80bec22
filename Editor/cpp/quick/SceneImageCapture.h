#ifndef SCENEIMAGECAPTURE_H
#define SCENEIMAGECAPTURE_H

#include <QObject>
#include <QSize>

// Renders a scene off screen and stores the picture in the scene's image cache: the whole
// scene as "imageCache" (which also renews its icon and tells the views), one layer as
// "layerImageCache" and its index. The capture queue of the interface calls it one request
// at a time.
class SceneImageCapture : public QObject
{
    Q_OBJECT
public:
    explicit SceneImageCapture(QObject *parent = nullptr);

    // A valid target size scales the scene to its width; otherwise the scene's own size. False
    // when nothing was stored: no scene or layer, or a picture too large to make.
    Q_INVOKABLE bool capture(int sceneId, int layerIndex, const QSize &targetSize = QSize());
    // Whether the scene has its small picture for the lists.
    Q_INVOKABLE bool hasIcon(int sceneId) const;
    // The size of that small picture: the scene's proportions, 160 wide.
    Q_INVOKABLE QSize iconSize(int sceneId) const;
};

#endif // SCENEIMAGECAPTURE_H
