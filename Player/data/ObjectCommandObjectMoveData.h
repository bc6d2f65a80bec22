// Action command: moves objects in a direction, to a position or to an object.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds the settings for each kind of move at once; the fields that do not belong to the chosen
// moveType still carry their presets or whatever the source gave.
class ObjectCommandObjectMoveData : public ObjectCommandData {
public:
    static ObjectCommandObjectMoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectMoveData* create(const ScriptObject* object);

    // Presets, used as they stand when a script leaves a value out: an object that gives only
    // moveDistance 64 yields moveType 0, angle 0.0 and distance 64.
    VEXA_VALUE(int, MoveType, 0)
    VEXA_VALUE(double, Angle, 0.0)
    VEXA_VALUE(int, MoveDistance, 128)
    VEXA_VALUE(int, PosX, 0)
    VEXA_VALUE(int, PosY, 0)
    VEXA_VALUE(int, CenterObjectId, -1)
    VEXA_VALUE(int, CenterQualifierId, -1)
    VEXA_VALUE(int, CenterAdjustX, 0)
    VEXA_VALUE(int, CenterAdjustY, 0)
    VEXA_VALUE(bool, UseObjectParameter, true)
    VEXA_VALUE(double, ChangeMoveSpeed, 100.0)
    VEXA_VALUE(int, MoveDuration300, 300)
    VEXA_VALUE(int, TargettingType, 0)
    VEXA_VALUE(int, TargetObjectType, 0)
    VEXA_VALUE(int, TargetObjectId, -1)
    VEXA_VALUE(int, TargetQualifierId, -1)
    VEXA_VALUE(bool, PlayerObject, false)
    VEXA_VALUE(bool, EnemyObject, false)
    VEXA_VALUE(bool, FitDispDirToMoveDir, false)
    VEXA_VALUE(bool, DispWhileMoving, true)
    VEXA_VALUE(bool, StopActionWhileMoving, false)
    VEXA_VALUE(bool, StopAnimWhileMoving, false)
    VEXA_VALUE(bool, FinalGridMagnet, false)
    VEXA_VALUE(bool, UseInertia, false)

protected:
    ObjectCommandObjectMoveData() = default;
    // Overrides the base init and calls it first, so a class derived from this one should chain to
    // it in the same way.
    bool init(const rapidjson::Value& json) override;

    // A derived class in another source file cannot call this, as the template body is visible
    // only in the .cpp file.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
