/*
 * Fills the push and pull record from a JSON command or a script object. The range, direction,
 * strength and target settings are read in one flat pass, with the rectangle and circle values
 * both taken whatever the rectangle flag says. createRecord leads to the init for the source; JSON
 * is checked through the base init and complete(), while a script gets a fixed kind and always
 * succeeds.
 */
#include "data/ObjectCommandObjectPushPullData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectPushPullData::readFields(Fields& in)
{
    in.field("directionType", mDirectionType);
    in.field("angle", mAngle);
    in.field("rectangle", mRectangle);
    in.field("rectangleDistance", mRectangleDistance);
    in.field("rectangleHeight", mRectangleHeight);
    in.field("circleDistance", mCircleDistance);
    in.field("arcAngle", mArcAngle);
    in.field("effectRangeBaseConnect", mEffectRangeBaseConnect);
    in.field("effectRangeBaseConnectId", mEffectRangeBaseConnectId);
    in.field("effectDirectionType", mEffectDirectionType);
    in.field("effectDirection", mEffectDirection);
    in.field("connectId", mConnectId);
    // An int, while nearValue and farValue below are doubles; changing a member's type in the
    // header also changes the type handed to the reader here.
    in.field("effectValue", mEffectValue);
    in.field("distanceEffect", mDistanceEffect);
    in.field("nearValue", mNearValue);
    in.field("farValue", mFarValue);
    in.field("oneTimeEffect", mOneTimeEffect);
    in.field("targettingType", mTargettingType);
    in.field("targetObjectType", mTargetObjectType);
    in.field("targetObjectId", mTargetObjectId);
    in.field("targetQualifierId", mTargetQualifierId);
    in.field("playerObject", mPlayerObject);
    in.field("enemyObject", mEnemyObject);
}

ObjectCommandObjectPushPullData* ObjectCommandObjectPushPullData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectPushPullData>(json);
}

bool ObjectCommandObjectPushPullData::init(const rapidjson::Value& json)
{
    // The base init takes the whole command, the reader below only its objectPushPull member.
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectPushPull"));
    readFields(in);
    return in.complete();
}

ObjectCommandObjectPushPullData* ObjectCommandObjectPushPullData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectPushPullData>(object);
}

bool ObjectCommandObjectPushPullData::init(const ScriptObject* object)
{
    // Set before reading, since the script path never enters the base init.
    setCommandType(5);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
