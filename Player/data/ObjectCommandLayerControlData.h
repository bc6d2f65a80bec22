// The fields the four layer commands share: a layer, or every layer but it.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandLayerControlData : public ObjectCommandData {
public:

    VEXA_VALUE(bool, ExceptFlag, false)
    VEXA_VALUE(int, LayerIndex, -1)

protected:
    ObjectCommandLayerControlData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
