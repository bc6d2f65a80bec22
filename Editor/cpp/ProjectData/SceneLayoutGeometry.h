#ifndef SCENELAYOUTGEOMETRY_H
#define SCENELAYOUTGEOMETRY_H

#include <QPointF>
#include <QSet>

class SceneData;
class ScenePartData;

// Where the connections of a scene's physics parts lie in the scene and back (scene pixels,
// degrees clockwise): a placed object is reached through its own physics layout, or its own
// copies of it, by a physics part id (the sub id). Reads only, apart from the priorities of an
// object's physics parts, which are renumbered from their order before a hit test.
class SceneLayoutGeometry
{
public:
    explicit SceneLayoutGeometry(SceneData &scene) : mScene(scene) {}

    // The scene position of the point (x, y) relative to the part, or to the physics part subId
    // of a placed object; for a rope x is the number of a rope point. A missing part gives (x, y).
    QPointF getScenePos(int scenePartId, int subId, double x, double y, double *rotation = nullptr) const;
    // The offset of the scene point on the part and whether it lies on it; connectingType is
    // the physics type of the part being connected (ropes are targets only for ropes).
    QPointF getScenePartOffset(int scenePartId, double x, double y, bool *hit, int connectingType,
                               int *physicsPartId) const;
    bool isPointOnRope(int scenePartId, double x, double y) const;

private:
    QPointF scenePos(int scenePartId, int subId, double x, double y, double *rotation, QSet<int> *ropes) const;
    QPointF instancePos(const ScenePartData &part, int subId, double x, double y, double *rotation) const;
    QPointF instanceOffset(ScenePartData &part, double x, double y, bool *hit, int connectingType,
                           int *physicsPartId) const;
    QPointF ropeEnd(const ScenePartData &part, int end, double *rotation, QSet<int> *ropes) const;

    SceneData &mScene;
};

#endif // SCENELAYOUTGEOMETRY_H
