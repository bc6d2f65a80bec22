/*
 * Fills the attack settings from a JSON command or from a script object. The JSON path reads the
 * common members through the base class and then the "attackSetting" part; the script path sets
 * the kind itself and goes straight to the settings.
 */
#include "data/ObjectCommandAttackSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandAttackSettingData::readFields(Fields& in)
{
    in.field("attackChange", mAttackChange);
    in.field("playerAttackArea", mPlayerAttackArea);
    in.field("enemyAttackArea", mEnemyAttackArea);
    in.field("tileAttackArea", mTileAttackArea);
    in.field("attributeType", mAttributeType);
    in.field("attributePresetId", mAttributePresetId);
    in.field("attributeValue", mAttributeValue);
}

ObjectCommandAttackSettingData* ObjectCommandAttackSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandAttackSettingData>(json);
}

bool ObjectCommandAttackSettingData::init(const rapidjson::Value& json)
{
    // The class name in the call matters: an unqualified init(json) would come back to this
    // override and recurse without end.
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "attackSetting"));
    readFields(in);
    return in.complete();
}

ObjectCommandAttackSettingData* ObjectCommandAttackSettingData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandAttackSettingData>(object);
}

bool ObjectCommandAttackSettingData::init(const ScriptObject* object)
{
    setCommandType(8);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
