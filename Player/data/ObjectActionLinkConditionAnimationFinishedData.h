// Link condition: the motion of the current action has been played to its end.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionAnimationFinishedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionAnimationFinishedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionAnimationFinishedData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionAnimationFinishedData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
