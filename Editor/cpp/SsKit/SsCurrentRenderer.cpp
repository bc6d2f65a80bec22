/*
 * Keeps one renderer pointer for the whole program, without owning it; null selects a do-nothing
 * renderer, so get() never returns null.
 */
#include "ISsRenderer.h"

namespace {

class NoRenderer : public ISsRenderer {
public:
    void renderPart(const SsPartState &) override {}
};

NoRenderer noRenderer;
ISsRenderer *currentRenderer = &noRenderer;

} // namespace

void SsCurrentRenderer::set(ISsRenderer *renderer)
{
    currentRenderer = renderer ? renderer : &noRenderer;
}

ISsRenderer *SsCurrentRenderer::get()
{
    return currentRenderer;
}
