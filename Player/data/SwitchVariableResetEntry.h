// One switch or variable that a reset command returns to its initial value.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class SwitchVariableResetEntry : public cocos2d::Ref {
public:
    static SwitchVariableResetEntry* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static SwitchVariableResetEntry* create(const ScriptObject* object);

    VEXA_VALUE(bool, Swtch, true)
    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, ItemId, -1)

protected:
    SwitchVariableResetEntry() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
