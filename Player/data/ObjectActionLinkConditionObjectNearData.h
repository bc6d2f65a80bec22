// Link condition: another object is near, in given directions and distance.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectNearData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionObjectNearData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectNearData* create(const ScriptObject* object);

    VEXA_VALUE(bool, OtherDirections, false)
    VEXA_VALUE(bool, ObjectDirection, true)
    VEXA_VALUE(int, DirectionBit, 990)
    VEXA_VALUE(int, DistanceType, 0)
    VEXA_VALUE(int, Distance, 0)
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectId, -1)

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
