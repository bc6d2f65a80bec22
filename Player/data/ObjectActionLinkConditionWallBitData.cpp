#include "data/ObjectActionLinkConditionWallBitData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionWallBitData::readFields(Fields& in)
{
    in.field("wallBit", mWallBit);
}

// The kinds on this base read its fields from JSON and from script objects.
template void ObjectActionLinkConditionWallBitData::readFields<JsonFields>(JsonFields& in);
template void ObjectActionLinkConditionWallBitData::readFields<ScriptFields>(ScriptFields& in);

} // namespace data
} // namespace vexa
