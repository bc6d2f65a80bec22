/*
 * Works out the direction set of a condition from either of its two stored forms, as a bit mask.
 */
#include "data/ObjectActionLinkConditionDirectionsData.h"

#include "data/JsonAccess.h"

namespace vexa {
namespace data {

int ObjectActionLinkConditionDirectionsData::directionBitOf(const rapidjson::Value& settings)
{
    int bits = 0;
    if (checked::convert(checked::find(settings, "directionBit"), bits))
        return bits;
    int direction = 0;
    // Direction 3 becomes 1 << 3 = 8. The limit of 30 keeps the shift inside a positive 32-bit
    // int; other numbers fall through to 990.
    if (checked::convert(checked::find(settings, "direction"), direction) && direction >= 0 && direction < 31)
        return 1 << direction;
    return 990;
}

} // namespace data
} // namespace vexa
