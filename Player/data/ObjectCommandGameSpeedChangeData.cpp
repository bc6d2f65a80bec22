/*
 * Builds a command record that holds a speed, how long it lasts and which parts of the game it
 * applies to. Both input paths run the same field list and differ in their outcome: JSON can be
 * rejected, script input is accepted as it comes.
 */
#include "data/ObjectCommandGameSpeedChangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandGameSpeedChangeData::readFields(Fields& in)
{
    // The one floating-point value in the list. A null script object keeps it at 100.0, with
    // duration 300.
    in.field("gameSpeed", mGameSpeed);
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
    // These four flags are independent and all preset to false, so a record built from null
    // selects none of them.
    in.field("targetObject", mTargetObject);
    in.field("targetEffect", mTargetEffect);
    in.field("targetTile", mTargetTile);
    in.field("targetMenu", mTargetMenu);
    in.field("targettingType", mTargettingType);
    in.field("targetObjectType", mTargetObjectType);
    in.field("targetObjectId", mTargetObjectId);
    in.field("targetQualifierId", mTargetQualifierId);
    in.field("excludePlayerObject", mExcludePlayerObject);
    in.field("excludeEnemyObject", mExcludeEnemyObject);
}

ObjectCommandGameSpeedChangeData* ObjectCommandGameSpeedChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandGameSpeedChangeData>(json);
}

bool ObjectCommandGameSpeedChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "gameSpeedChange"));
    readFields(in);
    return in.complete();
}

ObjectCommandGameSpeedChangeData* ObjectCommandGameSpeedChangeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandGameSpeedChangeData>(object);
}

bool ObjectCommandGameSpeedChangeData::init(const ScriptObject* object)
{
    setCommandType(33);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
