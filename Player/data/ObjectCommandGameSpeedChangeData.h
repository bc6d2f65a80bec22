// Action command: changes the speed of parts of the game.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandGameSpeedChangeData : public ObjectCommandData {
public:
    static ObjectCommandGameSpeedChangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandGameSpeedChangeData* create(const ScriptObject* object);

    VEXA_VALUE(double, GameSpeed, 100.0)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, DurationUnlimited, false)
    VEXA_VALUE(bool, TargetObject, false)
    VEXA_VALUE(bool, TargetEffect, false)
    VEXA_VALUE(bool, TargetTile, false)
    VEXA_VALUE(bool, TargetMenu, false)
    VEXA_VALUE(int, TargettingType, 0)
    VEXA_VALUE(int, TargetObjectType, 0)
    VEXA_VALUE(int, TargetObjectId, -1)
    VEXA_VALUE(int, TargetQualifierId, -1)
    VEXA_VALUE(bool, ExcludePlayerObject, false)
    VEXA_VALUE(bool, ExcludeEnemyObject, false)

protected:
    ObjectCommandGameSpeedChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
