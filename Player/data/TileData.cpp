/*
 * Builds a tile record from one JSON object and answers for the length of its animation. init
 * first lets readFields copy the plain members, then adds the animation frames and the two
 * switch/variable lists. The order matters, because a flag that readFields has set decides whether
 * the condition list is read. getTileAnimationMaxFrame300 works only on the finished frame list
 * and changes nothing.
 */
#include "data/TileData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/TileAnimationData.h"
#include "data/TileSwitchVariableAssignData.h"
#include "data/TileSwitchVariableConditionData.h"

namespace vexa {
namespace data {

// The reader is a template parameter, so this table of names does not depend on how a member is
// fetched; init passes a JsonFields. The strings are the JSON keys and must match the data letter
// for letter, while the members may be renamed freely.
template <class Fields>
void TileData::readFields(Fields& in)
{
    in.field("conditionType", mConditionType);
    in.optional("playerFlag", mPlayerFlag);
    in.optional("enemyFlag", mEnemyFlag);
    in.field("areaAttributeFlag", mAreaAttributeFlag);
    in.field("areaAttribute", mAreaAttribute);
    in.field("moveSpeedChanged", mMoveSpeedChanged);
    in.field("moveSpeedChange", mMoveSpeedChange);
    in.field("jumpChanged", mJumpChanged);
    in.field("jumpChange", mJumpChange);
    in.optional("moveXFlag", mMoveXFlag);
    in.optional("moveX", mMoveX);
    in.optional("moveYFlag", mMoveYFlag);
    in.optional("moveY", mMoveY);
    in.field("slipChanged", mSlipChanged);
    in.field("slipChange", mSlipChange);
    in.field("getDead", mGetDead);
    in.field("hpChanged", mHpChanged);
    in.field("hpChange", mHpChange);
    in.field("gravityEffectChanged", mGravityEffectChanged);
    in.field("gravityEffectChange", mGravityEffectChange);
    in.field("a", mA);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("physicsRepulsion", mPhysicsRepulsion);
    in.field("physicsFriction", mPhysicsFriction);
    in.field("memo", mMemo);
    in.field("gimmickDescription", mGimmickDescription);
    in.field("playerMoveType", mPlayerMoveType);
    in.field("tileAttackAreaTouched", mTileAttackAreaTouched);
    in.field("timePassed", mTimePassed);
    in.field("passedTime", mPassedTime);
    in.field("switchVariableCondition", mSwitchVariableCondition);
    in.optional("gimmickPlayerFlag", mGimmickPlayerFlag);
    in.optional("gimmickEnemyFlag", mGimmickEnemyFlag);
    in.field("changeTileType", mChangeTileType);
    in.field("changeTileX", mChangeTileX);
    in.field("changeTileY", mChangeTileY);
    in.field("playSe", mPlaySe);
    in.field("playSeId", mPlaySeId);
    in.field("appearObject", mAppearObject);
    in.field("appearObjectId", mAppearObjectId);
    in.field("showEffect", mShowEffect);
    in.field("showEffectId", mShowEffectId);
    in.field("showParticle", mShowParticle);
    in.field("showParticleId", mShowParticleId);
    in.field("gimmickMemo", mGimmickMemo);
}

TileData* TileData::create(const rapidjson::Value& json)
{
    return createRecord<TileData>(json);
}

bool TileData::init(const rapidjson::Value& json)
{
    // Has to come first: rapidjson allows member lookup on objects only.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Without a frame array the setter is not called, and the tile counts as not animated.
    if (const rapidjson::Value* frames = checked::findArray(json, "tileAnimation"))
        setTileAnimationData(readArray<TileAnimationData>(frames));
    const rapidjson::Value* conditions = checked::findArray(json, "switchVariableConditionList");
    // Needs the flag that readFields stored. With the flag false, a condition list present in the
    // JSON is ignored.
    if (getSwitchVariableCondition() && conditions)
        setSwitchVariableConditionList(readArray<TileSwitchVariableConditionData>(conditions));
    // The JSON value is a bool but the member is an int, so it is converted here to 1 or 0 and not
    // listed in readFields. It must precede the test below, which reads it back.
    setSwitchVariableAssign(checked::get<bool>(json, "switchVariableAssign") ? 1 : 0);
    const rapidjson::Value* assignments = checked::findArray(json, "switchVariableAssignList");
    if (getSwitchVariableAssign() && assignments)
        setSwitchVariableAssignList(readArray<TileSwitchVariableAssignData>(assignments));
    return in.complete();
}

// Adds up the durations of the frames: frames of 10, 20 and 30 give 60, which is 0.2 s.
int TileData::getTileAnimationMaxFrame300() const
{
    int total = 0;
    for (int i = 0; i < elementCount(getTileAnimationData()); ++i) {
        auto* frame = elementAs<TileAnimationData>(getTileAnimationData(), i);
        // The sum ends at the first entry that gives no frame, so later frames do not count: 10,
        // null, 30 gives 10.
        if (!frame)
            break;
        total += frame->getFrame300();
    }
    return total;
}

} // namespace data
} // namespace vexa
