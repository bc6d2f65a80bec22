/*
 * Builds the physics setting from JSON: the plain members through readFields(), then the list of
 * group numbers. The result of init() is the reader's verdict on the plain members.
 */
#include "data/ObjectPhysicsSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectPhysicsSettingData::readFields(Fields& in)
{
    in.field("physicsAffected", mPhysicsAffected);
    in.field("affectPhysics", mAffectPhysics);
    in.field("followConnectedPhysics", mFollowConnectedPhysics);
    in.field("templateId", mTemplateId);
    in.field("density", mDensity);
    in.field("mass", mMass);
    in.field("friction", mFriction);
    in.field("repulsion", mRepulsion);
}

ObjectPhysicsSettingData* ObjectPhysicsSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectPhysicsSettingData>(json);
}

bool ObjectPhysicsSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // These are bare numbers and not records, so they go into an array through readIntegers() and
    // not through readList(). The list does not enter in.complete().
    readIntegers(mNonCollisionGroup, checked::findArray(json, "nonCollisionGroup"));
    return in.complete();
}

} // namespace data
} // namespace vexa
