// The direction set of the near and facing link conditions.
#pragma once

#include "data/JsonAccess.h"

namespace vexa {
namespace data {

// "directionBit", else the older single "direction" n as the set 1 << n, else all eight (990).
inline int directionBitOf(const rapidjson::Value& settings)
{
    int bits = 0;
    if (checked::convert(checked::find(settings, "directionBit"), bits))
        return bits;
    int direction = 0;
    if (checked::convert(checked::find(settings, "direction"), direction) && direction >= 0 && direction < 31)
        return 1 << direction;
    return 990;
}

} // namespace data
} // namespace vexa
