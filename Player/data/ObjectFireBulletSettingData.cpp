/*
 * Builds one bullet setting from JSON. A single flat record holds the parameters of every path
 * type side by side, and readFields() fills them without looking at which path is chosen. The
 * choice is left to the code that uses the record, through the two locus members.
 */
#include "data/ObjectFireBulletSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Eleven members go through optional() and the others through field(), among them both locus
// members, the toward flags and the start delays. The reader is told the difference by the call
// alone, so a new member needs the call that fits whether older data may lack it. The key strings
// have to match the JSON exactly, as they are compared by letter case too.
template <class Fields>
void ObjectFireBulletSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("bulletObjectId", mBulletObjectId);
    in.field("bulletChild", mBulletChild);
    in.field("fireBulletCount", mFireBulletCount);
    in.field("bulletInterval300", mBulletInterval300);
    in.field("dispBulletCount", mDispBulletCount);
    in.field("dispBulletUnlimited", mDispBulletUnlimited);
    in.optional("initialBulletLocus", mInitialBulletLocus);
    in.optional("nextBulletLocus", mNextBulletLocus);
    in.field("setActionDirectionToFireObjectDirection", mSetActionDirectionToFireObjectDirection);
    in.optional("towardPlayer", mTowardPlayer);
    in.optional("towardEnemy", mTowardEnemy);
    in.field("oneDirectionAngle", mOneDirectionAngle);
    in.field("oneDirectionSpreadRange", mOneDirectionSpreadRange);
    in.field("oneDirectionSpreadType", mOneDirectionSpreadType);
    in.field("followLockedObjectPerformance", mFollowLockedObjectPerformance);
    in.optional("followLockedObjectStartDelayStart300", mFollowLockedObjectStartDelayStart300);
    in.optional("followLockedObjectStartDelayEnd300", mFollowLockedObjectStartDelayEnd300);
    in.field("followObjectInsideCameraPerformance", mFollowObjectInsideCameraPerformance);
    in.optional("followObjectInsideCameraStartDelayStart300", mFollowObjectInsideCameraStartDelayStart300);
    in.optional("followObjectInsideCameraStartDelayEnd300", mFollowObjectInsideCameraStartDelayEnd300);
    in.field("followObjectInsideCameraTargetPlayer", mFollowObjectInsideCameraTargetPlayer);
    in.field("followObjectInsideCameraTargetEnemy", mFollowObjectInsideCameraTargetEnemy);
    in.optional("boomerangTurnDuration300", mBoomerangTurnDuration300);
    in.optional("boomerangDecelBeforeTurn", mBoomerangDecelBeforeTurn);
    in.field("boomerangComebackPerformance", mBoomerangComebackPerformance);
    in.optional("boomerangTurnWhenTouchingWall", mBoomerangTurnWhenTouchingWall);
    in.field("freeBulletGravityFlag", mFreeBulletGravityFlag);
    in.field("freeBulletGravity", mFreeBulletGravity);
    in.field("freeBulletMoveSpeedFlag", mFreeBulletMoveSpeedFlag);
    in.field("freeBulletMoveSpeed", mFreeBulletMoveSpeed);
}

ObjectFireBulletSettingData* ObjectFireBulletSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectFireBulletSettingData>(json);
}

bool ObjectFireBulletSettingData::init(const rapidjson::Value& json)
{
    // A JSON null, array or number ends here with false, and create() then gives null. RapidJSON
    // asserts when a member is looked up on a value that is not an object, so this test has to
    // come before the reader is used.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
