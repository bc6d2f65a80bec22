// One action and whether the display-direction keys are switched off in it.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionInfoList : public cocos2d::Ref {
public:
    static ObjectActionInfoList* create(const rapidjson::Value& json);

    VEXA_VALUE(int, ActionId, 0)
    VEXA_VALUE(bool, Disabled, false)
    VEXA_VALUE(int, Id, 0)

protected:
    ObjectActionInfoList() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
