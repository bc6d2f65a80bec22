// Action command: shows a hidden layer.
#pragma once

#include "data/ObjectCommandLayerControlData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerShow : public ObjectCommandLayerControlData {
public:
    static ObjectCommandLayerShow* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandLayerShow* create(const ScriptObject* object);

protected:
    ObjectCommandLayerShow() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
