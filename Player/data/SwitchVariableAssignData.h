// A change of a switch or a variable, used by the screen flow, portals and courses. Every member
// but the script must be present.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds the data of both cases side by side, a switch change and a variable change, with swtch
// telling which one is meant. It only stores the change; nothing here carries it out.
class SwitchVariableAssignData : public cocos2d::Ref {
public:
    static SwitchVariableAssignData* create(const rapidjson::Value& json);

    enum EnumSwitchAssignValue : int { SetOn = 0, SetOff = 1, Toggle = 2, NoSwitchAssign = 3 };
    // The first three cases pair with members below: the number in AssignValue, the three
    // AssignVariable ids, and the RandomMin and RandomMax bounds. The enumerator AssignValue and
    // the property of that name are different things.
    enum EnumVariableAssignValueType : int { AssignValue = 0, AssignVariable = 1, AssignRandom = 2, AssignScriptResult = 3 };
    enum EnumVariavleAssignValue : int { Assign = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Remainder = 5 };

    // Taken together the presets describe a change without effect: no switch assignment, and Add
    // with the plain number 0.0. Add is 1, so the operator's preset is not the enumerator with
    // value zero.
    VEXA_VALUE(bool, Swtch, false)
    VEXA_VALUE(int, SwitchId, 0)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(EnumSwitchAssignValue, SwitchValue, NoSwitchAssign)
    VEXA_VALUE(int, VariableId, 0)
    VEXA_VALUE(int, VariableObjectId, 0)
    VEXA_VALUE(int, VariableQualifierId, 0)
    VEXA_VALUE(EnumVariableAssignValueType, VariableAssignValueType, AssignValue)
    VEXA_VALUE(EnumVariavleAssignValue, VariableAssignOperator, Add)
    VEXA_VALUE(double, AssignValue, 0.0)
    VEXA_VALUE(int, AssignVariableId, 0)
    VEXA_VALUE(int, AssignVariableObjectId, 0)
    VEXA_VALUE(int, AssignVariableQualifierId, 0)
    VEXA_VALUE(int, RandomMin, 0)
    VEXA_VALUE(int, RandomMax, 0)
    VEXA_TEXT(AssignScript)

protected:
    SwitchVariableAssignData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
