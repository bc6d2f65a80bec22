// A test of a switch or a variable, used by the screen flow, portals and courses. Every member
// must be present.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Stores a test without evaluating it. Swtch tells whether the switch members or the variable
// members describe it, and the members of the other case are kept as read.
class SwitchVariableConditionData : public cocos2d::Ref {
public:
    static SwitchVariableConditionData* create(const rapidjson::Value& json);

    enum EnumSwitchValueType : int { SwitchOn = 0, SwitchOff = 1, TurnedOn = 2, TurnedOff = 3 };
    enum EnumCompareOperator : int { Less = 0, LessOrEqual = 1, Equal = 2, GreaterOrEqual = 3, Greater = 4, NotEqual = 5 };
    // CompareWithValue pairs with ComparedValue and CompareWithVariable with the three
    // ComparedVariable ids. CompareWithNaN has no operand member of its own.
    enum EnumCompareValueType : int { CompareWithValue = 0, CompareWithVariable = 1, CompareWithNaN = 2 };

    // Left at its presets, the record describes a variable test, Equal against the number 0.0,
    // with all ids at 0. Equal is 2, so this preset has to be given explicitly and does not follow
    // from zero.
    VEXA_VALUE(bool, Swtch, false)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(int, SwitchId, 0)
    VEXA_VALUE(EnumSwitchValueType, SwitchValue, SwitchOn)
    VEXA_VALUE(int, VariableObjectId, 0)
    VEXA_VALUE(int, VariableQualifierId, 0)
    VEXA_VALUE(int, VariableId, 0)
    VEXA_VALUE(EnumCompareOperator, CompareOperator, Equal)
    VEXA_VALUE(EnumCompareValueType, CompareValueType, CompareWithValue)
    VEXA_VALUE(double, ComparedValue, 0.0)
    VEXA_VALUE(int, ComparedVariableObjectId, 0)
    VEXA_VALUE(int, ComparedVariableQualifierId, 0)
    VEXA_VALUE(int, ComparedVariableId, 0)

protected:
    SwitchVariableConditionData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
