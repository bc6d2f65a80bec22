/*
 * Describes a pin joint through one static field table that is handed to the base record, and
 * passes edits on to PhysicsKindRecord with the actual write as a callback.
 */
#include "PhysicsPinData.h"

namespace {

using Table = FieldTable<PhysicsPinData>;

} // namespace

PhysicsPinData::PhysicsPinData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsPinData> &PhysicsPinData::fields()
{
    using namespace PhysicsKindRecord;
    static const Table table("PhysicsPinData", concat<PhysicsPinData>({
        { Table::integer("width", 16), Table::integer("height", 16) },
        connectionFields<PhysicsPinData>("upperId", "upperSubId", "upperX", "upperY"),
        connectionFields<PhysicsPinData>("lowerId", "lowerSubId", "lowerX", "lowerY"),
        displayFields<PhysicsPinData>(false),
    }));
    return table;
}

PhysicsPinData *PhysicsPinData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsPinData::fromJson");
}

void PhysicsPinData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    // The lambda holds name and value by reference, so it may only run before this call returns.
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}
