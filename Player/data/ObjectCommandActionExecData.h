// Action command: makes an object execute one of its actions.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandActionExecData : public ObjectCommandData {
public:
    static ObjectCommandActionExecData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandActionExecData* create(const ScriptObject* object);

    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, QualifierId, -1)
    VEXA_VALUE(int, ActionId, -1)

protected:
    ObjectCommandActionExecData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
