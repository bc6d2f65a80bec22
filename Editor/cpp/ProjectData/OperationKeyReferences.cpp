#include "OperationKeyReferences.h"

#include "ImportExportReferences.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "ReferenceResetCommand.h"
#include "SceneData.h"
#include "TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/ReferenceEditWalk.h"
#include "tool/PropertyHash.h"

namespace {

using Guard = PropertyHashKeyGuard;

const char *const kLogName = "ReferrerListModel::removeKeyReference";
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

ReferenceEditWalk::CommandVisit commandReset(ReferenceEditWalk &walk, int keyId)
{
    return [&walk, keyId](int, int, const ObjCommand &command) {
        if (namesKey(command, keyId))
            walk.push();
    };
}

// Scene by scene and part by part: the physics parts' keys and the placed objects' command copies.
void clearScenes(ReferenceEditWalk &walk, const ProjectData &project, int keyId)
{
    PropertyHash &edit = walk.edit();
    Guard region(&edit, "region", Gui::RegionScene);
    for (const SceneData *scene : QList<SceneData *>(project.collection<SceneData>().items)) {
        Guard sceneId(&edit, "sceneId", scene->getId());
        for (const ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            if (part->partType == Gui::PartTypePhysics) {
                walk.scenePhysics(*part, physicsKeyFields(part->physics.type), keyId);
            } else if (part->partType == Gui::PartTypeObject && !part->sceneObject.isStartPoint()
                       && ReferenceEditWalk::isPlacedObject(*part, kLogName)) {
                walk.placedObject(*part, commandReset(walk, keyId));
            }
        }
    }
}

// The link's key-input conditions that name the key.
void clearInputConditions(ReferenceEditWalk &walk, const ObjActionLink &link, int keyId)
{
    for (const LinkInputCondition &condition : link.inputConditionList) {
        if (condition.intField("operationKeyId") != keyId)
            continue;
        Guard id(&walk.edit(), "inputConditionId", condition.intField("id"));
        walk.push();
    }
}

void clearObject(ReferenceEditWalk &walk, const ObjectData &object, int keyId)
{
    static const QStringList ownKeys = { "upMoveKeyId", "downMoveKeyId", "leftMoveKeyId", "rightMoveKeyId",
                                         "forwardMoveKeyId", "backwardMoveKeyId", "leftTurnKeyId", "rightTurnKeyId",
                                         "jumpInputOperationKeyId" };
    Guard objectId(&walk.edit(), "objectId", object.getId());
    for (const QString &key : ownKeys) {
        if (object.field(key).toInt() != keyId)
            continue;
        // The object's own key is named by its property, not by a flag.
        PropertyHash own = walk.edit();
        own.insert("target", key);
        ReferenceEditWalk::pushEdit(own, -1);
    }
    // Links to and from groups too: their conditions come back when the group opens again.
    walk.actionProgramLinks(object, commandReset(walk, keyId),
                            [&](const ObjActionLink &link) { clearInputConditions(walk, link, keyId); });
    walk.disappear(object, commandReset(walk, keyId));
    Guard subRegion(&walk.edit(), "subRegion", Gui::SubRegionMoveDispDirection);
    for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" }) {
        if (object.moveDispDirectionSetting.intField(key) != keyId)
            continue;
        Guard flag(&walk.edit(), key, true);
        walk.push();
    }
}

void clearPortals(const ProjectData &project, int keyId)
{
    for (const TransitionPortalData *portal : QList<TransitionPortalData *>(project.collection<TransitionPortalData>().items)) {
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
            ReferenceEditWalk::pushEdit(target, -1);
        }
    }
}

} // namespace

void OperationKeyReferences::clear(int keyId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || keyId < 0)
        return;
    ReferenceEditWalk walk("keyId");
    clearScenes(walk, *project, keyId);
    {
        Guard region(&walk.edit(), "region", Gui::RegionObject);
        for (const ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items))
            clearObject(walk, *object, keyId);
    }
    clearPortals(*project, keyId);
    // What the steps above leave, the flow links' key inputs and the objects' own physics parts
    // among it (and the placed instances' copies of such a layout): the next key takes the smallest
    // free id, and would be named by what is left.
    ReferenceResetCommand::Register(ImportExportReferences::kOperationKey, 0, keyId);
}
