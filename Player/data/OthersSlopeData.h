// A slope placed in a scene, with its effects on the objects that touch it.
#pragma once

#include "data/OthersData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Stores a slope as a start and an end point, with flags for passing through it, for the kinds of
// object it concerns and for its effects. The record only carries these settings; create() and
// init() fill them and nothing here applies them.
class OthersSlopeData : public OthersData {
public:
    static OthersSlopeData* create(const rapidjson::Value& json);

    // PlayerFlag and EnemyFlag are the only flags that start as true. An amount such as JumpChange
    // starts at 0.0 beside a false JumpChanged, so the flag tells an unset change from a change of
    // 0. GravityEffectChange is an int among double amounts, so a fraction passed to its setter is
    // cut: 1.5 becomes 1.
    VEXA_VALUE(double, StartX, 0.0)
    VEXA_VALUE(double, StartY, 0.0)
    VEXA_VALUE(double, EndX, 0.0)
    VEXA_VALUE(double, EndY, 0.0)
    VEXA_VALUE(int, DispPriority, 0)
    VEXA_VALUE(bool, PassableFromUpper, false)
    VEXA_VALUE(bool, PassableFromLower, false)
    VEXA_VALUE(bool, PlayerFlag, true)
    VEXA_VALUE(bool, EnemyFlag, true)
    VEXA_VALUE(bool, MoveSpeedChanged, false)
    VEXA_VALUE(double, MoveSpeedChange, 0.0)
    VEXA_VALUE(bool, JumpChanged, false)
    VEXA_VALUE(double, JumpChange, 0.0)
    VEXA_VALUE(bool, MoveXFlag, false)
    VEXA_VALUE(double, MoveX, 0.0)
    VEXA_VALUE(bool, MoveYFlag, false)
    VEXA_VALUE(double, MoveY, 0.0)
    VEXA_VALUE(bool, SlipChanged, false)
    VEXA_VALUE(double, SlipChange, 0.0)
    VEXA_VALUE(bool, GetDead, false)
    VEXA_VALUE(bool, HpChanged, false)
    VEXA_VALUE(double, HpChange, 0.0)
    VEXA_VALUE(bool, GravityEffectChanged, false)
    VEXA_VALUE(int, GravityEffectChange, 0)
    VEXA_VALUE(double, PhysicsFriction, 0.0)
    VEXA_VALUE(double, PhysicsRepulsion, 0.0)

protected:
    OthersSlopeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
