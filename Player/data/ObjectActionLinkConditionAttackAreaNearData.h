// Link condition: another object's attack area is near, in given directions and distance.
#pragma once

#include "data/ObjectActionLinkConditionDirectionsData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionAttackAreaNearData : public ObjectActionLinkConditionDirectionsData {
public:
    static ObjectActionLinkConditionAttackAreaNearData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionAttackAreaNearData* create(const ScriptObject* object);

    VEXA_VALUE(int, DistanceType, 0)
    VEXA_VALUE(int, Distance, 0)
    VEXA_VALUE(int, AttributeType, 0)
    VEXA_VALUE(int, AttributePresetId, 1)
    VEXA_VALUE(int, AttributeValue, 0)
    VEXA_VALUE(int, AttributeEqual, 1)

protected:
    ObjectActionLinkConditionAttackAreaNearData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
    // The editor writes "attributeEqual" as a flag; a number 1 or 0 means the same.
    static int attributeEqualOf(const rapidjson::Value& settings);
};

} // namespace data
} // namespace vexa
