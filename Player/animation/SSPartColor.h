// How a baked SpriteStudio quad meets its texture and what is drawn below it, by the rules the
// editor's preview draws with: one program per part-colour rule and the part's blend type.
#pragma once

#include "base/ccTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace tessal {
struct SsbpQuad;
}

namespace cocos2d {
class GLProgramState;
}

namespace vexa {

class SSPartColor {
public:
    SSPartColor() = default;
    SSPartColor(const SSPartColor&) = delete;
    SSPartColor& operator=(const SSPartColor&) = delete;
    ~SSPartColor();

    // The program state the quad draws with: its colour rule, and for a whole-part mix its rate
    // (for a corner mix the opacity, times the node's). A quad drawn as texel times vertex colour
    // (no part colour, or a multiplying one) takes the given plain state.
    cocos2d::GLProgramState* programStateOf(const tessal::SsbpQuad& quad, uint8_t opacity,
                                            cocos2d::GLProgramState* plain);
    // The blend with what is drawn for the part's blend type (mix, mul, add, sub, mulalpha,
    // screen, exclusion, invert).
    static cocos2d::BlendFunc blendOf(uint8_t blend);
    // The corner's vertex colour: the part colour (white without one) with the drawing opacity in
    // alpha, times the node's colour and opacity (a corner mix keeps its alpha as its rate).
    static cocos2d::Color4B vertexColor(const tessal::SsbpQuad& quad, size_t corner, const cocos2d::Color3B& tint,
                                        uint8_t opacity);

private:
    std::map<int, cocos2d::GLProgramState*> _states; // retained, by rule and rate
};

} // namespace vexa
