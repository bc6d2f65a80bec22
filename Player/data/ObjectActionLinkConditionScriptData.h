// Link condition: a script returns true.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionScriptData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionScriptData* create(const rapidjson::Value& json);

    VEXA_TEXT(Script)

protected:
    ObjectActionLinkConditionScriptData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
