/*
 * Describes a viewport or light of an object purely through its field table, with no nested
 * records and no readers of its own. The constructor passes the table to FieldRecord, and fromJson
 * reads a new record against the same table.
 */
#include "ObjViewportLightSetting.h"

#include "ObjectSwitchRule.h"

namespace {

using Table = FieldTable<ObjViewportLightSetting>;

} // namespace

ObjViewportLightSetting::ObjViewportLightSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjViewportLightSetting> &ObjViewportLightSetting::fields()
{
    // ObjectData::rewriteSwitchIds finds objectSwitch, objectSwitchId and systemSwitchId by name
    // when switch ids move, so these keys must stay as they are. ObjectSwitchRule decides from the
    // record when systemSwitchId counts as unused.
    static const Table table("ObjViewportLightSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::boolean("viewport", true),
        Table::boolean("objectSwitch", true),
        Table::integer("objectSwitchId", -1),
        Table::integer("systemSwitchId", -1).unusedWhen(ObjectSwitchRule::systemSwitchUnused<ObjViewportLightSetting>),
        Table::integer("angleRange", 360),
        Table::integer("radius", 64),
        Table::integer("scaleX", 100),
        Table::integer("scaleY", 100),
        Table::real("rotation", 270.0),
        Table::boolean("coloring", true),
        Table::integer("a", 128),
        Table::integer("r", 255),
        Table::integer("g", 255),
        Table::integer("b", 255),
        Table::boolean("defocusCircumferenceFlag", true),
        Table::integer("defocusCircumference", 0),
        Table::integer("positionType", 0),
        Table::integer("connectionId", -1),
        Table::integer("adjustX", 0),
        Table::integer("adjustY", 0),
    });
    return table;
}

ObjViewportLightSetting *ObjViewportLightSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjViewportLightSetting::fromJson", RecordJson::Report::Debug);
}
