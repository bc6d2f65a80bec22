#include "LinkInputCondition.h"

namespace {

using Table = FieldTable<LinkInputCondition>;

} // namespace

LinkInputCondition::LinkInputCondition()
    : FieldRecord(fields())
{
}

const FieldTable<LinkInputCondition> &LinkInputCondition::fields()
{
    static const Table table("LinkInputCondition", {
        Table::integer("id", -1),
        Table::boolean("useKey", true).opt(),
        Table::integer("operationKeyId", -1).opt().older("inputMappingId").unusedWhen([](const LinkInputCondition &r) {
            return !r.boolField("useKey");
        }),
        Table::integer("triggerType", 0),
        Table::integer("directionInputType", -1).opt(),
        Table::integer("directionBit", 0).opt(),
        Table::boolean("condAnd", true),
    });
    return table;
}

LinkInputCondition *LinkInputCondition::fromJson(const JsonWrapper &json)
{
    return readNew(json, "LinkInputCondition::fromJson");
}
