// Reading a scene part list: folders are walked through, and each part goes to the dictionary
// of its kind under its id.
#pragma once

#include "data/EngineTypes.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {
namespace scenePartWalk {

void read(const rapidjson::Value* parts, cocos2d::__Dictionary* objects, cocos2d::__Dictionary* physics,
    cocos2d::__Dictionary* others);

} // namespace scenePartWalk
} // namespace data
} // namespace vexa
