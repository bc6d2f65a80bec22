// A switch or variable change of a tile gimmick.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// One record serves both kinds of change: it has a set of switch members and a set of variable
// members side by side. The operand of a variable change likewise has several sources, a constant,
// another variable, a random range or a script, each with its own members.
class TileSwitchVariableAssignData : public cocos2d::Ref {
public:
    static TileSwitchVariableAssignData* create(const rapidjson::Value& json);

    // With int as the fixed underlying type, a number outside 0 to 5 can be held as well, so a
    // switch over it needs a default path.
    enum EnumVariableAssignOperatorType : int { Assign = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Remainder = 5 };
    // Besides these, a qualifier is the id of one instance.
    enum EnumQualifierType : int { SingleInstance = -1, AllInstances = -2 };

    // Starts as false.
    VEXA_VALUE(bool, Swtch, false)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(int, SwitchId, 0)
    VEXA_VALUE(int, SwitchValue, 0)
    VEXA_VALUE(int, VariableObjectId, 0)
    VEXA_VALUE(int, VariableId, 0)
    VEXA_VALUE(int, VariableQualifierId, 0)
    VEXA_VALUE(int, VariableAssignValueType, 0)
    VEXA_VALUE(EnumVariableAssignOperatorType, VariableAssignOperator, Assign)
    VEXA_VALUE(double, AssignValue, 0.0)
    VEXA_VALUE(int, AssignVariableObjectId, 0)
    VEXA_VALUE(int, AssignVariableId, 0)
    VEXA_VALUE(int, AssignVariableQualifierId, 0)
    VEXA_VALUE(int, RandomMin, 0)
    VEXA_VALUE(int, RandomMax, 0)
    VEXA_TEXT(AssignScript)

protected:
    TileSwitchVariableAssignData() = default;
    virtual bool init(const rapidjson::Value& json);

    // Only the .cpp file can instantiate this, as its body is there.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
