/*
 * Turns a filter effect record into calls on its target: an image record becomes a sprite overlay,
 * the other known types become a shader with a strength. The state methods wrap apply and remove
 * behind a flag. No record of active effects is kept here, so remove works from the effect type
 * alone and looks up the shader kind in the table.
 */
#include "object/ObjectFilterEffect.h"

#include "object/FilterEffectTarget.h"
#include "scene/Shader.h"

#include <algorithm>

namespace vexa {

namespace {

using Effect = data::FilterEffect;

// The shader kind of each effect type, in effect-type order (the image overlay has none).
constexpr int kShaderKinds[Effect::EffectTypeCount] = {2, 3, 4, 5, 6, 1, 10, 8, -1, 12};
// Has to equal Fill's entry in the table above: apply sets this constant, but remove looks the
// kind up there.
constexpr int kFillShaderKind = 12;

int strength(const Effect* effect)
{
    switch (effect->getEffectType()) {
    case Effect::Noise:
        return effect->getNoise();
    case Effect::Mosaic:
        return effect->getMosaic();
    case Effect::Monochrome:
        return effect->getMonochrome();
    case Effect::Sepia:
        return effect->getSepia();
    case Effect::NegaPosiReverseEffect:
        return effect->getNegaPosiReverse();
    case Effect::DefocusEffect:
        return effect->getDefocus();
    case Effect::ChromaticAberrationEffect:
        return effect->getChromaticAberration();
    case Effect::DarknessEffect:
        return effect->getDarkness();
    default:
        return 100;
    }
}

} // namespace

int ObjectFilterEffect::shaderKind(int effectType)
{
    return effectType >= 0 && effectType < Effect::EffectTypeCount ? kShaderKinds[effectType] : -1;
}

// A transparency of 40 gives (25500 - 10200) / 100 = 153; percentages outside 0 to 100 are
// clamped.
int ObjectFilterEffect::imageOpacity(int transparency)
{
    // Transparency 0 is a fully opaque image.
    return std::clamp((25500 - transparency * 255) / 100, 0, 255);
}

void ObjectFilterEffect::apply(FilterEffectTarget* target, const data::FilterEffect* effect, float seconds)
{
    if (!target || !effect)
        return;
    const int type = effect->getEffectType();
    if (type == Effect::ImageEffect) {
        if (effect->getImageId() >= 0)
            target->setExecActionSprite(effect->getImageId(), imageOpacity(effect->getImageTransparency()), seconds);
        return;
    }
    if (type == Effect::Fill) {
        if (Shader* shader = target->setShader(kFillShaderKind, 1.0f, seconds))
            shader->setShaderRgbaColor(effect->getFillColor());
        return;
    }
    const int kind = shaderKind(type);
    if (kind >= 0)
        target->setShader(kind, static_cast<float>(strength(effect)) / 100.0f, seconds);
}

void ObjectFilterEffect::remove(FilterEffectTarget* target, int removeBits, float seconds)
{
    if (!target)
        return;
    // Bit n stands for effect type n, so removeBits 5 takes off types 0 and 2, shader kinds 2 and
    // 4. Bits beyond the last type are ignored.
    for (int type = 0; type < Effect::EffectTypeCount; ++type) {
        if (!(removeBits & (1 << type)))
            continue;
        if (type == Effect::ImageEffect)
            target->removeExecActionSprite(seconds);
        else
            target->removeShader(shaderKind(type), seconds);
    }
}

void ObjectFilterEffect::startState(FilterEffectTarget* target, bool flag, const data::FilterEffect* effect)
{
    // The duration counts 300ths of a second: 150 fades in over 0.5 seconds.
    if (flag && effect)
        apply(target, effect, static_cast<float>(effect->getDuration300()) / 300.0f);
}

void ObjectFilterEffect::endState(FilterEffectTarget* target, bool flag, const data::FilterEffect* effect)
{
    // A missing effect becomes -1, which the range check stops before it could be used as a shift
    // count.
    const int type = effect ? effect->getEffectType() : -1;
    if (flag && type >= 0 && type < Effect::EffectTypeCount)
        remove(target, 1 << type, 0.0f);
}

} // namespace vexa
