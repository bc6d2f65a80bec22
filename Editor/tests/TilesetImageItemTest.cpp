/*
 * Checks TilesetImageItem, which shows a tileset and edits its selected tiles, against a real
 * project and undo stack. The tests select tiles, then compare what the item's getters merge from
 * them. Edits go through the item, the condition model or the project into the same TilesetData,
 * so results are read there and steps are counted on the undo stack. Other tests follow a change
 * of the project's tile size into the stored tile counts and the shown grid. Item and model find
 * the tileset by its id, 1, which has to be set first.
 */
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TilesetData.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "WaitFor.h"
#include "quick/TilesetGimmickConditionListModel.h"
#include "quick/TilesetImageItem.h"
#include "TilesetOverImage.h"

#include <QImage>
#include <QJsonObject>
#include <functional>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A tileset of 8 x 6 tiles over an image of 100 x 70 pixels, tiles of 32 x 32: the image shows
// 3 x 2 whole tiles.
class TilesetImageItemTest : public ::testing::Test
{
protected:
    // The stored counts, 8 x 6, differ from the 3 x 2 tiles the image can show, so a test can tell
    // which of the two a value comes from.
    void SetUp() override
    {
        tileset = addTilesetOverImage(project, folder, QSize(100, 70), Qt::white, 8, 6);
        ASSERT_NE(tileset, nullptr);
        item.setTilesetId(1);
    }

    void value(int x, int y, const char *attribute, const QVariant &v) { tileset->setTileValue(x, y, attribute, v); }
    int walls(int x, int y) const { return tileset->getTileValue(x, y, "wallSetting").toInt(); }

    QTemporaryDir folder;
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    TilesetImageItem item;
};

} // namespace

TEST_F(TilesetImageItemTest, TheGridHoldsTheImagesWholeTiles)
{
    // 100 / 32 and 70 / 32 are rounded down, and the 4 left-over pixel columns are not shown: the
    // width is 3 * 32 = 96, times the scaling.
    EXPECT_EQ(item.horzTileCount(), 3);
    EXPECT_EQ(item.vertTileCount(), 2);
    EXPECT_EQ(item.implicitWidth(), 96);
    item.setScaling(2);
    EXPECT_EQ(item.implicitWidth(), 192);
}

TEST_F(TilesetImageItemTest, SelectionTextIsReadInGroupsOfFourCorners)
{
    // Corners are inclusive and may come reversed: 3,4,1,2 spans columns 1 to 3 and rows 2 to 4,
    // so the rectangle is 3 x 3. A fifth number without its group is dropped. A part that is no
    // number reads as 0, so 1,x,1,1 covers rows 0 and 1.
    const struct {
        const char *text;
        QVariantList expected;
    } cases[] = { { "", {} },
                  { "3,4,1,2", { QRectF(1, 2, 3, 3) } },
                  { "0,0,0,0,5", { QRectF(0, 0, 1, 1) } },
                  { "1,x,1,1", { QRectF(1, 0, 1, 2) } } };
    for (const auto &c : cases) {
        item.setSelection(c.text);
        EXPECT_EQ(item.selectionList(), c.expected) << c.text;
    }
    // The counters are made after the loop so that its changes are not counted. They are not
    // reset, so each expected number below is a running total.
    SignalCounter listSpy(&item, &TilesetImageItem::selectionListChanged);
    SignalCounter countSpy(&item, &TilesetImageItem::selectionCountChanged);
    item.setSelection("1,x,1,1");
    EXPECT_EQ(listSpy.count(), 0) << "the same selection again emits nothing";
    item.refresh();
    EXPECT_EQ(item.selectionCount(), 1) << "refresh keeps the selection";
    item.setTilesetId(-1);
    EXPECT_EQ(item.selectionCount(), 0);
    EXPECT_EQ(listSpy.count(), 1);
    EXPECT_EQ(countSpy.count(), 0);
    item.setScaling(3);
    EXPECT_EQ(listSpy.count(), 2) << "an emptied selection is told again, even when it was empty";
    EXPECT_EQ(countSpy.count(), 0);
}

TEST_F(TilesetImageItemTest, GettersTellWhetherTheSelectedTilesAgree)
{
    // An empty selection gives -1 for the move type but 0 for the change type, where -1 later
    // means that the tiles differ.
    EXPECT_EQ(item.getPlayerMoveType(), -1) << "no selection";
    EXPECT_EQ(item.getChangeTileType(), 0);
    EXPECT_EQ(item.getGimmickMemo2(), (QVariantList { 0, QString() }));
    item.setSelection("0,0,1,0");
    value(0, 0, "timePassed", true);
    // In these lists 0 says that the tiles agree and 2 that they differ. Here timePassed differs;
    // in the next check it agrees and passedTime300 differs.
    EXPECT_EQ(item.getTimePassed3(), (QVariantList { 2, 0, 3 }));
    value(0, 0, "timePassed", false);
    value(1, 0, "passedTime300", 30);
    EXPECT_EQ(item.getTimePassed3(), (QVariantList { 0, 2, 3 }));
    value(1, 0, "gimmickMemo", "B");
    EXPECT_EQ(item.getGimmickMemo2(), (QVariantList { 2, QString() }));
    value(0, 0, "gimmickMemo", "B");
    EXPECT_EQ(item.getGimmickMemo2(), (QVariantList { 0, "B" }));
    value(1, 0, "changeTileType", 2);
    EXPECT_EQ(item.getChangeTileType(), -1);

    // The call names the target of the top left tile and the other follows at its offset: (0, 0)
    // goes to (3, 3) and (1, 0) to (4, 3), read back as a 2 x 1 block at (3, 3). Moving the second
    // target to column 5 skips column 4.
    item.setChangeTileSelection(3, 3);
    EXPECT_EQ(item.getChangeTileSelection(), (QVariantList { 3, 3, 2, 1 }));
    value(1, 0, "changeTileX", 5);
    EXPECT_EQ(item.getChangeTileSelection(), QVariantList()) << "targets with a gap form no block";
}

TEST_F(TilesetImageItemTest, CommonConditionsAreThoseEveryTileHolds)
{
    // Tile (0, 0) gets one default condition and tile (1, 0) two, the second with switch 7. The
    // answer is the shared default, then a single false for what is not shared.
    tileset->appendSwitchVariableCondition(0, 0);
    tileset->appendSwitchVariableCondition(1, 0);
    tileset->appendSwitchVariableCondition(1, 0);
    tileset->setSwitchVariableConditionValue(1, 0, 1, "switchId", 7);
    item.setSelection("0,0,1,0");
    const QVariantList answer = item.getSwitchVariableConditionList();
    ASSERT_EQ(answer.size(), 2);
    EXPECT_EQ(answer[0].toList().value(2).toInt(), -1) << "the default condition is common";
    EXPECT_EQ(answer[1], QVariant(false)) << "the extra condition of one tile makes them differ";
    const QVariantList common = answer[0].toList();
    ASSERT_EQ(common.size(), 9);
    const int types[] = { QMetaType::Bool, QMetaType::Bool, QMetaType::Int, QMetaType::Int, QMetaType::Int,
                          QMetaType::Int, QMetaType::Int, QMetaType::Double, QMetaType::Int };
    // Types are checked apart from values because QVariant compares numbers across types, so an
    // int 0 in place of 0.0 would pass a plain comparison.
    for (int i = 0; i < common.size(); i++)
        EXPECT_EQ(common[i].userType(), types[i]) << "field " << i << " reads as " << common[i].typeName();
}

// An entry read from a file that leaves out members equals the full entry with those members at
// their defaults, and shows them at their defaults.
TEST_F(TilesetImageItemTest, CommonEntriesCompareFieldByFieldWithDefaultsForMissingMembers)
{
    tileset->appendSwitchVariableCondition(0, 0);
    tileset->appendSwitchVariableCondition(1, 0);
    tileset->setSwitchVariableConditionValue(0, 0, 0, "switchId", 7);
    tileset->appendSwitchVariableAssign(0, 0);
    tileset->appendSwitchVariableAssign(1, 0);
    // Writing the list member itself makes an entry with just these keys. findTileData gives a
    // usable pointer because the appends above created the data of tile (1, 0).
    tileset->findTileData(1, 0)->switchVariableConditionList = { QJsonObject { { "switchId", 7 } } };
    tileset->findTileData(1, 0)->switchVariableAssignList = { QJsonObject { { "swtch", true }, { "assignValue", 0 } } };
    item.setSelection("0,0,1,0");
    const QVariantList condition { true, true, 7, 0, -1, 2, 0, 0.0, -1 };
    EXPECT_EQ(item.getSwitchVariableConditionList(), QVariantList { QVariant(condition) })
        << "the short entry is the same condition";
    const QVariantList assign { true, true, -1, 0, -1, 0, 0, 0.0, -1, 0, 0, QString() };
    EXPECT_EQ(item.getSwitchVariableAssignList(), QVariantList { QVariant(assign) }) << "the short entry is the same assignment";

    // With the short entry alone selected, the defaults must be filled in for it; above, the full
    // entry of tile (0, 0) could have supplied them.
    item.setSelection("1,0,1,0");
    EXPECT_EQ(item.getSwitchVariableConditionList().value(0).toList(), condition) << "missing members read as their defaults";
    EXPECT_EQ(item.getSwitchVariableAssignList().value(0).toList(), assign);
}

TEST_F(TilesetImageItemTest, WallsOfTheSelectionChangeInOneStepAndUndoRestoresThem)
{
    // The two rectangles overlap in tile (1, 0), so an edit meets it twice.
    item.setSelection("0,0,1,0,1,0,1,1");
    tileset->setWallSetting(1, 0, 2, false);
    // The walls are packed in base 4, one digit per wall: 0 is off on all tiles, 1 on for all, 2
    // mixed. Wall value 2 is the second bit, so the second digit is 2 and the sum is 8.
    EXPECT_EQ(item.getWallEx4(), 0 + 2 * 4) << "left on some tiles only";

    const int steps = undoRedo.undoStack()->count();
    item.setSelectionWallSetting(0, 2);
    item.setSelectionWallSetting(4, 1);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "an out-of-range edit is ignored";

    // Wall -1 addresses the four walls at once, and the value is then a mask: 15 sets all four
    // bits.
    item.setSelectionWallSetting(-1, 15);
    EXPECT_EQ(walls(0, 0), 15);
    EXPECT_EQ(walls(1, 1), 15);
    EXPECT_EQ(item.getWallEx4(), 1 + 4 + 16 + 64);
    item.setSelectionWallSetting(1, 1);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << "nothing to change adds no step";
    undoRedo.undo();
    // The old value has to be the one from the first visit; taken on the second, it would be 15.
    EXPECT_EQ(walls(1, 0), 2) << "a tile visited twice still gets its old walls back";
    EXPECT_EQ(walls(0, 0), 0);
    EXPECT_FALSE(tileset->findTileData(0, 0)) << "the entry made for the walls goes again";
}

TEST_F(TilesetImageItemTest, EveryGimmickPickerEditIsOneStepThatUndoRestores)
{
    item.setSelection("0,0,1,0");
    TilesetGimmickConditionListModel conditions;
    conditions.setTilesetId(1);
    conditions.setSelection(QVariantList { QVariantList { 0, 0, 1, 0 } });
    undoRedo.beginSequence("addTilesetGimmickSwitchVariableCondition");
    const int row = conditions.appendNew();
    undoRedo.endSequence();
    const QVariantList corners { QVariantList { 0, 0, 1, 0 } };

    // One edit, with the tile of row 0 and the attribute in which its result shows. For
    // setChangeTileSelection(2, 1), tile 1 gets column 2 + 1 = 3.
    struct Case {
        const char *transaction;
        std::function<void()> edit;
        int tileX;
        const char *attribute;
        QVariant expected;
    };
    const Case cases[] = {
        { "setTilesetGimmickChangeTile", [&] { item.setChangeTileSelection(2, 1); }, 1, "changeTileX", 3 },
        { "setTilesetGimmickPlaySeId", [&] { project.setTilesetTileValueMulti(1, corners, "playSeId", 5); }, 1, "playSeId", 5 },
        { "setTilesetGimmickAppearObjectId", [&] { item.setAppearObjectId(9); }, 0, "appearObjectId", 9 },
        { "setTilesetGimmickShowEffectId", [&] { item.setShowEffectId(3); }, 1, "showEffectId", 3 },
        { "setTilesetGimmickShowParticleId", [&] { item.setShowParticleId(4); }, 0, "showParticleId", 4 },
    };
    for (const Case &c : cases) {
        const QVariant before = tileset->getTileValue(c.tileX, 0, c.attribute);
        const int steps = undoRedo.undoStack()->count();
        undoRedo.beginSequence(c.transaction);
        c.edit();
        undoRedo.endSequence();
        EXPECT_EQ(tileset->getTileValue(c.tileX, 0, c.attribute), c.expected) << c.transaction;
        EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << c.transaction;
        undoRedo.undo();
        EXPECT_EQ(tileset->getTileValue(c.tileX, 0, c.attribute), before) << c.transaction;
        // A push onto a QUndoStack discards undone commands. Without this redo the next case would
        // replace the undone step, and the count would stay at steps instead of growing by one.
        undoRedo.redo();
    }

    const int steps = undoRedo.undoStack()->count();
    undoRedo.beginSequence("updateTilesetGimmickSwitchVariableCondition");
    // The append was a sequence of its own, so the undo below takes back these two edits and
    // leaves the row in place.
    conditions.setConditionValue("switch", row, false);
    conditions.setConditionValue("variableId", row, 6);
    undoRedo.endSequence();
    EXPECT_EQ(conditions.getConditionValue("variableId", row), QVariant(6));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << "a row's switch and variable change together";
    undoRedo.undo();
    conditions.refresh();
    ASSERT_EQ(conditions.count(), 1);
    EXPECT_EQ(conditions.getConditionValue("variableId", 0), QVariant(-1)) << "a refresh numbers the common rows from 0";
    EXPECT_EQ(conditions.getConditionValue("switch", 0), QVariant(true));
}

TEST_F(TilesetImageItemTest, ATileSizeChangeRecountsTheTilesetInTheSameStep)
{
    const int steps = undoRedo.undoStack()->count();
    undoRedo.beginSequence("changeProjectSettings");
    // The stored counts round up, so 70 / 32 gives 3 rows, where the shown grid rounds down to 2.
    // Rows are recounted from the image too, though only the width changes.
    project.setTileWidth(20);
    undoRedo.endSequence();
    EXPECT_EQ(tileset->horzTileCount(), 5) << "100 pixels in tiles of 20";
    EXPECT_EQ(tileset->vertTileCount(), 3) << "70 pixels in tiles of 32, the last one partly covered";
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);

    // Undo has to bring back the stored 8 x 6; counting the image anew at 32 pixels would give 4 x
    // 3.
    undoRedo.undo();
    EXPECT_EQ(project.getTileWidth(), 32);
    EXPECT_EQ(tileset->horzTileCount(), 8);
    EXPECT_EQ(tileset->vertTileCount(), 6);
}

// The shown grid is cut again at the new tile size, not kept at the old counts: a sheet of
// 32-pixel tiles shown at 24 pixels shows its own tiles once the project takes 32.
TEST_F(TilesetImageItemTest, ATileSizeChangeCutsTheShownImageAgain)
{
    ASSERT_EQ(item.horzTileCount(), 3);
    project.setTileWidth(20);
    EXPECT_EQ(item.horzTileCount(), 5) << "100 pixels in tiles of 20";
    EXPECT_EQ(item.implicitWidth(), 100);
    // Two rows fit at 32 pixels as well, so it is the height, 70 and no longer 64, that shows the
    // new cut.
    project.setTileHeight(35);
    EXPECT_EQ(item.vertTileCount(), 2) << "70 pixels in tiles of 35";
    EXPECT_EQ(item.implicitHeight(), 70);
    project.setTileWidth(32);
    EXPECT_EQ(item.horzTileCount(), 3);
    EXPECT_EQ(item.implicitWidth(), 96);
}

TEST_F(TilesetImageItemTest, TheEmphasisBlinksOncePerSecond)
{
    // The alpha climbs to 255 at phase 50 and falls again towards 100, with fractions cut off: 25
    // * 255 / 50 is 127.5 and gives 127, and phase 99 gives 1 * 255 / 50, so 5.
    const int alphas[][2] = { { 0, 0 }, { 25, 127 }, { 50, 255 }, { 75, 127 }, { 99, 5 } };
    for (const auto &a : alphas)
        EXPECT_EQ(TilesetImageItem::emphasisAlpha(a[0]), a[1]) << a[0];
    item.setEmphasisRect(QRect(1, 1, 1, 1));
    // The blink must have left phase 0 before it is stopped, or the 0 below would prove nothing.
    ASSERT_TRUE(waitFor([&] { return item.emphasisPhase() > 0; }));
    item.setEmphasisRect(QRect(1, 1, 0, 1));
    const int phase = item.emphasisPhase();
    EXPECT_EQ(phase, 0) << "an empty rectangle stops the blink";
}

TEST_F(TilesetImageItemTest, APluginParameterWithoutPluginIsIgnored)
{
    item.setPluginParam("{\"valueJson\":\"[]\"}");
    EXPECT_EQ(item.pluginParam(), "null");
}
