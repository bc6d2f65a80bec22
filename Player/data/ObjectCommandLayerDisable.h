// Action command: stops a layer: the objects on it stop working.
#pragma once

#include "data/ObjectCommandLayerControlData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerDisable : public ObjectCommandLayerControlData {
public:
    static ObjectCommandLayerDisable* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandLayerDisable* create(const ScriptObject* object);

protected:
    ObjectCommandLayerDisable() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
