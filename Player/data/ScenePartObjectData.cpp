/*
 * Reads an object placed in a scene: the shared part members first, then its position and action,
 * its command lists and its physics parts. Some members are read only under a condition, and
 * otherwise keep the defaults declared in the header.
 */
#include "data/ScenePartObjectData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/ObjectCommandData.h"
#include "data/PhysicsPartData.h"

namespace vexa {
namespace data {

template <class Fields>
void ScenePartObjectData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("initialActionId", mInitialActionId);
    in.field("x", mX);
    in.field("y", mY);
    in.field("scalingX", mScalingX);
    in.field("scalingY", mScalingY);
    in.field("rotation", mRotation);
    in.field("courseScenePartId", mCourseScenePartId);
    in.field("courseStartPointId", mCourseStartPointId);
}

ScenePartObjectData* ScenePartObjectData::create(const rapidjson::Value& json)
{
    return createRecord<ScenePartObjectData>(json);
}

bool ScenePartObjectData::init(const rapidjson::Value& json)
{
    if (!ScenePartData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    // Needs the object id that readFields has just stored. With id 99999999 the group index and
    // player bit are read; with any other id they stay -1 and 0.
    if (isStartPointObjectData()) {
        in.field("startPointGroupIndex", mStartPointGroupIndex);
        in.field("startPointPlayerBit", mStartPointPlayerBit);
    }
    // The direction counts only where the part says whether it applies.
    if (checked::has(json, "initialDisplayDirectionFlag")) {
        in.field("initialDisplayDirectionFlag", mInitialDisplayDirectionFlag);
        in.field("initialDisplayDirection", mInitialDisplayDirection);
    }
    readCommandLists(mActionCommandListObject, checked::findObject(json, "actionCommandListObject"));
    readCommandLists(mCommonActionCommandListObject, checked::findObject(json, "commonActionCommandListObject"));
    readList<ObjectCommandData>(mDisappearActionCommandList, checked::findArray(json, "disappearActionCommandList"));
    // Without this member the physics part list is left unset, not replaced by an empty one.
    if (checked::has(json, "physicsPartList"))
        setPhysicsPartList(PhysicsPartData::createListByPriority(checked::findArray(json, "physicsPartList")));
    return in.complete();
}

// An object whose members are action ids and whose values are command arrays.
void ScenePartObjectData::readCommandLists(ListField<cocos2d::__Dictionary>& list, const rapidjson::Value* lists)
{
    // A missing object and one without members end the same way, through resetEmpty, and no
    // dictionary is built for them.
    if (!lists || lists->ObjectEmpty()) {
        list.resetEmpty();
        return;
    }
    auto* result = cocos2d::__Dictionary::create();
    result->reserve(lists->MemberCount());
    // Two levels result: a member "5" holding an array of commands becomes entry 5, itself a
    // dictionary of ObjectCommandData records.
    for (const auto& member : lists->GetObject())
        putEntry(result, readDictionary<ObjectCommandData>(&member.value), keyNumber(member.name.GetString()));
    list.reset(result);
}

cocos2d::__Array* ScenePartObjectData::getPhysicsPartArray() const
{
    return PhysicsPartData::byPriority(getPhysicsPartList());
}

} // namespace data
} // namespace vexa
