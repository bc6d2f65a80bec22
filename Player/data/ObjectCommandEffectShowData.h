// Action command: shows an effect animation.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandEffectShowData : public ObjectCommandData {
public:
    static ObjectCommandEffectShowData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandEffectShowData* create(const ScriptObject* object);

    VEXA_VALUE(int, EffectId, -1)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, DurationUnlimited, false)

protected:
    ObjectCommandEffectShowData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
