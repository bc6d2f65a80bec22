// The other object of the conditions that look at one: 0 a group, 1 an object.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectTargetData : public ObjectActionLinkConditionData {
public:
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectId, -1)

protected:
    ObjectActionLinkConditionObjectTargetData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
