// Link condition: the object faces another object.
#pragma once

#include "data/ObjectActionLinkConditionObjectTargetData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectFacingData : public ObjectActionLinkConditionObjectTargetData {
public:
    static ObjectActionLinkConditionObjectFacingData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectFacingData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionObjectFacingData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
