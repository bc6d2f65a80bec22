#include "data/AreaSettingData.h"

#include "IntConversion.h"
#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void AreaSettingData::readFields(Fields& in)
{
    in.required("sceneId", mSceneId);
    in.required("layerIndex", mLayerIndex);
    in.required("keepHorzPosition", mKeepHorzPosition);
    in.required("keepVertPosition", mKeepVertPosition);
    in.required("rePortalDirectionBit", mRePortalDirectionBit);
}

AreaSettingData* AreaSettingData::create(const rapidjson::Value& json)
{
    return createRecord<AreaSettingData>(json);
}

bool AreaSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Older projects hold fractions in the area's place and size (a drag at a zoom); the editor
    // truncates them as it reads such a file, and so does the game.
    double place[4] = {};
    in.required("x", place[0]);
    in.required("y", place[1]);
    in.required("width", place[2]);
    in.required("height", place[3]);
    const std::optional<int> x = IntConversion::truncate(place[0]), y = IntConversion::truncate(place[1]);
    const std::optional<int> width = IntConversion::truncate(place[2]), height = IntConversion::truncate(place[3]);
    if (!in.complete() || !x || !y || !width || !height)
        return false;
    setX(*x);
    setY(*y);
    setWidth(*width);
    setHeight(*height);
    return true;
}

} // namespace data
} // namespace vexa
