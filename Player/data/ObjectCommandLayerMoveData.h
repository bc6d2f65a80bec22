// Action command: moves this object to another layer.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerMoveData : public ObjectCommandData {
public:
    static ObjectCommandLayerMoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandLayerMoveData* create(const ScriptObject* object);

    VEXA_VALUE(int, LayerIndex, -1)

protected:
    ObjectCommandLayerMoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
