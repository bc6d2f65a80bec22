// The object a state condition tests: -2 the object that owns the link.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionObjectIdData : public ObjectActionLinkConditionData {
public:

    VEXA_VALUE(int, ObjectId, -2)

protected:
    ObjectActionLinkConditionObjectIdData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
