// Choosing the direction record that shows a wanted facing, when a motion has no direction for
// every facing. Facings are keypad numbers as bits: 2 down-left, 4 down, 8 down-right, 16 left,
// 64 right, 128 up-left, 256 up, 512 up-right.
#pragma once

#include "data/EngineTypes.h"

namespace vexa {
namespace data {

class DirectionData;

namespace facing {

// directions holds DirectionData in list order; fallbackBit is the facing shown now.
DirectionData* chooseDirection(const cocos2d::__Dictionary* directions, int directionBit, int fallbackBit);

} // namespace facing
} // namespace data
} // namespace vexa
