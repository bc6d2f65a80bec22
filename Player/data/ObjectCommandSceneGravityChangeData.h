// Action command: changes the scene's gravity.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSceneGravityChangeData : public ObjectCommandData {
public:
    static ObjectCommandSceneGravityChangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSceneGravityChangeData* create(const ScriptObject* object);

    VEXA_VALUE(double, Gravity, 100.0)
    VEXA_VALUE(double, Direction, 180.0)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, DurationUnlimited, false)

protected:
    ObjectCommandSceneGravityChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
