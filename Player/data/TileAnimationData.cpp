#include "data/TileAnimationData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

TileAnimationData* TileAnimationData::create(const rapidjson::Value& json)
{
    return createRecord<TileAnimationData>(json);
}

bool TileAnimationData::init(const rapidjson::Value& json)
{
    if (!json.IsArray())
        return false;
    // A shorter array leaves the missing values at 0.
    int* values[] = { &mX, &mY, &mFrame300 };
    for (rapidjson::SizeType i = 0; i < json.Size() && i < 3; ++i)
        checked::convert(&json[i], *values[i]);
    return true;
}

} // namespace data
} // namespace vexa
