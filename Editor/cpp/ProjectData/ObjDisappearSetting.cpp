/*
 * Defines the settings applied on disappearing as a field table of plain values plus a list of
 * action commands. The list is kept in its own member and goes through a custom read and write
 * pair.
 */
#include "ObjDisappearSetting.h"

#include "RecordLists.h"

namespace {

using Table = FieldTable<ObjDisappearSetting>;

void readCommands(ObjDisappearSetting &record, const QJsonObject &item)
{
    record.objCommandList = RecordLists::readListSkipping<ObjCommand>(FieldValue::array(item, "objCommandList"));
}

// Passes excludeUnused on, so the commands in the list are written under the same choice as the
// record holding them.
QString writeCommands(const ObjDisappearSetting &record, bool excludeUnused)
{
    return ObjCommand::listJson(record.objCommandList, excludeUnused);
}

} // namespace

ObjDisappearSetting::ObjDisappearSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjDisappearSetting> &ObjDisappearSetting::fields()
{
    // A new record has -3 in targetObjectId, so a test for -1 does not recognise an untouched one.
    static const Table table("ObjDisappearSetting", {
        Table::boolean("otherObjectDecrementHp", true),
        Table::integer("decrement", 0),
        Table::integer("targetObjectType", 1),
        Table::integer("targetObjectTypeByType", 0),
        Table::integer("targetObjectId", -3),
        Table::integer("damageRange", 0),
        Table::integer("cameraRangeAdjust", 0),
        Table::custom("objCommandList", readCommands, writeCommands),
    });
    return table;
}

ObjDisappearSetting *ObjDisappearSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjDisappearSetting::fromJson", RecordJson::Report::Debug);
}

QVariant ObjDisappearSetting::getValue(const QString &name) const
{
    return valueOrWarn(name, "unknown attributeName");
}
