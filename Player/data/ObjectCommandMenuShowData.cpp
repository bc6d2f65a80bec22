/*
 * Builds the menu command record from JSON, from a script object or from five plain values. Each
 * create passes its argument to createRecord, and the init overload for the same argument fills
 * the record. The JSON and script paths share readFields, so each key is spelled once for both;
 * the plain values go through the setters.
 */
#include "data/ObjectCommandMenuShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandMenuShowData::readFields(Fields& in)
{
    in.field("layerId", mLayerId);
    in.field("useEffect", mUseEffect);
    in.field("effectType", mEffectType);
    in.field("fadein", mFadein);
    in.field("duration300", mDuration300);
}

ObjectCommandMenuShowData* ObjectCommandMenuShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandMenuShowData>(json);
}

bool ObjectCommandMenuShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "menuShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandMenuShowData* ObjectCommandMenuShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandMenuShowData>(object);
}

bool ObjectCommandMenuShowData::init(const ScriptObject* object)
{
    // The base init(json) does not run on this path, so the kind is set here.
    setCommandType(52);
    ScriptFields in(object);
    readFields(in);
    return true;
}

ObjectCommandMenuShowData* ObjectCommandMenuShowData::create(int layerId, bool useEffect, int effectType, bool fadein, int duration300)
{
    return createRecord<ObjectCommandMenuShowData>(layerId, useEffect, effectType, fadein, duration300);
}

// Takes no reader, so nothing can be missing and the result is always true: (3, true, 1, false,
// 600) gives layerId 3 and duration300 600.
bool ObjectCommandMenuShowData::init(int layerId, bool useEffect, int effectType, bool fadein, int duration300)
{
    setLayerId(layerId);
    setUseEffect(useEffect);
    setEffectType(effectType);
    setFadein(fadein);
    setDuration300(duration300);
    return true;
}

} // namespace data
} // namespace vexa
