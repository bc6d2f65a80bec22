// Action command: rotates or flips the scene.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSceneRotateFlipData : public ObjectCommandData {
public:
    static ObjectCommandSceneRotateFlipData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSceneRotateFlipData* create(const ScriptObject* object);

    VEXA_VALUE(int, Type, 1)
    VEXA_VALUE(bool, RotationFlag, false)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_VALUE(bool, AbsoluteRotation, false)
    VEXA_VALUE(bool, FlipX, false)
    VEXA_VALUE(bool, FlipY, false)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandSceneRotateFlipData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
