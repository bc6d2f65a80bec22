// Link condition: the object and another object face each other.
#pragma once

#include "data/ObjectActionLinkConditionObjectTargetData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectFacingEachOtherData : public ObjectActionLinkConditionObjectTargetData {
public:
    static ObjectActionLinkConditionObjectFacingEachOtherData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectFacingEachOtherData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionObjectFacingEachOtherData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
