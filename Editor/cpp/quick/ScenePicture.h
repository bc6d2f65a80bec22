#ifndef SCENEPICTURE_H
#define SCENEPICTURE_H

#include <QHash>
#include <QImage>
#include <QTransform>
#include <QVector>

class SceneData;

// One picture a scene canvas item draws: the image, and where its pixels go in scene dots.
struct ScenePicture {
    QImage image;
    QTransform transform;
    // A built-in image that many parts show: its texture is made once and shared.
    bool shared = false;

    // Each part's pictures (by part id) one after the other, in the scene's drawing order.
    static QVector<ScenePicture> inSceneOrder(const SceneData *scene, const QHash<int, QVector<ScenePicture>> &byPart);
};

#endif // SCENEPICTURE_H
