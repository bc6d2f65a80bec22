#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ConnectionPointReferences.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ImportExportReferences.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectReferences.h"
#include "ProjectData/ObjectUpkeep.h"
#include "ProjectData/OperationKeyReferences.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/ReferenceResetCommand.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePhysicsDetach.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionActionReferences.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "quick/PluginParameterCleanup.h"
#include "quick/ReferenceEditWalk.h"
#include "quick/SwitchVariableCleanup.h"
#include "quick/TextVoiceCleanup.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "tool/SwitchVariableSupport.h"

#include <QDebug>

#include <functional>

namespace {

const int kActionRunCommand = 40;

// The last steps of a clean-up: the fields its own steps leave, in one edit, then the plug-in
// parameters of the item's type.
void resetRemaining(int dataType, int owner, int id)
{
    ReferenceResetCommand::Register(dataType, owner, id);
    const int parameterType = ImportExportReferences::parameterTypeOf(dataType);
    if (parameterType >= 0)
        ReferrerListModel::removePluginParameterReference(parameterType, id);
}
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
    // The players' characters let go of it first: a new object taking its id is nobody's character.
    if (ProjectData *project = ProjectData::instance(); project && objectId >= 0) {
        PlayerCharacterData &players = project->playerCharacterData();
        for (int player = 0; player < PlayerCharacterData::MaxPlayers; player++) {
            while (players.objectIdList(player).contains(objectId))
                players.removeObjectId(player, objectId);
        }
    }
    ObjectReferences::clearScenes(objectId);
    ObjectReferences::clearObjects(objectId);
    ObjectReferences::clearTilesets(objectId);
    TransitionActionReferences::removeObject(objectId);
    // What the steps above leave.
    resetRemaining(ProjectData::DataTypeObject, 0, objectId);
}

void ReferrerListModel::removeObjectBulletReference(int objectId, int fireBulletId)
{
    ObjectData *object = objectOf(objectId);
    if (!object || fireBulletId < 0)
        return;
    ReferenceEditWalk walk("bulletId");
    const ReferenceEditWalk::CommandVisit reset = [&](int, int, const ObjCommand &command) {
        if (command.commandType() == kBulletFireCommand && command.getValue("bulletId").toInt() == fireBulletId)
            walk.push();
    };
    // The placed instances' copies first: they fire the setting under the object's own ids.
    walk.placedObjects(objectId, "ReferrerListModel::removeObjectBulletReference", reset);
    PropertyHashKeyGuard region(&walk.edit(), "region", Gui::RegionObject);
    PropertyHashKeyGuard id(&walk.edit(), "objectId", objectId);
    walk.actionProgram(*object, reset, {});
    walk.disappear(*object, reset);
}

void ReferrerListModel::removeObjectViewportLightReference(int objectId, int viewportLightId)
{
    ObjectData *object = objectOf(objectId);
    if (!object || viewportLightId < 0)
        return;
    ReferenceEditWalk walk("viewportLightId");
    PropertyHashKeyGuard region(&walk.edit(), "region", Gui::RegionObject);
    PropertyHashKeyGuard id(&walk.edit(), "objectId", objectId);
    walk.actionProgram(*object, {}, [&](const ObjActionLinkCondition &condition) {
        const ObjActionLinkConditionPayload *payload = condition.payload();
        if (condition.intField("type") == kObjectFoundCondition && payload
                && payload->intField("viewportId") == viewportLightId)
            walk.push();
    });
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

// Cameras and placed objects that follow a course about to be deleted (or already gone) let go
// of it (and of its point), as edits of the deletion's step.
void releaseCourse(int sceneId, int coursePartId)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    if (!scene)
        return;
    const ScenePartData *course = scene->scenePartList.getData(coursePartId);
    if (course && (course->partType != Gui::PartTypeOthers || course->others.othersType < Gui::OthersTypeLineCourse
                   || course->others.othersType > Gui::OthersTypeCircleCourse))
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
}

namespace {

// The resource entries of every animation that show the item (an image, or an
// animation-only resource), each deleted with the directions' use of it.
void deleteResourceInfos(bool image, int id)
{
    ProjectData *project = ProjectData::instance();
    for (AnimationData *animation : QList<AnimationData *>(project->collection<AnimationData>().items)) {
        QList<int> found;
        for (const AnimResourceInfo &info : qAsConst(animation->resourceInfoList)) {
            if (info.boolField("image") == image && info.intField("imageId") == id)
                found.append(info.intField("id"));
        }
        for (int infoId : qAsConst(found))
            animation->deleteResourceInfo(infoId);
    }
}

} // namespace

void ReferrerListModel::removeSceneReference(int sceneId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || sceneId < 0)
        return;
    QList<int> screens;
    for (const TransitionFlowScreen &screen : qAsConst(project->transitionFlowData().flowScreenList)) {
        if (screen.boolField("scene") && screen.intField("sceneMenuId") == sceneId)
            screens.append(screen.intField("id"));
    }
    for (int screenId : qAsConst(screens))
        project->removeTransitionFlowScreen(screenId);
    if (project->getLoadingSceneId() == sceneId)
        project->setLoadingSceneId(-1);
    // Each portal area in the scene lets go of it as an edit of its own, area 0 first.
    for (TransitionPortalData *portal : QList<TransitionPortalData *>(project->collection<TransitionPortalData>().items)) {
        for (int area = 0; area < 2; area++) {
            if (portal->getAreaSettingValue(area, "sceneId").toInt() == sceneId)
                portal->setAreaSettingValue(area, "sceneId", -1);
        }
    }
    removePluginParameterReference(ImportExportReferences::parameterTypeOf(ProjectData::DataTypeScene), sceneId);
}

namespace {

// The cells of the scenes' layers painted from the tileset show nothing, so that a tileset
// taking its id later does not appear in them; listedOnly keeps to the scenes that list it.
void clearTilesetCells(int tilesetId, bool listedOnly = false)
{
    ProjectData *project = ProjectData::instance();
    for (SceneData *scene : qAsConst(project->collection<SceneData>().items)) {
        if (listedOnly && !scene->tilesetIdList().contains(tilesetId))
            continue;
        for (LayerData *layer : qAsConst(scene->layerList)) {
            const int width = layer->horzLayoutTileCount();
            for (int index = 0; index < layer->grid().size(); index++) {
                if (layer->grid()[index].tilesetId == tilesetId)
                    layer->grid()[index].setTilesetId(scene->getId(), layer->id, index % width, index / width, -1);
            }
        }
    }
}

} // namespace

void ReferrerListModel::removeTilesetReference(int tilesetId)
{
    if (!ProjectData::instance() || tilesetId < 0)
        return;
    // Every occurrence: a second one would still name the tileset that is gone.
    SceneData::dropTileset(tilesetId);
    clearTilesetCells(tilesetId);
    resetRemaining(ProjectData::DataTypeTileset, 0, tilesetId);
}

void ReferrerListModel::removeImageReference(int imageId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || imageId < 0)
        return;
    QList<int> tilesets;
    for (const TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
        if (tileset->imageId() == imageId)
            tilesets.append(tileset->getId());
    }
    // Each tileset goes in a deletion of its own, whose undo shows that tileset.
    for (int tilesetId : qAsConst(tilesets)) {
        const QString link = JsonWrapper::getJsonString(
                QVariantMap { { "region", Gui::RegionTileset }, { "tilesetId", tilesetId }, { "refresh", true } });
        const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeTileset, { tilesetId }, link, {});
        if (result.type() != QVariant::Bool)
            qWarning() << "cpp/quick/ReferrerListModel.cpp" << "ReferrerListModel::removeImageReference" << __LINE__
                       << "tileset not deleted" << result << tilesetId;
    }
    deleteResourceInfos(true, imageId);
    resetRemaining(ProjectData::DataTypeImage, 0, imageId);
}

void ReferrerListModel::removeFontReference(int fontId)
{
    resetRemaining(ProjectData::DataTypeFont, 0, fontId);
}

void ReferrerListModel::removeTextReference(int textId)
{
    TextVoiceCleanup::removeText(textId, "ReferrerListModel::removeTextReference");
    // What the walk leaves: the copies of placed objects whose object is gone.
    resetRemaining(ProjectData::DataTypeText, 0, textId);
}

void ReferrerListModel::removeMovieReference(int movieId)
{
    resetRemaining(ProjectData::DataTypeMovie, 0, movieId);
}

void ReferrerListModel::removeBgmReference(int bgmId)
{
    resetRemaining(ProjectData::DataTypeBgm, 0, bgmId);
}

void ReferrerListModel::removeSeReference(int seId)
{
    resetRemaining(ProjectData::DataTypeSe, 0, seId);
}

void ReferrerListModel::removeVoiceReference(int voiceId)
{
    TextVoiceCleanup::removeVoice(voiceId, "ReferrerListModel::removeVoiceReference");
    // What the walk leaves: the copies of placed objects whose object is gone.
    resetRemaining(ProjectData::DataTypeVoice, 0, voiceId);
}

void ReferrerListModel::removeVariableReference(int owner, int variableId)
{
    SwitchVariableCleanup::run({ false, owner, variableId }, "ReferrerListModel::removeVariableReference");
    // What the walk leaves: the copies of placed objects whose object is gone.
    resetRemaining(ProjectData::DataTypeVariable, owner, variableId);
}

void ReferrerListModel::removeSwitchReference(int owner, int switchId)
{
    SwitchVariableCleanup::run({ true, owner, switchId }, "ReferrerListModel::removeSwitchReference");
    // What the walk leaves: the copies of placed objects whose object is gone.
    resetRemaining(ProjectData::DataTypeSwitch, owner, switchId);
}

void ReferrerListModel::reassignSwitchReference(int owner, int oldId, int newId)
{
    // A lock on a group names the switch of its id on whichever object it meets: it follows
    // the id of every owner's rename.
    SwitchVariableCleanup::run({ true, owner, oldId }, "ReferrerListModel::reassignSwitchReference", newId);
    reassignPluginParameterReference(ImportExportReferences::parameterTypeOf(ProjectData::DataTypeSwitch), oldId,
                                     newId);
}

void ReferrerListModel::reassignVariableReference(int owner, int oldId, int newId)
{
    // A lock on a group names the variable of its id on whichever object it meets: it follows
    // the id of every owner's rename.
    SwitchVariableCleanup::run({ false, owner, oldId }, "ReferrerListModel::reassignVariableReference", newId);
    reassignPluginParameterReference(ImportExportReferences::parameterTypeOf(ProjectData::DataTypeVariable), oldId,
                                     newId);
}

void ReferrerListModel::reassignPluginParameterReference(int kind, int oldId, int newId)
{
    PluginParameterCleanup::run(kind, oldId, newId);
}

void ReferrerListModel::removeAnimOnlyReference(int animOnlyId)
{
    if (!ProjectData::instance() || animOnlyId < 0)
        return;
    deleteResourceInfos(false, animOnlyId);
    removePluginParameterReference(ImportExportReferences::parameterTypeOf(ProjectData::DataTypeAnimOnly), animOnlyId);
}

void ReferrerListModel::removeAnimationReference(int animationId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || animationId < 0)
        return;
    ReferenceEditWalk::reportMissingObjects("ReferrerListModel::removeAnimationReference");
    // An object losing its body lets go of its motions and connection points with it, so that
    // a later change of animation does not map from one that is gone.
    for (ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items)) {
        if (object->field("animationId").toInt() != animationId)
            continue;
        ConnectionPointReferences::clearAll(object->getId());
        object->setAnimationId(-1);
    }
    resetRemaining(ProjectData::DataTypeAnimation, 0, animationId);
}

void ReferrerListModel::removePortalReference(int portalId)
{
    // Nothing but plug-in parameters names a portal.
    removePluginParameterReference(ImportExportReferences::parameterTypeOf(ProjectData::DataTypeTransitionPortal),
                                   portalId);
}

namespace {

// Command and link condition kinds number the plug-ins alike.
bool isPluginKind(int kind, int pluginId)
{
    return kind >= ObjCommandPayload::kFirstPluginType
           && ObjCommandPayload::pluginIdOf(kind) == pluginId;
}

// The plug-in's commands of every list of the object, each list from its last to its first.
void deletePluginCommands(ObjectData &object, int pluginId)
{
    struct Found {
        int containerType;
        int containerId;
        int index;
    };
    QList<Found> found;
    QHash<QPair<int, int>, int> next;
    ObjectUpkeep::forEachCommand(object, [&](ObjCommand &command, int containerType, int containerId) {
        const int index = next[{ containerType, containerId }]++;
        if (isPluginKind(command.commandType(), pluginId))
            found.append({ containerType, containerId, index });
    });
    for (int i = found.size() - 1; i >= 0; i--)
        object.deleteCommand(found[i].containerType, found[i].containerId, found[i].index);
}

// The plug-in's link conditions of a link, last to first.
void deletePluginConditions(ObjectData &object, const std::function<ObjActionLink *()> &link, int settingId,
                            int pluginId)
{
    const ObjActionLink *current = link();
    for (int index = current ? current->linkConditionList.size() - 1 : -1; index >= 0; index--) {
        ObjActionLink *stored = link();
        if (stored && index < stored->linkConditionList.size()
            && isPluginKind(stored->linkConditionList.at(index).intField("type"), pluginId))
            stored->deleteLinkCondition(object.getId(), settingId, index);
    }
}

} // namespace

void ReferrerListModel::removePluginReference(int pluginId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || pluginId < 0)
        return;
    for (ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items)) {
        deletePluginCommands(*object, pluginId);
        for (const ObjCommonActionSetting &setting : QList<ObjCommonActionSetting>(object->commonActionSettingList)) {
            const int settingId = setting.intField("id");
            for (int linkIndex : { 0, 2 }) {
                deletePluginConditions(*object, [=] {
                    ObjCommonActionSetting *stored = object->getCommonActionSetting(settingId);
                    return stored ? stored->link(linkIndex) : nullptr;
                }, settingId, pluginId);
            }
        }
        for (const ObjActionLink &link : QList<ObjActionLink>(object->actionLinkList)) {
            const int linkId = link.id();
            deletePluginConditions(*object, [=] { return object->getActionLink(linkId); }, -1, pluginId);
        }
    }
    for (TilesetData *tileset : QList<TilesetData *>(project->collection<TilesetData>().items)) {
        if (tileset->pluginId() != pluginId)
            continue;
        if (tileset->tilesetType() == ProjectData::AutoTile)
            tileset->setTilesetType(ProjectData::NormalTile);
        // The plug-in made those tiles: without it they mean nothing.
        clearTilesetCells(tileset->getId(), true);
        tileset->setPluginId(-1);
        tileset->setPluginParam(QString());
    }
    ReferenceResetCommand::Register(ProjectData::DataTypePlugin, 0, pluginId);
}

void ReferrerListModel::removePluginParameterReference(int kind, int id)
{
    PluginParameterCleanup::run(kind, id);
}
