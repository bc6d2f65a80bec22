/*
 * Describes a damage reaction record through a field table, with the filter effect as a nested
 * record beside the plain fields. The table's custom entry connects the two, so the effect is read
 * and written together with the rest.
 */
#include "ObjDamagedSetting.h"

#include "ObjectSwitchRule.h"
#include "RecordLists.h"

namespace {

using Table = FieldTable<ObjDamagedSetting>;

void readEffect(ObjDamagedSetting &record, const QJsonObject &item)
{
    record.filterEffect = RecordLists::readNested<FilterEffect>(item.value("filterEffect"), "filterEffect");
}

// The effect receives the same excludeUnused flag as the outer record, so both follow one choice
// when written.
QString writeEffect(const ObjDamagedSetting &record, bool excludeUnused)
{
    return record.filterEffect.toJson(QString(), excludeUnused);
}

} // namespace

ObjDamagedSetting::ObjDamagedSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjDamagedSetting> &ObjDamagedSetting::fields()
{
    // The sound id depends on another field of the same record: with playSe false, a seId of 4
    // counts as unused, and with playSe true it is in use. Renaming playSe here means changing the
    // string in that condition too.
    static const Table table("ObjDamagedSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::boolean("damagedRateFlag", true),
        Table::integer("damagedRate", 100),
        Table::text("damagedScript"),
        Table::boolean("useCoffeeScript", false).opt(),
        Table::text("javaScript").opt(),
        Table::boolean("critical", true).opt(),
        Table::integer("criticalRate", 5).opt(),
        Table::integer("attributeType", 1),
        Table::integer("attributePresetId", -1),
        Table::integer("attributeValue", 0),
        Table::boolean("attributeEqual", true),
        Table::integer("duration300", 300),
        Table::boolean("filterEffectFlag", false),
        Table::custom("filterEffect", readEffect, writeEffect),
        Table::boolean("wink", true),
        Table::integer("winkInterval300", 300),
        Table::boolean("playSe", false),
        Table::integer("seId", -1).unusedWhen([](const ObjDamagedSetting &r) { return !r.boolField("playSe"); }),
        Table::boolean("objectSwitch", true),
        Table::integer("objectSwitchId", -1),
        Table::integer("systemSwitchId", -1).unusedWhen(ObjectSwitchRule::systemSwitchUnused<ObjDamagedSetting>),
    });
    return table;
}

ObjDamagedSetting *ObjDamagedSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjDamagedSetting::fromJson", RecordJson::Report::Debug);
}

// The effect lives in its own member and not among the plain field values, so its name is caught
// first and answered with the effect's JSON text.
QVariant ObjDamagedSetting::getValue(const QString &name) const
{
    if (name == "filterEffect")
        return filterEffect.toJson();
    return valueOrWarn(name, "unknown propertyName", false);
}
