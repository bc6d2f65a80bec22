#include "FilterEffect.h"

namespace {

using Table = FieldTable<FilterEffect>;

const int kImageDisplay = 8;

} // namespace

FilterEffect::FilterEffect()
    : FieldRecord(fields())
{
}

const FieldTable<FilterEffect> &FilterEffect::fields()
{
    static const Table table("FilterEffect", {
        Table::integer("effectType", 1),
        Table::integer("noise", 100),
        Table::integer("mosaic", 100),
        Table::integer("monochrome", 100),
        Table::integer("sepia", 100),
        Table::integer("negaPosiReverse", 100),
        Table::integer("defocus", 100),
        Table::integer("chromaticAberration", 100),
        Table::integer("darkness", 100),
        Table::integer("imageId", -1).unusedWhen([](const FilterEffect &r) {
            return r.intField("effectType") != kImageDisplay;
        }),
        Table::integer("imageTransparency", 0),
        Table::integer("imagePlacement", 0).opt(),
        Table::integer("fillA", 255),
        Table::integer("fillR", 255),
        Table::integer("fillG", 255),
        Table::integer("fillB", 255),
        Table::integer("duration300", 300),
    });
    return table;
}

FilterEffect *FilterEffect::fromJson(const JsonWrapper &json)
{
    return readNew(json, "FilterEffect::fromJson");
}
