// An input condition of a link of the screen flow.
#pragma once

#include "data/ObjectInputConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class FlowLinkInputConditionData : public ObjectInputConditionData {
public:
    static FlowLinkInputConditionData* create(const rapidjson::Value& json);

protected:
    FlowLinkInputConditionData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
