#ifndef SCENEOBJECTDATA_H
#define SCENEOBJECTDATA_H

#include "FieldRecord.h"
#include "ObjCommand.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QVariantHash>

class ObjectData;
class PhysicsData;
class PropertyHash;
class ScenePartData;

// One object placed in a scene, or a start point (object id StartPointObjectId): where it
// stands, how it is scaled and turned, how it starts, the course it follows, and its own
// copies of its object's commands and physics parts. It is addressed by (sceneId,
// scenePartId): inside a transaction, for a scene id of 0 or more, every change is a
// ModifySceneObjectDataCommand; reading and creating code passes -1 and assigns.
class SceneObjectData : public QObject, public FieldRecord<SceneObjectData>
{
    Q_OBJECT
public:
    using CommandLists = QMap<int, QList<ObjCommand>>;

    explicit SceneObjectData(QObject *parent = nullptr);
    SceneObjectData(const SceneObjectData &other);
    // Copies the data only: the QObject parent stays.
    SceneObjectData &operator=(const SceneObjectData &other);
    ~SceneObjectData() override;

    static const FieldTable<SceneObjectData> &fields();
    static SceneObjectData *fromJson(const JsonWrapper &json);
    static SceneObjectData *fromJson(const QString &text);
    QString toJson(const QString &indent, const QString &extra) const;

    QVariant getValue(const QString &name) const;
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);

    int objectId() const { return intField("objectId"); }
    bool isStartPoint() const;
    // The picture that marks a start point: the first character of the first player it serves,
    // in its object's starting action, with that picture's origin; a blank 24 x 24 square when
    // no player it serves has a character or the character's object is gone, and no picture
    // while that object lacks an animation or action.
    QImage getStartPointImage(double *originX = nullptr, double *originY = nullptr) const;

    void setObjectId(int sceneId, int scenePartId, int value) { setMember(sceneId, scenePartId, "objectId", value); }
    void setInitialActionId(int sceneId, int scenePartId, int value)
    {
        setMember(sceneId, scenePartId, "initialActionId", value);
    }
    void setInitialDisplayDirectionFlag(int sceneId, int scenePartId, bool value)
    {
        setMember(sceneId, scenePartId, "initialDisplayDirectionFlag", value);
    }
    void setInitialDisplayDirection(int sceneId, int scenePartId, double value)
    {
        setMember(sceneId, scenePartId, "initialDisplayDirection", value);
    }
    void setX(int sceneId, int scenePartId, double value) { setMember(sceneId, scenePartId, "x", value); }
    // The scene's parts are re-sorted afterwards.
    void setY(int sceneId, int scenePartId, double value);
    void setScalingX(int sceneId, int scenePartId, double value) { setMember(sceneId, scenePartId, "scalingX", value); }
    void setScalingY(int sceneId, int scenePartId, double value) { setMember(sceneId, scenePartId, "scalingY", value); }
    void setRotation(int sceneId, int scenePartId, double value) { setMember(sceneId, scenePartId, "rotation", value); }
    void setCourseScenePartId(int sceneId, int scenePartId, int value)
    {
        setMember(sceneId, scenePartId, "courseScenePartId", value);
    }
    void setCourseStartPointId(int sceneId, int scenePartId, int value)
    {
        setMember(sceneId, scenePartId, "courseStartPointId", value);
    }
    void setStartPointPlayerBit(int sceneId, int scenePartId, int value)
    {
        setMember(sceneId, scenePartId, "startPointPlayerBit", value);
    }
    void setStartPointGroupIndex(int sceneId, int scenePartId, int value)
    {
        setMember(sceneId, scenePartId, "startPointGroupIndex", value);
    }

    // Resets the instance to its object: initial action and direction, and copies of all the
    // object's commands. Undoable for a scene id of 0 or more inside a transaction.
    void copyFromBaseObject(int sceneId, int scenePartId);
    // The reset itself, for the edit command; false when the object does not exist.
    bool assignFromObject(const ObjectData &object);

    // The command override lists, by container type (ObjCommand::ContainerType).
    void createCommonActionCommandList(int sceneId, int scenePartId, int commonActionId);
    void deleteCommonActionCommandList(int sceneId, int scenePartId, int commonActionId);
    void insertActionCommandList(int sceneId, int scenePartId, int actionId);
    void deleteActionCommandList(int sceneId, int scenePartId, int actionId);
    void appendObjCommand(int sceneId, int scenePartId, int containerType, int id, const ObjCommand &command);
    void deleteActionCommand(int sceneId, int scenePartId, int containerType, int id, int index);
    void reorderActionCommandList(int sceneId, int scenePartId, int containerType, int id, const QList<int> &commandIds);
    void setValueOfCommand(int sceneId, int scenePartId, int containerType, int id, int commandId, const QString &key,
                           const QVariant &value);
    QList<int> getActionIdList(int containerType) const;
    QList<ObjCommand> *getActionCommandList(int containerType, int id);
    // The list an edit outside a transaction works on: the disappear list whatever the id.
    QList<ObjCommand> *selectedList(int containerType, int id);
    // The list an edit command's target names, created empty when it is missing; null for none.
    QList<ObjCommand> *targetCommandList(const PropertyHash &target);
    // Orders commands by the positions of their ids in ids; ids not listed count as position 0.
    static void sortByIds(QList<ObjCommand> *commands, const QList<int> &ids);

    // The instance's own copies of its object's physics parts, which a physics preview moves.
    // Undoable for a scene id of 0 or more inside a transaction, as every other edit.
    void createPhysicsPartHash(int sceneId, int scenePartId);
    void clearPhysicsPartHash(int sceneId, int scenePartId);
    void setPhysicsPartValue(int sceneId, int scenePartId, int physicsPartId, const QString &key, const QVariant &value);
    void setPhysicsRopePoint(int sceneId, int scenePartId, int physicsPartId, int idx, double x, double y);
    // The rebuild itself, for the edit command: copies of every part of the object's layout but
    // its self part and folders.
    void assignPhysicsParts(ObjectData &object);
    // The physics record of the copied part; null, with a warning, when the table lacks it.
    PhysicsData *physicsPart(int physicsPartId, const char *operation);

    static QString getJumpLinkJson(int sceneId, int scenePartId, const QVariantHash &extra = QVariantHash());
    // The keys that name one of the instance's command lists: in an edit's target, and in its
    // jump link with the list's kind.
    static void addCommandListKeys(int containerType, int id, PropertyHash *target, QVariantHash *link);

    CommandLists commonActionCommandListObject;
    CommandLists actionCommandListObject;
    QList<ObjCommand> disappearActionCommandList;
    // The instance's own copies of its object's physics parts, by part id.
    QMap<int, ScenePartData> physicsPartList;

signals:
    void changed(int id);

private:
    void setMember(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    // Inside a transaction, for a scene, pushes the edit and answers true.
    static bool record(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                       const QVariantHash &linkExtra);
    void copyData(const SceneObjectData &other);
};

#endif // SCENEOBJECTDATA_H
