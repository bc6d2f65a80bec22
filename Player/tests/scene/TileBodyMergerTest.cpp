/*
 * Checks how a list of tile cells is joined into rectangles by calling merge on hand-made lists,
 * so no project or scene is loaded. The order of the list matters: the same kind of block gives
 * one box when listed column by column and strips when listed row by row. A box names its first
 * tile by that tile's index in the list.
 */
#include "scene/TileBodyMerger.h"

#include <gtest/gtest.h>

#include <vector>

using vexa::TileBodyMerger;

namespace {

// Lists whole columns from left to right: columnsOf(2, 1, 3, 2) gives (2,1), (2,2), (3,1), (3,2),
// (4,1), (4,2). Swapping the two loops would give merge the row order, which ends in strips.
std::vector<TileBodyMerger::Candidate> columnsOf(int column, int row, int columns, int rows)
{
    std::vector<TileBodyMerger::Candidate> result;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            result.push_back({column + c, row + r});
    }
    return result;
}

} // namespace

TEST(TileBodyMergerTest, ABlockListedColumnByColumnBecomesOneBox)
{
    const auto boxes = TileBodyMerger::merge(columnsOf(2, 1, 3, 2), 20);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, 0);
    EXPECT_EQ(boxes[0].column, 2);
    EXPECT_EQ(boxes[0].row, 1);
    EXPECT_EQ(boxes[0].columns, 3);
    EXPECT_EQ(boxes[0].rows, 2);
}

TEST(TileBodyMergerTest, RowsListedOneByOneBecomeStrips)
{
    std::vector<TileBodyMerger::Candidate> rows;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c)
            rows.push_back({c, r});
    }
    const auto boxes = TileBodyMerger::merge(rows, 20);
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.columns, 3);
        EXPECT_EQ(box.rows, 1);
    }
}

TEST(TileBodyMergerTest, DifferentMaterialsAreNeverMerged)
{
    // The tiles are neighbours in one column, so only the third value, 0.5 against 0.9, keeps them
    // apart.
    std::vector<TileBodyMerger::Candidate> tiles{{0, 0, 0.5, 1.0}, {0, 1, 0.9, 1.0}};
    const auto boxes = TileBodyMerger::merge(tiles, 20);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rows, 1);
    EXPECT_EQ(boxes[1].first, 1);
}

TEST(TileBodyMergerTest, AColumnOfAnotherLengthEndsTheRectangle)
{
    // Columns of 2, 2 and 1 tiles: a 2 x 2 box, then the short column on its own.
    auto tiles = columnsOf(0, 0, 2, 2);
    tiles.push_back({2, 0});
    const auto shorter = TileBodyMerger::merge(tiles, 20);
    ASSERT_EQ(shorter.size(), 2u);
    EXPECT_EQ(shorter[0].columns, 2);
    EXPECT_EQ(shorter[0].rows, 2);
    EXPECT_EQ(shorter[1].column, 2);
    EXPECT_EQ(shorter[1].rows, 1);
    // Columns of 2 and 3 tiles: the longer column starts a new group.
    auto longer = columnsOf(0, 0, 1, 2);
    auto tail = columnsOf(1, 0, 1, 3);
    longer.insert(longer.end(), tail.begin(), tail.end());
    const auto boxes = TileBodyMerger::merge(longer, 20);
    // Only a lower bound: how the column of 3 is cut is left open. The area sum below, 2 + 3 = 5,
    // shows a lost tile or one counted twice.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].columns, 1);
    EXPECT_EQ(boxes[0].rows, 2);
    int covered = 0;
    for (const auto& box : boxes)
        covered += box.columns * box.rows;
    EXPECT_EQ(covered, 5) << "every tile is covered exactly once";
}

TEST(TileBodyMergerTest, ALoneTileIsItsOwnBox)
{
    const auto boxes = TileBodyMerger::merge({{4, 4}}, 20);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].columns, 1);
    EXPECT_EQ(boxes[0].rows, 1);
    // A tile that no neighbour ever joined; the next test has a box of the same size with the flag
    // set.
    EXPECT_FALSE(boxes[0].grouped);
}

TEST(TileBodyMergerTest, AGroupCutBackToOneTileStaysAGroup)
{
    // Columns of 1 and 2 tiles: the longer column is cut off and starts the next group; the tile
    // left is still a group's box, not a lone tile.
    auto tiles = columnsOf(0, 0, 1, 1);
    auto tail = columnsOf(1, 0, 1, 2);
    tiles.insert(tiles.end(), tail.begin(), tail.end());
    const auto boxes = TileBodyMerger::merge(tiles, 20);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].columns * boxes[0].rows, 1);
    EXPECT_TRUE(boxes[0].grouped);
    EXPECT_EQ(boxes[1].column, 1);
    EXPECT_EQ(boxes[1].rows, 2);
    EXPECT_TRUE(boxes[1].grouped);
}
