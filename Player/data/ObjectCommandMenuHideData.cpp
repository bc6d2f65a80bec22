/*
 * Builds a command record with the options for hiding a menu, from JSON, from a script object or
 * from five plain values. The first two share readFields; the third writes the same members
 * through the setters.
 */
#include "data/ObjectCommandMenuHideData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandMenuHideData::readFields(Fields& in)
{
    in.field("hideExceptInitial", mHideExceptInitial);
    in.field("useEffect", mUseEffect);
    // The preset is -1 and UseEffect is false, so a record built from a null script object names
    // no effect type.
    in.field("effectType", mEffectType);
    in.field("fadeout", mFadeout);
    in.field("duration300", mDuration300);
}

ObjectCommandMenuHideData* ObjectCommandMenuHideData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandMenuHideData>(json);
}

bool ObjectCommandMenuHideData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "menuHide"));
    readFields(in);
    return in.complete();
}

ObjectCommandMenuHideData* ObjectCommandMenuHideData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandMenuHideData>(object);
}

bool ObjectCommandMenuHideData::init(const ScriptObject* object)
{
    setCommandType(53);
    ScriptFields in(object);
    readFields(in);
    return true;
}

ObjectCommandMenuHideData* ObjectCommandMenuHideData::create(bool hideExceptInitial, bool useEffect, int effectType, bool fadeout, int duration300)
{
    // The order of the arguments matters: bool and int convert to each other silently, so swapping
    // effectType and fadeout would still compile.
    return createRecord<ObjectCommandMenuHideData>(hideExceptInitial, useEffect, effectType, fadeout, duration300);
}

bool ObjectCommandMenuHideData::init(bool hideExceptInitial, bool useEffect, int effectType, bool fadeout, int duration300)
{
    // The command type is left unset here, and a new setting must be added both to this list and
    // to readFields.
    setHideExceptInitial(hideExceptInitial);
    setUseEffect(useEffect);
    setEffectType(effectType);
    setFadeout(fadeout);
    setDuration300(duration300);
    return true;
}

} // namespace data
} // namespace vexa
