#include "data/Tile.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace vexa {
namespace data {

template <class Fields>
void Tile::readFields(Fields& in)
{
    in.field("tilesetId", mTilesetId);
    in.field("x", mX);
    in.field("y", mY);
}

Tile* Tile::create(const rapidjson::Value& json, const char* key)
{
    return createRecord<Tile>(json, key);
}

bool Tile::init(const rapidjson::Value& json, const char* key)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    if (const rapidjson::Value* subtiles = checked::findArray(json, "subtileInfo")) {
        for (rapidjson::SizeType k = 0; k < subtiles->Size() && k < 4; ++k) {
            const rapidjson::Value& pair = (*subtiles)[k];
            if (!pair.IsArray())
                continue;
            for (rapidjson::SizeType axis = 0; axis < pair.Size() && axis < 2; ++axis)
                checked::convert(&pair[axis], mSubtiles[k][axis]);
        }
    }
    // A key that is not "column,row" in whole numbers places no tile.
    int column = 0;
    int row = 0;
    if (!parseCell(key, column, row))
        return false;
    setPosition(cocos2d::Vec2(static_cast<float>(column), static_cast<float>(row)));
    std::snprintf(mId, sizeof mId, "%d,%d", column, row);
    return in.complete();
}

bool Tile::parseCell(const char* key, int& column, int& row)
{
    if (!key)
        return false;
    const char* comma = std::strchr(key, ',');
    if (!comma)
        return false;
    return parseWholeNumber(std::string(key, comma).c_str(), column) && parseWholeNumber(comma + 1, row);
}

int Tile::getSubtileX(int i, int j) const
{
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? mSubtiles[i + 2 * j][0] : -1;
}

int Tile::getSubtileY(int i, int j) const
{
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? mSubtiles[i + 2 * j][1] : -1;
}

} // namespace data
} // namespace vexa
