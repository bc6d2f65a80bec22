#include "data/ObjectActionLinkConditionObjectIdData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectIdData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
}

// The kinds on this base read its fields from JSON and from script objects.
template void ObjectActionLinkConditionObjectIdData::readFields<JsonFields>(JsonFields& in);
template void ObjectActionLinkConditionObjectIdData::readFields<ScriptFields>(ScriptFields& in);

} // namespace data
} // namespace vexa
