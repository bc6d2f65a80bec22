// Link condition: an object is outside the camera's range.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionCameraOutOfRangeData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionCameraOutOfRangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionCameraOutOfRangeData* create(const ScriptObject* object);

    VEXA_VALUE(int, ObjectId, -2)
    VEXA_VALUE(bool, DistanceFlag, false)
    VEXA_VALUE(int, Distance, 0)

protected:
    ObjectActionLinkConditionCameraOutOfRangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
