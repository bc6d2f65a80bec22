// A switch or variable test of a tile gimmick.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds both a switch test and a variable test. For a variable, the left side is named by object,
// variable and qualifier, and the right side is either ComparedValue or a second variable named by
// the same three parts.
class TileSwitchVariableConditionData : public cocos2d::Ref {
public:
    static TileSwitchVariableConditionData* create(const rapidjson::Value& json);

    // Selects which right-hand members count: 0 goes with ComparedValue, 1 with the
    // ComparedVariable ids, and 2 needs neither. As the underlying type is int, a value read from
    // data may lie outside these three.
    enum EnumCompareValueType : int { CompareWithValue = 0, CompareWithVariable = 1, CompareWithNaN = 2 };
    // Besides these, a qualifier is the id of one instance.
    enum EnumQualifierType : int { SingleInstance = -1, AllInstances = -2 };

    VEXA_VALUE(bool, Swtch, false)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(int, SwitchValue, 0)
    VEXA_VALUE(int, VariableObjectId, 0)
    VEXA_VALUE(int, VariableId, 0)
    VEXA_VALUE(int, VariableQualifierId, 0)
    VEXA_VALUE(int, CompareOperator, 0)
    VEXA_VALUE(EnumCompareValueType, CompareValueType, CompareWithValue)
    VEXA_VALUE(double, ComparedValue, 0.0)
    VEXA_VALUE(int, ComparedVariableObjectId, 0)
    VEXA_VALUE(int, ComparedVariableId, 0)
    VEXA_VALUE(int, ComparedVariableQualifierId, 0)

protected:
    TileSwitchVariableConditionData() = default;
    virtual bool init(const rapidjson::Value& json);

    // Instantiated only in the .cpp file, where its body is.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
