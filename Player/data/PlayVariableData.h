// The play state of one variable: its value and the definition it starts from. A linked variable
// mirrors a live property of its object (position, scale) through the external value.
#pragma once

#include "data/PlayValueState.h"
#include "data/RecordFactory.h"
#include "data/VariableData.h"

#include <rapidjson/fwd.h>

#include <limits>
#include <optional>

namespace vexa {
namespace data {

// One cache line each: an object's tick writes several of its entries.
class alignas(64) PlayVariableData : public cocos2d::Ref {
public:
    enum EnumType { Plain = 0, Linked = 1 };
    // What a variable holds when it has no value.
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

    static PlayVariableData* create(VariableData* definition);
    // An entry of a save document: {"id", "value"}, a null value standing for NaN; null when it is
    // not one.
    static PlayVariableData* create(const rapidjson::Value& json);

    double getValue() const { return mState.value(); }
    // The value's whole part as an id or a count; none when it is not finite or lies outside int
    // (a game can divide by zero into any variable).
    std::optional<int> getIntValue() const;
    // Answer the previous value.
    double setValue(double value) { return mState.set(value, getType() == Linked); }
    double setExternalValue(double value) { return mState.setExternal(value, getType() == Linked); }
    bool isExternalValue() const { return mState.hasExternalValue(); }
    void initValue(double value) { mState.initValue(value); }
    void reset();
    // {"id", "value"}: the definition's initial value instead when the definition is not saved;
    // a value that is not finite is written as null.
    rapidjson::Value json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, Type, Plain)
    VEXA_RETAIN(VariableData, VariableData)

protected:
    PlayVariableData() = default;
    virtual bool init(VariableData* definition);
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
    PlayValueState<double> mState;
};

} // namespace data
} // namespace vexa
