/*
 * Describes the stored members of a flow group in one static field table and narrows which of them
 * can be reached by name. The constructor hands that table to FieldRecord, and fromJson builds a
 * group through readNew. The screen list is a custom field kept in a plain member, so its lambdas
 * convert it and operator== compares it separately.
 */
#include "TransitionFlowGroup.h"

namespace {

using Table = FieldTable<TransitionFlowGroup>;

// The id, screenIdList and collapsed are in the table but not here, so getValue and assignValue
// turn them down with a warning.
const QStringList kProperties = { "name", "x", "y", "width", "height" };

} // namespace

TransitionFlowGroup::TransitionFlowGroup()
    : FieldRecord(fields())
{
}

const FieldTable<TransitionFlowGroup> &TransitionFlowGroup::fields()
{
    static const Table table("TransitionFlowGroup", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::custom("screenIdList",
                      [](TransitionFlowGroup &r, const QJsonObject &item) {
                          r.screenIdList = FieldValue::intList(FieldValue::array(item, "screenIdList"));
                      },
                      [](const TransitionFlowGroup &r, bool) { return ObjectJsonText::intList(r.screenIdList); }),
        Table::integer("x", 0),
        Table::integer("y", 0),
        Table::integer("width", 64),
        Table::integer("height", 64),
        Table::boolean("collapsed", false),
    });
    return table;
}

TransitionFlowGroup *TransitionFlowGroup::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionFlowGroup::fromJson", RecordJson::Report::Debug);
}

QVariant TransitionFlowGroup::getValue(const QString &name) const
{
    if (kProperties.contains(name))
        return field(name);
    qWarning() << "cpp/ProjectData" << "TransitionFlowGroup::getValue" << "unknown propertyName" << name;
    return QVariant();
}

bool TransitionFlowGroup::assignValue(const QString &name, const QVariant &value)
{
    // A listed name whose setField fails ends in the same warning and false as an unlisted one.
    if (kProperties.contains(name) && setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "TransitionFlowGroup::setValue" << "unknown propertyName" << name << value;
    return false;
}
