/*
 * Reads a slope from JSON: its two end points, who may pass or is affected, and the effects of
 * touching it. init() has the base class check the value, then fills the fields in one pass of
 * readFields().
 */
#include "data/OthersSlopeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersSlopeData::readFields(Fields& in)
{
    in.field("startX", mStartX);
    in.field("startY", mStartY);
    in.field("endX", mEndX);
    in.field("endY", mEndY);
    in.field("passableFromUpper", mPassableFromUpper);
    in.field("passableFromLower", mPassableFromLower);
    // Only these two keys are read with optional(). Their members start as true, and that value
    // stands unless the reader writes to them.
    in.optional("playerFlag", mPlayerFlag);
    in.optional("enemyFlag", mEnemyFlag);
    // From here on, most effects are a flag followed by an amount, and the amount is read whatever
    // the flag says. With moveSpeedChanged false and moveSpeedChange 1.5 the record still holds
    // 1.5, so code that uses it must test the flag.
    in.field("moveSpeedChanged", mMoveSpeedChanged);
    in.field("moveSpeedChange", mMoveSpeedChange);
    in.field("jumpChanged", mJumpChanged);
    in.field("jumpChange", mJumpChange);
    in.field("moveXFlag", mMoveXFlag);
    in.field("moveX", mMoveX);
    in.field("moveYFlag", mMoveYFlag);
    in.field("moveY", mMoveY);
    in.field("slipChanged", mSlipChanged);
    in.field("slipChange", mSlipChange);
    in.field("getDead", mGetDead);
    in.field("hpChanged", mHpChanged);
    in.field("hpChange", mHpChange);
    in.field("gravityEffectChanged", mGravityEffectChanged);
    in.field("gravityEffectChange", mGravityEffectChange);
    in.field("physicsFriction", mPhysicsFriction);
    in.field("physicsRepulsion", mPhysicsRepulsion);
}

OthersSlopeData* OthersSlopeData::create(const rapidjson::Value& json)
{
    return createRecord<OthersSlopeData>(json);
}

bool OthersSlopeData::init(const rapidjson::Value& json)
{
    if (!OthersData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
