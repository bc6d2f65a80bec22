/*
 * Visits the switch and variable references of a project and lets a visitor replace their ids in
 * place. walkProject goes through the collections and hands each record to the walk of its kind;
 * the walks nest down to a pair step that reads an owner and an id, calls the visitor and stores
 * the id if it changed. Typed records are edited through references, while a tile's lists are
 * copied into JSON, walked there and put back when they differ. The owner is passed by value, so a
 * visitor can change an id but not whose item it names.
 */
#include "SwitchVariableReferences.h"

#include "ObjCommand.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"
#include "TilesetData.h"
#include "TransitionFlowData.h"
#include "TransitionPortalData.h"

#include <QJsonArray>

namespace SwitchVariableReferences {

namespace {

// A pair of members of one JSON record; written back only when the visitor changed it,
// so that untouched records keep their exact text.
void visitJsonPair(QJsonObject *record, Kind kind, const char *objectIdKey, const char *idKey, const Visitor &visit)
{
    // An id that is absent or no number is no reference, so the visitor is not called. An absent
    // owner does not stop the visit: it is reported as -1.
    const QJsonValue idValue = record->value(idKey);
    if (!idValue.isDouble())
        return;
    int id = idValue.toInt();
    const int oldId = id;
    visit(kind, record->value(objectIdKey).toInt(-1), &id);
    if (id != oldId)
        record->insert(idKey, id);
}

using JsonWalk = void (*)(QJsonObject *, const Visitor &);

// Each object of the record's list member, through walk.
void walkJsonList(QJsonObject *record, const char *key, JsonWalk walk, const Visitor &visit)
{
    // QJsonObject and QJsonArray hand out copies here, so a changed id has to travel back up two
    // levels: the item into the list, then the list into the record. Leaving out either step would
    // lose the visitor's change.
    if (!record->value(key).isArray())
        return;
    QJsonArray list = record->value(key).toArray();
    bool changed = false;
    for (int i = 0; i < list.size(); i++) {
        // Elements that are no objects keep their place in the list; skipping them instead of
        // dropping them leaves the positions of the others as they were.
        if (!list[i].isObject())
            continue;
        QJsonObject item = list[i].toObject();
        const QJsonObject before = item;
        walk(&item, visit);
        // The walk does not report whether it changed something, so the item is compared with the
        // copy taken before it.
        if (item != before) {
            list[i] = item;
            changed = true;
        }
    }
    if (changed)
        record->insert(key, list);
}

// Needs just an object with a tile's two list members, not a whole tile; walkTileset builds such
// an object for the purpose. The functions passed here are the public JSON walks defined further
// down.
void walkTileJson(QJsonObject *tile, const Visitor &visit)
{
    walkJsonList(tile, "switchVariableConditionList", &walkConditionJson, visit);
    walkJsonList(tile, "switchVariableAssignList", &walkAssignJson, visit);
}

} // namespace

// A visitor that hands out ids as it first meets a name depends on the order of these loops, so
// moving one can change the ids it gives.
void walkProject(ProjectData *project, const Visitor &visit)
{
    for (TransitionPortalData *portal : project->collection<TransitionPortalData>().items)
        walkPortal(portal, visit);
    walkTransitionFlow(&project->transitionFlowData(), visit);
    for (TilesetData *tileset : project->collection<TilesetData>().items)
        walkTileset(tileset, visit);
    for (ObjectData *object : project->collection<ObjectData>().items)
        walkObjectCommands(object, visit);
    for (SceneData *scene : project->collection<SceneData>().items)
        walkScene(scene, visit);
    // The objects are gone through a second time, because their physics layouts come after the
    // scenes while their commands come before them.
    for (ObjectData *object : project->collection<ObjectData>().items) {
        for (ScenePartData *part : object->physicsPartList.items)
            walkScenePart(part, visit);
    }
}

void walkObjectCommands(ObjectData *object, const Visitor &visit)
{
    // Commands can name their own object without giving its id, so the id is fetched here and
    // passed down for walkCommand to resolve.
    const int selfId = object->getId();
    auto walkList = [&](QList<ObjCommand> &commands) {
        for (ObjCommand &command : commands)
            walkCommand(&command, selfId, visit);
    };
    for (ObjAction &action : object->actionList)
        walkList(action.objCommandList);
    for (ObjCommonActionSetting &setting : object->commonActionSettingList)
        walkList(setting.objAction.objCommandList);
    walkList(object->disappearSetting.objCommandList);
}

void walkCommand(ObjCommand *command, int selfId, const Visitor &visit)
{
    // The owner value by which a command names the object it belongs to. It is resolved in a local
    // copy and never written back: for object 12, owner -2 with id 2001 is visited as (12, 2001),
    // and if the visitor answers 2005 the payload still holds owner -2, now with id 2005. The
    // command so stays valid when it is copied to another object.
    const int selfObject = -2;
    auto pair = [&](ObjCommandPayload &payload, Kind kind, const char *objectIdKey, const char *idKey) {
        int owner = payload.intField(objectIdKey);
        if (owner == selfObject)
            owner = selfId;
        int id = payload.intField(idKey);
        const int oldId = id;
        visit(kind, owner, &id);
        if (id != oldId)
            payload.setField(idKey, id);
    };
    // Returns a reference, since a payload returned by value would take the new ids with it. The
    // command's own type is not looked at: the payloads of the five types below are walked one
    // after the other.
    auto payloadOfType = [command](int type) -> ObjCommandPayload & {
        return command->payloadOfKind(ObjCommandPayload::kindOfType(type));
    };
    ObjCommandPayload &change = payloadOfType(31);
    pair(change, Switch, "switchObjectId", "switchId");
    pair(change, Variable, "variableObjectId", "variableId");
    pair(change, Variable, "assignVariableObjectId", "assignVariableId");
    // One list mixes both kinds, told apart by swtch. The visitor gets the address of the stored
    // itemId, so no write-back step is needed here.
    for (ObjCommandPayload::ResetEntry &entry : payloadOfType(32).resetList)
        visit(entry.swtch ? Switch : Variable, entry.objectId == selfObject ? selfId : entry.objectId, &entry.itemId);
    ObjCommandPayload &timer = payloadOfType(42);
    pair(timer, Variable, "timerVariableObjectId", "timerVariableId");
    pair(timer, Variable, "secondVariableObjectId", "secondVariableId");
    pair(payloadOfType(26), Variable, "variableObjectId", "variableId");
    ObjCommandPayload &lock = payloadOfType(1);
    pair(lock, Variable, "compareVariableObjectId", "compareVariableId");
    // The lock's own switch and variable belong to the object it locks on.
    const int locked = lock.intField("objectType") == 1 && lock.intField("objectId") >= 0 ? lock.intField("objectId")
                                                                                         : kAnyOwner;
    // These two cannot go through pair, as their owner is not read from a member next to the id.
    // With objectType 1 and objectId 7 both ids are reported under owner 7; with another
    // objectType or a negative objectId the owner is kAnyOwner, so a visitor must not look it up
    // as an object.
    for (const auto &[key, kind] : { std::pair("switchId", Switch), std::pair("variableId", Variable) }) {
        int id = lock.intField(key);
        const int oldId = id;
        visit(kind, locked, &id);
        if (id != oldId)
            lock.setField(key, id);
    }
}

void walkPortal(TransitionPortalData *portal, const Visitor &visit)
{
    // A copy and not a reference: the loop edits the setting in place, and the comparison at the
    // end needs its former state. A visitor that only reads leaves the two equal, and the second
    // setting is not touched.
    const TransitionPortalMoveSetting before = portal->moveSettingList[0];
    for (int side = 0; side < portal->usedMoveSettingCount(); side++) {
        TransitionPortalMoveSetting &setting = portal->moveSettingList[side];
        for (auto *conditions : { &setting.preMoveSwitchVariableConditionList,
                                  &setting.preMoveTouchedSwitchVariableConditionList }) {
            for (SwitchVariableCondition &condition : *conditions)
                walkCondition(&condition, visit);
        }
        for (auto *assigns : { &setting.preMoveSwitchVariableAssignList, &setting.postMoveSwitchVariableAssignList }) {
            for (SwitchVariableAssign &assign : *assigns)
                walkAssign(&assign, visit);
        }
    }
    // A rename or an id repair of the first move setting reaches the second that follows it.
    if (!(portal->moveSettingList[0] == before))
        portal->followMoveSetting();
}

void walkTransitionFlow(TransitionFlowData *flow, const Visitor &visit)
{
    // Both inner loops run over references to the link's own records, so a changed id is in the
    // flow as soon as the visitor returns.
    for (TransitionFlowLink &link : flow->flowLinkList) {
        for (SwitchVariableCondition &condition : link.switchVariableConditionList)
            walkCondition(&condition, visit);
        for (SwitchVariableAssign &assign : link.postMoveSwitchVariableAssignList)
            walkAssign(&assign, visit);
    }
}

void walkTileset(TilesetData *tileset, const Visitor &visit)
{
    // The tile keeps its entries as a list of objects, while the JSON walk expects array members
    // of one object. These two helpers convert between the forms and keep the order of the
    // entries.
    const auto array = [](const QList<QJsonObject> &records) {
        QJsonArray list;
        for (const QJsonObject &record : records)
            list.append(record);
        return list;
    };
    const auto objects = [](const QJsonValue &value) {
        QList<QJsonObject> records;
        for (const QJsonValue &record : value.toArray())
            records.append(record.toObject());
        return records;
    };
    // The loop variable has to be a reference, or the new lists would be assigned to a copy of the
    // tile.
    for (TileData &tile : tileset->tileTable()) {
        QJsonObject lists { { "switchVariableConditionList", array(tile.switchVariableConditionList) },
                            { "switchVariableAssignList", array(tile.switchVariableAssignList) } };
        const QJsonObject before = lists;
        walkTileJson(&lists, visit);
        // Tiles the visitor left alone keep their lists as they are, without a conversion back.
        if (lists == before)
            continue;
        tile.switchVariableConditionList = objects(lists.value("switchVariableConditionList"));
        tile.switchVariableAssignList = objects(lists.value("switchVariableAssignList"));
    }
}

namespace {

// A pair of members of one record, written back only when the visitor changed the id.
template<class R>
void visitPair(R *record, Kind kind, const char *objectIdKey, const char *idKey, const Visitor &visit)
{
    // Ids are not filtered: an id of -1, the value a new condition starts with, reaches the
    // visitor too, so the visitor must cope with ids that name no item.
    int id = record->intField(idKey);
    const int oldId = id;
    visit(kind, record->intField(objectIdKey), &id);
    if (id != oldId)
        record->setField(idKey, id);
}

// The switch pairs of a physics part's kind (axis, explosion, force), by their prefixes.
QStringList physicsSwitchPrefixes(int type)
{
    // A prefix stands for two fields: "brakeSwitch" gives "brakeSwitchObjectId" and
    // "brakeSwitchId". A type without switches gives an empty list, and so no visits.
    switch (type) {
    case 5: return { "rightRotationSwitch", "leftRotationSwitch", "brakeSwitch" };
    case 6: return { "switch" };
    case 7: return { "attractiveForceSwitch", "repulsiveForceSwitch" };
    default: return {};
    }
}

template<class R>
void physicsSwitches(R *record, int type, const Visitor &visit)
{
    for (const QString &prefix : physicsSwitchPrefixes(type)) {
        // The two key strings are kept in named arrays because visitPair takes bare char pointers;
        // the arrays must outlive the call.
        const QByteArray owner = (prefix + "ObjectId").toLatin1();
        const QByteArray id = (prefix + "Id").toLatin1();
        visitPair(record, Switch, owner.constData(), id.constData(), visit);
    }
}

} // namespace

void walkScene(SceneData *scene, const Visitor &visit)
{
    for (ScenePartData *part : scene->scenePartList.items)
        walkScenePart(part, visit);
}

void walkScenePart(ScenePartData *part, const Visitor &visit)
{
    // A part has a member for each kind of content, and partType decides which one is walked.
    // References left in the members that are not selected are not reported.
    if (part->partType == 0) {
        SceneObjectData &instance = part->sceneObject;
        // The owner that self references resolve to is the object the instance was made from, not
        // the placed part.
        const int selfId = instance.objectId();
        auto walkList = [&](QList<ObjCommand> &commands) {
            for (ObjCommand &command : commands)
                walkCommand(&command, selfId, visit);
        };
        for (QList<ObjCommand> &commands : instance.commonActionCommandListObject)
            walkList(commands);
        for (QList<ObjCommand> &commands : instance.actionCommandListObject)
            walkList(commands);
        walkList(instance.disappearActionCommandList);
    } else if (part->partType == 1) {
        PhysicsData &physics = part->physics;
        // type picks both the record and, inside physicsSwitches, the prefixes; the two choices
        // must agree, since the field names of one kind are asked of its own record.
        if (physics.type == 5)
            physicsSwitches(&physics.axis, physics.type, visit);
        else if (physics.type == 6)
            physicsSwitches(&physics.explosion, physics.type, visit);
        else if (physics.type == 7)
            physicsSwitches(&physics.force, physics.type, visit);
    } else if (part->partType == 2 && part->others.othersType == 0) {
        visitPair(&part->others.camera, Switch, "switchObjectId", "switchId", visit);
    } else if (part->partType == 2 && part->others.othersType >= 1 && part->others.othersType <= 3) {
        // othersType 1 to 3 share the same course data, in which the references sit in the
        // assignments of the single points.
        for (SceneCourseData::CoursePointData &point : part->others.course.pointList) {
            for (SwitchVariableAssign &assign : point.switchVariableAssignList)
                walkAssign(&assign, visit);
        }
    }
}

// The three pairs are visited whatever the condition tests at the moment, so a variable id kept by
// a condition on a switch follows a rename as well.
void walkCondition(SwitchVariableCondition *condition, const Visitor &visit)
{
    visitPair(condition, Switch, "switchObjectId", "switchId", visit);
    visitPair(condition, Variable, "variableObjectId", "variableId", visit);
    visitPair(condition, Variable, "comparedVariableObjectId", "comparedVariableId", visit);
}

void walkAssign(SwitchVariableAssign *assign, const Visitor &visit)
{
    visitPair(assign, Switch, "switchObjectId", "switchId", visit);
    visitPair(assign, Variable, "variableObjectId", "variableId", visit);
    visitPair(assign, Variable, "assignVariableObjectId", "assignVariableId", visit);
}

// Has to name the same pairs as walkCondition: a pair added to only one of them would be missed in
// either the typed or the JSON records.
void walkConditionJson(QJsonObject *condition, const Visitor &visit)
{
    visitJsonPair(condition, Switch, "switchObjectId", "switchId", visit);
    visitJsonPair(condition, Variable, "variableObjectId", "variableId", visit);
    visitJsonPair(condition, Variable, "comparedVariableObjectId", "comparedVariableId", visit);
}

// The JSON counterpart of walkAssign, with the same three pairs in the same order.
void walkAssignJson(QJsonObject *assign, const Visitor &visit)
{
    visitJsonPair(assign, Switch, "switchObjectId", "switchId", visit);
    visitJsonPair(assign, Variable, "variableObjectId", "variableId", visit);
    visitJsonPair(assign, Variable, "assignVariableObjectId", "assignVariableId", visit);
}

} // namespace SwitchVariableReferences
