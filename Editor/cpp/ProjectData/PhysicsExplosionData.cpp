/*
 * Defines the explosion record entirely by its field table: names, defaults and the conditions
 * under which a field counts as unused. Reading, lookup by name and assignment all work from that
 * table, so a new setting needs only a new row here. Edits pass through the shared setter of the
 * kind records, which decides between a command and a direct assignment.
 */
#include "PhysicsExplosionData.h"

namespace {

using Table = FieldTable<PhysicsExplosionData>;

// Holds for the three switch ids while the record is not enabled by a switch. It is asked with the
// record itself, so the answer follows the flag's current value.
bool switchUnused(const PhysicsExplosionData &record)
{
    return !record.boolField("enableBySwitch");
}

bool keyUnused(const PhysicsExplosionData &record)
{
    return !record.boolField("useVerificationKey");
}

} // namespace

PhysicsExplosionData::PhysicsExplosionData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsExplosionData> &PhysicsExplosionData::fields()
{
    // The connection's sub id is optional in the JSON and stays -1 when it is absent. The key id
    // depends on its own flag and not on the switch flag.
    static const Table table("PhysicsExplosionData", {
        Table::boolean("rotateAccordingToConnectedObject", false),
        Table::boolean("limitDirectionRange", false),
        Table::boolean("enableBySwitch", false),
        Table::real("strength", 0.5),
        Table::integer("duration300", 3),
        Table::fixed("effectiveDistance", 128.0),
        Table::boolean("effectiveInfinite", false),
        Table::real("direction", 0.0),
        Table::integer("rangeType", 0),
        Table::real("fanAngle", 180.0),
        Table::real("bandWidth", 10.0),
        Table::integer("switchObjectId", -1).unusedWhen(switchUnused),
        Table::integer("switchQualifierId", -1).unusedWhen(switchUnused),
        Table::integer("switchId", -1).unusedWhen(switchUnused),
        Table::integer("connectId", -1),
        Table::integer("connectSubId", -1).opt(),
        Table::integer("connectX", 0),
        Table::integer("connectY", 0),
        Table::boolean("useVerificationKey", false),
        Table::integer("keyId", -1).unusedWhen(keyUnused),
    });
    return table;
}

PhysicsExplosionData *PhysicsExplosionData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsExplosionData::fromJson", RecordJson::Report::Debug);
}

QVariant PhysicsExplosionData::getValue(const QString &name) const
{
    return PhysicsKindRecord::knownValue(field(name), "PhysicsExplosionData::getValue", __LINE__, name);
}

void PhysicsExplosionData::setValue(bool isScene, int id, int scenePartId, const QString &name,
                                    const QVariant &value)
{
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}
