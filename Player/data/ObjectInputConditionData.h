// An input condition of a link: an operation key with a trigger, or directions.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// UseKey stands beside both the key members and the direction members, and all of them are stored
// at once, so code that tests a condition needs UseKey to know which to look at.
class ObjectInputConditionData : public cocos2d::Ref, public RecordMemory {
public:
    static ObjectInputConditionData* create(const rapidjson::Value& json);

    // TriggerType is an int read straight from JSON, so the numbers have to stay as they are: a
    // stored 2 means JustReleased. NoTrigger is also the value a record starts with.
    enum EnumTriggerType { Pressed = 0, JustPressed = 1, JustReleased = 2, Released = 3, NoTrigger = 4 };
    enum EnumDirectionInputType { DirectionKeys = 0, LeftStick = 1, RightStick = 2 };

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, OperationKeyId, 0)
    VEXA_VALUE(int, TriggerType, 4)
    VEXA_VALUE(bool, CondAnd, false)
    VEXA_VALUE(unsigned int, DirectionBit, 0)
    VEXA_VALUE(int, DirectionInputType, 0)
    VEXA_VALUE(bool, UseKey, false)

protected:
    ObjectInputConditionData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
