/*
 * Gives the camera record its field table and routes changes to its fields. setValue offers a
 * change to the scene's edit command first and writes the field itself, through assignValue, only
 * when the command answers Assign. Reading, comparing and JSON go through the FieldRecord base.
 */
#include "SceneCameraData.h"

#include "ModifySceneOthersDataCommand.h"

namespace {

using Table = FieldTable<SceneCameraData>;

} // namespace

SceneCameraData::SceneCameraData()
    : FieldRecord(fields())
{
}

// The rectangle is kept as doubles while the file holds whole pixels.
const FieldTable<SceneCameraData> &SceneCameraData::fields()
{
    // Built once, on the first call, and shared by every camera record, since the constructor
    // hands this same table to the base.
    static const Table table("SceneCameraData", {
        Table::boolean("initialPlayerPosition", false),
        Table::whole("x", 0.0),
        Table::whole("y", 0.0),
        Table::whole("width", 160.0),
        Table::whole("height", 160.0),
        Table::integer("followTargetType", 0),
        Table::integer("objectId", -1),
        Table::integer("courseScenePartId", -1),
        Table::integer("startPointId", -1),
        Table::boolean("scrollToShowAllPlayers", false),
        Table::boolean("scaleToShowAllPlayers", false),
        Table::fixed("maxScaling", 100.0),
        Table::integer("switchObjectId", -1),
        Table::integer("switchQualifierId", -1),
        Table::integer("switchId", -1),
    });
    return table;
}

SceneCameraData *SceneCameraData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneCameraData::fromJson");
}

void SceneCameraData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    if (ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, PropertyHash("target", name), value)
        == ModifySceneOthersDataCommand::Assign)
        assignValue(name, value);
}

bool SceneCameraData::assignValue(const QString &name, const QVariant &value)
{
    // A name that the table does not hold falls through to the warning and the false result.
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "SceneCameraData::setValue" << "Unknown propertyName" << name;
    return false;
}
