// The side mask the four tile wall conditions share: bit 0 top, 1 left, 2 right, 3 bottom.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionWallBitData : public ObjectActionLinkConditionData {
public:

    VEXA_VALUE(int, WallBit, 0)

protected:
    ObjectActionLinkConditionWallBitData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
