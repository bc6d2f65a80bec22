// Link condition: the object touches no tile wall on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionWallBitData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionNoWallData : public ObjectActionLinkConditionWallBitData {
public:
    static ObjectActionLinkConditionNoWallData* create(const rapidjson::Value& json);

protected:
    ObjectActionLinkConditionNoWallData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
