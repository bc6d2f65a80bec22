#ifndef PHYSICSLAYOUTGEOMETRY_H
#define PHYSICSLAYOUTGEOMETRY_H

#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QVariant>

#include <functional>

#include "ScenePartData.h"
#include "TreeItem.h"

// Geometry on a plane of parts, an object's physics layout or a scene (x right, y down,
// degrees clockwise): where a point given relative to a part lies on the plane and back, and
// whether a point lies on a rope. Reads only. Ropes may hang on ropes; a chain of ropes that
// comes back to itself is reported and gives no position instead of being followed for ever.
class PhysicsLayoutGeometry
{
public:
    explicit PhysicsLayoutGeometry(TreeDataTemplate<ScenePartData> &parts) : mParts(parts) {}
    // Places the parts of a placed instance's own copies of the layout's parts instead; only an
    // end hung on a sub-part of a placed object is still found in the layout.
    PhysicsLayoutGeometry(TreeDataTemplate<ScenePartData> &parts, const QMap<int, ScenePartData> &copies)
        : mParts(parts), mCopies(&copies)
    {
    }

    // The plane position of local point (u, v) of the part; the rotation output receives the
    // part's rotation. A missing part gives (u, v).
    QPointF getScenePos(int partId, double u, double v, double *rotation = nullptr) const;
    // The same for the placed instance's own copy of the part; a rope's ends hang on the
    // instance's copies too. A part the instance has no copy of gives (u, v).
    QPointF getScenePosWithSceneObject(const SceneObjectData &instance, int partId, double u, double v,
                                       double *rotation = nullptr) const;
    // The local position of a plane point relative to the part, and whether it lies on it;
    // for a rope the x is the number of the hit point.
    QPointF getScenePartOffset(int partId, double x, double y, bool *inside) const;
    bool isPointOnRope(int partId, double x, double y) const;

    // A part under a point where an end of a connecting part may attach, with the point's local position.
    struct ConnectHit {
        bool hit = false;
        int id = -1;
        QPointF position;
    };
    // What the parts a dragged end may attach to leave out.
    struct ConnectFilter {
        // The physics type of the part whose end is dragged; a rope end may attach to ropes.
        int attachingType = -1;
        int layerIndex = 0;
        int excludedId1 = -1;
        int excludedId2 = -1;
        // The number of the dragged point of the rope excludedId2.
        int draggedPoint = -1;
        // Leaves out placed objects that the predicate names (objects without physics).
        std::function<bool(int objectId)> withoutPhysics;
        // The place the other end of the dragged rope or spring holds: its part and, on a rope,
        // the end's point index; -1 when it holds none.
        int otherConnectId = -1;
        int otherConnectX = -1;
    };
    // The top-most two parts under the plane point, first and second.
    void findConnectTarget(const ConnectFilter &filter, double x, double y, ConnectHit *first, ConnectHit *second) const;
    // "name" of the plane itself (a negative id), "folder" of a tree node, else the part's value.
    QVariant getScenePartDataValue(int partId, const QString &property) const;

    // The placed object's image size and the offset of its origin from its position.
    static QSizeF partSize(const ScenePartData &part, QPointF *originOffset);
    // The plane point the part's own points turn about: its position, but for a placed object
    // its position plus twice its picture's origin offset, as its points are placed; the offset
    // output receives that offset (none for a start point).
    static QPointF turnCentre(const ScenePartData &part, QPointF *originOffset = nullptr);
    // A placed instance's value (position, rotation, scaling), or the fallback when it has none.
    static double instanceValue(const ScenePartData &part, const char *key, double fallback = 0.0);
    // Logs that a joint or force, which has no area of its own, was asked for a position; line is
    // the caller's.
    static void warnNoGeometry(int type, int partId, const char *caller, int line);
    // Whether the point lies within half in both axes of the other.
    static bool isNear(const QPointF &point, const QPointF &other, double half);

private:
    const ScenePartData *findPart(int partId) const;
    QPointF scenePos(int partId, double u, double v, double *rotation, QSet<int> *ropes, const char *caller) const;
    QPointF partPos(const ScenePartData &part, double u, double v, double *rotation, QSet<int> *ropes,
                    const char *caller) const;
    QPointF ropeEnd(const PhysicsRopeData &rope, int end, double *rotation, QSet<int> *ropes,
                    const char *caller) const;
    bool isConnectCandidate(const ScenePartData &part, const ConnectFilter &filter) const;
    bool isOwnRopeEnd(const ScenePartData &part, const QPointF &local, const ConnectFilter &filter) const;
    bool holdsOtherEnd(const ScenePartData &part, const QPointF &local, const ConnectFilter &filter) const;

    TreeDataTemplate<ScenePartData> &mParts;
    const QMap<int, ScenePartData> *mCopies = nullptr;
};

#endif // PHYSICSLAYOUTGEOMETRY_H
