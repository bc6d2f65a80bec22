#ifndef REFERENCEEDITWALK_H
#define REFERENCEEDITWALK_H

#include "tool/PropertyHash.h"

#include <functional>

class ObjActionLink;
class ObjActionLinkCondition;
class ObjCommand;
class ObjectData;
class ScenePartData;

// The walk of a reference clean-up over the places of the project that hold commands and link
// conditions: the edit under way carries the target and the keys of the place the walk is at,
// each added when the walk enters the place and removed when it leaves, and push() hands it to
// the undo stack as one edit that sets the addressed id to the walk's value. The lists are read from copies,
// so the edits may change the records being walked.
class ReferenceEditWalk
{
public:
    // value: what each edit writes, -1 for a deleted item, the new id for one whose id moves.
    explicit ReferenceEditWalk(const QString &target, int value = -1);

    PropertyHash &edit() { return mEdit; }
    int value() const { return mValue; }
    void push() { push(mValue); }
    // One edit that writes value in place of the walk's own.
    void push(int value) { pushEdit(mEdit, value); }
    // One edit of the place that edit names: an edit of a clean-up shows no place of its own on
    // undo, the edit that caused it does.
    static void pushEdit(const PropertyHash &edit, int value);

    // A command, with "commandId" and the keys of its list in the edit.
    using CommandVisit = std::function<void(int containerType, int containerId, const ObjCommand &command)>;
    // A link condition, with "linkConditionId" and the keys of its link in the edit.
    using ConditionVisit = std::function<void(const ObjActionLinkCondition &condition)>;
    // A link, with the keys that find it in the edit ("commonActionId" and "index", or "linkId").
    using LinkVisit = std::function<void(const ObjActionLink &link)>;

    // Under "objectId": each common action (its first link's conditions, its commands, its second
    // link's conditions), then the commands of each action, then the conditions of each link
    // (those from and to groups too); the commands and the conditions only when a visit is given.
    void actionProgram(const ObjectData &object, const CommandVisit &commands, const ConditionVisit &conditions);
    // The same walk with each link visited whole, for what a link holds besides its conditions.
    void actionProgramLinks(const ObjectData &object, const CommandVisit &commands, const LinkVisit &links);
    // Under "objectId": the commands of the object's disappear setting.
    void disappear(const ObjectData &object, const CommandVisit &commands);
    // Under "sceneId": one edit for each of the physics part's fields that holds id, the field
    // named by its flag key unless it is named like the target.
    void scenePhysics(const ScenePartData &part, const QStringList &fields, int id);
    // Under "sceneId": the placed object's copies of its object's commands, common actions first,
    // then actions, then the disappear setting.
    void placedObject(const ScenePartData &part, const CommandVisit &commands);
    // Under "region" 0 and "sceneId": the copies of every object placed in a scene (of the
    // objects placed for objectId only, when it is 0 or more), scenes and parts in stored order.
    void placedObjects(int objectId, const char *logName, const CommandVisit &commands);
    // Writes every placed object whose object is gone to the log under logName, for a clean-up
    // whose edits of the instances' copies are made elsewhere.
    static void reportMissingObjects(const char *logName);
    // Whether the part is an object placed in a scene whose object exists; one without its object
    // (a start point has none) is passed over with a warning under logName.
    static bool isPlacedObject(const ScenePartData &part, const char *logName);

private:
    void commandList(int containerType, int containerId, const QList<ObjCommand> &commands,
                     const CommandVisit &visit);
    void linkConditions(const QList<ObjActionLinkCondition> &conditions, const ConditionVisit &visit);

    PropertyHash mEdit;
    int mValue;
};

#endif // REFERENCEEDITWALK_H
