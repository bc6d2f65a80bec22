// The converter's renderer of the kit: what the decoder draws of a frame, in the order it draws
// it, becomes the runtime file's quads: parts, masks with their stencil use, the stencil clears
// between them, and the effects' particles.
#ifndef SSBPRECORDER_H
#define SSBPRECORDER_H

#include "ISsRenderer.h"
#include "SsbpFile.h"

#include <vector>

class SsbpRecorder : public ISsRenderer {
public:
    // How a part's state becomes its quad (position, texture, colour); the recorder adds the stencil.
    using PartQuad = tessal::SsbpQuad (*)(const SsPartState &state);

    SsbpRecorder(std::vector<tessal::SsbpQuad> *quads, PartQuad partQuad) : _quads(quads), _partQuad(partQuad) {}

    void renderPart(const SsPartState &state) override;
    void clipping(const SsPartState &state) override;
    void clearMask() override;
    void enableMask(bool enable) override;
    void setBlendMode(SsBlendType blend) override;
    void setTexture(int cellMap, const SsCell *cell) override;
    void drawSprite(const SsSprite &sprite) override;

private:
    // How a part drawn to the screen meets the masks: only under masks, and only in a frame that has some.
    uint8_t screenStencil(const SsPartState &state) const;

    std::vector<tessal::SsbpQuad> *_quads;
    PartQuad _partQuad;
    bool _masked = false;
    uint8_t _spriteStencil = tessal::SsbpQuad::StencilNone;
    uint8_t _spriteBlend = 0;
    int _spriteImage = -1;
};

#endif // SSBPRECORDER_H
