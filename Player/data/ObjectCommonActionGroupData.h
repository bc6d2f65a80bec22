// The box that holds the common actions on the action program canvas.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Reference-counted through cocos2d::Ref, so code that keeps one must retain it. It has no command
// base, so its init starts from the JSON object itself.
class ObjectCommonActionGroupData : public cocos2d::Ref {
public:
    static ObjectCommonActionGroupData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, A, 255)
    VEXA_VALUE(int, R, 255)
    VEXA_VALUE(int, G, 255)
    VEXA_VALUE(int, B, 255)
    VEXA_LIST(cocos2d::__Array, ActionIdList)
    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(int, Width, 0)
    VEXA_VALUE(int, Height, 0)
    VEXA_VALUE(bool, Collapsed, false)

protected:
    ObjectCommonActionGroupData() = default;
    virtual bool init(const rapidjson::Value& json);

    // The body is in the .cpp, so code elsewhere cannot instantiate it.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
