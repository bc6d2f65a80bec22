/*
 * Reads a tileset or a folder of tilesets and looks up its tiles by index. Wall bits are a list by
 * tile index, while tile settings sit in a dictionary under the number in their JSON key, as few
 * tiles need an entry.
 */
#include "data/TilesetData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void TilesetData::readFields(Fields& in)
{
    in.field("tilesetType", mTilesetType);
    in.field("imageId", mImageId);
    in.field("memo", mMemo);
    in.field("horzTileCount", mHorzTileCount);
    in.field("vertTileCount", mVertTileCount);
}

TilesetData* TilesetData::create(const rapidjson::Value& json)
{
    return createRecord<TilesetData>(json);
}

bool TilesetData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // A folder ends here, without wall bits or tile settings.
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    setWallSetting(readIntegers(checked::findArray(json, "wallSetting")));
    auto* tiles = cocos2d::__Dictionary::create();
    if (const rapidjson::Value* tileData = checked::findObject(json, "tileData")) {
        for (const auto& member : tileData->GetObject()) {
            // A tile that cannot be read is left out, and the rest of the tileset still loads.
            if (TileData* tile = TileData::create(member.value))
                putEntry(tiles, tile, keyNumber(member.name.GetString()));
        }
    }
    setTileDataList(tiles);
    return in.complete();
}

int TilesetData::getWallSetting(int index) const
{
    return integerAt(getWallSetting(), index, 0);
}

bool TilesetData::getWallSetting(int index, WallSet side) const
{
    // The side is a bit position: bits 9 (binary 1001) mean walls on Upper (0) and Lower (3).
    return (getWallSetting(index) & (1 << side)) != 0;
}

TileData* TilesetData::getTileData(int index) const
{
    return entryAs<TileData>(getTileDataList(), index);
}

} // namespace data
} // namespace vexa
