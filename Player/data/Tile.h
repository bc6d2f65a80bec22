// One tile placed on a scene layer, keyed by its cell in the layer ("column,row").
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class Tile : public cocos2d::Ref {
public:
    static Tile* create(const rapidjson::Value& json, const char* key);

    // Column and row of subtile (i, j), each 0 or 1, of a tile drawn from four quarters; -1 when unset.
    int getSubtileX(int i, int j) const;
    int getSubtileY(int i, int j) const;

    // The cell key "column,row".
    const char* getId() const { return mId; }

    VEXA_VALUE(int, TilesetId, 0)
    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(cocos2d::Vec2, Position, cocos2d::Vec2::ZERO)

protected:
    Tile() = default;
    virtual bool init(const rapidjson::Value& json, const char* key);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    int mSubtiles[4][2] = { { -1, -1 }, { -1, -1 }, { -1, -1 }, { -1, -1 } };
    // Layers hold tens of thousands of tiles: the key lives in the record, not on the heap.
    char mId[24] = {};
    static bool parseCell(const char* key, int& column, int& row);
};

} // namespace data
} // namespace vexa
