#ifndef SCENEPARTPHYSICS_H
#define SCENEPARTPHYSICS_H

#include <QObject>
#include <QSize>
#include <QVariant>

// What the physics pages and the object's physics layout ask of the open project beyond the
// part values: the object's own physics settings, where part points lie, which parts are
// held by joints, and the instances' layout copies for a preview.
class ScenePartPhysics : public QObject
{
    Q_OBJECT
public:
    enum MoveKind { MoveToFront, MoveOneStepFront, MoveToBack, MoveOneStepBack };
    Q_ENUM(MoveKind)

    explicit ScenePartPhysics(QObject *parent = nullptr);

    // Moves the chosen parts of a scene or an object's layout in the drawing order.
    Q_INVOKABLE void changeScenePartPriority(bool isScene, int id, const QList<int> &partIds, int moveKind) const;
    // The drawing order after such a move; the chosen parts keep their order among themselves.
    static QList<int> reorderedIds(const QList<int> &ids, const QList<int> &chosen, int moveKind);

    // One of the object's own physics settings; "nonCollisionGroup" as a list.
    Q_INVOKABLE QVariant getObjectPhysicsValue(int objectId, const QString &name) const;
    // The top-most two parts under the plane point that an end of a part of the attaching type may
    // hang on, in the object's physics layout: [first id, x, y, second id, x, y] with the points
    // local to each part; an id of -1 where there is none.
    Q_INVOKABLE QVariantList findObjectConnectTarget(int objectId, int attachingType, double x, double y,
                                                     int excludedId) const;
    // Whether the plane point lies on the rope part of the object's physics layout.
    Q_INVOKABLE bool isPointOnObjectRope(int objectId, int partId, double x, double y) const;
    // A value of a sub-part of a placed object: a part of its object's physics layout.
    Q_INVOKABLE QVariant getScenePartSubDataValue(bool isScene, int id, int scenePartId, int subId,
                                                  const QString &name) const;
    // The display name of a physics kind, which new parts are named after.
    Q_INVOKABLE QString getPhysicsTypeName(int type) const;
    // The display name of a camera, course, slope or loop kind.
    Q_INVOKABLE QString getOthersTypeName(int type) const;
    // The parts of a scene or of an object's physics layout in drawing order, folders left out.
    Q_INVOKABLE QList<int> getScenePartIdList(bool isScene, int id) const;
    // Where the local point (x, y) of a part lies on its owner's plane, as [x, y].
    Q_INVOKABLE QVariantList getScenePartScenePos(bool isScene, int id, int scenePartId, double x, double y) const;
    // The size of the part's box on its owner's plane: a placed object's picture, or its stand-in.
    Q_INVOKABLE QSize getScenePartSize(bool isScene, int id, int scenePartId) const;
    // Whether pins and axes hold the part to the background; such a part refuses "*" moves.
    Q_INVOKABLE bool isScenePartPinnedToBg(bool isScene, int itemId, int id) const;
    // Whether a joint, explosion or force of the scene is attached to the part.
    Q_INVOKABLE bool isSceneObjectConnectedToPhysics(int sceneId, int scenePartId) const;
    // Before a physics preview of the scene.
    Q_INVOKABLE void createSceneObjectPhysicsPartHash(int sceneId) const;
};

#endif // SCENEPARTPHYSICS_H
