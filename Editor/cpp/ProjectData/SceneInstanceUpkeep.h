#ifndef SCENEINSTANCEUPKEEP_H
#define SCENEINSTANCEUPKEEP_H

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class ObjCommand;
class SceneObjectData;

// Keeps the command copies of every placed instance of an object in step with the object's
// own command lists, through the instances' operations: undoable inside the caller's
// transaction, which the object's edit opens.
class SceneInstanceUpkeep
{
public:
    using Visit = std::function<void(int sceneId, int scenePartId, SceneObjectData &instance)>;

    // Every instance of the object in every scene of the open project.
    static void forEachInstance(int objectId, const Visit &visit);
    // Every placed instance (start points aside) whose object exists; one whose object is
    // missing is reported under the caller's log name and passed over.
    static void forEachPlacedInstance(const char *logName, const Visit &visit);
    // Copies of the instance's command copies, container by container (common actions,
    // actions, disappear), so that visit may edit the instance.
    using CopyVisit = std::function<void(int containerType, int containerId, const ObjCommand &command)>;
    static void forEachCommandCopy(const SceneObjectData &instance, const CopyVisit &visit);

    static void commandAdded(int objectId, int containerType, int id, const ObjCommand &command);
    // The copy of that command id nearest the end goes.
    static void commandRemoved(int objectId, int containerType, int id, int commandId);
    static void commandsReordered(int objectId, int containerType, int id, const QList<ObjCommand> &commands);
    // On: a fresh copy of the command at the end (the list made when missing); off: the copy goes.
    static void configurableSwitched(int objectId, int containerType, int id, const ObjCommand &command);
    // A new action or common action setting: an empty list where an instance has none.
    static void listAdded(int objectId, int containerType, int id);
    // A removed one: its list goes, and an instance that started with a removed action starts
    // with none.
    static void listRemoved(int objectId, int containerType, int id);
};

#endif // SCENEINSTANCEUPKEEP_H
