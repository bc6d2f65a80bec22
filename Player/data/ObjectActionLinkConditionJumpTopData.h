// Link condition: the jump started by the action has reached its peak.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionJumpTopData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionJumpTopData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionJumpTopData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionJumpTopData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
