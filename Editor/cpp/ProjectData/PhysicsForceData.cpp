/*
 * Defines the force record by its field table and leaves reading, lookup and assignment to the
 * code shared by the kind records. Attraction and repulsion have separate switch and key ids, but
 * one flag governs both sets of switch ids and another governs both key ids. Edits go through the
 * shared setter, with the table assignment as the direct path.
 */
#include "PhysicsForceData.h"

namespace {

using Table = FieldTable<PhysicsForceData>;

// One answer for all six switch ids, attractive and repulsive alike, whichever way
// "attractiveForce" is set.
bool switchUnused(const PhysicsForceData &record)
{
    return !record.boolField("enableBySwitch");
}

// Covers both key ids and is independent of the switch flag: a force may use keys without
// switches, or the reverse.
bool keyUnused(const PhysicsForceData &record)
{
    return !record.boolField("useVerificationKey");
}

} // namespace

PhysicsForceData::PhysicsForceData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsForceData> &PhysicsForceData::fields()
{
    // The unused marks do not clear anything in the record; they are evaluated from the flags, so
    // ids keep their values while a flag is off. The sub id is optional in the JSON and falls back
    // to -1.
    static const Table table("PhysicsForceData", {
        Table::boolean("attractiveForce", false),
        Table::boolean("rotateAccordingToConnectedObject", false),
        Table::boolean("constantForce", false),
        Table::boolean("limitDirectionRange", false),
        Table::boolean("enableBySwitch", false),
        Table::real("strength", 0.5),
        Table::real("distance", 1.0),
        Table::boolean("infinite", false),
        Table::real("direction", 0.0),
        Table::integer("rangeType", 0),
        Table::real("fanAngle", 180.0),
        Table::real("bandWidth", 16.0),
        Table::integer("attractiveForceSwitchObjectId", -1).unusedWhen(switchUnused),
        Table::integer("attractiveForceSwitchQualifierId", -1).unusedWhen(switchUnused),
        Table::integer("attractiveForceSwitchId", -1).unusedWhen(switchUnused),
        Table::integer("repulsiveForceSwitchObjectId", -1).unusedWhen(switchUnused),
        Table::integer("repulsiveForceSwitchQualifierId", -1).unusedWhen(switchUnused),
        Table::integer("repulsiveForceSwitchId", -1).unusedWhen(switchUnused),
        Table::integer("connectId", -1),
        Table::integer("connectSubId", -1).opt(),
        Table::integer("connectX", 0),
        Table::integer("connectY", 0),
        Table::boolean("useVerificationKey", false),
        Table::integer("attractiveForceKeyId", -1).unusedWhen(keyUnused),
        Table::integer("repulsiveForceKeyId", -1).unusedWhen(keyUnused),
    });
    return table;
}

PhysicsForceData *PhysicsForceData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsForceData::fromJson", RecordJson::Report::Debug);
}

QVariant PhysicsForceData::getValue(const QString &name) const
{
    return PhysicsKindRecord::knownValue(field(name), "PhysicsForceData::getValue", __LINE__, name);
}

void PhysicsForceData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}
