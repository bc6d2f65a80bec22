#ifndef SCENEPICTURE_H
#define SCENEPICTURE_H

#include <QHash>
#include <QImage>
#include <QTransform>
#include <QVector>

class QSGNode;
class SceneData;
class QuickNodeFactory;

// One picture a scene canvas item draws: the image, and where its pixels go in scene dots.
struct ScenePicture {
    QImage image;
    QTransform transform;

    // The nodes of the pictures in order, under a root that owns their textures and frees
    // them after its children.
    static QSGNode *buildNodes(const QVector<ScenePicture> &pictures, const QuickNodeFactory &factory);
    // Each part's pictures (by part id) one after the other, in the scene's drawing order.
    static QVector<ScenePicture> inSceneOrder(const SceneData *scene, const QHash<int, QVector<ScenePicture>> &byPart);
};

#endif // SCENEPICTURE_H
