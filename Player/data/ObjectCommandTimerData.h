// Action command: runs a variable as a timer in seconds.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandTimerData : public ObjectCommandData {
public:
    static ObjectCommandTimerData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandTimerData* create(const ScriptObject* object);

    VEXA_VALUE(bool, Start, true)
    VEXA_VALUE(int, TimerVariableObjectId, -1)
    VEXA_VALUE(int, TimerVariableQualifierId, -1)
    VEXA_VALUE(int, TimerVariableId, -1)
    VEXA_VALUE(bool, CountUp, true)
    VEXA_VALUE(int, SecondType, 0)
    VEXA_VALUE(int, Second300, 300)
    VEXA_VALUE(int, SecondVariableObjectId, -1)
    VEXA_VALUE(int, SecondVariableQualifierId, -1)
    VEXA_VALUE(int, SecondVariableId, -1)

protected:
    ObjectCommandTimerData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
