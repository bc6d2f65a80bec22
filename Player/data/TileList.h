// The tiles of one scene layer, sorted by their cell (column, then row), held by value. Shared
// by the layer record and the tile maps drawn from it, which keep pointers into it.
#pragma once

#include "base/CCRef.h"
#include "data/Tile.h"

#include <rapidjson/fwd.h>

#include <sys/types.h>

#include <vector>

namespace vexa {
namespace data {

class TileList : public cocos2d::Ref {
public:
    // The tiles of a layer's "tile" object (member name "column,row"); members that make no
    // tile are left out. An empty list for anything that is not an object.
    static TileList* create(const rapidjson::Value* tiles);
    static TileList* create();

    ssize_t count() const { return static_cast<ssize_t>(_tiles.size()); }
    Tile* at(ssize_t index) { return index >= 0 && index < count() ? &_tiles[static_cast<size_t>(index)] : nullptr; }
    std::vector<Tile>::iterator begin() { return _tiles.begin(); }
    std::vector<Tile>::iterator end() { return _tiles.end(); }
    std::vector<Tile>::const_iterator begin() const { return _tiles.begin(); }
    std::vector<Tile>::const_iterator end() const { return _tiles.end(); }

private:
    TileList() = default;
    void read(const rapidjson::Value& tiles);

    std::vector<Tile> _tiles;
};

} // namespace data
} // namespace vexa
