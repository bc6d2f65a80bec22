#include "data/ObjectCommandSceneShakeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSceneShakeData::readFields(Fields& in)
{
    in.field("duration300", mDuration300);
    in.field("fadeIn", mFadeIn);
    in.field("fadeOut", mFadeOut);
    in.field("interval300", mInterval300);
    in.field("height", mHeight);
    in.field("heightDispersion", mHeightDispersion);
    in.field("width", mWidth);
    in.field("widthDispersion", mWidthDispersion);
}

ObjectCommandSceneShakeData* ObjectCommandSceneShakeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSceneShakeData>(json);
}

bool ObjectCommandSceneShakeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "sceneShake"));
    readFields(in);
    return in.complete();
}

ObjectCommandSceneShakeData* ObjectCommandSceneShakeData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSceneShakeData>(object);
}

bool ObjectCommandSceneShakeData::init(const ScriptObject* object)
{
    setCommandType(43);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
