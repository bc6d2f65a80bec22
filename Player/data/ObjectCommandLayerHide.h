// Action command: hides a layer; the objects on it keep working.
#pragma once

#include "data/ObjectCommandLayerControlData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerHide : public ObjectCommandLayerControlData {
public:
    static ObjectCommandLayerHide* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandLayerHide* create(const ScriptObject* object);

protected:
    ObjectCommandLayerHide() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
