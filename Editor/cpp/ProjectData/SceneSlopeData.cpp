/*
 * Describes a slope as a table of named fields with types and defaults, and routes changes to them
 * through the scene's edit command. The constructor hands the table to the base record, on which
 * reading, lookup and comparison rest. setValue asks the command what to do, while assignValue
 * writes straight into the record.
 */
#include "SceneSlopeData.h"

#include "ModifySceneOthersDataCommand.h"

namespace {

using Table = FieldTable<SceneSlopeData>;

} // namespace

SceneSlopeData::SceneSlopeData()
    : FieldRecord(fields())
{
}

// The target flags and the two moves keep their defaults when older files lack them.
const FieldTable<SceneSlopeData> &SceneSlopeData::fields()
{
    // Built on the first call and shared by all slopes from then on. A new slope runs from (0, 0)
    // to (16, 16).
    static const Table table("SceneSlopeData", {
        Table::integer("startX", 0),
        Table::integer("startY", 0),
        Table::integer("endX", 16),
        Table::integer("endY", 16),
        Table::boolean("passableFromUpper", false),
        Table::boolean("passableFromLower", false),
        Table::boolean("playerFlag", true).opt(),
        Table::boolean("enemyFlag", true).opt(),
        Table::boolean("moveSpeedChanged", false),
        Table::fixed("moveSpeedChange", 0.0),
        Table::boolean("jumpChanged", false),
        Table::fixed("jumpChange", 0.0),
        Table::boolean("moveXFlag", false).opt(),
        Table::fixed("moveX", 0.0).opt(),
        Table::boolean("moveYFlag", false).opt(),
        Table::fixed("moveY", 0.0).opt(),
        Table::boolean("slipChanged", false),
        Table::fixed("slipChange", 0.0),
        Table::boolean("getDead", false),
        Table::boolean("hpChanged", false),
        Table::fixed("hpChange", 0.0),
        Table::boolean("gravityEffectChanged", false),
        Table::integer("gravityEffectChange", 100).truncating(),
        Table::fixed("physicsRepulsion", 1.0),
        Table::fixed("physicsFriction", 0.5),
    });
    return table;
}

SceneSlopeData *SceneSlopeData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneSlopeData::fromJson");
}

void SceneSlopeData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    // An unchanged value returns before the re-sort. The other outcomes reach it, because a
    // slope's order depends on its ends: with startY 0, moving endY from 16 to 48 shifts its
    // middle from 8 to 24.
    const auto edit = ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, PropertyHash("target", name), value);
    if (edit == ModifySceneOthersDataCommand::Unchanged)
        return;
    if (edit == ModifySceneOthersDataCommand::Assign)
        assignValue(name, value);
    ModifySceneOthersDataCommand::applyPriority(sceneId);
}

bool SceneSlopeData::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "SceneSlopeData::setValue" << "Unknown propertyName" << name;
    return false;
}
