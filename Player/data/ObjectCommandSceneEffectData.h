// Action command: applies a screen filter effect to a layer of the scene.
#pragma once

#include "data/FilterEffect.h"
#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSceneEffectData : public ObjectCommandData {
public:
    static ObjectCommandSceneEffectData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSceneEffectData* create(const ScriptObject* object);

    VEXA_VALUE(int, LayerIndex, -1)
    VEXA_RETAIN(FilterEffect, FilterEffect)

protected:
    ObjectCommandSceneEffectData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
