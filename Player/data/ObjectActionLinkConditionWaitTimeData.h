// Link condition: a time in seconds has passed.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionWaitTimeData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionWaitTimeData* create(const rapidjson::Value& json);

    VEXA_VALUE(double, Time, 0.0)

protected:
    ObjectActionLinkConditionWaitTimeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
