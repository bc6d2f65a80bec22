// Link condition: the object's wall area touches another object's wall area on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionObjectWallData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectWallTouchedData : public ObjectActionLinkConditionObjectWallData {
public:
    static ObjectActionLinkConditionObjectWallTouchedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectWallTouchedData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionObjectWallTouchedData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
