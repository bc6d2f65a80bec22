// Action command: this object is destroyed.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandDisappearData : public ObjectCommandData {
public:
    static ObjectCommandDisappearData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandDisappearData* create(const ScriptObject* object);

protected:
    ObjectCommandDisappearData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
