/*
 * Describes a spring record through one field table, which the constructor hands to FieldRecord,
 * and routes edits through a setter shared by the physics kinds.
 */
#include "PhysicsSpringData.h"

namespace {

using Table = FieldTable<PhysicsSpringData>;

} // namespace

PhysicsSpringData::PhysicsSpringData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsSpringData> &PhysicsSpringData::fields()
{
    using namespace PhysicsKindRecord;
    // Built on the first call and reused by later ones; the two connection ends come from one
    // helper and differ in their key names.
    static const Table table("PhysicsSpringData", concat<PhysicsSpringData>({
        { Table::boolean("fixConnectAngle1", false), Table::boolean("fixConnectAngle2", false),
          Table::real("springConstant", 0.5), Table::real("dampingCoefficient", 0.5),
          Table::real("naturalLength", 1.0), Table::real("width", 16.0) },
        connectionFields<PhysicsSpringData>("connectId1", "connectSubId1", "connectX1", "connectY1"),
        connectionFields<PhysicsSpringData>("connectId2", "connectSubId2", "connectX2", "connectY2"),
        displayFields<PhysicsSpringData>(false),
    }));
    return table;
}

PhysicsSpringData *PhysicsSpringData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsSpringData::fromJson");
}

void PhysicsSpringData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    // The lambda holds references to the arguments, so it may be run only during this call.
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}
