// An explosion that pushes physics bodies away.
#pragma once

#include "data/PhysicsForceBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Extends the common force settings with a duration, a reach and one set of trigger ids. It has no
// drawing settings, because PhysicsForceBaseData derives from cocos2d::Ref and not from
// PhysicsBaseData.
class PhysicsExplosionData : public PhysicsForceBaseData {
public:
    static PhysicsExplosionData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(double, EffectiveDistance, 0.0)
    VEXA_VALUE(bool, EffectiveInfinite, false)
    VEXA_VALUE(int, SwitchId, 0)
    VEXA_VALUE(int, SwitchObjectId, 0)
    VEXA_VALUE(int, SwitchQualifierId, 0)
    VEXA_VALUE(int, KeyId, 0)

protected:
    PhysicsExplosionData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
