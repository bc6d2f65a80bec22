/*
 * Describes an axis joint's fields in one table and builds reading and editing on it. The
 * constructor hands the table to FieldRecord, and fromJson goes through the readNew it inherits.
 * Edits enter at setValue, which passes the shared physics code a callback for the plain
 * assignment.
 */
#include "PhysicsAxisData.h"

namespace {

using Table = FieldTable<PhysicsAxisData>;

// One flag governs the nine switch fields of right rotation, left rotation and brake together;
// there is no separate flag for each function.
bool switchUnused(const PhysicsAxisData &record)
{
    return !record.boolField("enableBySwitch");
}

// Covers the three key ids only; the switch fields depend on their own flag, so both groups can be
// in use at once.
bool keyUnused(const PhysicsAxisData &record)
{
    return !record.boolField("useVerificationKey");
}

// The prefix completes the names: "brake" gives brakeSwitchObjectId, brakeSwitchQualifierId and
// brakeSwitchId, each -1 by default.
QVector<Table::Field> switchFields(const QString &prefix)
{
    return { Table::integer(prefix + "SwitchObjectId", -1).unusedWhen(switchUnused),
             Table::integer(prefix + "SwitchQualifierId", -1).unusedWhen(switchUnused),
             Table::integer(prefix + "SwitchId", -1).unusedWhen(switchUnused) };
}

} // namespace

PhysicsAxisData::PhysicsAxisData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsAxisData> &PhysicsAxisData::fields()
{
    using namespace PhysicsKindRecord;
    // Built on the first call and shared by all axis records from then on, so nothing that belongs
    // to a single record may go in here.
    static const Table table("PhysicsAxisData", concat<PhysicsAxisData>({
        { Table::integer("width", 16), Table::integer("height", 16), Table::boolean("addRightRotation", false),
          Table::boolean("reverseDirection", false), Table::boolean("addBrakeFunction", false),
          Table::boolean("enableBySwitch", false), Table::real("rpm", 1.0), Table::real("torque", 0.5),
          Table::real("dampingRatio", 0.5) },
        switchFields("rightRotation"),
        switchFields("leftRotation"),
        switchFields("brake"),
        connectionFields<PhysicsAxisData>("upperId", "upperSubId", "upperX", "upperY"),
        connectionFields<PhysicsAxisData>("lowerId", "lowerSubId", "lowerX", "lowerY"),
        displayFields<PhysicsAxisData>(true),
        { Table::boolean("useVerificationKey", false),
          Table::integer("rightRotationKeyId", -1).unusedWhen(keyUnused),
          Table::integer("leftRotationKeyId", -1).unusedWhen(keyUnused),
          Table::integer("brakeKeyId", -1).unusedWhen(keyUnused) },
    }));
    return table;
}

PhysicsAxisData *PhysicsAxisData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsAxisData::fromJson");
}

void PhysicsAxisData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    // The callback captures name and value by reference and is therefore valid only during this
    // call.
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}
