/*
 * Defines the fields, JSON names and defaults of a connected-object record; reading and lookup by
 * name come from the FieldRecord base, which works from this table.
 */
#include "ObjConnectSetting.h"

#include "ObjectSwitchRule.h"

namespace {

using Table = FieldTable<ObjConnectSetting>;

} // namespace

ObjConnectSetting::ObjConnectSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjConnectSetting> &ObjConnectSetting::fields()
{
    // A function-local static is built on first use, so the table exists before the first
    // constructor passes it to the base. Whether systemSwitchId is unused is decided by a rule
    // shared with the damage and effect settings.
    static const Table table("ObjConnectSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("objectId", -1),
        Table::boolean("objectSwitch", true),
        Table::integer("objectSwitchId", -1),
        Table::integer("systemSwitchId", -1).unusedWhen(ObjectSwitchRule::systemSwitchUnused<ObjConnectSetting>),
        Table::integer("positionType", 0),
        Table::integer("connectionId", -1),
        Table::integer("adjustX", 0),
        Table::integer("adjustY", 0),
        Table::boolean("childObject", true),
        Table::boolean("setDirectionToConnectObjectDirection", false),
        Table::boolean("lowerPriority", false),
    });
    return table;
}

ObjConnectSetting *ObjConnectSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjConnectSetting::fromJson", RecordJson::Report::Debug);
}
