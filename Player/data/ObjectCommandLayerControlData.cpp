#include "data/ObjectCommandLayerControlData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandLayerControlData::readFields(Fields& in)
{
    in.field("exceptFlag", mExceptFlag);
    in.field("layerIndex", mLayerIndex);
}

// The kinds on this base read its fields from JSON and from script objects.
template void ObjectCommandLayerControlData::readFields<JsonFields>(JsonFields& in);
template void ObjectCommandLayerControlData::readFields<ScriptFields>(ScriptFields& in);

} // namespace data
} // namespace vexa
