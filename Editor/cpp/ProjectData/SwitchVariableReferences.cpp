#include "SwitchVariableReferences.h"

#include "ObjCommand.h"
#include "ObjectData.h"
#include "ProjectData.h"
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
    if (!record->value(key).isArray())
        return;
    QJsonArray list = record->value(key).toArray();
    bool changed = false;
    for (int i = 0; i < list.size(); i++) {
        if (!list[i].isObject())
            continue;
        QJsonObject item = list[i].toObject();
        const QJsonObject before = item;
        walk(&item, visit);
        if (item != before) {
            list[i] = item;
            changed = true;
        }
    }
    if (changed)
        record->insert(key, list);
}

void walkMoveSettingJson(QJsonObject *moveSetting, const Visitor &visit)
{
    walkJsonList(moveSetting, "preMoveSwitchVariableConditionList", &walkConditionJson, visit);
    walkJsonList(moveSetting, "preMoveTouchedSwitchVariableConditionList", &walkConditionJson, visit);
    walkJsonList(moveSetting, "preMoveSwitchVariableAssignList", &walkAssignJson, visit);
    walkJsonList(moveSetting, "postMoveSwitchVariableAssignList", &walkAssignJson, visit);
}

void walkFlowLinkJson(QJsonObject *link, const Visitor &visit)
{
    walkJsonList(link, "switchVariableConditionList", &walkConditionJson, visit);
    walkJsonList(link, "postMoveSwitchVariableAssignList", &walkAssignJson, visit);
}

void walkTileJson(QJsonObject *tile, const Visitor &visit)
{
    walkJsonList(tile, "switchVariableConditionList", &walkConditionJson, visit);
    walkJsonList(tile, "switchVariableAssignList", &walkAssignJson, visit);
}

} // namespace

void walkProject(ProjectData *project, const Visitor &visit)
{
    for (TransitionPortalData *portal : project->collection<TransitionPortalData>().items)
        walkPortal(portal, visit);
    walkTransitionFlow(&project->transitionFlowData(), visit);
    for (TilesetData *tileset : project->collection<TilesetData>().items)
        walkTileset(tileset, visit);
    for (ObjectData *object : project->collection<ObjectData>().items)
        walkObjectCommands(object, visit);
}

void walkObjectCommands(ObjectData *object, const Visitor &visit)
{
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
    auto payloadOfType = [command](int type) -> ObjCommandPayload & {
        return command->payloadOfKind(ObjCommandPayload::kindOfType(type));
    };
    ObjCommandPayload &change = payloadOfType(31);
    pair(change, Switch, "switchObjectId", "switchId");
    pair(change, Variable, "variableObjectId", "variableId");
    pair(change, Variable, "assignVariableObjectId", "assignVariableId");
    for (ObjCommandPayload::ResetEntry &entry : payloadOfType(32).resetList)
        visit(entry.swtch ? Switch : Variable, entry.objectId == selfObject ? selfId : entry.objectId, &entry.itemId);
    ObjCommandPayload &timer = payloadOfType(42);
    pair(timer, Variable, "timerVariableObjectId", "timerVariableId");
    pair(timer, Variable, "secondVariableObjectId", "secondVariableId");
    pair(payloadOfType(26), Variable, "variableObjectId", "variableId");
    pair(payloadOfType(1), Variable, "compareVariableObjectId", "compareVariableId");
}

void walkPortal(TransitionPortalData *portal, const Visitor &visit)
{
    QJsonObject record { { "moveSettingList", portal->keptJson.value("moveSettingList") } };
    walkJsonList(&record, "moveSettingList", &walkMoveSettingJson, visit);
    if (record.value("moveSettingList") != portal->keptJson.value("moveSettingList"))
        portal->keptJson.insert("moveSettingList", record.value("moveSettingList"));
}

void walkTransitionFlow(TransitionFlowData *flow, const Visitor &visit)
{
    for (TransitionFlowLink *link : qAsConst(flow->flowLinkList)) {
        for (SwitchVariableCondition *condition : qAsConst(link->switchVariableConditionList))
            walkCondition(condition, visit);
        for (SwitchVariableAssign *assign : qAsConst(link->postMoveSwitchVariableAssignList))
            walkAssign(assign, visit);
    }
    // The links the flow still keeps as read.
    if (!flow->keptJson().wholeValue().isObject())
        return;
    QJsonObject kept = flow->keptJson().wholeValue().toObject();
    const QJsonObject before = kept;
    walkJsonList(&kept, "flowLinkList", &walkFlowLinkJson, visit);
    if (kept != before)
        flow->keptJson().setValue(kept);
}

void walkTileset(TilesetData *tileset, const Visitor &visit)
{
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
    for (TileData &tile : tileset->tileTable()) {
        QJsonObject lists { { "switchVariableConditionList", array(tile.switchVariableConditionList) },
                            { "switchVariableAssignList", array(tile.switchVariableAssignList) } };
        const QJsonObject before = lists;
        walkTileJson(&lists, visit);
        if (lists == before)
            continue;
        tile.switchVariableConditionList = objects(lists.value("switchVariableConditionList"));
        tile.switchVariableAssignList = objects(lists.value("switchVariableAssignList"));
    }
}

void walkCondition(SwitchVariableCondition *condition, const Visitor &visit)
{
    visit(Switch, condition->switchObjectId, &condition->switchId);
    visit(Variable, condition->variableObjectId, &condition->variableId);
    visit(Variable, condition->comparedVariableObjectId, &condition->comparedVariableId);
}

void walkAssign(SwitchVariableAssign *assign, const Visitor &visit)
{
    visit(Switch, assign->switchObjectId, &assign->switchId);
    visit(Variable, assign->variableObjectId, &assign->variableId);
    visit(Variable, assign->assignVariableObjectId, &assign->assignVariableId);
}

void walkConditionJson(QJsonObject *condition, const Visitor &visit)
{
    visitJsonPair(condition, Switch, "switchObjectId", "switchId", visit);
    visitJsonPair(condition, Variable, "variableObjectId", "variableId", visit);
    visitJsonPair(condition, Variable, "comparedVariableObjectId", "comparedVariableId", visit);
}

void walkAssignJson(QJsonObject *assign, const Visitor &visit)
{
    visitJsonPair(assign, Switch, "switchObjectId", "switchId", visit);
    visitJsonPair(assign, Variable, "variableObjectId", "variableId", visit);
    visitJsonPair(assign, Variable, "assignVariableObjectId", "assignVariableId", visit);
}

} // namespace SwitchVariableReferences
