/*
 * Stores uniform values and textures by name for one program and turns them into located writes
 * when something draws. The setters go through one list of entries, and collectUniforms looks up
 * each name in the program and skips those it lacks. A state retains its program, while the
 * program only points back to its shared state, so the two do not keep each other alive.
 */
#include "renderer/CCGLProgramState.h"

#include "base/CCConsole.h"
#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <new>

namespace cocos2d {

GLProgramState* GLProgramState::create(GLProgram* program)
{
    auto* state = new (std::nothrow) GLProgramState();
    if (state && state->init(program)) {
        state->autorelease();
        return state;
    }
    delete state;
    return nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (!program)
        return nullptr;
    if (program->_sharedState)
        return program->_sharedState;
    // States made directly by create stay private: only the one made here is marked shared and
    // linked from the program.
    GLProgramState* state = create(program);
    if (state) {
        state->_shared = true;
        program->_sharedState = state;
    }
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name)
{
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

bool GLProgramState::init(GLProgram* program)
{
    if (!program)
        return false;
    program->retain();
    _program = program;
    return true;
}

GLProgramState::~GLProgramState()
{
    for (Entry& entry : _entries)
        CC_SAFE_RELEASE(entry.texture);
    // The link is cleared before the release below, which may destroy the program.
    if (_shared)
        _program->_sharedState = nullptr;
    CC_SAFE_RELEASE(_program);
}

// Finds the entry by name or appends one, and sets its type to the latest call's. The reference
// holds only until another entry is added, since the vector may then move its contents.
GLProgramState::Entry& GLProgramState::entry(const std::string& name, backend::UniformType type)
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (it == _entries.end()) {
        it = _entries.insert(_entries.end(), Entry());
        it->name = name;
    }
    it->value.type = type;
    return *it;
}

void GLProgramState::setFloats(const std::string& name, backend::UniformType type, const float* values, int count)
{
    Entry& e = entry(name, type);
    std::copy(values, values + count, e.value.f);
}

void GLProgramState::setUniformInt(const std::string& name, int value)
{
    entry(name, backend::UniformType::Int).value.i = value;
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    setFloats(name, backend::UniformType::Float, &value, 1);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    const float values[] = {value.x, value.y};
    setFloats(name, backend::UniformType::Vec2, values, 2);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value)
{
    const float values[] = {value.x, value.y, value.z};
    setFloats(name, backend::UniformType::Vec3, values, 3);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value)
{
    const float values[] = {value.x, value.y, value.z, value.w};
    setFloats(name, backend::UniformType::Vec4, values, 4);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value)
{
    setFloats(name, backend::UniformType::Mat4, value.m, 16);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [&name](const Entry& e) { return e.name == name; });
    const bool known = it != _entries.end() && it->value.type == backend::UniformType::Sampler;
    // The check comes before entry(), so a refused name leaves no entry behind. With units 1, 2
    // and 3 given out the counter stands at 4: a fourth name is refused, while a known one keeps
    // its unit and just changes texture.
    if (!known && _nextTextureUnit > 3) {
        CCLOGWARN("GLProgramState: no texture unit left for %s", name.c_str());
        return;
    }
    Entry& e = entry(name, backend::UniformType::Sampler);
    if (!known)
        e.value.i = _nextTextureUnit++;
    // Retaining before releasing keeps the texture alive when the same one is set again and this
    // entry holds the last reference.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(e.texture);
    e.texture = texture;
}

void GLProgramState::collectUniforms(std::vector<backend::UniformValue>* out, backend::Handle textures[4]) const
{
    for (const Entry& e : _entries) {
        const int location = _program->getUniformLocation(e.name);
        if (location < 0)
            continue;
        out->push_back(e.value);
        // Only the copy in the output gets the location; the stored entry stays tied to its name.
        out->back().location = location;
        // Samplers own units 1 to 3, so textures[0] is left as the caller set it. A null texture
        // gives handle 0.
        if (e.value.type == backend::UniformType::Sampler)
            textures[e.value.i] = e.texture ? e.texture->getName() : 0;
    }
}

} // namespace cocos2d
