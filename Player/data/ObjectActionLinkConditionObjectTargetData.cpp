#include "data/ObjectActionLinkConditionObjectTargetData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectTargetData::readFields(Fields& in)
{
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
}

// The kinds on this base read its fields from JSON and from script objects.
template void ObjectActionLinkConditionObjectTargetData::readFields<JsonFields>(JsonFields& in);
template void ObjectActionLinkConditionObjectTargetData::readFields<ScriptFields>(ScriptFields& in);

} // namespace data
} // namespace vexa
