#include "data/ObjectActionData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("a", mA);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("takeOverMotion", mTakeOverMotion);
    in.field("jumpable", mJumpable);
    in.optional("enableCustomizedJump", mEnableCustomizedJump);
    in.field("ignoreMoveInput", mIgnoreMoveInput);
    in.field("keepDirection", mKeepDirection);
    in.field("ignoreGravity", mIgnoreGravity);
    in.field("gravity", mGravity);
    in.field("moveSpeed", mMoveSpeed);
    in.field("upDownMoveSpeed", mUpDownMoveSpeed);
    in.field("jumpSpeed", mJumpSpeed);
    in.optional("turnSpeed", mTurnSpeed);
    in.field("memo", mMemo);
    in.field("x", mX);
    in.field("y", mY);
    in.field("width", mWidth);
    in.field("height", mHeight);
}

ObjectActionData* ObjectActionData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionData>(json);
}

bool ObjectActionData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // "animActionId" is the older name of the motion member and wins when both are there.
    setAnimMotionId(checked::get<int>(json, checked::has(json, "animActionId") ? "animActionId" : "animMotionId"));
    setObjCommandList(readDictionary<ObjectCommandData>(checked::findArray(json, "objCommandList")));
    return in.complete();
}

ObjectCommandData* ObjectActionData::getObjectCommandData(int id) const
{
    return entryAs<ObjectCommandData>(getObjCommandList(), id);
}

} // namespace data
} // namespace vexa
