#include "SceneLoopData.h"

#include "ModifySceneOthersDataCommand.h"

namespace {

using Table = FieldTable<SceneLoopData>;

} // namespace

SceneLoopData::SceneLoopData()
    : FieldRecord(fields())
{
}

const FieldTable<SceneLoopData> &SceneLoopData::fields()
{
    static const Table table("SceneLoopData", {
        Table::fixed("x", 16.0),
        Table::fixed("y", 16.0),
        Table::fixed("rotation", 0.0),
        Table::fixed("radius", 16.0),
        Table::integer("startX", 0),
        Table::integer("startY", 32),
        Table::integer("endX", 32),
        Table::integer("endY", 32),
        Table::boolean("needMoveFlag", false),
        Table::integer("needMove", 0),
        Table::boolean("moveToEnd", false),
        Table::boolean("disabledFromRight", false),
        Table::boolean("disabledFromLeft", false),
    });
    return table;
}

SceneLoopData *SceneLoopData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneLoopData::fromJson");
}

void SceneLoopData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    const auto edit = ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, PropertyHash("target", name), value);
    if (edit == ModifySceneOthersDataCommand::Unchanged)
        return;
    if (edit == ModifySceneOthersDataCommand::Assign)
        assignValue(name, name == "x" || name == "y" ? QVariant(value.toInt()) : value);
    ModifySceneOthersDataCommand::applyPriority(sceneId);
}

bool SceneLoopData::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "SceneLoopData::setValue" << "Unknown propertyName" << name;
    return false;
}
