#include "SwitchVariableReferences.h"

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
}

void walkPortal(TransitionPortalData *portal, const Visitor &visit)
{
    for (TransitionPortalMoveSetting &setting : portal->moveSettingList) {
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
}

void walkTransitionFlow(TransitionFlowData *flow, const Visitor &visit)
{
    for (TransitionFlowLink &link : flow->flowLinkList) {
        for (SwitchVariableCondition &condition : link.switchVariableConditionList)
            walkCondition(&condition, visit);
        for (SwitchVariableAssign &assign : link.postMoveSwitchVariableAssignList)
            walkAssign(&assign, visit);
    }
}

void walkTileset(TilesetData *tileset, const Visitor &visit)
{
    const QJsonValue tileData = tileset->keptJson.value("tileData");
    if (!tileData.isObject())
        return;
    QJsonObject tiles = tileData.toObject();
    bool changed = false;
    for (auto it = tiles.begin(); it != tiles.end(); ++it) {
        if (!it.value().isObject())
            continue;
        QJsonObject tile = it.value().toObject();
        const QJsonObject before = tile;
        walkTileJson(&tile, visit);
        if (tile != before) {
            it.value() = tile;
            changed = true;
        }
    }
    if (changed)
        tileset->keptJson.insert("tileData", tiles);
}

namespace {

// A pair of members of one record, written back only when the visitor changed the id.
template<class R>
void visitPair(R *record, Kind kind, const char *objectIdKey, const char *idKey, const Visitor &visit)
{
    int id = record->intField(idKey);
    const int oldId = id;
    visit(kind, record->intField(objectIdKey), &id);
    if (id != oldId)
        record->setField(idKey, id);
}

} // namespace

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
