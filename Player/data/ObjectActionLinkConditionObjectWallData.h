// The fields of the conditions on another object's wall area: the sides and the other object (0 a
// group, 1 an object, 2 any object).
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectWallData : public ObjectActionLinkConditionData {
public:

    VEXA_VALUE(int, WallBit, 0)
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectId, -1)

protected:
    ObjectActionLinkConditionObjectWallData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
