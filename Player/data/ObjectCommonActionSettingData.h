// A common action taken into an object, with the link into it and the link back.
#pragma once

#include "data/ObjectActionData.h"
#include "data/ObjectActionLinkData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommonActionSettingData : public cocos2d::Ref {
public:
    static ObjectCommonActionSettingData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_RETAIN(ObjectActionLinkData, ObjActionLink)
    VEXA_RETAIN(ObjectActionData, ObjAction)
    VEXA_RETAIN(ObjectActionLinkData, ObjActionLink2)

protected:
    ObjectCommonActionSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
