// Link condition: the object would touch no tile wall on the given sides after moving one dot.
#pragma once

#include "data/ObjectActionLinkConditionWallBitData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionNoWallAheadData : public ObjectActionLinkConditionWallBitData {
public:
    static ObjectActionLinkConditionNoWallAheadData* create(const rapidjson::Value& json);

protected:
    ObjectActionLinkConditionNoWallAheadData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
