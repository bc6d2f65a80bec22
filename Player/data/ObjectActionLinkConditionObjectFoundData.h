// Link condition: another object is inside one of this object's viewports or lights.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectFoundData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionObjectFoundData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionObjectFoundData* create(const ScriptObject* object);

    VEXA_VALUE(int, ViewportId, -1)
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectId, -1)

protected:
    ObjectActionLinkConditionObjectFoundData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
