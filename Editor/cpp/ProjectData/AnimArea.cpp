/*
 * Describes an area keyframe as one table of named, typed fields with defaults, built on first use
 * and handed to the record base; a new keyframe has frame -1 and is not valid.
 */
#include "AnimArea.h"

namespace {

using Table = FieldTable<AnimArea>;

} // namespace

AnimArea::AnimArea()
    : FieldRecord(fields())
{
}

const FieldTable<AnimArea> &AnimArea::fields()
{
    static const Table table("AnimArea", {
        Table::integer("frame", -1),
        Table::real("x", 0.0),
        Table::real("y", 0.0),
        Table::real("width", 0.0),
        Table::real("height", 0.0),
        Table::boolean("backside", false),
        Table::boolean("valid", false),
        Table::integer("interpType", 0),
    });
    return table;
}

AnimArea *AnimArea::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimArea::fromJson");
}
