// One part at the decoded frame: its matrices, opacity, cell and the quad it draws.
#ifndef SSPARTSTATE_H
#define SSPARTSTATE_H

#include "SsEffectRenderer.h"
#include "SsTypes.h"

#include <memory>
#include <vector>

struct SsCell;
struct SsPart;
class SsAnimeDecoder;

struct SsPartState {
    const SsPart *part = nullptr;
    int index = 0;
    SsMatrix matrix;      // handed to the children
    SsMatrix drawMatrix;  // with the part's local scale
    float alpha = 1;      // handed to the children
    float drawAlpha = 1;
    bool visible = false; // drawn at this frame
    int priority = 0;
    int cellMap = -1;     // the project's cell map, -1 without a cell
    const SsCell *cell = nullptr;
    SsQuadVectors vertices {}; // in the animation's space, y up
    SsQuadVectors uvs {};
    SsPartColor color;
    int maskThreshold = 0;     // mask parts: MASK, limited to 0 to 255
    bool maskInfluence = true; // masks above it clip it (with every instance part it is inside)
    std::unique_ptr<SsAnimeDecoder> instance; // the inner animation of an instance part
    std::unique_ptr<SsEffectRenderer> effect;  // the effect of an effect part
    std::vector<SsParticle> particles;         // the effect's particles at the frame
};

#endif // SSPARTSTATE_H
