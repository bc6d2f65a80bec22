#include "scene/Shader.h"

#include "scene/ShaderValue.h"

#include <algorithm>
#include <new>

namespace vexa {

Shader* Shader::create(int kind, float value, float seconds)
{
    auto* result = new (std::nothrow) Shader();
    if (result && result->init(kind, value, seconds)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Shader::~Shader()
{
    if (_value)
        _value->release();
}

bool Shader::init(int kind, float value, float seconds)
{
    _kind = kind;
    _value = ShaderValue::create(0.0f);
    if (!_value)
        return false;
    _value->retain();
    _value->setValue(value, seconds);
    return true;
}

bool Shader::updateIntensity(float seconds)
{
    return _value->update(seconds);
}

float Shader::getIntensity() const
{
    return _value->getValue();
}

void Shader::setShaderRgbaColor(const cocos2d::Color4B& color)
{
    if (_kind >= 12 && _kind <= 14)
        _rgbaColor = color;
}

cocos2d::Color4B Shader::getShaderRgbaColor() const
{
    if (_kind != 12)
        return cocos2d::Color4B(255, 255, 255, 255);
    const float intensity = _value->getIgnored() ? 0.0f : std::clamp(getIntensity(), 0.0f, 1.0f);
    auto scaled = [intensity](cocos2d::GLubyte channel) { return static_cast<cocos2d::GLubyte>(channel * intensity); };
    return cocos2d::Color4B(scaled(_rgbaColor.r), scaled(_rgbaColor.g), scaled(_rgbaColor.b), scaled(_rgbaColor.a));
}

} // namespace vexa
