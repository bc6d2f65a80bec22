// Link condition: the object's wall area touches no other object's wall area on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionObjectWallData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionNoObjectWallTouchedData : public ObjectActionLinkConditionObjectWallData {
public:
    static ObjectActionLinkConditionNoObjectWallTouchedData* create(const rapidjson::Value& json);

protected:
    ObjectActionLinkConditionNoObjectWallTouchedData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
