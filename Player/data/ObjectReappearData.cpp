/*
 * Makes a note that holds only starting values; the runtime then fills it through the setters.
 * SceneId, ObjectId and InitialActionId start at -1.
 */
#include "data/ObjectReappearData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectReappearData::readFields(Fields& in)
{
    in.field("sceneId", mSceneId);
    in.field("scenePartsId", mScenePartsId);
    in.field("sceneLayerId", mSceneLayerId);
    in.field("objectId", mObjectId);
    in.field("initialActionId", mInitialActionId);
    in.field("initialPosition", mInitialPosition);
    in.field("initialScale", mInitialScale);
    in.field("initialRotation", mInitialRotation);
    in.field("initialMoveDirectionId", mInitialMoveDirectionId);
    in.field("reappearFlag", mReappearFlag);
}

ObjectReappearData* ObjectReappearData::create()
{
    return createRecord<ObjectReappearData>();
}

// Takes no input and so cannot fail. createRecord() is called without arguments and needs an
// init() that matches.
bool ObjectReappearData::init()
{
    return true;
}

} // namespace data
} // namespace vexa
