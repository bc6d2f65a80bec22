// Action command: starts a stopped layer.
#pragma once

#include "data/ObjectCommandLayerControlData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerEnable : public ObjectCommandLayerControlData {
public:
    static ObjectCommandLayerEnable* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandLayerEnable* create(const ScriptObject* object);

protected:
    ObjectCommandLayerEnable() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
