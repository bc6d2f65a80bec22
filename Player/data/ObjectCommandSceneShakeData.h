// Action command: shakes the scene.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSceneShakeData : public ObjectCommandData {
public:
    static ObjectCommandSceneShakeData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSceneShakeData* create(const ScriptObject* object);

    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, FadeIn, false)
    VEXA_VALUE(bool, FadeOut, false)
    VEXA_VALUE(int, Interval300, 30)
    VEXA_VALUE(int, Height, 16)
    VEXA_VALUE(int, HeightDispersion, 16)
    VEXA_VALUE(int, Width, 8)
    VEXA_VALUE(int, WidthDispersion, 8)

protected:
    ObjectCommandSceneShakeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
