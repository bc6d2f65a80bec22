// One frame of a tile animation; its JSON is the array [x, y, frame300].
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TileAnimationData : public cocos2d::Ref {
public:
    static TileAnimationData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(int, Frame300, 0)

protected:
    TileAnimationData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
