// Action command: replaces this object by an instance of another object.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandObjectChangeData : public ObjectCommandData {
public:
    static ObjectCommandObjectChangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectChangeData* create(const ScriptObject* object);

    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, CreatePosition, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(double, Probability, 100.0)
    VEXA_VALUE(bool, TakeOverSwitches, true)
    VEXA_VALUE(bool, TakeOverVariables, true)

protected:
    ObjectCommandObjectChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
