// Action command: shows a menu screen layer.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandMenuShowData : public ObjectCommandData {
public:
    static ObjectCommandMenuShowData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandMenuShowData* create(const ScriptObject* object);
    // A record with these values for callers that have them at hand; it has no kind.
    static ObjectCommandMenuShowData* create(int layerId, bool useEffect, int effectType, bool fadein, int duration300);

    VEXA_VALUE(int, LayerId, -1)
    VEXA_VALUE(bool, UseEffect, false)
    VEXA_VALUE(int, EffectType, -1)
    VEXA_VALUE(bool, Fadein, false)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandMenuShowData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
    bool init(int layerId, bool useEffect, int effectType, bool fadein, int duration300);
};

} // namespace data
} // namespace vexa
