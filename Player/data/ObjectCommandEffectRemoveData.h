// Action command: removes shown effect animations.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandEffectRemoveData : public ObjectCommandData {
public:
    static ObjectCommandEffectRemoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandEffectRemoveData* create(const ScriptObject* object);

    VEXA_VALUE(int, EffectId, -2)
    VEXA_VALUE(int, TargetObjectId, -1)
    VEXA_VALUE(int, TargetObjectType, 0)
    VEXA_VALUE(int, TargettingType, 5)

protected:
    ObjectCommandEffectRemoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
