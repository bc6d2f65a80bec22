#ifndef SSDUMMYRENDERQT_H
#define SSDUMMYRENDERQT_H

#include "ISsRenderer.h"

// The kit's current renderer outside a preview's draw step: it draws nothing.
class SsDummyRenderQt : public ISsRenderer
{
public:
    void renderPart(const SsPartState &) override {}
    static SsDummyRenderQt *instance();
};

#endif // SSDUMMYRENDERQT_H
