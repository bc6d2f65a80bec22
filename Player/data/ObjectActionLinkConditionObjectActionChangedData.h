// Link condition: an object's action changes.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectActionChangedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionObjectActionChangedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectActionChangedData* create(const ScriptObject* object);

    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, ActionId, -1)
    VEXA_VALUE(bool, OtherActions, false)

protected:
    ObjectActionLinkConditionObjectActionChangedData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
