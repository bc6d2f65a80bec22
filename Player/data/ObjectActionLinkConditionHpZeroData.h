// Link condition: an object's hit points are 0.
#pragma once

#include "data/ObjectActionLinkConditionObjectIdData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionHpZeroData : public ObjectActionLinkConditionObjectIdData {
public:
    static ObjectActionLinkConditionHpZeroData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionHpZeroData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionHpZeroData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
