// One tile placed on a scene layer, keyed by its cell in the layer ("column,row"). Layers hold
// tens of thousands of tiles, so a tile is a plain value kept in its layer's TileList.
#pragma once

#include "math/Vec2.h"

#include <rapidjson/fwd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa {
namespace data {

class Tile {
public:
    Tile() = default;
    Tile(const Tile& other);
    Tile(Tile&& other) noexcept;
    Tile& operator=(Tile other) noexcept;
    ~Tile();

    // Reads the tile stored under key (its length given); false when json is not an object or
    // the key is not "column,row" in whole numbers.
    bool read(const rapidjson::Value& json, const char* key, size_t keyLength);

    // Column and row of subtile (i, j), each 0 or 1, of a tile drawn from four quarters; -1 when unset.
    int getSubtileX(int i, int j) const;
    int getSubtileY(int i, int j) const;

    // The cell key "column,row", as it was written.
    const std::string& getId() const;

    int getTilesetId() const { return _tilesetId; }
    int getX() const { return _x; }
    int getY() const { return _y; }
    // The cell: column in x, row in y.
    cocos2d::Vec2 getPosition() const { return cocos2d::Vec2(static_cast<float>(_column), static_cast<float>(_row)); }
    int getColumn() const { return _column; }
    int getRow() const { return _row; }

private:
    static constexpr int kSubtileNumbers = 8;

    void readSubtiles(const rapidjson::Value& subtiles);
    int subtileNumber(int index) const { return _wide ? _subtiles.wide[index] : _subtiles.narrow[index]; }
    void setSubtileNumber(int index, int value);

    int _tilesetId = 0;
    int _x = 0;
    int _y = 0;
    int _column = 0;
    int _row = 0;
    std::string _key;
    // Subtile numbers (column and row of each quarter) are small: they live in the tile as bytes,
    // and move to a heap array of their own only when one does not fit.
    bool _wide = false;
    union Subtiles {
        std::int8_t narrow[kSubtileNumbers];
        int* wide;
    } _subtiles = { { -1, -1, -1, -1, -1, -1, -1, -1 } };
};

} // namespace data
} // namespace vexa
