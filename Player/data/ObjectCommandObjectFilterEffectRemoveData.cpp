/*
 * Fills the filter removal record from a JSON command or a script object. Both inits call the same
 * readFields with their own reader, so the keys are shared; only the JSON one can fail.
 */
#include "data/ObjectCommandObjectFilterEffectRemoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandObjectFilterEffectRemoveData::readFields(Fields& in)
{
    in.field("removeBit", mRemoveBit);
    in.field("duration300", mDuration300);
}

ObjectCommandObjectFilterEffectRemoveData* ObjectCommandObjectFilterEffectRemoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectFilterEffectRemoveData>(json);
}

bool ObjectCommandObjectFilterEffectRemoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectFilterEffectRemove"));
    readFields(in);
    // A false here fails the record even though the base init succeeded.
    return in.complete();
}

ObjectCommandObjectFilterEffectRemoveData* ObjectCommandObjectFilterEffectRemoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectFilterEffectRemoveData>(object);
}

bool ObjectCommandObjectFilterEffectRemoveData::init(const ScriptObject* object)
{
    // The script reader below fills only the two settings, so the kind has to be set separately.
    setCommandType(18);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
