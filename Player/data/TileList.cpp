/*
 * Builds a sorted list of tiles from a JSON object with one member per tile. The static create
 * makes an empty list and lets read fill it, once, before anyone else sees it. That order keeps
 * pointers into the vector valid, since sorting and shrinking move the tiles.
 */
#include "data/TileList.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <new>

namespace vexa {
namespace data {

TileList* TileList::create()
{
    auto* list = new (std::nothrow) TileList();
    if (list)
        list->autorelease();
    return list;
}

TileList* TileList::create(const rapidjson::Value* tiles)
{
    TileList* list = create();
    if (list && tiles && tiles->IsObject())
        list->read(*tiles);
    return list;
}

void TileList::read(const rapidjson::Value& tiles)
{
    _tiles.reserve(tiles.MemberCount());
    for (const auto& member : tiles.GetObject()) {
        // The tile is read in place at the end of the vector and removed again if that fails.
        _tiles.emplace_back();
        if (!_tiles.back().read(member.value, member.name.GetString(), member.name.GetStringLength()))
            _tiles.pop_back();
    }
    // Stored tiles usually come in cell order already.
    auto before = [](const Tile& a, const Tile& b) {
        // Column decides first: (1,5) comes before (2,0).
        return a.getColumn() < b.getColumn() || (a.getColumn() == b.getColumn() && a.getRow() < b.getRow());
    };
    if (!std::is_sorted(_tiles.begin(), _tiles.end(), before))
        std::stable_sort(_tiles.begin(), _tiles.end(), before);
    _tiles.shrink_to_fit();
}

} // namespace data
} // namespace vexa
