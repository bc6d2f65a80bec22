#include "OperationKeyReferences.h"

#include "ImportExportReferences.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "ProjectData/ObjectUpkeep.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "ReferenceResetCommand.h"
#include "SceneData.h"
#include "TransitionPortalData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

namespace {

const int kMessageCommand = 26;
const int kScrollMessageCommand = 27;
const int kAxis = 5;
const int kExplosion = 6;
const int kForce = 7;

bool namesKey(const ObjCommand &command, int keyId)
{
    const int kind = command.commandType();
    return (kind == kMessageCommand || kind == kScrollMessageCommand) && command.getValue("keyId").toInt() == keyId;
}

// The key fields of each physics kind that names keys.
QStringList physicsKeyFields(int type)
{
    switch (type) {
    case kAxis: return { "rightRotationKeyId", "leftRotationKeyId", "brakeKeyId" };
    case kExplosion: return { "keyId" };
    case kForce: return { "attractiveForceKeyId", "repulsiveForceKeyId" };
    default: return {};
    }
}

void clearScenes(ProjectData &project, int keyId)
{
    for (SceneData *scene : QList<SceneData *>(project.collection<SceneData>().items)) {
        for (ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            if (part->partType != Gui::PartTypePhysics)
                continue;
            for (const QString &field : physicsKeyFields(part->physics.type)) {
                if (part->physics.fieldValue(field).toInt() == keyId)
                    part->physics.setValue(true, scene->getId(), part->getId(), field, -1);
            }
        }
    }
    SceneInstanceUpkeep::forEachPlacedInstance("ReferrerListModel::removeKeyReference",
                                               [&](int sceneId, int partId, SceneObjectData &instance) {
        SceneInstanceUpkeep::forEachCommandCopy(instance, [&](int containerType, int containerId,
                                                              const ObjCommand &command) {
            if (namesKey(command, keyId))
                instance.setValueOfCommand(sceneId, partId, containerType, containerId, command.id(), "keyId", -1);
        });
    });
}

// The link's key-input conditions that name the key; place holds the keys that find the link.
void clearInputConditions(ObjectData &object, const ObjActionLink &link, int keyId, const PropertyHash &place,
                          const QVariantMap &extras)
{
    QList<int> ids;
    for (const LinkInputCondition &condition : link.inputConditionList) {
        if (condition.intField("operationKeyId") == keyId)
            ids.append(condition.intField("id"));
    }
    for (int id : qAsConst(ids)) {
        PropertyHash target = place;
        target.insert("inputConditionId", id);
        object.modify(target, -1, extras);
    }
}

void clearObject(ObjectData &object, int keyId)
{
    static const QStringList ownKeys = { "upMoveKeyId", "downMoveKeyId", "leftMoveKeyId", "rightMoveKeyId",
                                         "forwardMoveKeyId", "backwardMoveKeyId", "leftTurnKeyId", "rightTurnKeyId",
                                         "jumpInputOperationKeyId" };
    for (const QString &key : ownKeys) {
        if (object.field(key).toInt() == keyId)
            object.setValue(key, -1);
    }
    const int objectId = object.getId();
    for (const ObjCommonActionSetting &setting : QList<ObjCommonActionSetting>(object.commonActionSettingList)) {
        for (int index : { 0, 2 }) {
            PropertyHash place("target", "keyId");
            place.insert("subRegion", Gui::SubRegionCommonAction);
            place.insert("commonActionId", setting.intField("id"));
            place.insert("index", index);
            clearInputConditions(object, index == 0 ? setting.objActionLink : setting.objActionLink2, keyId, place,
                                 { { "CommonAction", true } });
        }
    }
    ObjectUpkeep::forEachCommand(object, [&](ObjCommand &command, int containerType, int containerId) {
        if (namesKey(command, keyId))
            command.setValue(objectId, containerType, containerId, "keyId", -1);
    });
    // Links to and from groups too: their conditions come back when the group opens again.
    for (const ObjActionLink &link : QList<ObjActionLink>(object.actionLinkList)) {
        PropertyHash place("target", "keyId");
        place.insert("subRegion", Gui::SubRegionActionProgram);
        place.insert("linkId", link.id());
        clearInputConditions(object, link, keyId, place, { { "objectActionProgram", true }, { "linkId", link.id() } });
    }
    for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" }) {
        if (object.moveDispDirectionSetting.intField(key) == keyId)
            object.setMoveDispDirectionValue(key, -1);
    }
}

void clearPortals(ProjectData &project, int keyId)
{
    for (TransitionPortalData *portal : QList<TransitionPortalData *>(project.collection<TransitionPortalData>().items)) {
        for (int side = 0; side < portal->usedMoveSettingCount(); side++) {
            if (portal->moveSettingList[side].intField("preMoveOperationKeyId") != keyId)
                continue;
            // The one side's field: the portal's own setter would copy it to the hidden second one.
            PropertyHash target("target", "preMoveOperationKeyId");
            target.insert("region", Gui::RegionTransition);
            target.insert("subRegion", Gui::SubRegionPortal);
            target.insert("portalId", portal->getId());
            target.insert("moveSettingList", true);
            target.insert("index", side);
            if (UndoRedo *undoRedo = UndoRedo::instance())
                undoRedo->registerModifyCommand(target, -1, QString());
        }
    }
}

} // namespace

void OperationKeyReferences::clear(int keyId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || keyId < 0)
        return;
    clearScenes(*project, keyId);
    for (ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items))
        clearObject(*object, keyId);
    clearPortals(*project, keyId);
    // What the steps above leave, the flow links' key inputs and the objects' own physics parts
    // among it (and the placed instances' copies of such a layout): the next key takes the smallest
    // free id, and would be named by what is left.
    ReferenceResetCommand::Register(ImportExportReferences::kOperationKey, 0, keyId);
}
