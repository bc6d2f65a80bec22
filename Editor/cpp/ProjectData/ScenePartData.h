#ifndef SCENEPARTDATA_H
#define SCENEPARTDATA_H

#include "IdFieldRef.h"
#include "NameData.h"
#include "PhysicsData.h"
#include "SceneObjectData.h"
#include "SceneOthersData.h"

#include <QObject>
#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QSize>
#include <QVariant>
#include <QVariantMap>

class PropertyHash;

// One part placed in a scene (an object instance, a physics part or a camera, course, slope
// or loop) or in an object's physics layout, addressed by its owner (isScene, ownerId) and
// its id. Changes made through the setters while a transaction is open become
// ModifyScenePartDataCommands; creating and reading code passes an owner id of -1 and assigns.
class ScenePartData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit ScenePartData(QObject *parent = nullptr);
    ScenePartData(const ScenePartData &other);
    // Copies the data only: the copy keeps its own kind code and QObject parent.
    ScenePartData &operator=(const ScenePartData &other);

    static ScenePartData *fromJson(const JsonWrapper &json);
    static ScenePartData *fromJson(const QString &text);
    // The part type a stored part reads as: parts stored without one are object instances.
    static int storedPartType(const QJsonObject &item);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    QVariant getValue(const QString &property) const;
    void setValue(bool isScene, int ownerId, const QString &property, const QVariant &value);

    using NameData::setName;
    void setName(bool isScene, int ownerId, const QString &name);
    void setPartType(bool isScene, int ownerId, int partType);
    void setLayerIndex(bool isScene, int ownerId, int layerIndex);
    void setLocked(bool isScene, int ownerId, bool locked);
    void setVisible(bool isScene, int ownerId, bool visible);
    void setPriority(bool isScene, int ownerId, int priority);
    // The owner's parts are re-sorted afterwards.
    void setDispPriority(bool isScene, int ownerId, int dispPriority);

    // The envelope's own fields for the edit command: invalid, and false, for other names.
    QVariant envelopeValue(const QString &property) const;
    bool assignEnvelope(const QString &property, const QVariant &value);

    // Drawing order: dispPriority, then priority, then id.
    static bool dispOrderLessThan(const ScenePartData *a, const ScenePartData *b);
    // Orders the owner's part list by the ids; undoable inside a transaction.
    static void setDispOrderIdList(bool isScene, int ownerId, const QList<int> &ids);

    // The id field of a physics, camera or course part that a reference clean-up target names.
    IdFieldRef findIdField(const PropertyHash &target);
    // The part's box on its owner's plane (a scene, or an object's physics layout). The outputs
    // start at the extreme floats and keep them for a part without a place of its own.
    void getSceneBoundingRect(bool isScene, int ownerId, float *minX, float *minY, float *maxX, float *maxY) const;

    // A point local to a physics part (physicsPartId) of a placed object's layout, in the
    // object's layout coordinates: from the instance's own copies where it has them, else from
    // the object's layout; for a rope x is the vertex number. Other parts give (x, y).
    QPointF getScenePos(int physicsPartId, double x, double y, double *rotation = nullptr) const;
    // The inverse: the point local to that physics part at (x, y), and whether it lies on it.
    QPointF getScenePartOffset(int physicsPartId, double x, double y, bool *hit) const;

    // The x, y and rotation of an instance or a body; (0, 0, 0) for other parts, those placed by
    // their connections with a warning. A start point never turns.
    void getXyRot(double *x, double *y, double *rotation) const;
    // Moves and turns an instance (in a scene only) or a body through the kind records'
    // undoable setters; other parts stay.
    void setXyRot(bool isScene, int ownerId, double x, double y, double rotation);
    // The y that orders the part among the parts of a top-view scene: joints and forces where
    // their ends hang on the owner's parts; kNoSceneY for parts without one, 0 for an unknown scene.
    double getSceneY(bool isScene, int ownerId) const;
    // The rectangle a camera, course, slope or loop covers (outputs 0 for other kinds).
    void getSceneOthersBoundingRect(double *x, double *y, double *width, double *height) const;

    static constexpr double kNoSceneY = 99999999.0;

    QString getJumpLinkJson(bool isScene, int ownerId) const;
    static QString getListJumpLinkJson(bool isScene, int ownerId);

    // The size of the part as drawn and where its origin lies: 0 top-left, 1 the centre, 2 the
    // bottom centre, 3 (originX, originY). A placed object is 24 x 24 for a start point,
    // otherwise its picture's (of the instance's initial action, or of the object's for the self
    // part 99999998 or an instance without one) at origin kind 3, or 32 x 32 without a picture.
    // A physics part sizes from its record, a joint from its ends on the owner (isScene, ownerId).
    // Other parts give an empty size.
    QSize getScenePartSize(bool isScene, int ownerId, int *originKind = nullptr, double *originX = nullptr,
                           double *originY = nullptr) const;
    // The picture of a placed object (not of a start point) in its starting action, with origin
    // kind 3 and the picture's origin; none while object, animation, action or picture is missing.
    QImage getScenePartImage(int *originKind = nullptr, double *originX = nullptr, double *originY = nullptr) const;

    // What the part is: an object, a physics part, another part (camera, course ...).
    int partType = -1;
    int layerIndex = -1;
    SceneObjectData sceneObject;
    SceneOthersData others;
    PhysicsData physics;
    bool locked = false;
    bool visible = true;
    int priority = 0;
    int dispPriority = 0;

private:
    void setEnvelope(bool isScene, int ownerId, const char *property, const QVariant &value);
    void copyData(const ScenePartData &other);
};

#endif // SCENEPARTDATA_H
