// Action command: removes shown particle animations.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandParticleRemoveData : public ObjectCommandData {
public:
    static ObjectCommandParticleRemoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandParticleRemoveData* create(const ScriptObject* object);

    static constexpr int ALL_PARTICLE = -2;
    static constexpr int NO_PARTICLE_TARGET = -1;

    VEXA_VALUE(int, ParticleId, -2)
    VEXA_VALUE(int, TargetObjectId, -1)
    VEXA_VALUE(int, TargetObjectType, 0)
    VEXA_VALUE(int, TargettingType, 5)

protected:
    ObjectCommandParticleRemoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
