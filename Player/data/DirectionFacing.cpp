/*
 * Picks a direction record for a wanted facing by trying ever weaker matches: a drawn record of
 * that facing, a generated one, a drawn neighbour, the facing shown now, then whatever drawn
 * record there is. "Drawn" means that getAutoGeneration() is false. Each stage that yields null
 * hands over to the next, and nothing is kept between calls.
 */
#include "data/DirectionFacing.h"

#include "data/DirectionData.h"
#include "data/RecordLists.h"

namespace vexa {
namespace data {
namespace facing {
namespace {

// For a wanted facing: the facings of the current fallback that keep it as it is, then the two
// neighbours to try, nearest first.
struct Neighbours {
    int wanted;
    int keepMask;
    int firstTry;
    int secondTry;
};

const Neighbours neighbourTable[] = {
    { 2, 4 | 16, 16, 4 },
    { 4, 2 | 8, 2, 8 },
    { 8, 4 | 64, 4, 64 },
    { 16, 2 | 128, 128, 2 },
    { 64, 8 | 512, 8, 512 },
    { 128, 16 | 256, 256, 16 },
    { 256, 128 | 512, 128, 512 },
    { 512, 64 | 256, 64, 256 },
};

template <class Match>
DirectionData* firstDirection(const cocos2d::__Dictionary* directions, const Match& match)
{
    DirectionData* found = nullptr;
    forEachEntry(directions, [&](cocos2d::Ref* entry, int) {
        // Entries of another type fail the cast and are passed over, so match gets a valid
        // reference.
        auto* direction = dynamic_cast<DirectionData*>(entry);
        if (direction && match(*direction))
            found = direction;
        return found == nullptr;
    });
    return found;
}

DirectionData* drawnFor(const cocos2d::__Dictionary* directions, int bits)
{
    return firstDirection(directions, [bits](const DirectionData& direction) {
        // bits is a mask: one shared bit is enough, and 0 matches nothing.
        return !direction.getAutoGeneration() && (direction.getDirectionBit() & bits) != 0;
    });
}

DirectionData* neighbourFor(const cocos2d::__Dictionary* directions, int directionBit, int fallbackBit)
{
    for (const Neighbours& row : neighbourTable) {
        if ((directionBit & row.wanted) == 0)
            continue;
        // Null here keeps the current facing, since chooseDirection then goes on to fallbackBit.
        // Wanted 2 with fallback 16 gives 16 & 20 = 16 and stops; with fallback 64 it gives 0, so
        // 16 is tried, then 4.
        if ((fallbackBit & row.keepMask) != 0)
            return nullptr;
        if (DirectionData* found = drawnFor(directions, row.firstTry))
            return found;
        if (DirectionData* found = drawnFor(directions, row.secondTry))
            return found;
    }
    return nullptr;
}

} // namespace

DirectionData* chooseDirection(const cocos2d::__Dictionary* directions, int directionBit, int fallbackBit)
{
    if (!directions)
        return nullptr;
    if (DirectionData* drawn = drawnFor(directions, directionBit))
        return drawn;
    // A generated record is taken whatever its own facing bits are.
    if (DirectionData* generated = firstDirection(directions, [](const DirectionData& d) { return d.getAutoGeneration(); }))
        return generated;
    if (DirectionData* neighbour = neighbourFor(directions, directionBit, fallbackBit))
        return neighbour;
    // A negative value must not get through: -1 has every bit set and would match any record with
    // a facing.
    if (fallbackBit > 0) {
        if (DirectionData* shown = firstDirection(directions,
                [fallbackBit](const DirectionData& d) { return (d.getDirectionBit() & fallbackBit) != 0; }))
            return shown;
    }
    return firstDirection(directions, [](const DirectionData& d) { return !d.getAutoGeneration(); });
}

} // namespace facing
} // namespace data
} // namespace vexa
