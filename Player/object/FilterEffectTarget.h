// What a filter effect is put on: an object's animation player, which draws the object through
// shaders and may show an image over it.
#pragma once

namespace vexa {

class Shader;

class FilterEffectTarget {
public:
    virtual ~FilterEffectTarget() = default;
    // The shader of the kind, fading to the intensity over the seconds; none when it cannot be made.
    virtual Shader* setShader(int kind, float intensity, float seconds) = 0;
    virtual void removeShader(int kind, float seconds) = 0;
    // An image over the object at an opacity of 0 to 255.
    virtual void setExecActionSprite(int imageId, int opacity, float seconds) = 0;
    virtual void removeExecActionSprite(float seconds) = 0;
};

} // namespace vexa
