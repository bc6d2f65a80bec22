// Link condition: another object is near, in given directions and distance.
#pragma once

#include "data/ObjectActionLinkConditionDirectionsData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectNearData : public ObjectActionLinkConditionDirectionsData {
public:
    static ObjectActionLinkConditionObjectNearData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectNearData* create(const ScriptObject* object);

    VEXA_VALUE(int, DistanceType, 0)
    VEXA_VALUE(int, Distance, 0)

protected:
    ObjectActionLinkConditionObjectNearData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
