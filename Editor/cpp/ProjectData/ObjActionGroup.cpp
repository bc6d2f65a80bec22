/*
 * Maps a group box to and from JSON through one static field table, which the constructor hands to
 * the base class. Single values are plain table entries, while the list of action ids lives in a
 * member of its own and goes through a reader and writer pair.
 */
#include "ObjActionGroup.h"

namespace {

using Table = FieldTable<ObjActionGroup>;

void readActionIds(ObjActionGroup &record, const QJsonObject &item)
{
    record.actionIdList = FieldValue::intList(FieldValue::array(item, "actionIdList"));
}

QString writeActionIds(const ObjActionGroup &record, bool)
{
    return ObjectJsonText::intList(record.actionIdList);
}

} // namespace

ObjActionGroup::ObjActionGroup()
    : FieldRecord(fields())
{
}

const FieldTable<ObjActionGroup> &ObjActionGroup::fields()
{
    static const Table table("ObjActionGroup", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("a", 255).after("a"),
        Table::integer("r", 250).after("a"),
        Table::integer("g", 192).after("a"),
        Table::integer("b", 144).after("a"),
        Table::custom("actionIdList", readActionIds, writeActionIds),
        Table::real("x", 0.0),
        Table::real("y", 0.0),
        Table::real("width", 64.0),
        Table::real("height", 64.0),
        Table::boolean("collapsed", false),
    });
    return table;
}

ObjActionGroup *ObjActionGroup::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjActionGroup::fromJson", RecordJson::Report::Debug);
}

QVariant ObjActionGroup::getValue(const QString &name) const
{
    // The check has to come before the lookup: "collapsed" is in the table, so valueOrWarn would
    // find a value there instead of warning and giving an invalid QVariant.
    if (name == QLatin1String("collapsed")) {
        warnUnknownName(name, "unknown propertyName");
        return QVariant();
    }
    return valueOrWarn(name, "unknown propertyName");
}
