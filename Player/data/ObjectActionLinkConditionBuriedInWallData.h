// Link condition: an object is buried in a wall.
#pragma once

#include "data/ObjectActionLinkConditionObjectIdData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionBuriedInWallData : public ObjectActionLinkConditionObjectIdData {
public:
    static ObjectActionLinkConditionBuriedInWallData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionBuriedInWallData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionBuriedInWallData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
