// The operation keys that turn an object's display direction, and the actions in which they do
// not.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectMoveDispDirectionSettingData : public cocos2d::Ref {
public:
    static ObjectMoveDispDirectionSettingData* create(const rapidjson::Value& json);

    // Whether actionId has an entry that is not switched off.
    bool checkExistsActionInfo(int actionId) const;

    VEXA_VALUE(int, UpOperationKeyId, 0)
    VEXA_VALUE(int, DownOperationKeyId, 0)
    VEXA_VALUE(int, LeftOperationKeyId, 0)
    VEXA_VALUE(int, RightOperationKeyId, 0)
    VEXA_LIST(cocos2d::__Dictionary, ActionInfoList)

protected:
    ObjectMoveDispDirectionSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
