// A variable definition of the project or of an object.
#pragma once

#include "data/SwitchVariableData.h"

namespace vexa {
namespace data {

class VariableData : public SwitchVariableData<VariableData, double> {
public:
    static VariableData* create(const rapidjson::Value& json) { return createRecord<VariableData>(json); }
    static VariableData* create(unsigned int id, const std::string& name, double initialValue, bool toBeSaved,
                                const std::string& memo)
    {
        return createRecord<VariableData>(id, name, initialValue, toBeSaved, memo);
    }

private:
    VariableData() = default;
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
