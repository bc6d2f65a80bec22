#ifndef OBJCOMMAND_H
#define OBJCOMMAND_H

#include "FieldRecord.h"
#include "IdFieldRef.h"
#include "ObjCommandPayload.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

class PropertyHash;

// One action command of an action, a common action or the disappear setting: the common
// members and one payload of every kind, of which the command type selects the one that
// counts and is written. Changing the type leaves the other payloads as they were.
class ObjCommand : public FieldRecord<ObjCommand>
{
public:
    // Which command list of an object holds a command.
    enum ContainerType { CommonAction = 0, Action = 1, Disappear = 2 };

    ObjCommand();

    static const FieldTable<ObjCommand> &fields();
    // None, with a logged message, for a value that is no JSON object.
    static ObjCommand *fromJson(const JsonWrapper &json);
    // The common members, then the payload of the type under its member key.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const;
    // "[ a, b ]", "[  ]" for none.
    static QString listJson(const QList<ObjCommand> &commands, bool excludeUnused = false);
    // The settings page of the command's kind; empty, with a warning, for a kind without one.
    QString getQmlName() const;

    int id() const { return intField("id"); }
    int commandType() const { return intField("commandType"); }
    // The payload of the command's own type; null for a type that selects none.
    ObjCommandPayload *payload();
    const ObjCommandPayload *payload() const;
    ObjCommandPayload &payloadOfKind(int kind) { return payloads[kind]; }

    // A plug-in command whose plug-in no longer declares its custom id; built-in kinds never are.
    bool isUnavailable() const;

    // A plug-in kind follows its custom id to the place it has now in its plug-in (only the
    // plug-in pluginId unless that is -1); a custom id the plug-in lost keeps the kind. A copy
    // that a scene instance holds changes in place, as its other edits do.
    void adjustPluginReference(bool sceneInstance, int ownerId, int containerType, int actionId, int pluginId);

    // A common member or a field of the own payload; invalid for any other name.
    QVariant getValue(const QString &name) const;
    // Assigns a common member or a field of the own payload; false for any other name.
    bool assignValue(const QString &name, const QVariant &value);

    // Sets "commandType", "ignored" or "instanceConfigurable" of the command in the object's
    // list: undoable while the object is part of the project, else assigned.
    void setValue(int objectId, int containerType, int actionId, const QString &name, const QVariant &value);
    // Follows a renumbering of a scene's layers: map holds the new index of every old one, -1
    // for a removed layer.
    void replaceLayerIndex(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId,
                           const QList<int> &map);
    // A menu-show command of the removed menu layer loses its layer.
    void clearLayerId(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId, int layerId);

    // Sets any field of the command in the object's list (a placed instance's copy, or a
    // command outside the project, is assigned in place): undoable while the object is part
    // of the project.
    void modify(bool sceneInstance, int ownerId, int containerType, int actionId, const QString &name,
                const QVariant &value);

    // The id field of the own payload that a reference clean-up target names; empty for none.
    IdFieldRef findIdField(const PropertyHash &target);

    // Member-wise, every payload included.
    bool operator==(const ObjCommand &other) const;
    bool operator!=(const ObjCommand &other) const { return !(*this == other); }

    QVector<ObjCommandPayload> payloads;

private:
    // The edit target of one field of the command in its list.
    PropertyHash editTarget(int containerType, int actionId, const QString &name) const;
    // modify with the given extras in the object's jump link.
    void modifyInObject(bool sceneInstance, int ownerId, int containerType, int actionId, const QString &name,
                        const QVariant &value, const QVariantMap &jumpExtras);
    // A layer field: the object's edit, or for the copy of a placed instance (scenePartId in the
    // scene ownerId) the instance's; assigned in place for records outside the project.
    void modifyLayerField(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId,
                          const QString &name, const QVariant &value);
};

#endif // OBJCOMMAND_H
