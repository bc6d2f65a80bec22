/*
 * Reads a tile from its JSON member and stores it compactly. The cell comes from the key, and the
 * other values come from one pass over the members. The eight subtile numbers sit in a union, as
 * bytes or as a heap array, and _wide tells which form is live. Copy, move, swap and destruction
 * must therefore treat _wide and _subtiles as a pair.
 */
#include "data/Tile.h"

#include "data/JsonAccess.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace vexa {
namespace data {
namespace {

// A whole decimal int from p up to the first of stop or end: an optional minus sign, then
// digits only. p ends on the character after the number. Inlined: every tile key has two.
__attribute__((always_inline)) inline bool parseCellNumber(const char*& p, const char* end, char stop, int& out)
{
    const bool negative = p < end && *p == '-';
    p += negative;
    const char* digits = p;
    std::uint64_t value = 0;
    for (; p < end && *p != stop; ++p) {
        // A character below '0' wraps to a huge unsigned value, so the one comparison with 9
        // rejects characters on both sides of the digits.
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit > 9)
            return false;
        value = value * 10 + digit;
        // Tested after each digit, so value cannot wrap however long the number is. The limit is
        // one above INT_MAX because INT_MIN has that magnitude.
        if (value > static_cast<std::uint64_t>(INT_MAX) + 1)
            return false;
    }
    // Rejects an empty number or a lone minus sign, and a positive 2147483648, which the loop let
    // through for the sake of -2147483648.
    if (p == digits || (!negative && value > static_cast<std::uint64_t>(INT_MAX)))
        return false;
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
    return true;
}

// "column,row" in whole numbers, nothing before or after.
bool parseCell(const char* key, size_t length, int& column, int& row)
{
    if (!key)
        return false;
    const char* p = key;
    const char* end = key + length;
    // Reaching the end here means there was no comma. "12,-3" gives column 12 and row -3, while
    // "1,2,3" stops at its second comma and fails the last test.
    if (!parseCellNumber(p, end, ',', column) || p == end)
        return false;
    ++p;
    return parseCellNumber(p, end, ',', row) && p == end;
}

} // namespace

Tile::Tile(const Tile& other)
    : _tilesetId(other._tilesetId)
    , _x(other._x)
    , _y(other._y)
    , _column(other._column)
    , _row(other._row)
    , _key(other._key)
    , _wide(other._wide)
    , _subtiles(other._subtiles)
{
    if (_wide) {
        // The initializer list copied only the pointer. Without an array of its own, this tile and
        // other would both delete the same one.
        _subtiles.wide = new int[kSubtileNumbers];
        std::copy(other._subtiles.wide, other._subtiles.wide + kSubtileNumbers, _subtiles.wide);
    }
}

Tile::Tile(Tile&& other) noexcept
    : _tilesetId(other._tilesetId)
    , _x(other._x)
    , _y(other._y)
    , _column(other._column)
    , _row(other._row)
    , _key(std::move(other._key))
    , _wide(other._wide)
    , _subtiles(other._subtiles)
{
    // The array now belongs to this tile, and clearing the flag keeps other's destructor from
    // freeing it. The subtile numbers of other mean nothing afterwards.
    other._wide = false;
}

// Taking other by value makes the copy or move before anything here changes. The swaps then leave
// the old array to the parameter, whose destructor frees it, and self-assignment needs no special
// case.
Tile& Tile::operator=(Tile other) noexcept
{
    std::swap(_tilesetId, other._tilesetId);
    std::swap(_x, other._x);
    std::swap(_y, other._y);
    std::swap(_column, other._column);
    std::swap(_row, other._row);
    std::swap(_key, other._key);
    std::swap(_wide, other._wide);
    std::swap(_subtiles, other._subtiles);
    return *this;
}

Tile::~Tile()
{
    if (_wide)
        delete[] _subtiles.wide;
}

// The members are visited once; the first of two equal names counts, as in every other record.
bool Tile::read(const rapidjson::Value& json, const char* key, size_t keyLength)
{
    // The cell is parsed straight into the tile, so a false result can leave _column or _row
    // already overwritten.
    if (!json.IsObject() || !parseCell(key, keyLength, _column, _row))
        return false;
    _key.assign(key, keyLength);
    enum : unsigned { TilesetId = 1, X = 2, Y = 4, Subtiles = 8 };
    unsigned seen = 0;
    for (const auto& member : json.GetObject()) {
        const char* name = member.name.GetString();
        // Told apart by length first: most members are "x" and "y".
        switch (member.name.GetStringLength()) {
        case 1:
            if (*name == 'x' && !(seen & X)) {
                // The bit is set before the conversion, so a first "x" that does not convert still
                // shuts out a second. Conversion results are not checked in this loop: a bad
                // member does not make read fail.
                seen |= X;
                checked::convert(&member.value, _x);
            } else if (*name == 'y' && !(seen & Y)) {
                seen |= Y;
                checked::convert(&member.value, _y);
            }
            break;
        case 9:
            if (!(seen & TilesetId) && std::memcmp(name, "tilesetId", 9) == 0) {
                seen |= TilesetId;
                checked::convert(&member.value, _tilesetId);
            }
            break;
        case 11:
            if (!(seen & Subtiles) && std::memcmp(name, "subtileInfo", 11) == 0) {
                seen |= Subtiles;
                if (member.value.IsArray())
                    readSubtiles(member.value);
            }
            break;
        default:
            break;
        }
    }
    return true;
}

void Tile::readSubtiles(const rapidjson::Value& subtiles)
{
    // Pair k fills the numbers 2k and 2k + 1. On a fresh tile, [[4,5],[6,7]] sets numbers 0 to 3
    // and leaves 4 to 7 at -1. An entry that is not an array is skipped but still uses up its
    // place, and surplus entries are ignored.
    for (rapidjson::SizeType k = 0; k < subtiles.Size() && k < 4; ++k) {
        const rapidjson::Value& pair = subtiles[k];
        if (!pair.IsArray())
            continue;
        for (rapidjson::SizeType axis = 0; axis < pair.Size() && axis < 2; ++axis) {
            const int index = static_cast<int>(k * 2 + axis);
            int number = subtileNumber(index);
            if (checked::convert(&pair[axis], number))
                setSubtileNumber(index, number);
        }
    }
}

void Tile::setSubtileNumber(int index, int value)
{
    // The value 127 stays a byte, while 128 moves all eight numbers to the heap. A wide tile stays
    // wide, even if small values are stored later.
    if (!_wide && value >= INT8_MIN && value <= INT8_MAX) {
        _subtiles.narrow[index] = static_cast<std::int8_t>(value);
        return;
    }
    if (!_wide) {
        int* wide = new int[kSubtileNumbers];
        // The bytes must be copied out before the pointer is stored, since both occupy the same
        // memory in the union.
        std::copy(_subtiles.narrow, _subtiles.narrow + kSubtileNumbers, wide);
        _subtiles.wide = wide;
        _wide = true;
    }
    _subtiles.wide[index] = value;
}

const std::string& Tile::getId() const
{
    return _key;
}

int Tile::getSubtileX(int i, int j) const
{
    // The quarters are numbered i + 2 * j, with two numbers each: (1, 0) reads number 2 and (1, 1)
    // reads number 6. The range test keeps the index within the eight numbers.
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? subtileNumber((i + 2 * j) * 2) : -1;
}

int Tile::getSubtileY(int i, int j) const
{
    return (i == 0 || i == 1) && (j == 0 || j == 1) ? subtileNumber((i + 2 * j) * 2 + 1) : -1;
}

} // namespace data
} // namespace vexa
