#include "data/LayerData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/Tile.h"

#include <algorithm>
#include <vector>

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
    std::vector<Tile*> tiles;
    if (const rapidjson::Value* tileJson = checked::findObject(json, "tile")) {
        for (const auto& member : tileJson->GetObject()) {
            if (Tile* tile = Tile::create(member.value, member.name.GetString()))
                tiles.push_back(tile);
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile* a, const Tile* b) {
        const cocos2d::Vec2 p = a->getPosition();
        const cocos2d::Vec2 q = b->getPosition();
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    auto* list = cocos2d::__Array::create();
    for (Tile* tile : tiles)
        list->addObject(tile);
    setTileList(list);
    setLayerId(layerId);
    return in.complete();
}

} // namespace data
} // namespace vexa
