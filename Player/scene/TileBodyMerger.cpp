#include "scene/TileBodyMerger.h"

namespace vexa {

std::vector<TileBodyMerger::Box> TileBodyMerger::merge(const std::vector<Candidate>& candidates, int sceneRows)
{
    std::vector<Box> boxes;
    const int count = static_cast<int>(candidates.size());
    int i = 0;
    while (i < count) {
        // A group: its first tile, its columns of candidate indices, the open column's offset c
        // and length n, and R, the last row index of the first column (-1 while it is open).
        const int start = i;
        const Candidate& first = candidates[start];
        std::vector<std::vector<int>> columns{{start}};
        int c = 0, n = 1, lastRow = -1;
        ++i;
        while (i < count) {
            const Candidate& next = candidates[i];
            if (next.column != first.column + c && (lastRow < 0 || n >= sceneRows || n > lastRow)) {
                ++c;
                lastRow = n - 1;
                n = 0;
                columns.emplace_back();
            }
            if (next.column != first.column + c || next.row != first.row + n || next.friction != first.friction ||
                next.repulsion != first.repulsion)
                break;
            columns.back().push_back(i);
            ++n;
            ++i;
            if (lastRow >= 0 && static_cast<int>(columns.back().size()) > lastRow + 1)
                break;
        }
        if (columns.back().empty())
            columns.pop_back();
        const bool grouped = columns.size() > 1 || columns.front().size() > 1;
        // A last column longer or shorter than the one before it starts the next group.
        if (columns.size() > 1 && columns.back().size() != columns[columns.size() - 2].size()) {
            i = columns.back().front();
            columns.pop_back();
        }
        Box box;
        box.first = start;
        box.column = first.column;
        box.row = first.row;
        box.columns = static_cast<int>(columns.size());
        box.rows = static_cast<int>(columns.front().size());
        box.friction = first.friction;
        box.repulsion = first.repulsion;
        box.grouped = grouped;
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace vexa
