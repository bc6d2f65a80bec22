/*
 * Clears what refers to one object id in the scenes, the objects and the tilesets, with one entry
 * point for each. Scenes and objects share a ReferenceEditWalk whose edit hash gathers keys for
 * region, owner and position as the loops descend; a matching field adds its flag and is pushed as
 * one edit. Tilesets build their hashes by copying instead. Switch and variable reset commands are
 * the exception, as their entry list is replaced as a whole, and scene instances of the object
 * itself are deleted. The loops run over copies of the project's lists, because the edits can
 * change the originals.
 */
#include "ObjectReferences.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "ProjectData/ModifySceneObjectDataCommand.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjCommandPayload.h"
#include "SceneData.h"
#include "TilesetData.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "quick/ReferenceEditWalk.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <functional>

namespace {

using Guard = PropertyHashKeyGuard;

const char *const kSource = "cpp/ProjectData/ObjectReferences";
const char *const kLogName = "ReferrerListModel::removeObjectReference";
// Commands of this type hold a list of entries, each with its own object id, so they bypass the
// owner table and go through resetListWithout.
const int kSwitchVariableReset = 32;
// Link conditions of this type are handled apart in conditionReset, because a match there resets
// the action as well as the object.
const int kActionChanged = 20;

// A field that names an object, the key that flags it in a reset target, and the switch or
// variable id field that belongs to it (empty for none).
struct Owner {
    // The key set to true in the edit hash; it can differ from the name of the field that is read.
    QString flag;
    QString field;
    QString companion;
};

// The flag has an underscore because the plain "objectId" key is already taken in the edit hash:
// clearObjects stores there the id of the object that holds the reference.
Owner own() { return { "_objectId", "objectId", QString() }; }
Owner plain(const char *field, const char *companion = "") { return { field, field, companion }; }

// Maps a command type to its object fields. A type without a row yields an empty list through
// value(), so its commands are never reset; a new command type that names an object needs a row
// here.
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

// The same table for link conditions, by condition type. kActionChanged has no case here since
// conditionReset deals with it before asking.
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

// The reader is a parameter because commands and link conditions give access to their fields in
// different ways. The result keeps the order of the table, which sets the order of the resets.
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
    // Works on a copy, as the command is const and callers submit the shortened list as an edit of
    // its own.
    ObjCommandPayload kept = *payload;
    bool removed = false;
    // Runs from the end so that removing an entry doesn't shift the ones still to be tested:
    // dropping index 2 of 4 leaves indexes 1 and 0 where they were.
    for (int i = kept.resetList.size() - 1; i >= 0; i--) {
        if (drop(kept.resetList.at(i))) {
            kept.resetList.removeAt(i);
            removed = true;
        }
    }
    // The null string tells callers that nothing matched, so a command whose list stays the same
    // gets no edit.
    return removed ? kept.toJson(QString(), false) : QString();
}

QString resetListWithout(const ObjCommand &command, int objectId)
{
    return resetListWithout(command, [objectId](const ObjCommandPayload::ResetEntry &entry) {
        return entry.objectId == objectId;
    });
}

// One reset of the field the flag names.
void pushFlagged(ReferenceEditWalk &walk, const QString &flag)
{
    // The flag has to be in the hash while push runs, and is scoped to this function so that
    // successive flags give separate edits.
    Guard field(&walk.edit(), flag, true);
    walk.push();
}

// The owner fields found in a command or a link condition at the walk's place: the switch or
// variable ids that belong to them first, then the fields themselves.
void resetOwners(ReferenceEditWalk &walk, const QList<Owner> &found)
{
    // For a command of type 31 with switchObjectId 7, variableObjectId 3 and
    // assignVariableObjectId 7, clearing object 7 gives four edits: switchId, assignVariableId,
    // switchObjectId and assignVariableObjectId. variableObjectId and its variableId stay as they
    // are.
    for (const Owner &owner : found) {
        if (owner.companion.isEmpty())
            continue;
        // A copy, because the target is replaced for the companion; the walk's own hash must keep
        // "objectId" as its target for the flagged resets that follow.
        PropertyHash reset = walk.edit();
        // The target names the kind while the key below names the field, so assignVariableId is
        // reset under the target "variableId".
        reset.insert("target", companionTarget(owner.companion));
        reset.insert(owner.companion, true);
        ReferenceEditWalk::pushEdit(reset, -1);
    }
    for (const Owner &owner : found)
        pushFlagged(walk, owner.flag);
}

QList<Owner> commandMatches(const ObjCommand &command, int objectId)
{
    return matching(commandOwners().value(command.commandType()), objectId,
                    [&](const QString &field) { return command.getValue(field).toInt(); });
}

ReferenceEditWalk::ConditionVisit conditionReset(ReferenceEditWalk &walk, int objectId)
{
    // The walk is captured by reference, so the returned function must not outlive it. The callers
    // pass it straight to a method of that same walk.
    return [&walk, objectId](const ObjActionLinkCondition &condition) {
        const ObjActionLinkConditionPayload *payload = condition.payload();
        if (!payload)
            return;
        const int type = condition.intField("type");
        if (type != kActionChanged) {
            resetOwners(walk, matching(conditionOwners(type), objectId,
                                       [&](const QString &field) { return payload->intField(field); }));
            return;
        }
        // One match on the object leads to two edits, the object first and then the action.
        if (payload->intField("objectId") != objectId)
            return;
        for (const char *flag : { "_objectId", "_actionId" })
            pushFlagged(walk, flag);
    };
}

// The commands of an object: resets, or the replaced list of a reset command.
ReferenceEditWalk::CommandVisit objectCommandReset(ReferenceEditWalk &walk, int ownerId, int objectId)
{
    // Two ids are involved: ownerId is the object whose command is visited, objectId the one whose
    // references are cleared. They are equal when an object refers to itself.
    return [&walk, ownerId, objectId](int containerType, int containerId, const ObjCommand &command) {
        if (command.commandType() != kSwitchVariableReset) {
            resetOwners(walk, commandMatches(command, objectId));
            return;
        }
        const QString text = resetListWithout(command, objectId);
        if (text.isEmpty())
            return;
        // applyJson receives a copy, as the visited command is const; the container type and id
        // say where the command belongs.
        ObjCommand edited = command;
        ObjectData::applyJson(ownerId, containerType, containerId, edited, JsonWrapper(text));
    };
}

// The counterpart of objectCommandReset for an instance placed in a scene. Here the replaced list
// is registered with the scene, part, container and command ids, since the command belongs to the
// instance and not to the object.
void resetInstanceCommands(ReferenceEditWalk &walk, const ScenePartData &part, int sceneId, int objectId)
{
    walk.placedObject(part, [&](int containerType, int containerId, const ObjCommand &command) {
        if (command.commandType() != kSwitchVariableReset) {
            resetOwners(walk, commandMatches(command, objectId));
            return;
        }
        const QString text = resetListWithout(command, objectId);
        if (!text.isEmpty())
            ModifySceneObjectDataCommand::RegisterApplyJson(sceneId, part.getId(), containerType, containerId,
                                                            command.id(), text);
    });
}

// Names the fields that hold an object id for each physics type; the other types yield none. The
// names are handed to the walk's scenePhysics, which is given the object id to go with them.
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

void resetCourse(ReferenceEditWalk &walk, const SceneCourseData &course, int objectId)
{
    // A reference and not a copy: the guards below have to change the walk's own hash, because
    // pushFlagged reads that one.
    PropertyHash &edit = walk.edit();
    Guard list(&edit, "switchVariableAssign", true);
    // The points are copied, so the indexes and assignments being walked stay put while pushed
    // edits act on the course.
    const QList<SceneCourseData::CoursePointData> points = course.pointList;
    for (int pointIndex = 0; pointIndex < points.size(); pointIndex++) {
        Guard point(&edit, "pointIndex", pointIndex);
        const QList<SwitchVariableAssign> &assigns = points.at(pointIndex).switchVariableAssignList;
        for (int assignIndex = 0; assignIndex < assigns.size(); assignIndex++) {
            // A match in the first assignment of the third point is pushed with pointIndex 2 and
            // assignIndex 0, plus the flag of the field. Up to three edits can come from one
            // assignment.
            Guard assign(&edit, "assignIndex", assignIndex);
            for (const char *field : { "switchObjectId", "variableObjectId", "assignVariableObjectId" }) {
                if (assigns.at(assignIndex).intField(field) == objectId)
                    pushFlagged(walk, field);
            }
        }
    }
}

void resetOthers(ReferenceEditWalk &walk, const ScenePartData &part, int objectId)
{
    const SceneOthersData &others = part.others;
    // Both keys stay in the hash for the whole function, so they also hold for the edits pushed by
    // resetCourse.
    Guard subRegion(&walk.edit(), "subRegion", Gui::SubRegionOthers);
    Guard partId(&walk.edit(), "scenePartId", part.getId());
    if (others.othersType == Gui::OthersTypeCamera) {
        // The followed object first, then the owner of the camera's switch with the switch.
        if (others.getValue("objectId").toInt() == objectId)
            pushFlagged(walk, "_objectId");
        if (others.getValue("switchObjectId").toInt() == objectId) {
            pushFlagged(walk, "switchObjectId");
            // A negative id means no switch is chosen, so there is nothing to reset.
            if (others.getValue("switchId").toInt() >= 0)
                pushFlagged(walk, "switchId");
        }
        return;
    }
    // A range test that relies on the enum keeping the course types next to each other between
    // these two; a type added between them would be treated as a course too.
    if (others.othersType >= Gui::OthersTypeLineCourse && others.othersType <= Gui::OthersTypeCircleCourse)
        resetCourse(walk, others.course, objectId);
}

void deleteInstance(const ScenePartData &part, int sceneId)
{
    const QVariantMap link { { "region", Gui::RegionScene }, { "sceneId", sceneId }, { "partType", part.partType },
                             { "scenePartId", part.getId() }, { "refresh", true } };
    // Only the type of the result is looked at: anything other than a bool is logged with the
    // part's id, and the caller goes on with the next part.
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
    // Sets the target that the flagged resets carry; region, scene and part keys are added to the
    // same hash further down.
    ReferenceEditWalk walk("objectId");
    Guard region(&walk.edit(), "region", Gui::RegionScene);
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        const int sceneId = scene->getId();
        Guard id(&walk.edit(), "sceneId", sceneId);
        // Remembers that at least one instance went, so that the update after the loop runs once
        // for the scene and not for each deletion.
        bool deleted = false;
        // Deleting instances changes the part list; the walk goes over the parts it started with.
        for (ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            // The copied list may still hold a part that an earlier deletion took out of the
            // scene. The pointer is compared with the live list before anything is read through
            // it.
            if (!scene->scenePartList.items.contains(part))
                continue;
            if (part->partType == Gui::PartTypePhysics) {
                walk.scenePhysics(*part, physicsOwnerFields(part->physics.type), objectId);
            } else if (part->partType == Gui::PartTypeOthers) {
                resetOthers(walk, *part, objectId);
            } else if (part->partType == Gui::PartTypeObject && !part->sceneObject.isStartPoint()) {
                // An instance of the object can't stay without it, so it is deleted whole; an
                // instance of another object only loses the references in its commands.
                if (part->sceneObject.objectId() == objectId) {
                    deleteInstance(*part, sceneId);
                    deleted = true;
                } else if (ReferenceEditWalk::isPlacedObject(*part, kLogName)) {
                    resetInstanceCommands(walk, *part, sceneId, objectId);
                }
            }
        }
        // Runs after the loop, when all instances to be deleted have been handled.
        if (deleted)
            scene->updateObjectSingleId(objectId, -1);
    }
}

namespace {

// A reset of the settings record of the sub-region with that id key; flags name the fields.
void resetRecord(ReferenceEditWalk &walk, int subRegion, const char *idKey, int id, const QStringList &flags)
{
    PropertyHash &edit = walk.edit();
    Guard region(&edit, "subRegion", subRegion);
    // Inserted by hand because it is conditional: the disappear setting exists once per object and
    // passes no id key.
    if (idKey)
        edit.insert(idKey, id);
    // Without flags the sub-region and the record id describe the edit completely, and a single
    // push is made; otherwise there is one push for each flag.
    if (flags.isEmpty())
        walk.push();
    for (const QString &flag : flags)
        pushFlagged(walk, flag);
    // Otherwise the key would stay in the shared hash, and a fireBulletId would still be there
    // when a connection record is reset next.
    if (idKey)
        edit.remove(idKey);
}

// The disappear setting, the fire-bullet, connection and additional display records.
void resetSettings(ReferenceEditWalk &walk, const ObjectData &object, int objectId)
{
    if (object.disappearSetting.intField("targetObjectId") == objectId)
        resetRecord(walk, Gui::SubRegionDisappear, nullptr, -1, { "targetObjectId" });
    walk.disappear(object, objectCommandReset(walk, object.getId(), objectId));
    // Iterates over a copy, as do the two loops below, because the pushed edits act on the
    // object's own lists.
    for (const ObjFireBulletSetting &bullet : QList<ObjFireBulletSetting>(object.fireBulletSettingList)) {
        if (bullet.intField("bulletObjectId") == objectId)
            resetRecord(walk, Gui::SubRegionFireBullet, "fireBulletId", bullet.intField("id"), { "bulletObjectId" });
    }
    for (const ObjConnectSetting &connect : QList<ObjConnectSetting>(object.connectSettingList)) {
        // The empty flag list makes this one edit for the record as a whole.
        if (connect.intField("objectId") == objectId)
            resetRecord(walk, Gui::SubRegionConnect, "connectSettingId", connect.intField("id"), {});
    }
    for (const ObjAdditionalDisplay &display : QList<ObjAdditionalDisplay>(object.additionalDisplayList)) {
        if (display.intField("variableObjectId") != objectId)
            continue;
        // The variable belongs to the object named, so it goes too when one is chosen.
        QStringList flags { "variableObjectId" };
        // Both flags lead to separate edits, the object first. With variableObjectId matching and
        // variableId at -1, only the object is reset.
        if (display.intField("variableId") >= 0)
            flags.append("variableId");
        resetRecord(walk, Gui::SubRegionDisplayParentChild, "additionalDisplayId", display.intField("id"), flags);
    }
}

} // namespace

// Goes through every object of the project, including the one being cleared, so its references to
// itself are reset as well.
void ObjectReferences::clearObjects(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    ReferenceEditWalk walk("objectId");
    Guard region(&walk.edit(), "region", Gui::RegionObject);
    for (const ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items)) {
        // This key holds the id of the object being searched, not the one being cleared. It
        // changes with each pass, and the visitors made below take the cleared id separately.
        Guard owner(&walk.edit(), "objectId", object->getId());
        // Links to and from groups too: their conditions come back when the group opens again.
        walk.actionProgram(*object, objectCommandReset(walk, object->getId(), objectId), conditionReset(walk, objectId));
        resetSettings(walk, *object, objectId);
    }
}

void ObjectReferences::clearTilesets(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    for (TilesetData *tileset : QList<TilesetData *>(project->collection<TilesetData>().items)) {
        // The hashes are layered by copying: base for the tileset, tile adds the position, and
        // each reset adds its own flags. Keys of one edit therefore can't leak into the next.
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
                ReferenceEditWalk::pushEdit(reset, -1);
            }
            // Serves both lists of a tile, which differ only in the flag that names the list and
            // in the third field to test.
            const auto visit = [&](const QList<QJsonObject> &entries, const char *listFlag, const char *second) {
                for (int index = 0; index < entries.size(); index++) {
                    for (const QString &field : { QString("switchObjectId"), QString("variableObjectId"),
                                                  QString(second) }) {
                        // A missing or non-numeric field reads as -1, which can't match because
                        // negative object ids were turned away at the start.
                        if (entries.at(index).value(field).toInt(-1) != objectId)
                            continue;
                        PropertyHash reset = tile;
                        reset.insert(listFlag, true);
                        reset.insert("index", index);
                        reset.insert(field, true);
                        // Each matching field is its own edit: an entry naming the object as both
                        // switch and variable owner gives two, with the same index and different
                        // flags.
                        ReferenceEditWalk::pushEdit(reset, -1);
                    }
                }
            };
            visit(it.value().switchVariableAssignList, "switchVariableAssign", "assignVariableObjectId");
            visit(it.value().switchVariableConditionList, "switchVariableCondition", "comparedVariableObjectId");
        }
    }
}
