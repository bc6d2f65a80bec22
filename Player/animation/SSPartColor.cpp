#include "animation/SSPartColor.h"

#include "SsbpFile.h"
#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/backend/CCRenderBackend.h"
#include "renderer/ccShaders.h"

#include <array>
#include <string>

namespace vexa {

namespace {

// The colour rules with programs of their own, c the vertex colour and p the texel: a whole-part
// mix by its rate, a mix by each corner's alpha (the opacity then in the rate), add and subtract.
// Plain (c × p, also the multiplying part colour) is what any sprite program draws.
enum Rule { kMix, kCornerMix, kAdd, kSub, kRuleCount, kPlain = kRuleCount };

const char* const kRuleBodies[kRuleCount] = {
    "gl_FragColor = vec4(c.rgb * u_rate + p.rgb * (1.0 - u_rate), p.a * c.a);",
    "gl_FragColor = vec4(c.rgb * c.a + p.rgb * (1.0 - c.a), p.a * u_rate);",
    "gl_FragColor = vec4(p.rgb + c.rgb, p.a * c.a);",
    "gl_FragColor = vec4(p.rgb - c.rgb, p.a * c.a);",
};

std::string fragmentShader(Rule rule)
{
    return std::string(R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float u_rate;
void main()
{
    vec4 c = v_fragmentColor;
    vec4 p = texture2D(CC_Texture0, v_texCoord);
    )") + kRuleBodies[rule] + "\n}\n";
}

Rule ruleOf(const tessal::SsbpQuad& quad)
{
    switch (quad.colorBlend) {
    case tessal::SsbpQuad::ColorMix:
        return kMix;
    case tessal::SsbpQuad::ColorMixCorners:
        return kCornerMix;
    case tessal::SsbpQuad::ColorAdd:
        return kAdd;
    case tessal::SsbpQuad::ColorSub:
        return kSub;
    default:
        return kPlain;
    }
}

// The programs of the current backend, made again when a view installs another.
cocos2d::GLProgram* programOf(Rule rule)
{
    static cocos2d::backend::RenderBackend* madeWith = nullptr;
    static std::array<cocos2d::GLProgram*, kRuleCount> programs {};
    if (madeWith != cocos2d::backend::Device::get()) {
        for (cocos2d::GLProgram*& program : programs)
            CC_SAFE_RELEASE_NULL(program);
        madeWith = cocos2d::backend::Device::get();
    }
    if (!programs[rule]) {
        programs[rule] = cocos2d::GLProgram::createWithByteArrays(cocos2d::ccPositionTextureColor_noMVP_vert,
                                                                  fragmentShader(rule).c_str());
        CC_SAFE_RETAIN(programs[rule]);
    }
    return programs[rule];
}

uint8_t scaled(uint32_t a, uint32_t b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

} // namespace

SSPartColor::~SSPartColor()
{
    for (auto& entry : _states)
        CC_SAFE_RELEASE(entry.second);
}

cocos2d::GLProgramState* SSPartColor::programStateOf(const tessal::SsbpQuad& quad, uint8_t opacity,
                                                     cocos2d::GLProgramState* plain)
{
    const Rule rule = ruleOf(quad);
    if (rule == kPlain)
        return plain;
    const uint8_t rate = rule == kCornerMix ? scaled(quad.rate[0], opacity) : quad.rate[0];
    const int key = rule * 256 + (rule == kMix || rule == kCornerMix ? rate : 0);
    const auto found = _states.find(key);
    if (found != _states.end() && found->second->getGLProgram() == programOf(rule))
        return found->second;
    cocos2d::GLProgram* program = programOf(rule);
    cocos2d::GLProgramState* state = program ? cocos2d::GLProgramState::create(program) : nullptr;
    if (!state)
        return nullptr;
    state->setUniformFloat("u_rate", rate / 255.0f);
    state->retain();
    if (found != _states.end())
        found->second->release();
    _states[key] = state;
    return state;
}

cocos2d::BlendFunc SSPartColor::blendOf(uint8_t blend)
{
    constexpr cocos2d::GLenum zero = 0, one = 1, srcColor = 0x0300, oneMinusSrcColor = 0x0301, srcAlpha = 0x0302,
                     oneMinusSrcAlpha = 0x0303, dstAlpha = 0x0304, dstColor = 0x0306, oneMinusDstColor = 0x0307,
                     reverseSubtract = 0x800B;
    switch (blend) {
    case 1: // mul
        return { zero, srcColor };
    case 2: // add
        return { srcAlpha, one };
    case 3: // sub: what is drawn is taken away; the target's alpha is squared
        return { srcAlpha, one, reverseSubtract, true, zero, dstAlpha };
    case 4: // mulalpha
        return { dstColor, oneMinusSrcAlpha };
    case 5: // screen
        return { oneMinusDstColor, one };
    case 6: // exclusion
        return { oneMinusDstColor, oneMinusSrcColor };
    case 7: // invert
        return { oneMinusDstColor, zero };
    default: // mix: the picture's alpha covers as much as the part does, so what lies below
             // the animation shows through a translucent part only where nothing else is drawn
        return { srcAlpha, oneMinusSrcAlpha, 0x8006, true, one, oneMinusSrcAlpha };
    }
}

cocos2d::Color4B SSPartColor::vertexColor(const tessal::SsbpQuad& quad, size_t corner, const cocos2d::Color3B& tint,
                                          uint8_t opacity)
{
    const uint32_t c = quad.rgba[corner];
    const bool cornerMix = quad.colorBlend == tessal::SsbpQuad::ColorMixCorners;
    return cocos2d::Color4B(scaled(c >> 24, tint.r), scaled((c >> 16) & 0xff, tint.g), scaled((c >> 8) & 0xff, tint.b),
                            cornerMix ? static_cast<uint8_t>(c & 0xff) : scaled(c & 0xff, opacity));
}

} // namespace vexa
