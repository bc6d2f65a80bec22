// One point of a course, with the switch and variable changes made there.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class OthersPointData : public cocos2d::Ref {
public:
    static OthersPointData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Id, 0)
    VEXA_VALUE(double, Move, 0.0)
    VEXA_VALUE(int, OffsetX, 0)
    VEXA_VALUE(int, OffsetY, 0)
    VEXA_RETAIN(cocos2d::__Array, SwitchVariableAssignList)

protected:
    OthersPointData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
