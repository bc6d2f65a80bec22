#include "scene/Shader.h"

#include "scene/ShaderValue.h"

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

} // namespace vexa
