// Merges fully walled tiles into rectangles, so that a block of wall tiles gets one physics box
// instead of one per tile.
#pragma once

#include <vector>

namespace vexa {

class TileBodyMerger {
public:
    struct Candidate {
        int column = 0;
        int row = 0; // from the top of the scene
        double friction = 0.5;
        double repulsion = 1.0;
    };
    // A rectangle of columns x rows tiles whose top-left tile is candidates[first].
    struct Box {
        int first = 0;
        int column = 0;
        int row = 0;
        int columns = 1;
        int rows = 1;
        double friction = 0.5;
        double repulsion = 1.0;
        // Made of more than one tile before a last column of another length was cut off: it
        // keeps a box body even when one tile is left.
        bool grouped = false;
    };

    // Walks the candidates in their order (column by column, top to bottom, gives rectangles;
    // row by row gives strips one tile high). sceneRows is the scene height in tiles.
    static std::vector<Box> merge(const std::vector<Candidate>& candidates, int sceneRows);
};

} // namespace vexa
