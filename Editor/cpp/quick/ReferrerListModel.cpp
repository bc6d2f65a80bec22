#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectUpkeep.h"
#include "ProjectData/ScenePhysicsDetach.h"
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

void ReferrerListModel::removeActionReference(int objectId, int actionId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || actionId < 0)
        return;
    for (ObjectData *object : project->collection<ObjectData>().items) {
        const int ownerId = object->getId();
        ObjectUpkeep::forEachCommand(*object, [&](ObjCommand &command, int containerType, int containerId) {
            if (command.commandType() != kActionRunCommand)
                return;
            int target = command.getValue("objectId").toInt();
            if (target == Gui::SelfObject)
                target = ownerId;
            if (target == objectId && command.getValue("actionId").toInt() == actionId)
                command.setValue(ownerId, containerType, containerId, "actionId", -1);
        });
    }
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

void ReferrerListModel::removeScenePartReference(int scenePartId, const QVariantMap &params)
{
    const QVariantList owner = treeKeyParams(ProjectData::DataTypeScenePart, params).toList();
    if (owner.size() == 2)
        ScenePhysicsDetach::detachFromPart(owner[0].toBool(), owner[1].toInt(), scenePartId);
}
