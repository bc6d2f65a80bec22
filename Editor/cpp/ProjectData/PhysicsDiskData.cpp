/*
 * Describes a rigid body through a field table and one list member, and reads and writes both by
 * name. Plain values sit in the record that the table defines, while the non-collision groups are
 * a member of the class, so the getter and the assigner handle that name before they turn to the
 * table. Edits enter through setValue, which hands assignValue to the shared setter as the direct
 * path.
 */
#include "PhysicsDiskData.h"

#include "quick/Gui.h"

#include <cmath>

namespace {

using Table = FieldTable<PhysicsDiskData>;

} // namespace

PhysicsDiskData::PhysicsDiskData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsDiskData> &PhysicsDiskData::fields()
{
    using namespace PhysicsKindRecord;
    // Built on the first call and shared by every record afterwards. The display fields follow the
    // body's own, with "invisible" off by default.
    static const Table table("PhysicsDiskData", concat<PhysicsDiskData>({
        { Table::real("x", 0.0), Table::real("y", 0.0), Table::real("width", 16.0), Table::real("height", 16.0),
          Table::real("rotation", 0.0), Table::integer("templateId", -1), Table::fixed("density", 1.0),
          Table::fixed("mass", 1.0), Table::fixed("friction", 0.5), Table::fixed("repulsion", 0.5),
          groupField<PhysicsDiskData>() },
        displayFields<PhysicsDiskData>(false),
    }));
    return table;
}

PhysicsDiskData *PhysicsDiskData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsDiskData::fromJson", RecordJson::Report::Debug);
}

QVariant PhysicsDiskData::getValue(const QString &name) const
{
    if (name == "nonCollisionGroup")
        return PhysicsKindRecord::variantList(nonCollisionGroup);
    return PhysicsKindRecord::knownValue(field(name), "PhysicsDiskData::getValue", __LINE__, name);
}

void PhysicsDiskData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    PhysicsKindRecord::setValue(isScene, id, scenePartId, name, value, [&] { assignValue(name, value); });
}

bool PhysicsDiskData::assignValue(const QString &name, const QVariant &value)
{
    if (name == "nonCollisionGroup") {
        nonCollisionGroup = PhysicsKindRecord::intList(value);
        return true;
    }
    return setField(name, value);
}

double PhysicsDiskData::area(bool rectangle) const
{
    // Sizes are stored in dots, so both are brought to metres first. A box of 2 m by 1 m gives 2
    // as a rectangle and pi * 1 * 0.5, about 1.57, as an ellipse.
    const double width = doubleField("width") / Gui::DotsPerMeter;
    const double height = doubleField("height") / Gui::DotsPerMeter;
    return rectangle ? width * height : M_PI * (width / 2) * (height / 2);
}
