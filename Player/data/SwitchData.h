// A switch definition of the project or of an object.
#pragma once

#include "data/SwitchVariableData.h"

namespace vexa {
namespace data {

class SwitchData : public SwitchVariableData<SwitchData, bool> {
public:
    static SwitchData* create(const rapidjson::Value& json) { return createRecord<SwitchData>(json); }
    static SwitchData* create(unsigned int id, const std::string& name, bool initialValue, bool toBeSaved,
                              const std::string& memo)
    {
        return createRecord<SwitchData>(id, name, initialValue, toBeSaved, memo);
    }

private:
    SwitchData() = default;
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
