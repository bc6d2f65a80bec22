// A group box around actions on the action program canvas.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionGroupData : public cocos2d::Ref {
public:
    static ObjectActionGroupData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_RETAIN(cocos2d::__Array, ActionIdList)
    VEXA_VALUE(float, X, 0.0f)
    VEXA_VALUE(float, Y, 0.0f)
    VEXA_VALUE(float, Width, 0.0f)
    VEXA_VALUE(float, Height, 0.0f)

protected:
    ObjectActionGroupData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
