// Link condition: the object's attack area touches another object's hit area on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionObjectWallData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectHitData : public ObjectActionLinkConditionObjectWallData {
public:
    static ObjectActionLinkConditionObjectHitData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectHitData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionObjectHitData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
