// The base of the part records of cameras, courses, slopes and loops.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class OthersPointData;

class OthersData : public cocos2d::Ref {
public:

    using Point = OthersPointData;

protected:
    OthersData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
