/*
 * Holds a flat group of view options whose members and defaults come from one static table, which
 * serves construction and reading alike.
 */
#include "ObjAroundCharacterViewSetting.h"

namespace {

using Table = FieldTable<ObjAroundCharacterViewSetting>;

} // namespace

ObjAroundCharacterViewSetting::ObjAroundCharacterViewSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjAroundCharacterViewSetting> &ObjAroundCharacterViewSetting::fields()
{
    // No member has an unused rule or is optional here. A new record has both tileOn and objectOn
    // set and all four fill members at 255.
    static const Table table("ObjAroundCharacterViewSetting", {
        Table::boolean("tileOn", true),
        Table::boolean("objectOn", true),
        Table::integer("viewType", 0),
        Table::boolean("multiplyFill", true),
        Table::integer("fillA", 255),
        Table::integer("fillR", 255),
        Table::integer("fillG", 255),
        Table::integer("fillB", 255),
        Table::integer("transparency", 0),
        Table::integer("width", 0),
        Table::integer("height", 0),
    });
    return table;
}

ObjAroundCharacterViewSetting *ObjAroundCharacterViewSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjAroundCharacterViewSetting::fromJson", RecordJson::Report::Debug);
}
