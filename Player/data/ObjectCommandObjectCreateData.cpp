/*
 * Fills the object creation record from a JSON command or a script object through one shared
 * readFields, or hands out an unfilled one for a script to complete. The first two routes go
 * through createRecord and an init; the third skips both.
 */
#include "data/ObjectCommandObjectCreateData.h"

#include "data/FieldReaders.h"

#include <new>

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectCreateData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("createPosition", mCreatePosition);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("probability", mProbability);
    in.field("childObject", mChildObject);
    in.field("useRotation", mUseRotation);
    in.field("lowerPriority", mLowerPriority);
    in.field("gridMagnet", mGridMagnet);
}

ObjectCommandObjectCreateData* ObjectCommandObjectCreateData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectCreateData>(json);
}

bool ObjectCommandObjectCreateData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectCreate"));
    readFields(in);
    return in.complete();
}

ObjectCommandObjectCreateData* ObjectCommandObjectCreateData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectCreateData>(object);
}

bool ObjectCommandObjectCreateData::init(const ScriptObject* object)
{
    // Needed here because the base init(json) is not part of this path.
    setCommandType(2);
    ScriptFields in(object);
    readFields(in);
    return true;
}

ObjectCommandObjectCreateData* ObjectCommandObjectCreateData::createForScript()
{
    // The nothrow form returns null when memory runs out instead of throwing, so the caller has to
    // check the result before using a setter.
    return new (std::nothrow) ObjectCommandObjectCreateData();
}

} // namespace data
} // namespace vexa
