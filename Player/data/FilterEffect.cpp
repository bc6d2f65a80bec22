/*
 * Builds a filter record from project JSON or from a script object, with one list of fields for
 * both. Each init wraps its source in the matching reader, JsonFields or ScriptFields, and passes
 * it to readFields, so a new field is added there once.
 */
#include "data/FilterEffect.h"

#include "data/FieldReaders.h"

#include <algorithm>

namespace vexa {
namespace data {

// The source decides whether a preset survives: a missing "noise" becomes 0 from JSON but stays
// 100 from a script object.
template <class Fields>
void FilterEffect::readFields(Fields& in)
{
    in.field("effectType", mEffectType);
    in.field("noise", mNoise);
    in.field("mosaic", mMosaic);
    in.field("monochrome", mMonochrome);
    in.field("sepia", mSepia);
    in.field("negaPosiReverse", mNegaPosiReverse);
    in.field("defocus", mDefocus);
    in.field("chromaticAberration", mChromaticAberration);
    in.field("darkness", mDarkness);
    in.field("imageId", mImageId);
    in.field("imageTransparency", mImageTransparency);
    in.field("imagePlacement", mImagePlacement);
    in.field("fillA", mFillA);
    in.field("fillR", mFillR);
    in.field("fillG", mFillG);
    in.field("fillB", mFillB);
    in.field("duration300", mDuration300);
}

FilterEffect* FilterEffect::create(const rapidjson::Value& json)
{
    return createRecord<FilterEffect>(json);
}

bool FilterEffect::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // field() never lowers the flag, so this is true for every JSON object.
    return in.complete();
}

FilterEffect* FilterEffect::create(const ScriptObject* object)
{
    return createRecord<FilterEffect>(object);
}

bool FilterEffect::init(const ScriptObject* object)
{
    ScriptFields in(object);
    readFields(in);
    return true;
}

cocos2d::Color4B FilterEffect::getFillColor() const
{
    // Without the clamp the cast would wrap: 300 would become 44 instead of 255.
    auto channel = [](int value) { return static_cast<cocos2d::GLubyte>(std::clamp(value, 0, 255)); };
    return cocos2d::Color4B(channel(getFillR()), channel(getFillG()), channel(getFillB()), channel(getFillA()));
}

} // namespace data
} // namespace vexa
