// Link condition: another object's attack area touches this object on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionAttackAreaTouchedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionAttackAreaTouchedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionAttackAreaTouchedData* create(const ScriptObject* object);

    VEXA_VALUE(int, WallBit, 0)
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, AttributeType, 0)
    VEXA_VALUE(int, AttributePresetId, 1)
    VEXA_VALUE(int, AttributeValue, 0)
    VEXA_VALUE(bool, AttributeEqual, true)

protected:
    ObjectActionLinkConditionAttackAreaTouchedData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
