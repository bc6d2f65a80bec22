/*
 * Fills the move command record from a JSON command or a script object. All settings for the
 * different ways of moving are read every time, without a branch on moveType, so one record holds
 * values for each of them. Both inits use the same readFields; the JSON one adds the base init
 * before it and a completeness check after it, and the script one sets the kind.
 */
#include "data/ObjectCommandObjectMoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectMoveData::readFields(Fields& in)
{
    in.field("moveType", mMoveType);
    in.field("angle", mAngle);
    in.field("moveDistance", mMoveDistance);
    in.field("posX", mPosX);
    in.field("posY", mPosY);
    in.field("centerObjectId", mCenterObjectId);
    in.field("centerQualifierId", mCenterQualifierId);
    in.field("centerAdjustX", mCenterAdjustX);
    in.field("centerAdjustY", mCenterAdjustY);
    in.field("useObjectParameter", mUseObjectParameter);
    in.field("changeMoveSpeed", mChangeMoveSpeed);
    in.field("moveDuration300", mMoveDuration300);
    // The key has a double t and must stay so: it is matched against the data, and a corrected
    // spelling would no longer find the value.
    in.field("targettingType", mTargettingType);
    in.field("targetObjectType", mTargetObjectType);
    in.field("targetObjectId", mTargetObjectId);
    in.field("targetQualifierId", mTargetQualifierId);
    in.field("playerObject", mPlayerObject);
    in.field("enemyObject", mEnemyObject);
    in.field("fitDispDirToMoveDir", mFitDispDirToMoveDir);
    in.field("dispWhileMoving", mDispWhileMoving);
    in.field("stopActionWhileMoving", mStopActionWhileMoving);
    in.field("stopAnimWhileMoving", mStopAnimWhileMoving);
    in.field("finalGridMagnet", mFinalGridMagnet);
    in.field("useInertia", mUseInertia);
}

ObjectCommandObjectMoveData* ObjectCommandObjectMoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectMoveData>(json);
}

bool ObjectCommandObjectMoveData::init(const rapidjson::Value& json)
{
    // Stops before the settings lookup when the shared command data is bad.
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectMove"));
    readFields(in);
    return in.complete();
}

ObjectCommandObjectMoveData* ObjectCommandObjectMoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectMoveData>(object);
}

bool ObjectCommandObjectMoveData::init(const ScriptObject* object)
{
    // Comes from here because no base init runs for scripts.
    setCommandType(4);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
