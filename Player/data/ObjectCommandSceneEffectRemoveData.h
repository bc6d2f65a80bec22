// Action command: removes screen filter effects from a layer.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSceneEffectRemoveData : public ObjectCommandData {
public:
    static ObjectCommandSceneEffectRemoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSceneEffectRemoveData* create(const ScriptObject* object);

    VEXA_VALUE(int, LayerIndex, -1)
    VEXA_VALUE(int, RemoveBit, 0)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandSceneEffectRemoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
