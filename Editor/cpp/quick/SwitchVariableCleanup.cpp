/*
 * Walks the project for places that name one switch or variable and pushes an edit for each that
 * carries the new id. run builds one Walk and passes it through objects, scenes, tilesets and
 * transitions. On the way down, scoped guards add keys to the shared edit, so that at a push it
 * holds the address of the place: region, record, list and entry. A guard must therefore live
 * until the pushes it serves are done. SwitchVariableMatch decides whether a place names the item.
 */
#include "SwitchVariableCleanup.h"

#include "ProjectData.h"
#include "ProjectData/ModifySceneObjectDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePhysicsUpkeep.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/ReferenceEditWalk.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QJsonObject>

#include <functional>

namespace SwitchVariableCleanup {

namespace {

using SwitchVariableMatch::Item;
using SwitchVariableMatch::Read;
using SwitchVariableMatch::fieldsOf;
using SwitchVariableMatch::jsonOf;
using Guard = PropertyHashKeyGuard;

// The walk and the item it resets or moves; edit is the walk's edit under way.
struct Walk {
    // Must stay declared before edit: members are initialised in declaration order, and edit
    // refers into places. A copied Walk would still refer to the original's edit, so it is passed
    // by reference.
    ReferenceEditWalk places;
    Item item;
    PropertyHash &edit;

    Walk(const Item &named, int newId)
        : places(named.swtch ? "switchId" : "variableId", newId)
        , item(named)
        , edit(places.edit())
    {
    }

    void push() { places.push(); }
};

// One edit for a switch; one per field for a variable, the field named by its flag key.
void pushFields(Walk &walk, const QStringList &fields)
{
    // Two matching fields give a switch one edit and a variable two, each with just its own field
    // flag, because the guard ends with the loop pass.
    if (walk.item.swtch) {
        if (!fields.isEmpty())
            walk.push();
        return;
    }
    for (const QString &field : fields) {
        Guard flag(&walk.edit, field, true);
        walk.push();
    }
}

// A command of the object; a reset command's list is replaced as a whole.
ReferenceEditWalk::CommandVisit objectCommand(Walk &walk, int holder)
{
    // The walk is captured by reference, so the returned visitor must not outlive it.
    return [&walk, holder](int containerType, int containerId, const ObjCommand &command) {
        pushFields(walk, SwitchVariableMatch::commandFields(command, walk.item, holder));
        // An empty result means there is no list to replace. The new list is applied to a copy
        // because the command handed in is const.
        const QString kept = SwitchVariableMatch::resetListWithout(command, walk.item, holder, walk.places.value());
        ObjCommand copy = command;
        if (!kept.isEmpty())
            ObjectData::applyJson(holder, containerType, containerId, copy, JsonWrapper(kept));
    };
}

// A setting's own switch while the item is the object's, its project switch while the item is
// the project's.
template<class T>
void settingSwitches(Walk &walk, int holder, int subRegion, const char *idKey, const QList<T> &settings)
{
    Guard region(&walk.edit, "subRegion", subRegion);
    // The copy shares its data until the original changes, so a push that alters the object's list
    // leaves the elements of this loop as they were.
    for (const T &setting : QList<T>(settings)) {
        Guard id(&walk.edit, idKey, setting.intField("id"));
        // Ids count per owner: for switch 3 of object 5, an objectSwitchId of 3 matches only
        // inside object 5. A project switch has owner 0 and is compared with systemSwitchId
        // instead.
        if (walk.item.owner == holder && setting.intField("objectSwitchId") == walk.item.id) {
            Guard flag(&walk.edit, "thisObjectSwitch", true);
            walk.push();
        }
        if (walk.item.owner == 0 && setting.intField("systemSwitchId") == walk.item.id) {
            Guard flag(&walk.edit, "systemSwitch", true);
            walk.push();
        }
    }
}

void additionalDisplays(Walk &walk, const ObjectData &object)
{
    Guard region(&walk.edit, "subRegion", Gui::SubRegionDisplayParentChild);
    for (const ObjAdditionalDisplay &display : QList<ObjAdditionalDisplay>(object.additionalDisplayList)) {
        if (!SwitchVariableMatch::pairNames(fieldsOf(display), "variableObjectId", "variableId", walk.item))
            continue;
        Guard id(&walk.edit, "additionalDisplayId", display.intField("id"));
        walk.push();
    }
}

// The switches that work an axis, explosion or force part of a scene ("scenePhysics") or of an
// object's own layout ("addPhysicsPart", holder the object, whose acting object -2 stands for).
void physicsPart(Walk &walk, const ScenePartData &part, const char *placeFlag, int holder = -1)
{
    // One switch slot of a part: the flag that names it in the edit, and the fields its owner and
    // id are read from.
    struct Use {
        const char *flag;
        const char *ownerKey;
        const char *idKey;
    };
    static const QHash<int, QList<Use>> uses = {
        { Gui::PhysicsTypeAxis, { { "rightRotationSwitch", "rightRotationSwitchObjectId", "rightRotationSwitchId" },
                                  { "leftRotationSwitch", "leftRotationSwitchObjectId", "leftRotationSwitchId" },
                                  { "brakeSwitch", "brakeSwitchObjectId", "brakeSwitchId" } } },
        { Gui::PhysicsTypeExplosion, { { "explosionSwitch", "switchObjectId", "switchId" } } },
        { Gui::PhysicsTypeForce,
          { { "attractiveForceSwitch", "attractiveForceSwitchObjectId", "attractiveForceSwitchId" },
            { "repulsiveForceSwitch", "repulsiveForceSwitchObjectId", "repulsiveForceSwitchId" } } },
    };
    const PhysicsData &physics = part.physics;
    // Part types outside the table get no edit.
    if (!uses.contains(physics.type))
        return;
    const Read read = [&physics](const char *key) { return physics.fieldValue(key).toInt(); };
    Guard region(&walk.edit, "subRegion", Gui::SubRegionPhysics);
    Guard flag(&walk.edit, placeFlag, true);
    Guard id(&walk.edit, "scenePartId", part.getId());
    Guard kind(&walk.edit, PhysicsData::getTypeKey(physics.type), true);
    // Each slot is tested by itself: an axis whose right rotation and brake both name the switch
    // gets two edits, one flagged rightRotationSwitch and one brakeSwitch.
    for (const Use &use : uses.value(physics.type)) {
        if (!SwitchVariableMatch::pairNames(read, use.ownerKey, use.idKey, walk.item, holder))
            continue;
        Guard field(&walk.edit, use.flag, true);
        walk.push();
    }
}

void objects(Walk &walk, ProjectData &project)
{
    Guard region(&walk.edit, "region", Gui::RegionObject);
    // The lists are read from copies: the edits change the records being read.
    for (ObjectData *stored : QList<ObjectData *>(project.collection<ObjectData>().items)) {
        const ObjectData &object = *stored;
        const int holder = object.getId();
        Guard id(&walk.edit, "objectId", holder);
        const auto condition = [&walk, holder](const ObjActionLinkCondition &record) {
            pushFields(walk, SwitchVariableMatch::linkConditionFields(record, walk.item, holder));
        };
        walk.places.actionProgram(object, objectCommand(walk, holder), condition);
        walk.places.disappear(object, objectCommand(walk, holder));
        // The additional displays are searched for variables only, the setting lists and physics
        // parts below for switches only, so a variable is done with this object here.
        if (!walk.item.swtch) {
            additionalDisplays(walk, object);
            continue;
        }
        settingSwitches(walk, holder, Gui::SubRegionEffect, "effectSettingId", object.effectSettingList);
        settingSwitches(walk, holder, Gui::SubRegionConnect, "connectSettingId", object.connectSettingList);
        settingSwitches(walk, holder, Gui::SubRegionViewportLight, "viewportLightId", object.viewportLightSettingList);
        settingSwitches(walk, holder, Gui::SubRegionInvincible, "invincibleId", object.invincibleSettingList);
        settingSwitches(walk, holder, Gui::SubRegionDamage, "damagedId", object.damagedSettingList);
        // Copying the list copies only pointers, so each part is copied as well; the temporary
        // lives until the call returns.
        for (const ScenePartData *part : QList<ScenePartData *>(object.physicsPartList.items))
            physicsPart(walk, ScenePartData(*part), "addPhysicsPart", holder);
    }
}

// The placed object's copies of its object's commands; the acting object is its object.
void placedObject(Walk &walk, int sceneId, const ScenePartData &part)
{
    const int holder = part.sceneObject.objectId();
    walk.places.placedObject(part, [&](int containerType, int containerId, const ObjCommand &command) {
        pushFields(walk, SwitchVariableMatch::commandFields(command, walk.item, holder));
        const QString kept = SwitchVariableMatch::resetListWithout(command, walk.item, holder, walk.places.value());
        // The list belongs to the scene part's own copy of the command, so it is replaced there,
        // by scene, part, container and command id. The object's own command is handled in
        // objects.
        if (!kept.isEmpty())
            ModifySceneObjectDataCommand::RegisterApplyJson(sceneId, part.getId(), containerType, containerId,
                                                            command.id(), kept);
    });
}

void course(Walk &walk, const ScenePartData &part)
{
    Guard region(&walk.edit, "subRegion", Gui::SubRegionOthers);
    Guard flag(&walk.edit, "switchVariableAssign", true);
    Guard id(&walk.edit, "scenePartId", part.getId());
    // A reference is enough here: scenes hands in a copy of the part, which the edits do not
    // change.
    const QList<SceneCourseData::CoursePointData> &points = part.others.course.pointList;
    for (int point = 0; point < points.size(); point++) {
        Guard pointIndex(&walk.edit, "pointIndex", point);
        const QList<SwitchVariableAssign> &assigns = points[point].switchVariableAssignList;
        for (int assign = 0; assign < assigns.size(); assign++) {
            Guard assignIndex(&walk.edit, "assignIndex", assign);
            pushFields(walk, SwitchVariableMatch::assignFields(fieldsOf(assigns[assign]), walk.item));
        }
    }
}

void camera(Walk &walk, const ScenePartData &part)
{
    if (!SwitchVariableMatch::pairNames(fieldsOf(part.others.camera), "switchObjectId", "switchId", walk.item))
        return;
    // Only one switch is looked for in a camera, so the part id is enough to address it and no
    // field flag is set.
    Guard region(&walk.edit, "subRegion", Gui::SubRegionOthers);
    Guard id(&walk.edit, "scenePartId", part.getId());
    walk.push();
}

void scenePart(Walk &walk, int sceneId, const ScenePartData &part, const char *logName)
{
    const int othersType = part.others.othersType;
    // Placed objects and courses are searched for switches and variables alike, physics parts and
    // cameras for switches only.
    switch (part.partType) {
    case Gui::PartTypeObject:
        if (ReferenceEditWalk::isPlacedObject(part, logName))
            placedObject(walk, sceneId, part);
        return;
    case Gui::PartTypePhysics:
        if (walk.item.swtch)
            physicsPart(walk, part, "scenePhysics");
        return;
    case Gui::PartTypeOthers:
        // This takes the course types as one unbroken run of enum values from line to circle; a
        // course type added outside that run would be skipped.
        if (othersType >= Gui::OthersTypeLineCourse && othersType <= Gui::OthersTypeCircleCourse)
            course(walk, part);
        else if (othersType == Gui::OthersTypeCamera && walk.item.swtch)
            camera(walk, part);
        return;
    default:
        return;
    }
}

void scenes(Walk &walk, ProjectData &project, const char *logName)
{
    Guard region(&walk.edit, "region", Gui::RegionScene);
    for (SceneData *scene : QList<SceneData *>(project.collection<SceneData>().items)) {
        Guard id(&walk.edit, "sceneId", scene->getId());
        for (const ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            // Copied by value so that scenePart reads one unchanged state even while its edits
            // rewrite the stored part.
            const ScenePartData copy = *part;
            scenePart(walk, scene->getId(), copy, logName);
        }
    }
}

// The entries of one list, each addressed by its place in the whole list.
void entries(Walk &walk, const char *listFlag, int count, const std::function<QStringList(int index)> &fieldsAt)
{
    Guard flag(&walk.edit, listFlag, true);
    for (int index = 0; index < count; index++) {
        // Entries without a match still count: if only the third of three names the item, its edit
        // carries index 2.
        Guard at(&walk.edit, "index", index);
        pushFields(walk, fieldsAt(index));
    }
}

void assignments(Walk &walk, const char *listFlag, const QList<SwitchVariableAssign> &list)
{
    entries(walk, listFlag, list.size(),
            [&](int index) { return SwitchVariableMatch::assignFields(fieldsOf(list[index]), walk.item); });
}

void conditions(Walk &walk, const char *listFlag, const QList<SwitchVariableCondition> &list)
{
    entries(walk, listFlag, list.size(),
            [&](int index) { return SwitchVariableMatch::conditionFields(fieldsOf(list[index]), walk.item); });
}

void tilesets(Walk &walk, ProjectData &project)
{
    Guard region(&walk.edit, "region", Gui::RegionTileset);
    for (TilesetData *tileset : QList<TilesetData *>(project.collection<TilesetData>().items)) {
        Guard id(&walk.edit, "tilesetId", tileset->getId());
        Guard gimmick(&walk.edit, "gimmick", true);
        // Kept as a local so that the references to its lists taken below stay valid while edits
        // change the tileset.
        const QMap<TilesetData::TilePos, TileData> tiles = tileset->tileTable();
        for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
            Guard x(&walk.edit, "tileX", it.key().first);
            Guard y(&walk.edit, "tileY", it.key().second);
            const QList<QJsonObject> &assigns = it.value().switchVariableAssignList;
            entries(walk, "switchVariableAssign", assigns.size(),
                    [&](int index) { return SwitchVariableMatch::assignFields(jsonOf(assigns[index]), walk.item); });
            const QList<QJsonObject> &checks = it.value().switchVariableConditionList;
            entries(walk, "switchVariableCondition", checks.size(),
                    [&](int index) { return SwitchVariableMatch::conditionFields(jsonOf(checks[index]), walk.item); });
        }
    }
}


// The flow's links, those from and to groups too, then the portals; a portal that uses its way
// there for both ways is walked on the way there, and its edit keeps the way back in step.
void transition(Walk &walk, ProjectData &project)
{
    Guard region(&walk.edit, "region", Gui::RegionTransition);
    {
        // The inner block ends this guard before the portals set the same subRegion key to their
        // own value.
        Guard flow(&walk.edit, "subRegion", Gui::SubRegionFlow);
        const QList<TransitionFlowLink> links = project.transitionFlowData().flowLinkList;
        for (const TransitionFlowLink &link : links) {
            Guard id(&walk.edit, "transitionFlowLinkId", link.id());
            assignments(walk, "postMoveSwitchVariableAssign", link.postMoveSwitchVariableAssignList);
            conditions(walk, "switchVariableCondition", link.switchVariableConditionList);
        }
    }
    Guard portals(&walk.edit, "subRegion", Gui::SubRegionPortal);
    const QList<TransitionPortalData *> portalList = project.collection<TransitionPortalData>().items;
    for (TransitionPortalData *stored : portalList) {
        Guard id(&walk.edit, "portalId", stored->getId());
        for (int side = 0; side < stored->usedMoveSettingCount(); side++) {
            Guard moveSetting(&walk.edit, "moveSettingIndex", side);
            // One copy taken before the first push serves all four lists, so an edit to one cannot
            // disturb the reading of the next.
            const TransitionPortalMoveSetting setting = stored->moveSettingList[side];
            assignments(walk, "preMoveSwitchVariableAssign", setting.preMoveSwitchVariableAssignList);
            assignments(walk, "postMoveSwitchVariableAssign", setting.postMoveSwitchVariableAssignList);
            conditions(walk, "preMoveSwitchVariableCondition", setting.preMoveSwitchVariableConditionList);
            conditions(walk, "preMoveTouchedSwitchVariableCondition", setting.preMoveTouchedSwitchVariableConditionList);
        }
    }
}

} // namespace

// A negative id or a missing project ends the run at once. For a switch, the layout copies are
// cleared before the walk, while the layouts still name it; after the walk they would carry the
// new id.
void run(const Item &item, const char *logName, int newId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || item.id < 0)
        return;
    // The placed objects' copies of an object's physics layout that names the switch are made
    // again from the layout.
    if (item.swtch)
        ScenePhysicsUpkeep::clearCopiesOfLayoutsNaming(ProjectData::DataTypeSwitch, item.owner, item.id);
    Walk walk(item, newId);
    objects(walk, *project);
    scenes(walk, *project, logName);
    tilesets(walk, *project);
    transition(walk, *project);
}

} // namespace SwitchVariableCleanup
