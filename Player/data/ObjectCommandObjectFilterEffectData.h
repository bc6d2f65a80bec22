// Action command: applies a filter effect to this object.
#pragma once

#include "data/FilterEffect.h"
#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandObjectFilterEffectData : public ObjectCommandData {
public:
    static ObjectCommandObjectFilterEffectData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectFilterEffectData* create(const ScriptObject* object);

    VEXA_RETAIN(FilterEffect, FilterEffect)

protected:
    ObjectCommandObjectFilterEffectData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
