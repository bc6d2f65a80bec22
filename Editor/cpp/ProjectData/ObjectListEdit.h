#ifndef OBJECTLISTEDIT_H
#define OBJECTLISTEDIT_H

#include "ObjMoveDispDirectionSetting.h"

#include <QString>

#include <optional>
#include <QVariantMap>

class ObjActionGroup;
class ObjectData;

// Inserting into and reordering the lists of an object: settings records, group members,
// action-info entries, action commands, common actions and physics parts. Each is an undoable
// structural edit for an object of the open project (never merging) and a direct change
// otherwise.
class ObjectListEdit
{
public:
    explicit ObjectListEdit(ObjectData &object) : mObject(object) {}

    // An action the group lists already changes nothing; the group box then fits its members.
    void insertActionId(ObjActionGroup &group, int index, int actionId);
    // An action the group does not list changes nothing; the group box then fits its members.
    void removeActionId(ObjActionGroup &group, int actionId);
    void insertActionInfo(int index, const ObjMoveDispDirectionSetting::ActionInfo &info);
    // A settings record at the index: "insertConnect" with the panel "Connect" and so on.
    template<class Record>
    void insertRecord(const char *target, const char *panel, int index, const Record &record)
    {
        insert(target, panel, index, record.toJson(QString(), false), record.intField("id"));
    }

    // Container 0 a common action's action (by its id), 1 an action, 2 the disappear setting.
    void moveCommand(int containerType, int containerId, int from, int to);
    void moveCommonAction(int from, int to);
    // Puts a part behind the parts it refers to; nothing when it stands after them already.
    void moveScenePart(int partId, int referenceId1, int referenceId2);

    // Removes the settings record at the index, after the references to it: "deleteConnect"
    // with the panel "Connect" and so on. An index outside the list removes nothing.
    enum RecordKind { CommonAction, Connect, Damaged, Effect, FireBullet, Invincible, ViewportLight, AdditionalDisplay };
    void removeRecord(RecordKind kind, int index);

private:
    void insert(const char *target, const char *panel, int index, const QString &json, int recordId);
    // The id of the record at the index of the kind's list; none outside it.
    std::optional<int> recordIdAt(RecordKind kind, int index) const;

    ObjectData &mObject;
};

#endif // OBJECTLISTEDIT_H
