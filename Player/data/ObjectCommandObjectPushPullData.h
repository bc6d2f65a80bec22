// Action command: pushes or pulls the objects inside a range.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Rectangle and circle measurements exist side by side, so switching the Rectangle flag through
// its setter leaves the other shape's values as they were.
class ObjectCommandObjectPushPullData : public ObjectCommandData {
public:
    // Pass the full command here, since the base class part is read from it too.
    static ObjectCommandObjectPushPullData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectPushPullData* create(const ScriptObject* object);

    // The last argument is the starting value. PlayerObject and EnemyObject start as true here but
    // as false in the move command, so a script that omits them gets different targets settings
    // from the two.
    VEXA_VALUE(int, DirectionType, 0)
    VEXA_VALUE(double, Angle, 0.0)
    VEXA_VALUE(bool, Rectangle, true)
    VEXA_VALUE(int, RectangleDistance, 64)
    VEXA_VALUE(int, RectangleHeight, 64)
    VEXA_VALUE(int, CircleDistance, 64)
    VEXA_VALUE(int, ArcAngle, 360)
    VEXA_VALUE(bool, EffectRangeBaseConnect, false)
    VEXA_VALUE(int, EffectRangeBaseConnectId, -1)
    VEXA_VALUE(int, EffectDirectionType, 0)
    VEXA_VALUE(double, EffectDirection, 0.0)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, EffectValue, 100)
    VEXA_VALUE(bool, DistanceEffect, false)
    VEXA_VALUE(double, NearValue, 100.0)
    VEXA_VALUE(double, FarValue, 100.0)
    VEXA_VALUE(bool, OneTimeEffect, false)
    VEXA_VALUE(int, TargettingType, 0)
    VEXA_VALUE(int, TargetObjectType, 0)
    VEXA_VALUE(int, TargetObjectId, -1)
    VEXA_VALUE(int, TargetQualifierId, -1)
    VEXA_VALUE(bool, PlayerObject, true)
    VEXA_VALUE(bool, EnemyObject, true)

protected:
    ObjectCommandObjectPushPullData() = default;
    bool init(const rapidjson::Value& json) override;

    // Keep its callers in the .cpp file, which holds the only definition.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
