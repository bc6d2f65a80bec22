#include "data/Tile.h"

#include "data/JsonAccess.h"

#include <climits>
#include <cstring>

namespace vexa {
namespace data {
namespace {

// A whole decimal int from p up to the first of stop or end: an optional minus sign, then
// digits only. p ends on the character after the number.
bool parseCellNumber(const char*& p, const char* end, char stop, int& out)
{
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* digits = p;
    long long value = 0;
    for (; p < end && *p != stop; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (p == digits)
        return false;
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

// "column,row" in whole numbers, nothing before or after.
bool parseCell(const char* key, size_t length, int& column, int& row)
{
    if (!key)
        return false;
    const char* p = key;
    const char* end = key + length;
    if (!parseCellNumber(p, end, ',', column) || p == end)
        return false;
    ++p;
    return parseCellNumber(p, end, ',', row) && p == end;
}

bool named(const rapidjson::Value& name, const char* text, rapidjson::SizeType length)
{
    return name.GetStringLength() == length && std::memcmp(name.GetString(), text, length) == 0;
}

} // namespace

// The members are visited once; the first of two equal names counts, as in every other record.
bool Tile::read(const rapidjson::Value& json, const char* key, size_t keyLength)
{
    if (!json.IsObject() || !parseCell(key, keyLength, _column, _row))
        return false;
    enum : unsigned { TilesetId = 1, X = 2, Y = 4, Subtiles = 8 };
    unsigned seen = 0;
    for (const auto& member : json.GetObject()) {
        const rapidjson::Value& name = member.name;
        if (!(seen & X) && named(name, "x", 1)) {
            seen |= X;
            checked::convert(&member.value, _x);
        } else if (!(seen & Y) && named(name, "y", 1)) {
            seen |= Y;
            checked::convert(&member.value, _y);
        } else if (!(seen & TilesetId) && named(name, "tilesetId", 9)) {
            seen |= TilesetId;
            checked::convert(&member.value, _tilesetId);
        } else if (!(seen & Subtiles) && named(name, "subtileInfo", 11)) {
            seen |= Subtiles;
            if (member.value.IsArray())
                readSubtiles(member.value);
        }
    }
    return true;
}

void Tile::readSubtiles(const rapidjson::Value& subtiles)
{
    for (rapidjson::SizeType k = 0; k < subtiles.Size() && k < 4; ++k) {
        const rapidjson::Value& pair = subtiles[k];
        if (!pair.IsArray())
            continue;
        for (rapidjson::SizeType axis = 0; axis < pair.Size() && axis < 2; ++axis)
            checked::convert(&pair[axis], _subtiles[k][axis]);
    }
}

std::string Tile::getId() const
{
    return std::to_string(_column) + "," + std::to_string(_row);
}

int Tile::getSubtileX(int i, int j) const
{
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? _subtiles[i + 2 * j][0] : -1;
}

int Tile::getSubtileY(int i, int j) const
{
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? _subtiles[i + 2 * j][1] : -1;
}

} // namespace data
} // namespace vexa
