/*
 * Checks tile animation from stored keys to a playing preview. Each tile holds a list of keys,
 * each giving the tile to show and how long; TilesetAnimationModel turns the keys of the selected
 * tiles into rows by time and writes edits of the rows back, and TileAnimationItem plays the same
 * keys. Selections go into both as two opposite corners, while the model's rows and
 * mergeSelectionList use position and size. Each fixture test gets its own project with one
 * tileset, and edits run inside undo sequences.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "WaitFor.h"
#include "quick/TileAnimationItem.h"
#include "quick/TilesetAnimationModel.h"
#include "TilesetOverImage.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

QVariantList rects(std::initializer_list<std::initializer_list<int>> list)
{
    QVariantList result;
    // The inner list is wrapped in a QVariant by hand, because appending a plain QVariantList
    // would add its numbers one by one instead of one nested list.
    for (const auto &r : list)
        result.append(QVariant(QVariantList(r.begin(), r.end())));
    return result;
}

// A tileset of 8 x 6 tiles of 32 x 32 pixels over an image in a temporary folder.
class TilesetAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tileset = addTilesetOverImage(project, folder, QSize(8 * 32, 6 * 32), Qt::blue, 8, 6);
        ASSERT_NE(tileset, nullptr);
    }

    // A key is written as column and row of the tile to show, then its duration.
    void keys(int x, int y, QList<TileAnimationKey> list) { tileset->setTileAnimationList(x, y, list); }
    QList<TileAnimationKey> keysOf(int x, int y) const
    {
        // A tile that was never given an entry has no TileData, which the tests treat like a tile
        // without keys.
        const TileData *tile = tileset->findTileData(x, y);
        return tile ? tile->tileAnimationList : QList<TileAnimationKey>();
    }

    QVariant role(const TilesetAnimationModel &model, int row, int role) const { return model.item(row)->data(role); }

    // Declared first and so deleted last, after the project whose image lies in it.
    QTemporaryDir folder;
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
};

} // namespace

TEST(TilesetAnimationModelTest, MergingFindsOneFilledRectangle)
{
    // Filled beforehand with a value no merge here produces, so that a failed merge writing to it
    // would show.
    QVariantList out = rects({ { 9, 9, 9, 9 } });
    EXPECT_FALSE(TilesetAnimationModel::mergeSelectionList(rects({ { 0, 0, 1, 1 }, { 2, 0, 1, 1 } }), out));
    EXPECT_EQ(out, rects({ { 9, 9, 9, 9 } })) << "a failed merge leaves out alone";
    EXPECT_TRUE(TilesetAnimationModel::mergeSelectionList(rects({ { 0, 0, 1, 2 }, { 1, 0, 1, 2 } }), out));
    EXPECT_EQ(out, rects({ { 0, 0, 2, 2 } }));
    // The three rectangles cover 2 + 1 + 2 = 5 tiles by area, but the box around them holds 4.
    // Adding up areas would refuse them; counting distinct tiles finds the box full.
    EXPECT_TRUE(TilesetAnimationModel::mergeSelectionList(rects({ { 0, 0, 2, 1 }, { 1, 0, 1, 1 }, { 0, 1, 2, 1 } }), out))
            << "overlaps count once";
    // The box around these two would hold about ten billion tiles, so its size has to be checked
    // before anything is set up for it.
    EXPECT_FALSE(TilesetAnimationModel::mergeSelectionList(rects({ { 0, 0, 1, 1 }, { 100000, 100000, 1, 1 } }), out))
            << "a box no tileset can hold is refused, not allocated";
}

TEST_F(TilesetAnimationTest, RowsAreTheUnionOfTheSelectedTilesKeyTimes)
{
    TilesetAnimationModel model;
    EXPECT_EQ(model.property("RoleTime").toInt(), 260);
    EXPECT_EQ(model.property("RoleDuration").toInt(), 261);
    model.setTilesetId(1);
    // Both corners are the same tile, so one tile is selected. Without keys it gets a single row
    // of duration 3 that shows the tile itself, given as 1 x 1 in the role below.
    model.setSelection(rects({ { 5, 2, 5, 2 } }));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.item(0)->text(), "0");
    EXPECT_EQ(role(model, 0, model.roleDuration()).toInt(), 3);
    EXPECT_TRUE(role(model, 0, model.roleKey()).toBool());
    EXPECT_EQ(role(model, 0, model.roleSelection()).toList(), rects({ { 5, 2, 1, 1 } }));

    // Tile 0 starts a key only at 0, tile 1 at 0, 5 and 10, so the union gives three rows. Only
    // the first is marked as a key, as both tiles start one there.
    keys(0, 0, { { 1, 0, 10 } });
    keys(1, 0, { { 2, 0, 5 }, { 3, 0, 5 }, { 4, 0, 20 } });
    model.setSelection(rects({ { 0, 0, 1, 0 } }));
    ASSERT_EQ(model.rowCount(), 3);
    const int times[] = { 0, 5, 10 }, durations[] = { 5, 5, 20 };
    const bool key[] = { true, false, false };
    for (int row = 0; row < 3; row++) {
        EXPECT_EQ(role(model, row, model.roleTime()).toInt(), times[row]) << row;
        EXPECT_EQ(role(model, row, model.roleDuration()).toInt(), durations[row]) << row;
        EXPECT_EQ(role(model, row, model.roleKey()).toBool(), key[row]) << row;
    }
    EXPECT_EQ(role(model, 0, model.roleSelection()).toList(), rects({ { 1, 0, 2, 1 } })) << "a block moving as one";
    // At time 5, tile 0 is still in its key of length 10 and shows column 1, while tile 1 has
    // moved on to column 3. The shown tiles no longer touch, so they come as two rectangles.
    EXPECT_EQ(role(model, 1, model.roleSelection()).toList(), rects({ { 1, 0, 1, 1 }, { 3, 0, 1, 1 } }));

    // Tile 0 has no key at time 10, and the model reports that once while it still deletes the key
    // of tile 1.
    MessageCapture messages;
    undoRedo.beginSequence("deleteTilesetAnimation");
    model.deleteByTime(10);
    undoRedo.endSequence();
    EXPECT_EQ(keysOf(1, 0).size(), 2);
    EXPECT_EQ(keysOf(0, 0).size(), 1) << "a key shorter than the row is left alone";
    EXPECT_EQ(messages.count("algorithm error"), 1);
    undoRedo.undo();
    EXPECT_EQ(keysOf(1, 0).size(), 3);
}

TEST_F(TilesetAnimationTest, AppendingTurnsUnkeyedTilesIntoATwoKeyTimeline)
{
    TilesetAnimationModel model;
    model.setTilesetId(1);
    model.setSelection(rects({ { 0, 0, 1, 0 } }));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(role(model, 0, model.roleSelection()).toList(), rects({ { 0, 0, 2, 1 } }));
    undoRedo.beginSequence("appendTilesetAnimation");
    // A tile without keys counts as showing itself for 3 units. Appending stores that first key
    // and adds a copy of it, so both tiles end up with two keys and the new row starts at 3.
    model.appendNew();
    undoRedo.endSequence();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(role(model, 1, model.roleTime()).toInt(), 3);
    EXPECT_EQ(role(model, 1, model.roleSelection()).toList(), rects({ { 0, 0, 2, 1 } }));
    const QList<TileAnimationKey> expected = { { 1, 0, 3 }, { 1, 0, 3 } };
    EXPECT_EQ(keysOf(1, 0), expected);

    undoRedo.beginSequence("changeTilesetAnimation");
    model.setDuration(0, 9);
    undoRedo.endSequence();
    EXPECT_EQ(role(model, 1, model.roleTime()).toInt(), 9) << "later rows move with the change";
    EXPECT_EQ(keysOf(0, 0).first().duration300, 9);

    undoRedo.beginSequence("changeTilesetAnimation");
    // Rows are addressed by their time, and the change of duration above has moved the second one
    // from 3 to 9.
    model.updateSelection(9, rects({ { 4, 4, 2, 1 } }));
    undoRedo.endSequence();
    EXPECT_EQ(keysOf(0, 0).last().keyTileX, 4);
    EXPECT_EQ(keysOf(1, 0).last().keyTileX, 5) << "the chosen block is laid on the selection's corner";
    // Each sequence made one entry, so three undos lead back to the state before the first append.
    EXPECT_EQ(undoRedo.undoStack()->count(), 3);
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_FALSE(tileset->findTileData(0, 0)) << "undo takes the made entries away again";
}

TEST_F(TilesetAnimationTest, ANewTilesetEmptiesTheSelectionBeforeItAnnouncesItself)
{
    TilesetAnimationModel model;
    // The corners come in swapped, and the model stores them with the smaller values first. That
    // is why the next call, with the sorted corners, is no change.
    model.setSelection(rects({ { 3, 4, 1, 2 } }));
    EXPECT_EQ(model.selection().toList(), rects({ { 1, 2, 3, 4 } }));
    SignalCounter selectionSpy(&model, &TilesetAnimationModel::selectionChanged);
    model.setSelection(rects({ { 1, 2, 3, 4 } }));
    EXPECT_EQ(selectionSpy.count(), 0);
    QStringList order;
    QObject::connect(&model, &TilesetAnimationModel::selectionChanged, [&] { order << "selection"; });
    QObject::connect(&model, &TilesetAnimationModel::tilesetIdChanged, [&] { order << "tileset"; });
    // With this order, a listener to the tileset change never meets tiles that were selected in
    // the previous tileset.
    model.setTilesetId(1);
    EXPECT_EQ(order, (QStringList { "selection", "tileset" }));
}

TEST_F(TilesetAnimationTest, ThePreviewLaysOutTheSelectionAndSizesItself)
{
    TileAnimationItem item;
    item.setTilesetId(1);
    // The corners span columns 0 to 2 in row 1: three tiles of 32 pixels, 96 wide and 32 high.
    item.setSelection(rects({ { 2, 1, 0, 1 } }));
    EXPECT_EQ(item.horzTileCount(), 8);
    EXPECT_EQ(item.tileStates().size(), 3);
    EXPECT_EQ(item.implicitWidth(), 96);
    EXPECT_EQ(item.implicitHeight(), 32);
    SignalCounter selectionSpy(&item, &TileAnimationItem::selectionChanged);
    item.setSelection(rects({ { 2, 1, 0, 1 } }));
    EXPECT_EQ(selectionSpy.count(), 0) << "the same corners";
    // Unlike the model, the preview compares the corners as they were given, so swapping them
    // counts as a change.
    item.setSelection(rects({ { 0, 1, 2, 1 } }));
    EXPECT_EQ(selectionSpy.count(), 1) << "the same tiles, given by the other corners";
    item.setSelection(rects({ { 0, 0, 1, 1 } }));
    item.setScaling(2);
    // Two tiles of 32 pixels at double size make 128.
    EXPECT_EQ(item.implicitWidth(), 128);
    item.setSelection(QVariantList());
    EXPECT_EQ(item.implicitWidth(), 16);
    EXPECT_TRUE(item.tileStates().isEmpty());
}

// No selection stored yet holds no rectangles, so an empty list is the same selection.
TEST_F(TilesetAnimationTest, AnEmptySelectionOnAFreshPreviewChangesNothing)
{
    TileAnimationItem item;
    item.setTilesetId(1);
    SignalCounter selectionSpy(&item, &TileAnimationItem::selectionChanged);
    item.setSelection(QVariantList());
    EXPECT_EQ(selectionSpy.count(), 0);
    item.setSelection(rects({ { 0, 0, 0, 0 } }));
    item.setSelection(QVariantList());
    // One signal for storing the rectangle and one for emptying it again.
    EXPECT_EQ(selectionSpy.count(), 2) << "emptying a stored selection is a change";
}

TEST_F(TilesetAnimationTest, PlayTimeFollowsElapsedTimeNotTicks)
{
    TileData tile(0, 0);
    tile.appendTileAnimationKey(0, 0, 3);
    tile.appendTileAnimationKey(4, 0, 3);
    // The two keys last 6 units together, so valid times run from 0 to 5. Six units without repeat
    // stay at 5 and finish, with repeat they wrap to 0, and 40 units leave 40 - 36 = 4, within the
    // second key.
    const struct {
        int units;
        bool repeat;
        int time;
        int shownX;
        bool finished;
    } cases[] = { { 2, false, 2, 0, false }, { 3, false, 3, 4, false }, { 5, false, 5, 4, false },
                  { 6, false, 5, 4, true }, { 6, true, 0, 0, false }, { 40, true, 4, 4, false } };
    for (const auto &c : cases) {
        TileAnimationItem::TileState byOne { 0, QPoint(0, 0) }, atOnce = byOne;
        bool finishedByOne = false;
        // The same span is played in steps of one and in one go. Both must end alike, so a late
        // timer tick does not alter the animation.
        for (int i = 0; i < c.units; i++)
            finishedByOne = TileAnimationItem::advanceTile(tile, 1, c.repeat, byOne);
        const bool finishedAtOnce = TileAnimationItem::advanceTile(tile, c.units, c.repeat, atOnce);
        EXPECT_EQ(atOnce.time300, c.time) << c.units << (c.repeat ? " repeating" : "");
        EXPECT_EQ(atOnce.shown.x(), c.shownX) << c.units;
        EXPECT_EQ(finishedAtOnce, c.finished) << c.units;
        EXPECT_EQ(byOne.time300, atOnce.time300) << "one step of " << c.units << " equals as many single steps";
        EXPECT_EQ(finishedByOne, finishedAtOnce) << c.units;
    }
}

TEST_F(TilesetAnimationTest, PlayingStopsAtTheEndAndStopPutsTilesBack)
{
    keys(0, 0, { { 0, 0, 3 }, { 4, 0, 3 } });
    TileAnimationItem item;
    item.setTilesetId(1);
    item.setSelection(rects({ { 0, 0, 1, 0 } }));
    // Time 4 lies in the second key, which starts at 3.
    item.setTime(4);
    EXPECT_EQ(item.tileStates().value(0).shown, QPoint(4, 0));
    EXPECT_EQ(item.tileStates().value(1).shown, QPoint(1, 0)) << "an unkeyed tile shows itself";
    item.play();
    ASSERT_TRUE(waitFor([&] { return !item.isPlaying(); })) << "the animation never ended";
    // Playing ends on the last valid unit, 5 of a total of 6, so the last picture stays visible
    // until stop puts the tiles back to time 0.
    EXPECT_EQ(item.tileStates().value(0).time300, 5);
    item.stop();
    EXPECT_EQ(item.tileStates().value(0).shown, QPoint(0, 0));
    EXPECT_EQ(item.tileStates().value(0).time300, 0);
}

TEST_F(TilesetAnimationTest, APreviewWithoutItsTilesetWaitsInsteadOfStopping)
{
    // One id stands for no tileset, the other is not in the project. In both cases advance has to
    // return true, so that the preview can start once its tileset is there.
    for (const int id : { -1, 99 }) {
        TileAnimationItem item;
        item.setTilesetId(id);
        EXPECT_TRUE(item.advance(1)) << "tileset " << id << ": the timer runs on";
        EXPECT_TRUE(item.tileStates().isEmpty());
    }
}
