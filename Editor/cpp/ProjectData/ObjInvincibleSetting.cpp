/*
 * Keeps an object's invincibility settings as a field table plus one nested record, the filter
 * effect, which lives outside the table's values. The table reaches that record through readEffect
 * and writeEffect, so reading and writing JSON treat it like a field. A look-up by name goes
 * through getValue, which has to answer for the effect itself.
 */
#include "ObjInvincibleSetting.h"

#include "ObjectSwitchRule.h"
#include "RecordLists.h"

namespace {

using Table = FieldTable<ObjInvincibleSetting>;

void readEffect(ObjInvincibleSetting &record, const QJsonObject &item)
{
    // A missing key leaves the effect as the record's constructor made it.
    if (item.contains("filterEffect"))
        record.filterEffect = RecordLists::readNested<FilterEffect>(item.value("filterEffect"), "filterEffect");
}

QString writeEffect(const ObjInvincibleSetting &record, bool excludeUnused)
{
    return record.filterEffect.toJson(QString(), excludeUnused);
}

} // namespace

ObjInvincibleSetting::ObjInvincibleSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjInvincibleSetting> &ObjInvincibleSetting::fields()
{
    // bgmId counts as unused while playBgm is off, and systemSwitchId follows the rule shared with
    // the other switch-bound settings.
    static const Table table("ObjInvincibleSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("duration300", 300),
        Table::boolean("infinite", false),
        Table::boolean("wink", true),
        Table::integer("winkInterval300", 300),
        Table::boolean("finishWink", true),
        Table::integer("finishWinkDuration300", 300),
        Table::integer("finishWinkInterval300", 300).opt(),
        Table::boolean("wallAreaAttack", true),
        Table::boolean("playBgm", false),
        Table::integer("bgmId", -1).unusedWhen([](const ObjInvincibleSetting &r) { return !r.boolField("playBgm"); }),
        Table::boolean("filterEffectFlag", false),
        Table::custom("filterEffect", readEffect, writeEffect),
        Table::boolean("objectSwitch", true),
        Table::integer("objectSwitchId", -1),
        Table::integer("systemSwitchId", -1).unusedWhen(ObjectSwitchRule::systemSwitchUnused<ObjInvincibleSetting>),
    });
    return table;
}

ObjInvincibleSetting *ObjInvincibleSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjInvincibleSetting::fromJson", RecordJson::Report::Debug);
}

QVariant ObjInvincibleSetting::getValue(const QString &name) const
{
    // The effect is a member and not one of the plain field values, so it is answered first, as
    // its JSON text.
    if (name == "filterEffect")
        return filterEffect.toJson();
    return valueOrWarn(name, "unknown propertyName", false);
}
