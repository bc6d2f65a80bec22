// Action command: changes the size of the area the camera shows.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandCameraAreaChangeData : public ObjectCommandData {
public:
    static ObjectCommandCameraAreaChangeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandCameraAreaChangeData* create(const ScriptObject* object);

    VEXA_VALUE(double, XRate, 1.0)
    VEXA_VALUE(double, YRate, 1.0)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(int, PositionType, 0)

protected:
    ObjectCommandCameraAreaChangeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
