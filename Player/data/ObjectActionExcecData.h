// An object action run after a scene change. Every member must be present.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionExcecData : public cocos2d::Ref {
public:
    static ObjectActionExcecData* create(const rapidjson::Value& json);

    VEXA_VALUE(bool, ActionBox, false)
    VEXA_VALUE(int, ActionId, 0)
    VEXA_VALUE(int, CommonActionId, 0)
    VEXA_VALUE(int, ObjectId, 0)
    VEXA_VALUE(int, QualifierId, 0)

protected:
    ObjectActionExcecData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
