// Action command: changes the parent-child relation between this object and others.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandParentChildChangeData : public ObjectCommandData {
public:
    static ObjectCommandParentChildChangeData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Relation, 0)
    VEXA_VALUE(int, TargettingType, 0)
    VEXA_VALUE(int, TargetObjectId, 0)
    VEXA_VALUE(bool, IgnorePlayerObject, false)
    VEXA_VALUE(bool, IgnoreEnemyObject, false)
    VEXA_VALUE(bool, ChangeTimingPosition, false)
    VEXA_VALUE(int, ConnectId, 0)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)

protected:
    ObjectCommandParentChildChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
