// Action command: returns switches and variables to their initial values.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"
#include "data/SwitchVariableResetEntry.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSwitchVariableResetData : public ObjectCommandData {
public:
    static ObjectCommandSwitchVariableResetData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSwitchVariableResetData* create(const ScriptObject* object);

    using SwitchVariableData = SwitchVariableResetEntry;

    VEXA_RETAIN(cocos2d::__Array, SwitchVariableResetList)

protected:
    ObjectCommandSwitchVariableResetData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
