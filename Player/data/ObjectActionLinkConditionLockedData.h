// Link condition: an object locks, or is locked by, another.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionLockedData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionLockedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionLockedData* create(const ScriptObject* object);

    VEXA_VALUE(int, LockingObjectId, -1)
    VEXA_VALUE(int, LockedObjectType, 0)
    VEXA_VALUE(int, LockedObjectTypeByType, 0)
    VEXA_VALUE(int, LockedObjectId, -1)

protected:
    ObjectActionLinkConditionLockedData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
