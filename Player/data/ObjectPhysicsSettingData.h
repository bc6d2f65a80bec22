// How an object takes part in the physics simulation.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// PhysicsAffected and AffectPhysics are the two directions of influence and are stored apart, so
// an object can have one without the other.
class ObjectPhysicsSettingData : public cocos2d::Ref {
public:
    static ObjectPhysicsSettingData* create(const rapidjson::Value& json);

    // NonCollisionGroup is a cocos2d::__Array, which holds only Ref pointers, so a plain int
    // cannot be added to it directly.
    VEXA_VALUE(bool, PhysicsAffected, false)
    VEXA_VALUE(bool, AffectPhysics, false)
    VEXA_VALUE(bool, FollowConnectedPhysics, false)
    VEXA_VALUE(int, TemplateId, 0)
    VEXA_VALUE(double, Density, 0.0)
    VEXA_VALUE(double, Mass, 0.0)
    VEXA_VALUE(double, Friction, 0.0)
    VEXA_VALUE(double, Repulsion, 0.0)
    VEXA_LIST(cocos2d::__Array, NonCollisionGroup)

protected:
    ObjectPhysicsSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
