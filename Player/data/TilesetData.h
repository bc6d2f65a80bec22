// A tileset: an image cut into a grid of tiles, with wall bits per tile and the settings of tiles
// that have any.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/TileData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TilesetData : public cocos2d::Ref {
public:
    static TilesetData* create(const rapidjson::Value& json);

    // The sides of a tile as bit positions of its wall bits.
    enum WallSet { Upper = 0, Left = 1, Right = 2, Lower = 3 };

    // The wall bits of tile index; 0 outside the list.
    int getWallSetting(int index) const;
    bool getWallSetting(int index, WallSet side) const;
    TileData* getTileData(int index) const;

    VEXA_VALUE(int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, TilesetType, 0)
    VEXA_VALUE(int, ImageId, 0)
    VEXA_TEXT(Memo)
    VEXA_VALUE(int, HorzTileCount, 0)
    VEXA_VALUE(int, VertTileCount, 0)
    VEXA_RETAIN(cocos2d::__Array, WallSetting)
    VEXA_RETAIN(cocos2d::__Dictionary, TileDataList)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    TilesetData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
