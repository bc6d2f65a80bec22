/*
 * Describes a frame as a table of named fields with defaults, which the record base class is
 * constructed from. Reading, writing and lookup by name are handed to that base; what is added
 * here is the treatment of the id, which lookup by name refuses and assignment leaves alone.
 */
#include "AnimFrame.h"

namespace {

using Table = FieldTable<AnimFrame>;

} // namespace

AnimFrame::AnimFrame()
    : FieldRecord(fields())
{
}

const FieldTable<AnimFrame> &AnimFrame::fields()
{
    // Built once, on the first call, and shared by all frames. A sound id depends on its switch:
    // with playSe false, a playSeId of 12 counts as unused.
    static const Table table("AnimFrame", {
        Table::integer("id", -1),
        Table::integer("frameCount300", 5),
        Table::integer("interpType", 0),
        Table::boolean("playSe", false),
        Table::integer("playSeId", -1).unusedWhen([](const AnimFrame &r) { return !r.boolField("playSe"); }),
        Table::boolean("playVoice", false),
        Table::integer("playVoiceId", -1).unusedWhen([](const AnimFrame &r) { return !r.boolField("playVoice"); }),
        Table::boolean("centerOrigin", true),
        Table::real("originX", 0.0),
        Table::real("originY", 0.0),
        Table::real("offsetX", 0.0),
        Table::real("offsetY", 0.0),
        Table::real("centerX", 0.0),
        Table::real("centerY", 0.0),
        Table::real("scalingX", 100.0),
        Table::real("scalingY", 100.0),
        Table::boolean("flipX", false),
        Table::boolean("flipY", false),
        Table::real("rotation", 0.0),
        Table::integer("alpha", 255),
        Table::integer("r", 255),
        Table::integer("g", 255),
        Table::integer("b", 255),
        Table::integer("imageTileX", 0),
        Table::integer("imageTileY", 0),
    });
    return table;
}

AnimFrame *AnimFrame::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimFrame::fromJson");
}

QVariant AnimFrame::getValue(const QString &name) const
{
    // The id is in the table, so without this check the base lookup would be asked for it; id() is
    // the way to read it.
    if (name == "id") {
        qWarning() << "cpp/ProjectData/AnimFrame" << "AnimFrame::getValue" << "Unknown propertyName" << name;
        return QVariant();
    }
    return valueOrWarn(name, "Unknown propertyName");
}

AnimFrame &AnimFrame::operator=(const AnimFrame &other)
{
    // Only assignment spares the id; the defaulted copy constructor takes it over.
    takeFieldsExcept(other, { "id" });
    return *this;
}
