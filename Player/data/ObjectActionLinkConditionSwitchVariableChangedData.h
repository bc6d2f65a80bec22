// Link condition: a switch or variable meets a condition.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionSwitchVariableChangedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionSwitchVariableChangedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionSwitchVariableChangedData* create(const ScriptObject* object);

    VEXA_VALUE(bool, Swtch, true)
    VEXA_VALUE(int, SwitchObjectId, -1)
    VEXA_VALUE(int, SwitchId, -1)
    VEXA_VALUE(int, SwitchQualifierId, -1)
    VEXA_VALUE(int, SwitchCondition, 0)
    VEXA_VALUE(int, VariableObjectId, -1)
    VEXA_VALUE(int, VariableId, -1)
    VEXA_VALUE(int, VariableQualifierId, -1)
    VEXA_VALUE(int, CompareVariableOperator, 0)
    VEXA_VALUE(int, CompareValueType, 0)
    VEXA_VALUE(double, CompareValue, 0.0)
    VEXA_VALUE(int, CompareVariableObjectId, -1)
    VEXA_VALUE(int, CompareVariableId, -1)
    VEXA_VALUE(int, CompareVariableQualifierId, -1)

protected:
    ObjectActionLinkConditionSwitchVariableChangedData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
