// What the kit's decoder draws through: the program's renderer, installed as the current one
// only for the length of a draw.
#ifndef ISSRENDERER_H
#define ISSRENDERER_H

struct SsPartState;

class ISsRenderer {
public:
    virtual ~ISsRenderer() = default;
    virtual void initialize() {}
    virtual void renderSetup() {}
    virtual void renderPart(const SsPartState &state) = 0;
    virtual void clipping(const SsPartState &) {}
    virtual void clearMask() {}
    virtual void enableMask(bool) {}
};

// The one current renderer; a renderer that draws nothing when none is set.
class SsCurrentRenderer {
public:
    static void set(ISsRenderer *renderer);
    static ISsRenderer *get();
};

#endif // ISSRENDERER_H
