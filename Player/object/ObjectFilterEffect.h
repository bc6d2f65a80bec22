// The filter effects an object can carry: the same effect records serve the filter commands and
// the damage and invincibility states.
#pragma once

#include "data/FilterEffect.h"

namespace vexa {

class FilterEffectTarget;

class ObjectFilterEffect {
public:
    // The remove bit of the image overlay; every other bit names the shader of one effect type.
    static constexpr int ImageBit = 1 << data::FilterEffect::ImageEffect;

    // The shader kind an effect type sets; -1 for the image overlay and unknown types.
    static int shaderKind(int effectType);
    // The overlay's opacity (0 to 255) for a transparency in percent.
    static int imageOpacity(int transparency);
    // Puts the effect on the target, fading in over the seconds.
    static void apply(FilterEffectTarget* target, const data::FilterEffect* effect, float seconds);
    // Takes off the effects whose bits are set, in bit order, fading out over the seconds.
    static void remove(FilterEffectTarget* target, int removeBits, float seconds);
    // The effect of a damage or invincibility state: it fades in with the effect's own time when
    // the state starts and goes at once when it ends; nothing unless the state's flag is set.
    static void startState(FilterEffectTarget* target, bool flag, const data::FilterEffect* effect);
    static void endState(FilterEffectTarget* target, bool flag, const data::FilterEffect* effect);

private:
    ObjectFilterEffect() = delete;
};

} // namespace vexa
