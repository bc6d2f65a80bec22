/*
 * Defines the fields and defaults of an effect shown on an object, including the conditions under
 * which its ids count as unused.
 */
#include "ObjEffectSetting.h"

#include "ObjectSwitchRule.h"

namespace {

using Table = FieldTable<ObjEffectSetting>;

} // namespace

ObjEffectSetting::ObjEffectSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjEffectSetting> &ObjEffectSetting::fields()
{
    // animationType decides which id counts: 0 uses effectId, 1 uses particleId, and with any
    // other value both are unused. A record with animationType 1, effectId 4 and particleId 6
    // therefore uses only the 6. Both conditions must be kept in step when a further animation
    // type is added.
    static const Table table("ObjEffectSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("animationType", 0),
        Table::integer("effectId", -1).unusedWhen([](const ObjEffectSetting &r) { return r.intField("animationType") != 0; }),
        Table::integer("particleId", -1).unusedWhen([](const ObjEffectSetting &r) { return r.intField("animationType") != 1; }),
        Table::boolean("objectSwitch", true),
        Table::integer("objectSwitchId", -1),
        Table::integer("systemSwitchId", -1).unusedWhen(ObjectSwitchRule::systemSwitchUnused<ObjEffectSetting>),
        Table::integer("positionType", 0),
        Table::integer("connectionId", -1),
        Table::integer("adjustX", 0),
        Table::integer("adjustY", 0),
        Table::integer("dispDuration300", 0),
        Table::boolean("dispDurationUnlimited", false),
    });
    return table;
}

ObjEffectSetting *ObjEffectSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjEffectSetting::fromJson", RecordJson::Report::Debug);
}
