/*
 * Builds a GL program and program state for one effect kind and feeds its uniforms from a timed
 * intensity. Creation runs init, which sets up the intensity value first and then compiles the
 * program and writes the kind's starting uniforms. After that, update applies pause requests,
 * advances the value and writes what changed. The write helpers do nothing without a program
 * state, so a shader whose program failed to build can still be used and simply has no effect.
 */
#include "scene/Shader.h"

#include "RetainInto.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"
#include "scene/ShaderSources.h"
#include "scene/ShaderValue.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

// When init fails, the object is deleted here, and its destructor releases whatever init had
// already taken; a successful one is handed out autoreleased.
template <class Alloc, class Init>
Shader* make(Init init)
{
    auto* result = new (std::nothrow) Alloc();
    if (result && init(result)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Every kind's program is its own: programs are never shared between shaders.
cocos2d::GLProgram* buildProgram(int kind)
{
    const char* fragment = shaderFragmentSource(kind);
    if (!fragment)
        return nullptr;
    auto* program = new (std::nothrow) cocos2d::GLProgram();
    if (!program)
        return nullptr;
    if (!program->initWithByteArrays(shaderVertexSource(), fragment)) {
        delete program;
        return nullptr;
    }
    // Attribute locations take effect only at link time, so the bindings must come before link;
    // updateUniforms needs the linked program to look up its locations.
    program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_POSITION, cocos2d::GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_COLOR, cocos2d::GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(cocos2d::GLProgram::ATTRIBUTE_NAME_TEX_COORD, cocos2d::GLProgram::VERTEX_ATTRIB_TEX_COORD);
    program->link();
    program->updateUniforms();
    program->autorelease();
    return program;
}

} // namespace

// Allocation through a derived helper keeps the constructor and the inits protected.
struct ShaderAlloc : Shader {
    using Shader::init;
    using Shader::initShaderKind;
};

Shader* Shader::create(const cocos2d::Size& size, int kind)
{
    return make<ShaderAlloc>([&](ShaderAlloc* shader) { return shader->init(size, kind); });
}

Shader* Shader::createShaderKind(cocos2d::Node* node, const cocos2d::Size& size, int kind, int maxDepth)
{
    return make<ShaderAlloc>(
        [&](ShaderAlloc* shader) { return shader->initShaderKind(node, size, kind, maxDepth); });
}

Shader* Shader::create(int kind, float value, float seconds)
{
    // The empty size makes effectSize fall back to the visible size. The ignored flag set by init
    // must be cleared, or the intensity would read 0 throughout the move.
    Shader* shader = create(cocos2d::Size::ZERO, kind);
    if (shader) {
        shader->setIgnored(false);
        shader->setIntensity(value, seconds);
    }
    return shader;
}

cocos2d::GLProgramState* Shader::createShaderParticleAfterimage()
{
    cocos2d::GLProgram* program = buildProgram(kParticleAfterimage);
    cocos2d::GLProgramState* state = program ? cocos2d::GLProgramState::getOrCreateWithGLProgram(program) : nullptr;
    if (state) {
        // The colour's alpha is its mix weight in this program, so 0 leaves the particles in their
        // own colours until a caller sets another.
        state->setUniformVec4("RgbaColor", cocos2d::Vec4(1, 1, 1, 0));
        state->setUniformFloat("Alpha", 1.0f);
    }
    return state;
}

Shader::~Shader()
{
    CC_SAFE_RELEASE(_targetNode);
    CC_SAFE_RELEASE(_programState);
    CC_SAFE_RELEASE(_glProgram);
    CC_SAFE_RELEASE(_value);
    CC_SAFE_RELEASE(_maskTexture);
}

bool Shader::init(const cocos2d::Size& size, int kind)
{
    _shaderSize = size;
    ShaderValue* value = ShaderValue::create(0.0f);
    if (!value)
        return false;
    // Ignored from the start, so the intensity reads 0. The value must be in place before
    // createShader, which reads the intensity through it.
    value->setIgnored(true);
    setValue(value);
    // A failed build does not fail init: the shader is still returned, without program or state.
    createShader(kind);
    return true;
}

bool Shader::initShaderKind(cocos2d::Node* node, const cocos2d::Size& size, int kind, int maxDepth)
{
    if (!init(size, kind))
        return false;
    setShaderProgram(node, maxDepth);
    return true;
}

cocos2d::Size Shader::effectSize() const
{
    // One zero side is enough to use the visible size, which keeps the sizes that the shaders
    // divide by from being zero on one axis.
    if (_shaderSize.width != 0.0f && _shaderSize.height != 0.0f)
        return _shaderSize;
    return cocos2d::Director::getInstance()->getVisibleSize();
}

void Shader::createShader(int kind)
{
    // The kind comes first because writeFloat chooses its route by it, and the program and state
    // must both be set before the uniforms below, or the writes are skipped.
    _kind = kind;
    cocos2d::GLProgram* program = buildProgram(kind);
    if (!program)
        return;
    setGLProgram(program);
    setProgramState(cocos2d::GLProgramState::getOrCreateWithGLProgram(program));
    const cocos2d::Size size = effectSize();
    const float intensity = getIntensity();
    switch (kind) {
    case kCRTMonitor:
    case kNoisy:
        writeFloat("Time", 0.0f);
        break;
    case kBlur:
        writeFloat("blurRadius", 5.0f);
        writeFloat("sampleNum", 5.0f);
        writeVec2("resolution", size.width, size.height);
        break;
    case kMosaic:
        writeFloat("u_mosaicLevel", 10.0f);
        writeVec2("u_texSize", size.width, size.height);
        break;
    case kColorChromaticAberration:
        writeVec2("Resolution", size.width, size.height);
        writeFloat("Shift", 5.0f);
        break;
    case kColorSolidColor:
        writeVec3("SolidColor", 1.0f, 0.0f, 0.0f);
        break;
    case kColorRgba:
        writeVec4("RgbaColor", 1.0f, 1.0f, 1.0f, 1.0f);
        break;
    case kParticleAfterimage:
    case kColorShilhouetteimage:
        writeVec4("RgbaColor", 1.0f, 1.0f, 1.0f, 0.0f);
        writeFloat("Alpha", 1.0f);
        break;
    case kTextureRepeat:
        // Equal sizes give a repeat unit of 1, so coordinates below 1 pass unchanged until
        // setShaderTextureRepeat gives other sizes.
        writeVec2("TexSize", size.width, size.height);
        writeVec2("Resolution", size.width, size.height);
        break;
    default:
        break;
    }
    // The sources of these three kinds declare no Intensity uniform.
    if (kind != kTextureRepeat && kind != kAlphaMask && kind != kDefault)
        writeFloat("Intensity", intensity);
}

void Shader::writeFloat(const char* name, float value)
{
    if (!_programState)
        return;
    // For the two mask kinds the value is kept in the program state, beside the mask texture that
    // is set there too.
    if (writesThroughState()) {
        _programState->setUniformFloat(name, value);
        return;
    }
    _glProgram->setUniformLocationWith1f(_glProgram->getUniformLocation(name), value);
}

void Shader::writeVec2(const char* name, float x, float y)
{
    if (_programState)
        _glProgram->setUniformLocationWith2f(_glProgram->getUniformLocation(name), x, y);
}

void Shader::writeVec3(const char* name, float x, float y, float z)
{
    if (_programState)
        _glProgram->setUniformLocationWith3f(_glProgram->getUniformLocation(name), x, y, z);
}

void Shader::writeVec4(const char* name, float x, float y, float z, float w)
{
    if (_programState)
        _glProgram->setUniformLocationWith4f(_glProgram->getUniformLocation(name), x, y, z, w);
}

// Retains the node as the target and gives one shared state to the whole subtree, so a uniform
// change shows on every node reached. A null node clears the target.
void Shader::setShaderProgram(cocos2d::Node* node, int maxDepth)
{
    setTargetNode(node);
    setShaderProgramRecursive(node, _programState, 0, maxDepth);
}

void Shader::setShaderProgramRecursive(cocos2d::Node* node, cocos2d::GLProgramState* state, int depth, int maxDepth)
{
    // The root is depth 0: a maxDepth of 0 covers the node alone, 1 adds its children, and -1 has
    // no limit.
    if (!node || !state || (maxDepth >= 0 && depth > maxDepth))
        return;
    node->setGLProgramState(state);
    for (cocos2d::Node* child : node->getChildren())
        setShaderProgramRecursive(child, state, depth + 1, maxDepth);
}

// Writes no uniform itself; the new intensity reaches the program through update or
// updateIntensity.
float Shader::setIntensity(float target, float seconds)
{
    const float before = getIntensity();
    _value->setValue(target, seconds);
    return before;
}

float Shader::getIntensity() const
{
    return _value->getIgnored() ? 0.0f : _value->getValue();
}

bool Shader::setIgnored(bool ignored)
{
    const bool before = _value->getIgnored();
    // An unchanged flag writes nothing, so repeated calls cost little.
    if (before != ignored) {
        _value->setIgnored(ignored);
        writeFloat("Intensity", getIntensity());
    }
    return before;
}

bool Shader::getIgnored() const
{
    return _value->getIgnored();
}

// Only records the request; update acts on it. Each of pause and resume cancels the other, so the
// last call before an update wins.
void Shader::pause()
{
    _pauseRequested = true;
    _resumeRequested = false;
}

void Shader::resume()
{
    _pauseRequested = false;
    _resumeRequested = true;
}

void Shader::update(float seconds)
{
    // Requests are taken before time advances: a pausing update adds no time, while a resuming one
    // counts its seconds in full.
    if (_pauseRequested) {
        _pauseRequested = false;
        _running = false;
    }
    if (_resumeRequested) {
        _resumeRequested = false;
        _running = true;
    }
    if (!_running)
        return;
    _time += seconds;
    if (_value->update(seconds))
        writeIntensity();
    if (_kind == kCRTMonitor || _kind == kNoisy)
        writeFloat("Time", _time);
}

// Unlike update, this ignores the paused state, leaves the running time alone and writes the
// intensity even when it did not move.
bool Shader::updateIntensity(float seconds)
{
    const bool moved = _value->update(seconds);
    writeIntensity();
    return moved;
}

void Shader::writeIntensity()
{
    if (!_programState)
        return;
    writeFloat("Intensity", getIntensity());
    // The dark mask's texture is set again along with each intensity write, once there is one.
    if (_kind == kColorDarkMask && _maskTexture)
        _programState->setUniformTexture("maskTexture", _maskTexture);
}

void Shader::setShaderSolidColor(const cocos2d::Color3B& color)
{
    if (_kind == kColorSolidColor)
        writeVec3("SolidColor", color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

void Shader::setShaderRgbaColor(const cocos2d::Color4B& color)
{
    // Other kinds leave the stored colour untouched, so getShaderRgbaColorSet keeps returning what
    // it held before.
    if (_kind != kColorRgba && _kind != kParticleAfterimage && _kind != kColorShilhouetteimage)
        return;
    _rgbaColor = color;
    writeVec4("RgbaColor", color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

cocos2d::Color4B Shader::getShaderRgbaColor() const
{
    if (_kind != kColorRgba)
        return cocos2d::Color4B(255, 255, 255, 255);
    const float intensity = getIntensity();
    // Scaling truncates: 255 at intensity 0.5 gives 127. An ignored shader has intensity 0 and so
    // gives all zeros, alpha included.
    auto scaled = [intensity](cocos2d::GLubyte channel) { return static_cast<cocos2d::GLubyte>(channel * intensity); };
    return cocos2d::Color4B(scaled(_rgbaColor.r), scaled(_rgbaColor.g), scaled(_rgbaColor.b), scaled(_rgbaColor.a));
}

void Shader::setShaderAlpha(float alpha)
{
    if (_kind == kParticleAfterimage || _kind == kColorShilhouetteimage)
        writeFloat("Alpha", alpha);
}

void Shader::setShaderTextureRepeat(const cocos2d::Size& texSize, const cocos2d::Size& resolution)
{
    if (_kind != kTextureRepeat)
        return;
    writeVec2("TexSize", texSize.width, texSize.height);
    writeVec2("Resolution", resolution.width, resolution.height);
}

void Shader::setMaskTexture(cocos2d::Texture2D* texture)
{
    // Null is refused, so a mask can be replaced but not removed. The texture is retained even
    // without a program state.
    if ((_kind != kColorDarkMask && _kind != kAlphaMask) || !texture)
        return;
    retainInto(_maskTexture, texture);
    if (!_programState)
        return;
    _programState->setUniformTexture("maskTexture", _maskTexture);
    _programState->setUniformFloat("Intensity", getIntensity());
}

void Shader::setValue(ShaderValue* value)
{
    // The intensity methods use the value without a check, so it must not be null.
    retainInto(_value, value);
}

void Shader::setTargetNode(cocos2d::Node* node)
{
    retainInto(_targetNode, node);
}

void Shader::setProgramState(cocos2d::GLProgramState* state)
{
    retainInto(_programState, state);
}

void Shader::setGLProgram(cocos2d::GLProgram* program)
{
    retainInto(_glProgram, program);
}

} // namespace vexa
