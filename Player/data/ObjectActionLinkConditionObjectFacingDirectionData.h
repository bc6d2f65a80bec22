// Link condition: another object faces given directions.
#pragma once

#include "data/ObjectActionLinkConditionDirectionsData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectFacingDirectionData : public ObjectActionLinkConditionDirectionsData {
public:
    static ObjectActionLinkConditionObjectFacingDirectionData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectFacingDirectionData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionObjectFacingDirectionData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
