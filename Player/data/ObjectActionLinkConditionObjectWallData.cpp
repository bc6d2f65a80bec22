#include "data/ObjectActionLinkConditionObjectWallData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectWallData::readFields(Fields& in)
{
    in.field("wallBit", mWallBit);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
}

// The kinds on this base read its fields from JSON and from script objects.
template void ObjectActionLinkConditionObjectWallData::readFields<JsonFields>(JsonFields& in);
template void ObjectActionLinkConditionObjectWallData::readFields<ScriptFields>(ScriptFields& in);

} // namespace data
} // namespace vexa
