// What the kit's decoder and its effects draw through: the program's renderer, installed as the
// current one only for the length of a draw.
#ifndef ISSRENDERER_H
#define ISSRENDERER_H

#include "SsTypes.h"

struct SsCell;
struct SsPartState;

class ISsRenderer {
public:
    virtual ~ISsRenderer() = default;
    virtual void initialize() {}
    virtual void renderSetup() {}
    // A part's quad: normal parts to the screen, mask parts into the stencil only.
    virtual void renderPart(const SsPartState &state) = 0;
    // The stencil use of what the part draws next (a mask, a part under masks or not).
    virtual void clipping(const SsPartState &) {}
    virtual void clearMask() {}
    virtual void drawSprite(const SsSprite &) {}
    virtual void setBlendMode(SsBlendType) {}
    // The texture the next sprites take: the cell of one of the project's cell maps.
    virtual void setTexture(int, const SsCell *) {}
    virtual void enableMask(bool) {}
};

// The one current renderer; a renderer that draws nothing when none is set.
class SsCurrentRenderer {
public:
    static void set(ISsRenderer *renderer);
    static ISsRenderer *get();
};

#endif // ISSRENDERER_H
