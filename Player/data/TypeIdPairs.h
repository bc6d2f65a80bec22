// The "typeIdPair" of a drawn link: two [kind, id, ...] arrays, the box the link leaves and the
// box it enters. Kind 0 is the kind the link's own list joins (actions, or screens of the flow).
#pragma once

#include "data/EngineTypes.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {
namespace typeIdPairs {

// True when the link has no "typeIdPair", or when every end of it is of kind.
bool joinsKind(const rapidjson::Value& link, int kind);

// A new array with the id of each end of the link's "typeIdPair", in order.
cocos2d::__Array* ids(const rapidjson::Value& link);

} // namespace typeIdPairs
} // namespace data
} // namespace vexa
