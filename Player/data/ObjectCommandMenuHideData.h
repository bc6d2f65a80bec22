// Action command: hides the menu screen.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandMenuHideData : public ObjectCommandData {
public:
    static ObjectCommandMenuHideData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandMenuHideData* create(const ScriptObject* object);
    // A record with these values for callers that have them at hand; it has no kind.
    static ObjectCommandMenuHideData* create(bool hideExceptInitial, bool useEffect, int effectType, bool fadeout, int duration300);

    VEXA_VALUE(bool, HideExceptInitial, false)
    VEXA_VALUE(bool, UseEffect, false)
    VEXA_VALUE(int, EffectType, -1)
    VEXA_VALUE(bool, Fadeout, false)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandMenuHideData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
    bool init(bool hideExceptInitial, bool useEffect, int effectType, bool fadeout, int duration300);
};

} // namespace data
} // namespace vexa
