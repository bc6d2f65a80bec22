#include "ObjectReferences.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "ProjectData/ModifySceneObjectDataCommand.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "SceneData.h"
#include "TilesetData.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <functional>

namespace {

const char *const kSource = "cpp/ProjectData/ObjectReferences";
const char *const kLogName = "ReferrerListModel::removeObjectReference";
const int kSwitchVariableReset = 32;
const int kActionChanged = 20;

// A field that names an object, the key that flags it in a reset target, and the switch or
// variable id field that belongs to it (empty for none).
struct Owner {
    QString flag;
    QString field;
    QString companion;
};

Owner own() { return { "_objectId", "objectId", QString() }; }
Owner plain(const char *field, const char *companion = "") { return { field, field, companion }; }

const QHash<int, QList<Owner>> &commandOwners()
{
    static const QHash<int, QList<Owner>> owners = {
        { 1, { own(), plain("compareVariableObjectId", "compareVariableId") } },
        { 2, { own() } },
        { 3, { own() } },
        { 4, { plain("centerObjectId"), plain("targetObjectId") } },
        { 5, { plain("targetObjectId") } },
        { 11, { own() } },
        { 13, { own() } },
        { 26, { plain("variableObjectId", "variableId") } },
        { 31, { plain("switchObjectId", "switchId"), plain("variableObjectId", "variableId"),
                plain("assignVariableObjectId", "assignVariableId") } },
        { 33, { plain("targetObjectId") } },
        { 40, { own() } },
        { 42, { plain("timerVariableObjectId", "timerVariableId"), plain("secondVariableObjectId", "secondVariableId") } },
        { 44, { plain("targetObjectId") } },
        { 45, { plain("targetObjectId") } },
    };
    return owners;
}

QList<Owner> conditionOwners(int type)
{
    switch (type) {
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 22: case 23: case 25:
        return { own() };
    case 14:
        return { plain("lockingObjectId"), plain("lockedObjectId") };
    case 17:
        return { plain("switchObjectId", "switchId"), plain("variableObjectId", "variableId"),
                 plain("compareVariableObjectId", "compareVariableId") };
    default:
        return {};
    }
}

template<class Read>
QList<Owner> matching(const QList<Owner> &owners, int objectId, Read read)
{
    QList<Owner> found;
    for (const Owner &owner : owners) {
        if (read(owner.field) == objectId)
            found.append(owner);
    }
    return found;
}

// A reset target's own kind for a companion: switch ids apart from every variable id.
QString companionTarget(const QString &companion)
{
    return companion == "switchId" ? "switchId" : "variableId";
}

using EntryTest = std::function<bool(const ObjCommandPayload::ResetEntry &entry)>;

// The list of a switch/variable reset command without the entries drop picks; none when it has none.
QString resetListWithout(const ObjCommand &command, const EntryTest &drop)
{
    const ObjCommandPayload *payload = command.payload();
    if (command.commandType() != kSwitchVariableReset || !payload)
        return QString();
    ObjCommandPayload kept = *payload;
    bool removed = false;
    for (int i = kept.resetList.size() - 1; i >= 0; i--) {
        if (drop(kept.resetList.at(i))) {
            kept.resetList.removeAt(i);
            removed = true;
        }
    }
    return removed ? kept.toJson(QString(), false) : QString();
}

QString resetListWithout(const ObjCommand &command, int objectId)
{
    return resetListWithout(command, [objectId](const ObjCommandPayload::ResetEntry &entry) {
        return entry.objectId == objectId;
    });
}

// Companions first, then the object fields, each one edit: set(field, -1).
template<class Set>
void resetCommand(const ObjCommand &command, int objectId, Set set)
{
    const QList<Owner> found = matching(commandOwners().value(command.commandType()), objectId,
                                        [&](const QString &field) { return command.getValue(field).toInt(); });
    for (const Owner &owner : found) {
        if (!owner.companion.isEmpty())
            set(owner.companion);
    }
    for (const Owner &owner : found)
        set(owner.field);
}

void registerReset(const PropertyHash &target)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->registerModifyCommand(target, -1, QString());
}

// The link's conditions that name the object; place holds the path to the link.
void resetConditions(const ObjActionLink &link, int objectId, const PropertyHash &place)
{
    for (const ObjActionLinkCondition &condition : link.linkConditionList) {
        const ObjActionLinkConditionPayload *payload = condition.payload();
        if (!payload)
            continue;
        const int type = condition.intField("type");
        PropertyHash target = place;
        target.insert("linkConditionId", condition.intField("id"));
        if (type == kActionChanged) {
            if (payload->intField("objectId") != objectId)
                continue;
            for (const char *flag : { "_objectId", "_actionId" }) {
                PropertyHash reset = target;
                reset.insert(flag, true);
                registerReset(reset);
            }
            continue;
        }
        const QList<Owner> found = matching(conditionOwners(type), objectId,
                                            [&](const QString &field) { return payload->intField(field); });
        for (const Owner &owner : found) {
            if (owner.companion.isEmpty())
                continue;
            PropertyHash reset = target;
            reset.insert("target", companionTarget(owner.companion));
            reset.insert(owner.companion, true);
            registerReset(reset);
        }
        for (const Owner &owner : found) {
            PropertyHash reset = target;
            reset.insert(owner.flag, true);
            registerReset(reset);
        }
    }
}

// The object's commands of one list: resets, or the replaced list of a reset command.
void resetObjectCommands(ObjectData &object, QList<ObjCommand> *commands, int containerType, int containerId,
                         int objectId)
{
    if (!commands)
        return;
    const int ownerId = object.getId();
    for (const ObjCommand &copy : QList<ObjCommand>(*commands)) {
        ObjCommand *command = nullptr;
        for (ObjCommand &candidate : *commands) {
            if (candidate.id() == copy.id())
                command = &candidate;
        }
        if (!command)
            continue;
        if (command->commandType() == kSwitchVariableReset) {
            const QString text = resetListWithout(*command, objectId);
            if (!text.isEmpty())
                ObjectData::applyJson(ownerId, containerType, containerId, *command, JsonWrapper(text));
            continue;
        }
        resetCommand(copy, objectId, [&](const QString &field) {
            command->setValue(ownerId, containerType, containerId, field, -1);
        });
    }
}

void resetInstanceCommands(ScenePartData &part, int sceneId, int objectId)
{
    SceneObjectData &instance = part.sceneObject;
    SceneInstanceUpkeep::forEachCommandCopy(instance, [&](int containerType, int containerId, const ObjCommand &command) {
        if (command.commandType() == kSwitchVariableReset) {
            const QString text = resetListWithout(command, objectId);
            if (!text.isEmpty())
                ModifySceneObjectDataCommand::RegisterApplyJson(sceneId, part.getId(), containerType, containerId,
                                                                command.id(), text);
            return;
        }
        resetCommand(command, objectId, [&](const QString &field) {
            instance.setValueOfCommand(sceneId, part.getId(), containerType, containerId, command.id(), field, -1);
        });
    });
}

QStringList physicsOwnerFields(int type)
{
    switch (type) {
    case Gui::PhysicsTypeAxis:
        return { "rightRotationSwitchObjectId", "leftRotationSwitchObjectId", "brakeSwitchObjectId" };
    case Gui::PhysicsTypeExplosion:
        return { "switchObjectId" };
    case Gui::PhysicsTypeForce:
        return { "attractiveForceSwitchObjectId", "repulsiveForceSwitchObjectId" };
    default:
        return {};
    }
}

void resetOthers(ScenePartData &part, int sceneId, int objectId)
{
    SceneOthersData &others = part.others;
    if (others.othersType == Gui::OthersTypeCamera) {
        // The followed object first, then the owner of the camera's switch with the switch.
        if (others.getValue("objectId").toInt() == objectId)
            others.setValue(sceneId, part.getId(), "objectId", -1);
        if (others.getValue("switchObjectId").toInt() == objectId) {
            others.setValue(sceneId, part.getId(), "switchObjectId", -1);
            if (others.getValue("switchId").toInt() >= 0)
                others.setValue(sceneId, part.getId(), "switchId", -1);
        }
        return;
    }
    if (others.othersType < Gui::OthersTypeLineCourse || others.othersType > Gui::OthersTypeCircleCourse)
        return;
    const QList<SceneCourseData::CoursePointData> points = others.course.pointList;
    for (int pointIndex = 0; pointIndex < points.size(); pointIndex++) {
        const QList<SwitchVariableAssign> &assigns = points.at(pointIndex).switchVariableAssignList;
        for (int assignIndex = 0; assignIndex < assigns.size(); assignIndex++) {
            for (const char *field : { "switchObjectId", "variableObjectId", "assignVariableObjectId" }) {
                if (assigns.at(assignIndex).intField(field) != objectId)
                    continue;
                PropertyHash target("target", "objectId");
                target.insert("region", Gui::RegionScene);
                target.insert("sceneId", sceneId);
                target.insert("subRegion", Gui::SubRegionOthers);
                target.insert("scenePartId", part.getId());
                target.insert("switchVariableAssign", true);
                target.insert("pointIndex", pointIndex);
                target.insert("assignIndex", assignIndex);
                target.insert(field, true);
                registerReset(target);
            }
        }
    }
}

void deleteInstance(const ScenePartData &part, int sceneId)
{
    const QVariantMap link { { "region", Gui::RegionScene }, { "sceneId", sceneId }, { "partType", part.partType },
                             { "scenePartId", part.getId() }, { "refresh", true } };
    const QVariant result = DeleteTreeItemCommand::Register(ProjectData::DataTypeScenePart, { part.getId() },
                                                            JsonWrapper::getJsonString(link),
                                                            { { "sceneId", sceneId }, { "partType", part.partType } });
    if (result.type() != QVariant::Bool)
        qWarning() << kSource << kLogName << "instance not deleted" << result << part.getId();
}

} // namespace

void ObjectReferences::clearScenes(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        const int sceneId = scene->getId();
        bool deleted = false;
        // Deleting instances changes the part list; the walk goes over the parts it started with.
        for (ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            if (!scene->scenePartList.items.contains(part))
                continue;
            if (part->partType == Gui::PartTypePhysics) {
                for (const QString &field : physicsOwnerFields(part->physics.type)) {
                    if (part->physics.fieldValue(field).toInt() == objectId)
                        part->physics.setValue(true, sceneId, part->getId(), field, -1);
                }
            } else if (part->partType == Gui::PartTypeOthers) {
                resetOthers(*part, sceneId, objectId);
            } else if (part->partType == Gui::PartTypeObject && !part->sceneObject.isStartPoint()) {
                const int instanceObjectId = part->sceneObject.objectId();
                if (instanceObjectId == objectId) {
                    deleteInstance(*part, sceneId);
                    deleted = true;
                } else if (!project->collection<ObjectData>().getData(instanceObjectId)) {
                    qWarning() << kSource << kLogName << "objectData not found" << instanceObjectId;
                } else {
                    resetInstanceCommands(*part, sceneId, objectId);
                }
            }
        }
        if (deleted)
            scene->updateObjectSingleId(objectId, -1);
    }
}

namespace {

// The common actions' links and commands, the actions' commands and the links.
void resetActionProgram(ObjectData &object, const PropertyHash &base, int objectId)
{
    for (const ObjCommonActionSetting &setting : QList<ObjCommonActionSetting>(object.commonActionSettingList)) {
        const int settingId = setting.intField("id");
        PropertyHash place = base;
        place.insert("subRegion", Gui::SubRegionCommonAction);
        place.insert("commonActionId", settingId);
        place.insert("index", 0);
        resetConditions(setting.objActionLink, objectId, place);
        ObjCommonActionSetting *stored = object.getCommonActionSetting(settingId);
        resetObjectCommands(object, stored ? &stored->objAction.objCommandList : nullptr,
                            Gui::CommandContainerCommonAction, settingId, objectId);
        place.insert("index", 2);
        resetConditions(setting.objActionLink2, objectId, place);
    }
    for (const ObjAction &action : QList<ObjAction>(object.actionList)) {
        ObjAction *stored = object.getAction(action.id());
        resetObjectCommands(object, stored ? &stored->objCommandList : nullptr, Gui::CommandContainerAction,
                            action.id(), objectId);
    }
    // Links to and from groups too: their conditions come back when the group opens again.
    for (const ObjActionLink &link : QList<ObjActionLink>(object.actionLinkList)) {
        PropertyHash place = base;
        place.insert("subRegion", Gui::SubRegionActionProgram);
        place.insert("linkId", link.id());
        resetConditions(link, objectId, place);
    }
}

// A reset of the settings record of the sub-region with that id key; flags name the fields.
void resetRecord(const PropertyHash &base, int subRegion, const char *idKey, int id, const QStringList &flags)
{
    PropertyHash reset = base;
    reset.insert("subRegion", subRegion);
    if (idKey)
        reset.insert(idKey, id);
    if (flags.isEmpty())
        registerReset(reset);
    for (const QString &flag : flags) {
        PropertyHash field = reset;
        field.insert(flag, true);
        registerReset(field);
    }
}

// The disappear setting, the fire-bullet, connection and additional display records.
void resetSettings(ObjectData &object, const PropertyHash &base, int objectId)
{
    if (object.disappearSetting.intField("targetObjectId") == objectId)
        resetRecord(base, Gui::SubRegionDisappear, nullptr, -1, { "targetObjectId" });
    resetObjectCommands(object, &object.disappearSetting.objCommandList, Gui::CommandContainerDisappearAction, -1,
                        objectId);
    for (const ObjFireBulletSetting &bullet : QList<ObjFireBulletSetting>(object.fireBulletSettingList)) {
        if (bullet.intField("bulletObjectId") == objectId)
            resetRecord(base, Gui::SubRegionFireBullet, "fireBulletId", bullet.intField("id"), { "bulletObjectId" });
    }
    for (const ObjConnectSetting &connect : QList<ObjConnectSetting>(object.connectSettingList)) {
        if (connect.intField("objectId") == objectId)
            resetRecord(base, Gui::SubRegionConnect, "connectSettingId", connect.intField("id"), {});
    }
    for (const ObjAdditionalDisplay &display : QList<ObjAdditionalDisplay>(object.additionalDisplayList)) {
        if (display.intField("variableObjectId") != objectId)
            continue;
        // The variable belongs to the object named, so it goes too when one is chosen.
        QStringList flags { "variableObjectId" };
        if (display.intField("variableId") >= 0)
            flags.append("variableId");
        resetRecord(base, Gui::SubRegionDisplayParentChild, "additionalDisplayId", display.intField("id"), flags);
    }
}

} // namespace

void ObjectReferences::clearObjects(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    for (ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items)) {
        PropertyHash base("target", "objectId");
        base.insert("region", Gui::RegionObject);
        base.insert("objectId", object->getId());
        resetActionProgram(*object, base, objectId);
        resetSettings(*object, base, objectId);
    }
}

void ObjectReferences::clearTilesets(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    for (TilesetData *tileset : QList<TilesetData *>(project->collection<TilesetData>().items)) {
        PropertyHash base("target", "objectId");
        base.insert("region", Gui::RegionTileset);
        base.insert("tilesetId", tileset->getId());
        base.insert("gimmick", true);
        const QMap<TilesetData::TilePos, TileData> tiles = tileset->tiles();
        for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
            PropertyHash tile = base;
            tile.insert("tileX", it.key().first);
            tile.insert("tileY", it.key().second);
            if (it.value().field("appearObjectId").toInt() == objectId) {
                PropertyHash reset = tile;
                reset.insert("appearObjectId", true);
                registerReset(reset);
            }
            const auto visit = [&](const QList<QJsonObject> &entries, const char *listFlag, const char *second) {
                for (int index = 0; index < entries.size(); index++) {
                    for (const QString &field : { QString("switchObjectId"), QString("variableObjectId"),
                                                  QString(second) }) {
                        if (entries.at(index).value(field).toInt(-1) != objectId)
                            continue;
                        PropertyHash reset = tile;
                        reset.insert(listFlag, true);
                        reset.insert("index", index);
                        reset.insert(field, true);
                        registerReset(reset);
                    }
                }
            };
            visit(it.value().switchVariableAssignList, "switchVariableAssign", "assignVariableObjectId");
            visit(it.value().switchVariableConditionList, "switchVariableCondition", "comparedVariableObjectId");
        }
    }
}
