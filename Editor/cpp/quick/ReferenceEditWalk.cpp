/*
 * Walks the places in objects and scene parts where ids can be referred to, and keeps in mEdit the
 * address of the place being visited. Nested guards add the region, scene, part, container and
 * command keys around each callback, so a callback must use or copy mEdit while it runs. The
 * callbacks judge commands, conditions and links themselves, while scenePhysics compares ids and
 * pushes on its own. Changes go out as undo commands through pushEdit; the walk itself writes
 * nothing to the project data.
 */
#include "ReferenceEditWalk.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

using Guard = PropertyHashKeyGuard;

const char *const kSource = "cpp/quick/ReferrerListModel";

} // namespace

// The target key is set once and stays beneath the keys added later; scenePhysics reads it back.
ReferenceEditWalk::ReferenceEditWalk(const QString &target, int value)
    : mEdit("target", target)
    , mValue(value)
{
}

// Without an UndoRedo instance the edit is dropped silently.
void ReferenceEditWalk::pushEdit(const PropertyHash &edit, int value)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->registerModifyCommand(edit, value, QString());
}

void ReferenceEditWalk::commandList(int containerType, int containerId, const QList<ObjCommand> &commands,
                                    const CommandVisit &visit)
{
    // An empty visit means the caller has no interest in commands, so a walk can be run for links
    // or conditions alone.
    if (!visit)
        return;
    for (const ObjCommand &command : commands) {
        Guard id(&mEdit, "commandId", command.id());
        visit(containerType, containerId, command);
    }
}

void ReferenceEditWalk::linkConditions(const QList<ObjActionLinkCondition> &conditions, const ConditionVisit &visit)
{
    if (!visit)
        return;
    for (const ObjActionLinkCondition &condition : conditions) {
        Guard id(&mEdit, "linkConditionId", condition.intField("id"));
        visit(condition);
    }
}

void ReferenceEditWalk::actionProgram(const ObjectData &object, const CommandVisit &commands,
                                      const ConditionVisit &conditions)
{
    // Left empty when no conditions are wanted, which makes actionProgramLinks pass over the links
    // altogether.
    LinkVisit links;
    if (conditions)
        links = [&](const ObjActionLink &link) { linkConditions(link.linkConditionList, conditions); };
    actionProgramLinks(object, commands, links);
}

void ReferenceEditWalk::actionProgramLinks(const ObjectData &object, const CommandVisit &commands,
                                           const LinkVisit &links)
{
    {
        Guard region(&mEdit, "subRegion", Gui::SubRegionCommonAction);
        // The loop holds its own implicitly shared copy of the list, so a visit that changes the
        // object's list does not pull the elements from under it.
        for (const ObjCommonActionSetting &setting : QList<ObjCommonActionSetting>(object.commonActionSettingList)) {
            const int settingId = setting.intField("id");
            Guard id(&mEdit, "commonActionId", settingId);
            {
                // The index tells apart the three places in one setting: 0 is the first link, 1
                // the commands, 2 the second link. For a setting with id 7, the first link is
                // visited with commonActionId 7 and index 0.
                Guard place(&mEdit, "index", 0);
                if (links)
                    links(setting.objActionLink);
            }
            {
                Guard place(&mEdit, "index", 1);
                commandList(Gui::CommandContainerCommonAction, settingId, setting.objAction.objCommandList, commands);
            }
            Guard place(&mEdit, "index", 2);
            if (links)
                links(setting.objActionLink2);
        }
    }
    // The block above has ended its own subRegion guard by now, so the two regions never overlap
    // in mEdit.
    Guard region(&mEdit, "subRegion", Gui::SubRegionActionProgram);
    for (const ObjAction &action : QList<ObjAction>(object.actionList)) {
        Guard id(&mEdit, "actionId", action.id());
        commandList(Gui::CommandContainerAction, action.id(), action.objCommandList, commands);
    }
    if (!links)
        return;
    for (const ObjActionLink &link : QList<ObjActionLink>(object.actionLinkList)) {
        Guard id(&mEdit, "linkId", link.id());
        links(link);
    }
}

void ReferenceEditWalk::disappear(const ObjectData &object, const CommandVisit &commands)
{
    Guard region(&mEdit, "subRegion", Gui::SubRegionDisappear);
    // An object has a single disappear setting, so there is no container id to give and -1 is
    // passed instead.
    commandList(Gui::CommandContainerDisappearAction, -1, QList<ObjCommand>(object.disappearSetting.objCommandList),
                commands);
}

// Pushes one edit per listed field that holds the id, so two matching fields give two edits.
// Region and scene id are not set here; an edit that needs them depends on the caller having put
// them in mEdit.
void ReferenceEditWalk::scenePhysics(const ScenePartData &part, const QStringList &fields, int id)
{
    Guard subRegion(&mEdit, "subRegion", Gui::SubRegionPhysics);
    Guard partId(&mEdit, "scenePartId", part.getId());
    Guard physics(&mEdit, "scenePhysics", true);
    const QString target = mEdit.getString("target", QString());
    for (const QString &field : fields) {
        if (part.physics.fieldValue(field).toInt() != id)
            continue;
        // When the field is the target itself, the target key already names it. Another field is
        // marked by a flag under its own name, which lasts for that one push.
        if (field == target) {
            push();
            continue;
        }
        Guard flag(&mEdit, field, true);
        push();
    }
}

void ReferenceEditWalk::placedObject(const ScenePartData &part, const CommandVisit &commands)
{
    if (!commands)
        return;
    // Indexed directly by the container type, so the order must follow those enum values, and a
    // type outside 0 to 2 must not arrive here.
    static const char *const containers[] = { "commonAction", "actionProgram", "disappear" };
    Guard region(&mEdit, "subRegion", Gui::SubRegionObject);
    Guard id(&mEdit, "scenePartId", part.getId());
    Guard flag(&mEdit, "sceneObject", true);
    SceneInstanceUpkeep::forEachCommandCopy(part.sceneObject, [&](int containerType, int containerId,
                                                                  const ObjCommand &command) {
        Guard container(&mEdit, "containerType", containers[containerType]);
        // Null for the disappear container, whose commands are addressed without a container id.
        const char *idKey = containerType == Gui::CommandContainerCommonAction ? "commonActionId"
                            : containerType == Gui::CommandContainerAction     ? "actionId"
                                                                               : nullptr;
        if (idKey)
            mEdit.insert(idKey, containerId);
        {
            Guard commandId(&mEdit, "commandId", command.id());
            commands(containerType, containerId, command);
        }
        // Taken out before the next command, or an actionId could linger beside a later
        // commonActionId. This removes the key instead of restoring an earlier value, so callers
        // cannot keep their own value under it during the walk.
        if (idKey)
            mEdit.remove(idKey);
    });
}

// A negative objectId takes in the placed objects of all scenes, while 0 and above selects one
// object. With 12, a part placing object 15 is skipped before its object is looked up, so it
// causes no warning.
void ReferenceEditWalk::placedObjects(int objectId, const char *logName, const CommandVisit &commands)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    Guard region(&mEdit, "region", Gui::RegionScene);
    // Only the list of pointers is copied: scenes may be added or removed during the walk, but one
    // still to be visited must not be deleted.
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        Guard id(&mEdit, "sceneId", scene->getId());
        for (const ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            // Another object's part is none of this walk's business, gone or not.
            if (objectId >= 0 && (part->partType != Gui::PartTypeObject || part->sceneObject.objectId() != objectId))
                continue;
            // The part is passed as a copy, so its commands stay as they were while a visit
            // changes the original.
            if (isPlacedObject(*part, logName))
                placedObject(ScenePartData(*part), commands);
        }
    }
}

// With no visit given, placedObject returns at once and the walk is run just for the warnings of
// isPlacedObject.
void ReferenceEditWalk::reportMissingObjects(const char *logName)
{
    ReferenceEditWalk(QString()).placedObjects(-1, logName, {});
}

// Parts of other types are refused quietly; an object part whose object cannot be found is refused
// with a warning under the caller's logName.
bool ReferenceEditWalk::isPlacedObject(const ScenePartData &part, const char *logName)
{
    if (part.partType != Gui::PartTypeObject)
        return false;
    ProjectData *project = ProjectData::instance();
    if (project && project->collection<ObjectData>().getData(part.sceneObject.objectId()))
        return true;
    qWarning() << kSource << logName << __LINE__ << "objectData not found" << part.sceneObject.objectId();
    return false;
}
