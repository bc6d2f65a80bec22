// Link condition: the object's wall area touches a slope.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionSlopeTouchedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionSlopeTouchedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionSlopeTouchedData* create(const ScriptObject* object);

    VEXA_VALUE(int, DirectionType, 0)
    VEXA_VALUE(int, DownwardType, 0)

protected:
    ObjectActionLinkConditionSlopeTouchedData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
