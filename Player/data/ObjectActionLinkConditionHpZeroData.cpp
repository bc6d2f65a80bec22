/*
 * Fills a hit-point condition from project JSON or a script object, using the readFields inherited
 * from the object-id base for both.
 */
#include "data/ObjectActionLinkConditionHpZeroData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionHpZeroData* ObjectActionLinkConditionHpZeroData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionHpZeroData>(json);
}

bool ObjectActionLinkConditionHpZeroData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectIdData::init(json))
        return false;
    // The object's settings sit in their own "hpZero" object, apart from the common values.
    JsonFields in(checked::settings(json, "hpZero"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionHpZeroData* ObjectActionLinkConditionHpZeroData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionHpZeroData>(object);
}

bool ObjectActionLinkConditionHpZeroData::init(const ScriptObject* object)
{
    // Must equal HpZero in the base enum, as no JSON type is read here.
    setType(12);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
