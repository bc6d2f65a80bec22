/*
 * Turns the decoder's drawing calls into one list of quads, kept in call order. Parts, masks,
 * clears and textured sprites each append a quad, while clipping, setBlendMode and setTexture only
 * store state that later drawSprite calls read. clearMask raises _masked and enableMask(false)
 * drops it; only in between does maskInfluence affect the stencil of sprites and unmasking parts.
 */
#include "SsbpRecorder.h"

#include "SsAnimePack.h"
#include "SsPartState.h"

#include <algorithm>
#include <cmath>

using tessal::SsbpQuad;

uint8_t SsbpRecorder::screenStencil(const SsPartState &state) const
{
    return _masked && state.maskInfluence ? SsbpQuad::StencilOutsideMasks : SsbpQuad::StencilNone;
}

void SsbpRecorder::renderPart(const SsPartState &state)
{
    SsbpQuad quad = _partQuad(state);
    if (state.part->type == SsPartType::Mask) {
        quad.stencil = state.maskInfluence ? SsbpQuad::StencilMaskIncrement : SsbpQuad::StencilMaskReplace;
        quad.maskThreshold = static_cast<uint8_t>(state.maskThreshold);
    } else {
        quad.stencil = screenStencil(state);
    }
    _quads->push_back(quad);
}

void SsbpRecorder::clipping(const SsPartState &state)
{
    // Fixed at this call: a later clearMask leaves it unchanged until clipping runs again.
    _spriteStencil = screenStencil(state);
}

void SsbpRecorder::clearMask()
{
    _masked = true;
    SsbpQuad clear;
    clear.stencil = SsbpQuad::StencilClear;
    _quads->push_back(clear);
}

void SsbpRecorder::enableMask(bool enable)
{
    // The decoder switches the masks off after the frame's last part.
    if (!enable)
        _masked = false;
}

void SsbpRecorder::setBlendMode(SsBlendType blend)
{
    _spriteBlend = static_cast<uint8_t>(blend);
}

void SsbpRecorder::setTexture(int cellMap, const SsCell *)
{
    _spriteImage = cellMap;
}

// A particle multiplies its colour, with its opacity, into the texture.
void SsbpRecorder::drawSprite(const SsSprite &sprite)
{
    // Without this, the cast below would turn -1 into image 65535.
    if (_spriteImage < 0)
        return;
    SsbpQuad quad;
    quad.image = static_cast<uint16_t>(_spriteImage);
    quad.blend = _spriteBlend;
    quad.colorBlend = SsbpQuad::ColorMul;
    quad.stencil = _spriteStencil;
    const SsQuadVectors corners = sprite.corners(), uvs = sprite.uvCorners();
    // Each channel pushes the earlier ones up a byte: 1, 0.5, 0, 1 gives 0xFF8000FF, as 127.5
    // rounds to 128.
    uint32_t rgba = 0;
    for (float channel : sprite.color)
        rgba = rgba << 8 | static_cast<uint32_t>(std::clamp(std::lround(channel * 255), 0L, 255L));
    for (size_t i = 0; i < 4; ++i) {
        quad.x[i] = corners[i].x;
        quad.y[i] = corners[i].y;
        quad.u[i] = uvs[i].x;
        quad.v[i] = uvs[i].y;
        quad.rgba[i] = rgba;
    }
    _quads->push_back(quad);
}
