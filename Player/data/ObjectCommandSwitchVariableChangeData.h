// Action command: sets a switch or changes a variable.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSwitchVariableChangeData : public ObjectCommandData {
public:
    static ObjectCommandSwitchVariableChangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSwitchVariableChangeData* create(const ScriptObject* object);

    VEXA_VALUE(bool, Swtch, true)
    VEXA_VALUE(int, SwitchObjectId, -1)
    VEXA_VALUE(int, SwitchId, -1)
    VEXA_VALUE(int, SwitchQualifierId, -1)
    VEXA_VALUE(int, SwitchValue, 0)
    VEXA_VALUE(int, VariableObjectId, -1)
    VEXA_VALUE(int, VariableId, -1)
    VEXA_VALUE(int, VariableQualifierId, -1)
    VEXA_VALUE(int, VariableAssignOperator, 0)
    VEXA_VALUE(int, VariableAssignValueType, 0)
    VEXA_VALUE(double, AssignValue, 0.0)
    VEXA_VALUE(int, AssignVariableObjectId, -1)
    VEXA_VALUE(int, AssignVariableId, -1)
    VEXA_VALUE(int, AssignVariableQualifierId, -1)
    VEXA_VALUE(int, RandomMin, 0)
    VEXA_VALUE(int, RandomMax, 100)
    VEXA_TEXT(AssignScript)

protected:
    ObjectCommandSwitchVariableChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
