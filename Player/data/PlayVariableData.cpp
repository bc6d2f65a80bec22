/*
 * Builds a variable's play state from its definition or from a saved entry, resets it, and writes
 * it out again. A non-finite value passes through a save as null and is read back as NaN, so an
 * infinity does not survive as itself.
 */
#include "data/PlayVariableData.h"

#include "data/JsonAccess.h"

#include <cmath>
#include <limits>

namespace vexa {
namespace data {

PlayVariableData* PlayVariableData::create(VariableData* definition)
{
    return createRecord<PlayVariableData>(definition);
}

PlayVariableData* PlayVariableData::create(const rapidjson::Value& json)
{
    return createRecord<PlayVariableData>(json);
}

std::optional<int> PlayVariableData::getIntValue() const
{
    // Truncating before the range test lets 2147483647.9 give 2147483647; the test must precede
    // the cast, which is undefined for values outside int.
    const double value = std::trunc(getValue());
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

bool PlayVariableData::init(VariableData* definition)
{
    if (!definition)
        return false;
    setId(definition->getId());
    setVariableData(definition);
    initValue(definition->getInitialValue());
    return true;
}

bool PlayVariableData::init(const rapidjson::Value& json)
{
    unsigned int id = 0;
    if (!checked::convert(checked::find(json, "id"), id))
        return false;
    const rapidjson::Value* stored = checked::find(json, "value");
    double value = std::numeric_limits<double>::quiet_NaN();
    // A missing value rejects the entry, while an explicit null is accepted and keeps the NaN.
    if (!stored || (!stored->IsNull() && !checked::convert(stored, value)))
        return false;
    setId(id);
    initValue(value);
    return true;
}

void PlayVariableData::reset()
{
    initValue(getVariableData() ? getVariableData()->getInitialValue() : 0.0);
}

rapidjson::Value PlayVariableData::json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const
{
    const VariableData* definition = getVariableData();
    // The missing definition is tested first, so a record without one writes its current value.
    const double value = !definition || definition->getToBeSaved() ? getValue() : definition->getInitialValue();
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("id", getId(), allocator);
    rapidjson::Value stored;
    // A default-constructed rapidjson value is null, which is what stays when the number is NaN or
    // infinite, as JSON can express neither.
    if (std::isfinite(value))
        stored.SetDouble(value);
    entry.AddMember("value", stored, allocator);
    return entry;
}

} // namespace data
} // namespace vexa
