// One part at the decoded frame: its matrices, opacity, cell and the quad it draws.
#ifndef SSPARTSTATE_H
#define SSPARTSTATE_H

#include "SsTypes.h"

#include <memory>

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
    std::unique_ptr<SsAnimeDecoder> instance; // the inner animation of an instance part
};

#endif // SSPARTSTATE_H
