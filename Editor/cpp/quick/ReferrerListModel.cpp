#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "ProjectData/ScenePhysicsUpkeep.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectReferences.h"
#include "ProjectData/ObjectUpkeep.h"
#include "ProjectData/OperationKeyReferences.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePhysicsDetach.h"
#include "ProjectData/TransitionActionReferences.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

namespace {

const int kActionRunCommand = 40;
const int kBulletFireCommand = 9;
const int kObjectFoundCondition = 10;

ObjectData *objectOf(int objectId)
{
    ProjectData *project = ProjectData::instance();
    return project && objectId >= 0 ? project->collection<ObjectData>().getData(objectId) : nullptr;
}

} // namespace

namespace {

const int kObjectActionChangedCondition = 20;

// Whether a command runs the action: the object it names (self: the owner) and the action id.
bool runsAction(const ObjCommand &command, int ownerId, int objectId, int actionId)
{
    if (command.commandType() != kActionRunCommand)
        return false;
    int target = command.getValue("objectId").toInt();
    if (target == Gui::SelfObject)
        target = ownerId;
    return target == objectId && command.getValue("actionId").toInt() == actionId;
}

// The ids of a link's object-action-changed conditions that name the action.
QList<int> conditionsNamingAction(const ObjActionLink &link, int ownerId, int objectId, int actionId)
{
    QList<int> ids;
    for (const ObjActionLinkCondition &condition : link.linkConditionList) {
        const ObjActionLinkConditionPayload *payload = condition.payload();
        if (condition.intField("type") != kObjectActionChangedCondition || !payload)
            continue;
        int target = payload->intField("objectId");
        if (target == Gui::SelfObject)
            target = ownerId;
        if (target == objectId && payload->intField("actionId") == actionId)
            ids.append(condition.intField("id"));
    }
    return ids;
}

void clearConditionActions(ObjectData &object, int objectId, int actionId)
{
    const int ownerId = object.getId();
    struct Place {
        int settingId;
        int linkId;
        int conditionId;
    };
    // Links of common actions are named by their place in the setting: 0 the first, 2 the second.
    QList<Place> found;
    for (ObjCommonActionSetting &setting : object.commonActionSettingList) {
        for (int linkIndex : { 0, 2 }) {
            for (int conditionId : conditionsNamingAction(*setting.link(linkIndex), ownerId, objectId, actionId))
                found.append({ setting.intField("id"), linkIndex, conditionId });
        }
    }
    for (const ObjActionLink &link : qAsConst(object.actionLinkList)) {
        if (link.ends[0].type != Gui::TypeAction || link.ends[1].type != Gui::TypeAction)
            continue;
        for (int conditionId : conditionsNamingAction(link, ownerId, objectId, actionId))
            found.append({ -1, link.id(), conditionId });
    }
    for (const Place &place : qAsConst(found)) {
        PropertyHash target("target", "actionId");
        QVariantMap extras { { "objectActionProgram", true }, { "linkId", place.linkId } };
        if (place.settingId >= 0) {
            target.insert("commonActionSettingId", place.settingId);
            extras = { { "CommonAction", true } };
        }
        target.insert("linkId", place.linkId);
        target.insert("linkConditionId", place.conditionId);
        object.modify(target, -1, extras);
    }
}

// The command copies that placed instances keep run the action under their own ids.
void clearInstanceActions(int objectId, int actionId)
{
    SceneInstanceUpkeep::forEachPlacedInstance("ReferrerListModel::removeActionReference",
                                               [&](int sceneId, int partId, SceneObjectData &instance) {
        const int ownerId = instance.objectId();
        SceneInstanceUpkeep::forEachCommandCopy(instance, [&](int containerType, int containerId,
                                                              const ObjCommand &command) {
            if (runsAction(command, ownerId, objectId, actionId))
                instance.setValueOfCommand(sceneId, partId, containerType, containerId, command.id(), "actionId", -1);
        });
    });
}

} // namespace

void ReferrerListModel::removeActionReference(int objectId, int actionId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || actionId < 0)
        return;
    clearInstanceActions(objectId, actionId);
    for (ObjectData *object : project->collection<ObjectData>().items) {
        const int ownerId = object->getId();
        ObjectUpkeep::forEachCommand(*object, [&](ObjCommand &command, int containerType, int containerId) {
            if (runsAction(command, ownerId, objectId, actionId))
                command.setValue(ownerId, containerType, containerId, "actionId", -1);
        });
        clearConditionActions(*object, objectId, actionId);
    }
    TransitionActionReferences::clearAction(objectId, actionId);
}

void ReferrerListModel::removeKeyReference(int keyId)
{
    OperationKeyReferences::clear(keyId);
}

void ReferrerListModel::removeObjectReference(int objectId)
{
    ObjectReferences::clearScenes(objectId);
    ObjectReferences::clearObjects(objectId);
    ObjectReferences::clearTilesets(objectId);
    TransitionActionReferences::removeObject(objectId);
}

void ReferrerListModel::removeObjectBulletReference(int objectId, int fireBulletId)
{
    ObjectData *object = objectOf(objectId);
    if (!object || fireBulletId < 0)
        return;
    ObjectUpkeep::forEachCommand(*object, [&](ObjCommand &command, int containerType, int containerId) {
        if (command.commandType() == kBulletFireCommand && command.getValue("bulletId").toInt() == fireBulletId)
            command.setValue(objectId, containerType, containerId, "bulletId", -1);
    });
}

void ReferrerListModel::removeObjectViewportLightReference(int objectId, int viewportLightId)
{
    ObjectData *object = objectOf(objectId);
    if (!object || viewportLightId < 0)
        return;
    QList<QPair<int, int>> found;
    for (const ObjActionLink &link : qAsConst(object->actionLinkList)) {
        for (const ObjActionLinkCondition &condition : link.linkConditionList) {
            const ObjActionLinkConditionPayload *payload = condition.payload();
            if (condition.intField("type") == kObjectFoundCondition && payload
                    && payload->intField("viewportId") == viewportLightId)
                found.append({ link.id(), condition.intField("id") });
        }
    }
    for (const auto &place : found) {
        PropertyHash target("target", "viewportLightId");
        target.insert("subRegion", Gui::SubRegionActionProgram);
        target.insert("linkId", place.first);
        target.insert("linkConditionId", place.second);
        object->modify(target, -1, { { "objectActionProgram", true }, { "linkId", place.first } });
    }
}

void ReferrerListModel::releaseSingleTargets(const QList<int> &scenePartIds, const QVariantMap &params)
{
    const QVariantList owner = treeKeyParams(ProjectData::DataTypeScenePart, params).toList();
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project && owner.size() == 2 && owner[0].toBool()
            ? project->collection<SceneData>().getData(owner[1].toInt()) : nullptr;
    if (scene)
        scene->releaseObjectSingleIds(scenePartIds);
}

namespace {

// Cameras and placed objects that follow a course about to be deleted let go of it (and of
// its point), as edits of the deletion's step.
void releaseCourse(int sceneId, int coursePartId)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    const ScenePartData *course = scene ? scene->scenePartList.getData(coursePartId) : nullptr;
    if (!course || course->partType != Gui::PartTypeOthers || course->others.othersType < Gui::OthersTypeLineCourse
        || course->others.othersType > Gui::OthersTypeCircleCourse)
        return;
    const QList<ScenePartData *> parts = scene->scenePartList.items;
    for (ScenePartData *part : parts) {
        const bool camera = part->partType == Gui::PartTypeOthers && part->others.othersType == Gui::OthersTypeCamera;
        const bool instance = part->partType == Gui::PartTypeObject;
        if (!(camera || instance) || part->getValue("courseScenePartId").toInt() != coursePartId)
            continue;
        const QString pointKey = camera ? "startPointId" : "courseStartPointId";
        part->setValue(true, sceneId, "courseScenePartId", -1);
        if (ScenePartData *found = scene->scenePartList.getData(part->getId())) {
            if (found->getValue(pointKey).toInt() != -1)
                found->setValue(true, sceneId, pointKey, -1);
        }
    }
}

} // namespace

void ReferrerListModel::removeScenePartReference(int scenePartId, const QVariantMap &params)
{
    const QVariantList owner = treeKeyParams(ProjectData::DataTypeScenePart, params).toList();
    if (owner.size() != 2)
        return;
    if (owner[0].toBool())
        releaseCourse(owner[1].toInt(), scenePartId);
    ScenePhysicsDetach::detachFromPart(owner[0].toBool(), owner[1].toInt(), scenePartId);
    if (!owner[0].toBool())
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(owner[1].toInt());
}
