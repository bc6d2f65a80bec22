/*
 * Walks the scenes of the open project and repeats edits of an object's command lists in its
 * placed instances. The edit functions go through forEachInstance, which hands each matching
 * instance to a lambda with the scene and part ids its operations need. Commands are matched by
 * id, never by position, because an instance's list need not hold the same commands as the
 * object's. Without an open project the walks visit nothing.
 */
#include "SceneInstanceUpkeep.h"

#include "ObjCommand.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SceneObjectData.h"
#include "ScenePartData.h"
#include "ObjectData.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

// The position of a command id in a list, searched from the start or from the end; -1 for none.
int indexOfId(const QList<ObjCommand> *commands, int commandId, bool fromEnd)
{
    // A missing list counts as one without the command, so callers can pass a lookup result
    // directly. For ids 4, 7, 4 a search for 4 gives 0 from the start and 2 from the end.
    if (!commands)
        return -1;
    for (int i = 0; i < commands->size(); i++) {
        const int at = fromEnd ? commands->size() - 1 - i : i;
        if (commands->at(at).id() == commandId)
            return at;
    }
    return -1;
}

QList<ObjCommand> *selectedList(SceneObjectData &instance, int containerType, int id)
{
    // The disappear container is a single list, so whatever id the caller holds is replaced by -1.
    return instance.getActionCommandList(containerType,
                                         containerType == Gui::CommandContainerDisappearAction ? -1 : id);
}

// An empty list under the id of an action or common action setting; other containers have one list.
void createList(SceneObjectData &instance, int sceneId, int partId, int containerType, int id)
{
    if (containerType == Gui::CommandContainerCommonAction)
        instance.createCommonActionCommandList(sceneId, partId, id);
    else if (containerType == Gui::CommandContainerAction)
        instance.insertActionCommandList(sceneId, partId, id);
}

} // namespace

void SceneInstanceUpkeep::forEachInstance(int objectId, const Visit &visit)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    // These loops run over the live lists, so visit may edit the instance but must not add or
    // remove scenes or parts.
    for (SceneData *scene : qAsConst(project->collection<SceneData>().items)) {
        for (ScenePartData *part : qAsConst(scene->scenePartList.items)) {
            // Start points are not filtered out here; the object id alone decides.
            if (part->partType == Gui::PartTypeObject && part->sceneObject.objectId() == objectId)
                visit(scene->getId(), part->getId(), part->sceneObject);
        }
    }
}

void SceneInstanceUpkeep::forEachPlacedInstance(const char *logName, const Visit &visit)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    // The loops hold copies of the pointer lists, so visit may change the lists themselves. Only
    // pointers are copied: scenes and parts still to come must stay alive.
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        for (ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            if (part->partType != Gui::PartTypeObject || part->sceneObject.isStartPoint())
                continue;
            if (!project->collection<ObjectData>().getData(part->sceneObject.objectId())) {
                qWarning() << "cpp/ProjectData/SceneInstanceUpkeep" << logName << "objectData not found"
                           << part->sceneObject.objectId();
                continue;
            }
            visit(scene->getId(), part->getId(), part->sceneObject);
        }
    }
}

void SceneInstanceUpkeep::forEachCommandCopy(const SceneObjectData &instance, const CopyVisit &visit)
{
    struct Container {
        int type;
        int id;
        QList<ObjCommand> commands;
    };
    // All containers are gathered before the first visit. The copied lists share their data until
    // one side changes, so an edit by visit does not reach the loop below.
    QList<Container> containers;
    for (auto it = instance.commonActionCommandListObject.cbegin(); it != instance.commonActionCommandListObject.cend();
         ++it)
        containers.append({ Gui::CommandContainerCommonAction, it.key(), it.value() });
    for (auto it = instance.actionCommandListObject.cbegin(); it != instance.actionCommandListObject.cend(); ++it)
        containers.append({ Gui::CommandContainerAction, it.key(), it.value() });
    containers.append({ Gui::CommandContainerDisappearAction, -1, instance.disappearActionCommandList });
    for (const Container &container : qAsConst(containers)) {
        for (const ObjCommand &command : container.commands)
            visit(container.type, container.id, command);
    }
}

void SceneInstanceUpkeep::commandAdded(int objectId, int containerType, int id, const ObjCommand &command)
{
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        instance.appendObjCommand(sceneId, partId, containerType, id, command);
    });
}

void SceneInstanceUpkeep::commandRemoved(int objectId, int containerType, int id, int commandId)
{
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        // The place is searched anew in each instance, as it can differ between them. An instance
        // without the command is left alone.
        const int index = indexOfId(selectedList(instance, containerType, id), commandId, true);
        if (index >= 0)
            instance.deleteActionCommand(sceneId, partId, containerType, id, index);
    });
}

void SceneInstanceUpkeep::commandsReordered(int objectId, int containerType, int id, const QList<ObjCommand> &commands)
{
    // Only the ids are passed on, so an instance takes over the order but not the contents of the
    // object's commands.
    QList<int> ids;
    for (const ObjCommand &command : commands)
        ids.append(command.id());
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        instance.reorderActionCommandList(sceneId, partId, containerType, id, ids);
    });
}

void SceneInstanceUpkeep::configurableSwitched(int objectId, int containerType, int id, const ObjCommand &command)
{
    // Read from the command as passed, so the caller must hand it over with the new setting
    // already in it.
    const bool on = command.getValue("instanceConfigurable").toBool();
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        // The list has to exist before the search and the append below.
        if (on && !selectedList(instance, containerType, id))
            createList(instance, sceneId, partId, containerType, id);
        // An earlier copy is taken out in both cases. When switching on, this keeps a command that
        // already has a copy from ending up there twice; the fresh one then carries the object's
        // present values.
        const int index = indexOfId(selectedList(instance, containerType, id), command.id(), false);
        if (index >= 0)
            instance.deleteActionCommand(sceneId, partId, containerType, id, index);
        if (on)
            instance.appendObjCommand(sceneId, partId, containerType, id, command);
    });
}

void SceneInstanceUpkeep::listAdded(int objectId, int containerType, int id)
{
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        // An existing list is kept with its contents, so a repeated call does not empty it.
        if (!instance.getActionCommandList(containerType, id))
            createList(instance, sceneId, partId, containerType, id);
    });
}

void SceneInstanceUpkeep::listRemoved(int objectId, int containerType, int id)
{
    forEachInstance(objectId, [&](int sceneId, int partId, SceneObjectData &instance) {
        // Done before the early return below, because an instance can start with the action
        // without having a command list for it.
        if (containerType == Gui::CommandContainerAction && instance.intField("initialActionId") == id)
            instance.setInitialActionId(sceneId, partId, -1);
        if (!instance.getActionCommandList(containerType, id))
            return;
        if (containerType == Gui::CommandContainerCommonAction)
            instance.deleteCommonActionCommandList(sceneId, partId, id);
        else if (containerType == Gui::CommandContainerAction)
            instance.deleteActionCommandList(sceneId, partId, id);
    });
}
