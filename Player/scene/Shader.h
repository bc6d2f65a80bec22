// One screen effect of a render-texture chain: its kind (0 to 17, one catalogue for layers,
// background, objects, effects and particles) and its timed intensity.
#pragma once

#include "base/CCRef.h"
#include "base/ccTypes.h"

namespace vexa {

class ShaderValue;

class Shader : public cocos2d::Ref {
public:
    // Starts at intensity 0 and moves to the value over the seconds.
    static Shader* create(int kind, float value, float seconds);
    ~Shader() override;

    int getKind() const { return _kind; }
    ShaderValue* getValue() const { return _value; }
    // Advances the intensity by the seconds; true while it changed.
    bool updateIntensity(float seconds);
    float getIntensity() const;
    // The colour of the colour-carrying kinds (12 to 14); other kinds keep none.
    void setShaderRgbaColor(const cocos2d::Color4B& color);
    // Kind 12 gives its colour scaled by the intensity; every other kind opaque white.
    cocos2d::Color4B getShaderRgbaColor() const;

protected:
    Shader() = default;
    bool init(int kind, float value, float seconds);

private:
    int _kind = 0;
    ShaderValue* _value = nullptr;
    cocos2d::Color4B _rgbaColor;
};

} // namespace vexa
