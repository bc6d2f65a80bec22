/*
 * Builds a tile layer from its JSON, taking the name and tiles from the object and the layer id
 * from the caller.
 */
#include "data/LayerData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void LayerData::readFields(Fields& in)
{
    in.field("name", mName);
}

LayerData* LayerData::create(const rapidjson::Value& json, int layerId)
{
    return createRecord<LayerData>(json, layerId);
}

bool LayerData::init(const rapidjson::Value& json, int layerId)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // TileList::create receives null when "tile" is missing or not an object.
    setTileList(TileList::create(checked::findObject(json, "tile")));
    setLayerId(layerId);
    return in.complete();
}

} // namespace data
} // namespace vexa
