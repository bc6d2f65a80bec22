/*
 * Checks tiles, tilesets, scenes and layers in two ways: edits must be taken back and repeated
 * exactly by the undo stack, and JSON must read back as what was written. The TileData tests work
 * on loose values, while the fixture tests share a project with an 8 x 6 tileset and a scene of 10
 * x 6 cells. Their edits mostly run through step(), which closes an edit into one undo sequence,
 * and several tests clear the stack after preparing data so that the counts cover the edit under
 * test alone. The gimmick list models are driven over the same project, so what they do shows both
 * in their rows and in the tileset.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/GameInformationData.h"
#include "ImageFileFixture.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ModifyLayerDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "UndoRedo.h"
#include "quick/TilesetGimmickAssignListModel.h"
#include "quick/TilesetGimmickConditionListModel.h"
#include "tool/JsonWrapper.h"
#include "JsonTextFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// A selection is a list of rectangles, each a list of x0, y0, x1, y1 with both corners included:
// rect(0, 0, 1, 0) means the tiles (0, 0) and (1, 0). The explicit QVariant keeps the four numbers
// together as one element; without it the braces could be taken as a copy of the inner list.
QVariantList rect(int x0, int y0, int x1, int y1)
{
    return { QVariant(QVariantList { x0, y0, x1, y1 }) };
}

// A tileset of 8 x 6 tiles and a scene of one screen with one layer using it, both in the project.
class TilesetSceneTest : public ::testing::Test
{
protected:
    // The sizes fix the numbers the tests count on: 320 / 32 gives 10 columns and 192 / 32 gives 6
    // rows for the layer of a one-screen scene. The tileset and the scene both have id 1 and are
    // in the project, so edits by pointer and edits by id meet in the same data.
    void SetUp() override
    {
        project.setTileWidth(32);
        project.setTileHeight(32);
        project.setScreenWidthHeight(320, 192);
        tileset = new TilesetData;
        tileset->setId(1);
        tileset->setHorzTileCount(8);
        tileset->setVertTileCount(6);
        project.collection<TilesetData>().appendData(tileset);

        scene = SceneData::fromJson(JsonWrapper(QJsonObject {
                { "id", 1 }, { "name", "Stage" }, { "tileset", QJsonArray { 1 } },
                { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject() } } } }));
        ASSERT_TRUE(scene);
        project.collection<SceneData>().appendData(scene);
    }

    // One edit as a step of its own, as the pages' transactions make it.
    template<class Edit>
    void step(Edit edit)
    {
        // Whatever the edit pushes between these two calls becomes one undo step, however many
        // setters it calls. An edit that pushes nothing leaves no step behind, which some tests
        // below rely on.
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Comes before the project so that it is constructed first and destroyed last.
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    SceneData *scene = nullptr;
};

} // namespace

// A tile's defaults depend on its position: changeTileX and changeTileY start as the tile's own
// place, so (3, 5) with 3 and 5 still counts as default. Clearing the gimmick group must therefore
// lead back to 3 and not to 0.
TEST(TileDataTest, DefaultsAndGroupsFollowTheTilePosition)
{
    TileData tile(3, 5);
    EXPECT_EQ(tile.intField("changeTileX"), 3);
    EXPECT_EQ(tile.intField("changeTileY"), 5);
    EXPECT_DOUBLE_EQ(tile.doubleField("physicsFriction"), 1.0);
    EXPECT_EQ(tile.intField("playSeId"), -1);
    EXPECT_TRUE(tile.isDefault(TileData::GroupAll));

    tile.setField("changeTileX", 7);
    EXPECT_FALSE(tile.isDefault(TileData::GroupGimmick));
    tile.clear(TileData::GroupGimmick);
    EXPECT_EQ(tile.intField("changeTileX"), 3);

    // The walls are a group of their own, so one and the same tile is default under one mask and
    // changed under the other.
    tile.setWallSetting(15);
    EXPECT_TRUE(tile.isDefault(TileData::GroupAllButWalls));
    EXPECT_FALSE(tile.isDefault(TileData::GroupAll));
}

TEST(TileDataTest, OnlyASingleShortKeyShowingTheTileItselfIsNoAnimation)
{
    // Each case is the one key given to tile (2, 1). Only 2, 1 with duration 3 is as good as no
    // animation; a duration of 4, or a key that shows tile (0, 0), makes the list count as a
    // change.
    const struct {
        int keyX, keyY, duration;
        bool isDefault;
    } cases[] = { { 2, 1, 3, true }, { 2, 1, 4, false }, { 0, 0, 3, false } };
    for (const auto &c : cases) {
        TileData tile(2, 1);
        tile.appendTileAnimationKey(c.keyX, c.keyY, c.duration);
        EXPECT_EQ(tile.isDefault(TileData::GroupAnimation), c.isDefault) << c.keyX << "," << c.keyY << " " << c.duration;
    }
}

TEST(TileDataTest, AnimationKeysAreFoundAndChangedByTime)
{
    TileData tile(0, 0);
    EXPECT_EQ(tile.animationKeyIndexByTime300(0, false), -1);
    // Starts as true so that the check below proves the call wrote the flag.
    bool exists = true;
    EXPECT_EQ(tile.getInsertedAnimationKeyIndexByTime300(0, &exists), 0);
    EXPECT_FALSE(exists);
    EXPECT_EQ(TileData::tileAnimationListToJson(tile.tileAnimationList), "[]");

    // Keys store durations, not start times, so a time is found by adding up. With 30 and 60 the
    // keys start at 0 and 30 and the animation ends at 90, which puts time 45 inside key 1.
    tile.appendTileAnimationKey(1, 0, 30);
    tile.appendTileAnimationKey(2, 0, 60);
    EXPECT_EQ(tile.animationKeyIndexByTime300(45, true), 1);
    EXPECT_EQ(tile.animationKeyIndexByTime300(45, false), 1);
    EXPECT_EQ(tile.animationKeyIndexByTime300(0, false), 0);
    // 200 lies past the end at 90, and with true as the second argument the last key answers.
    EXPECT_EQ(tile.animationKeyIndexByTime300(200, true), 1);
    // Index 2 is one past the last key, so its time is the end of the animation, 30 + 60 = 90.
    EXPECT_EQ(tile.animationKeyTime300(2), 90);
    // 30 is exactly where key 1 starts, so that key exists. 45 falls inside key 1, and a new key
    // would take its index. 90 is the end, where a key can be appended at index 2, and 91 would
    // leave a gap and gives -1.
    const struct {
        int time, index;
        bool exists;
    } inserts[] = { { 30, 1, true }, { 45, 1, false }, { 90, 2, false }, { 91, -1, false } };
    for (const auto &c : inserts) {
        EXPECT_EQ(tile.getInsertedAnimationKeyIndexByTime300(c.time, &exists), c.index) << c.time;
        EXPECT_EQ(exists, c.exists) << c.time;
    }

    // Works on a copy so that the checks after it still see two keys. No key starts at 45, so a
    // key of duration 10 goes in at index 1; the keys then start at 0, 30 and 40.
    TileData inserted = tile;
    inserted.setTileAnimationDuration300(45, 10);
    EXPECT_EQ(inserted.animationKeyTime300(2), 40) << "the new key goes in front of the covering one";
    // Key 1 starts at 30, so only its tile changes and its duration of 60 stays. At 90, the end,
    // there is no key yet, so the same call appends one with the duration 3.
    tile.setTileAnimationKeyTile(30, 4, 5);
    EXPECT_EQ(tile.animationKeyByIndex(1), QVariant(QVariantList { 4, 5, 60 }));
    tile.setTileAnimationKeyTile(90, 6, 7);
    EXPECT_EQ(tile.animationKeyByIndex(2), QVariant(QVariantList { 6, 7, 3 }));
    EXPECT_EQ(TileData::tileAnimationListFromJson(TileData::tileAnimationListToJson(tile.tileAnimationList)),
              tile.tileAnimationList);
}

TEST(TileDataTest, EntriesRoundTripAndOptionalGroupsKeepTheirDefaults)
{
    TileData tile(1, 2);
    tile.setWallSetting(5);
    tile.setField("moveXFlag", true);
    tile.setField("moveX", 2.5);
    tile.setField("gimmickDescription", "door");
    tile.setField("playSe", false);
    tile.setField("playSeId", 5);
    tile.appendTileAnimationKey(3, 3, 9);
    tile.switchVariableConditionList.append(TileData::defaultCondition());

    // The first flag of toJson writes the wall setting, the second replaces values that are not in
    // use: playSeId 5 goes out as -1 because playSe is off. The position is handed to fromJson
    // separately, as the defaults of changeTileX and changeTileY depend on it.
    std::unique_ptr<TileData> read(TileData::fromJson(JsonWrapper(tile.toJson(true, false)), 1, 2));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->compare(tile));
    EXPECT_EQ(read->intField("playSeId"), 5);
    EXPECT_EQ(parsed(tile.toJson(false, true)).value("playSeId").toInt(), -1) << "an unused id is written as -1";
    EXPECT_FALSE(parsed(tile.toJson(false, true)).contains("wallSetting"));
    EXPECT_FALSE(parsed(TileData(0, 0).toJson(true, false)).contains("tileAnimation"));

    QJsonObject compared = TileData::defaultCondition();
    compared["comparedVariableId"] = 4;
    tile.switchVariableConditionList = { compared };
    const auto comparedId = [&tile](bool excludeUnused) {
        return parsed(tile.toJson(false, excludeUnused))["switchVariableConditionList"].toArray().at(0)
                .toObject()["comparedVariableId"].toInt();
    };
    EXPECT_EQ(comparedId(false), 4);
    EXPECT_EQ(comparedId(true), -1) << "a condition against a constant compares no variable";
    // The flag is turned on in both tiles, so the two differ in their lists alone. The changed
    // comparedValue belongs to a comparison with a variable and is passed over for a switch
    // condition, while switchValue is looked at.
    TileData same = tile;
    same.setField("switchVariableCondition", true);
    tile.setField("switchVariableCondition", true);
    same.switchVariableConditionList[0]["comparedValue"] = 7.0;
    EXPECT_TRUE(same.compare(tile)) << "a switch condition does not look at the compared value";
    same.switchVariableConditionList[0]["switchValue"] = 1;
    EXPECT_FALSE(same.compare(tile));

    std::unique_ptr<TileData> noGimmick(TileData::fromJson(JsonWrapper(QJsonObject { { "playSe", true } }), 0, 0));
    ASSERT_TRUE(noGimmick);
    EXPECT_FALSE(noGimmick->boolField("playSe")) << "the gimmick is read only with its description";
    EXPECT_DOUBLE_EQ(noGimmick->doubleField("physicsFriction"), 0.0) << "a plain member that is missing reads as 0";
    // A missing member falls back to a value, but a tileAnimation of the wrong kind, here a
    // number, makes fromJson give null for the whole tile.
    EXPECT_FALSE(TileData::fromJson(JsonWrapper(QJsonObject { { "tileAnimation", 3 } }), 0, 0));
}

TEST(TileDataTest, GimmickListsHoldOnlyRecordsAndWriteEachWhole)
{
    // The description member has to be there, because the gimmick lists are read only along with
    // it. The values 5, "x" and true stand among the records to show that they neither fail the
    // tile nor take up a place in the lists.
    const QJsonObject item { { "gimmickDescription", "" },
                             { "switchVariableConditionList", QJsonArray { QJsonObject { { "switchId", 3 } }, 5, "x" } },
                             { "switchVariableAssignList", QJsonArray { true, QJsonObject { { "variableId", 2 } } } } };
    std::unique_ptr<TileData> tile(TileData::fromJson(JsonWrapper(item), 0, 0));
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->switchVariableConditionList.size(), 1) << "an element that is no record is passed over";
    ASSERT_EQ(tile->switchVariableAssignList.size(), 1);

    const QJsonObject written = parsed(tile->toJson(false, false));
    const QJsonObject condition = written["switchVariableConditionList"].toArray().at(0).toObject();
    EXPECT_EQ(condition["switchId"].toInt(), 3);
    EXPECT_EQ(condition["switchQualifierId"].toInt(), -1) << "the record writes the members the file left out";
    EXPECT_EQ(written["switchVariableAssignList"].toArray().at(0).toObject()["assignVariableQualifierId"].toInt(), -1);

    // Each text goes through both readers, so the condition reader also gets the assignment text
    // and the other way round. The counts still hold, because a reader takes an element for being
    // an object and not for the members it carries.
    const struct {
        QString text;
        int conditions, assigns;
    } lists[] = {
        { TileData::switchVariableConditionListToJson(tile->switchVariableConditionList), 1, 1 },
        { TileData::switchVariableAssignListToJson(tile->switchVariableAssignList), 1, 1 },
        { "[]", 0, 0 },
        { "[7,null]", 0, 0 },
    };
    for (const auto &c : lists) {
        EXPECT_EQ(TileData::switchVariableConditionListFromJson(c.text).size(), c.conditions) << c.text.toStdString();
        EXPECT_EQ(TileData::switchVariableAssignListFromJson(c.text).size(), c.assigns) << c.text.toStdString();
    }
    EXPECT_EQ(TileData::switchVariableConditionListFromJson(lists[0].text).at(0)["switchId"].toInt(), 3);
}

TEST_F(TilesetSceneTest, GimmickFieldReadersGiveTheEntrysFieldsOrNothingWithoutAnEntry)
{
    // This local tileset hides the fixture's member and belongs to no project; the setters and
    // readers must work on it all the same.
    TilesetData tileset;
    EXPECT_EQ(tileset.switchVariableConditionSwitchQualifierId(1, 0, 0), 0) << "no entry reads as 0";
    EXPECT_FALSE(tileset.switchVariableConditionSwitch(1, 0, 0));
    EXPECT_EQ(tileset.switchVariableAssignAssignScript(1, 0, 0), QString());
    tileset.appendSwitchVariableCondition(1, 0);
    tileset.setSwitchVariableConditionValue(1, 0, 0, "switchId", 7);
    tileset.setSwitchVariableConditionValue(1, 0, 0, "comparedValue", 1.5);
    tileset.appendSwitchVariableAssign(1, 0);
    tileset.setSwitchVariableAssignValue(1, 0, 0, "assignScript", "x + 1");
    tileset.setSwitchVariableAssignValue(1, 0, 0, "randomMax", 9);
    // A record that exists answers -1 for a qualifier that was never set, while the reader gave 0
    // above when there was no entry. The two cases can thus be told apart.
    EXPECT_TRUE(tileset.switchVariableConditionSwitch(1, 0, 0));
    EXPECT_EQ(tileset.switchVariableConditionSwitchId(1, 0, 0), 7);
    EXPECT_EQ(tileset.switchVariableConditionSwitchQualifierId(1, 0, 0), -1);
    EXPECT_EQ(tileset.switchVariableConditionCompareOperator(1, 0, 0), 2);
    EXPECT_DOUBLE_EQ(tileset.switchVariableConditionComparedValue(1, 0, 0), 1.5);
    EXPECT_EQ(tileset.switchVariableAssignAssignScript(1, 0, 0), "x + 1");
    EXPECT_EQ(tileset.switchVariableAssignRandomMax(1, 0, 0), 9);
    EXPECT_EQ(tileset.switchVariableAssignAssignVariableId(1, 0, 0), -1);
}

TEST_F(TilesetSceneTest, TilesetJsonKeepsWallsAndSettingsOfTheGridOnly)
{
    // Cells are numbered row by row, y * width + x, so tile (1, 1) of this 2 x 2 grid is key 3 and
    // tile (0, 0) is the first wall value. setTileValue accepts (9, 9) and keeps an entry for it
    // in memory, but toJson writes entries of the grid only.
    TilesetData built;
    built.setHorzTileCount(2);
    built.setVertTileCount(2);
    built.setWallSetting(0, 0, 15, false);
    built.setTileValue(1, 1, "tileMemo", "note");
    built.setTileValue(9, 9, "tileMemo", "outside");
    built.setPluginParam("{\"valueJson\":[1,2]}");
    const QJsonObject json = parsed(built.toJson(QString(), QString(), false, false));
    EXPECT_EQ(json.value("wallSetting").toArray(), (QJsonArray { 15, 0, 0, 0 }));
    EXPECT_EQ(json.value("tileData").toObject().keys(), QStringList { "3" });

    // Adds two keys that cannot name a tile of the grid: one is no number, the other lies past the
    // last index 3. Reading has to pass over both without failing the tileset.
    QJsonObject damaged = json;
    QJsonObject tiles = json.value("tileData").toObject();
    tiles.insert("x", QJsonObject { { "memo", "bad key" } });
    tiles.insert("99", QJsonObject { { "memo", "outside" } });
    damaged.insert("tileData", tiles);
    std::unique_ptr<TilesetData> read(TilesetData::fromJson(JsonWrapper(damaged)));
    ASSERT_TRUE(read);
    for (auto it = read->tiles().begin(); it != read->tiles().end(); ++it) {
        const TileData *written = built.findTileData(it.key().first, it.key().second);
        EXPECT_TRUE(written && it.value().compare(*written)) << "every entry read back equals the one written";
    }
    // Asked in both directions, since the additional entry is on one side only and a comparison
    // that walks just its own entries would miss it from the other side.
    EXPECT_FALSE(built.compare(*read) || read->compare(built)) << "the entry outside the grid is not kept";
    EXPECT_EQ(read->tiles().size(), 2) << "the walled tile and the tile with a memo";
    EXPECT_EQ(read->getTileValue(0, 0, "wallSetting").toInt(), 15);
    EXPECT_EQ(read->getTileValue(1, 1, "tileMemo").toString(), "note");
    EXPECT_EQ(read->pluginParam(), "{\"valueJson\":[1,2]}");

    // With nothing but an id and a name given, the plug-in id reads as -1 and the parameter as the
    // text null.
    std::unique_ptr<TilesetData> old(TilesetData::fromJson(JsonWrapper(QJsonObject { { "id", 4 }, { "name", "Old" } })));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->pluginId(), -1);
    EXPECT_EQ(old->pluginParam(), "null");

    // This looks at the raw text, because blanks and the order of the members are lost once it has
    // been parsed into a QJsonObject.
    EXPECT_TRUE(built.toJson(QString(), QString(), false, false).contains("\"vertTileCount\": 2,\"wallSetting\":["))
            << "members follow each other without a blank";
}

// The player reads a missing move type or change type as 0, which fires at once and removes the
// tile: every tile the editor writes, gimmick or not, must carry both.
TEST_F(TilesetSceneTest, APlainWallTileWritesTheGimmickThatLeavesItInPlace)
{
    tileset->setWallSetting(1, 0, 15, false);
    tileset->setTileValue(1, 0, "physicsOn", true);
    tileset->setTileValue(1, 0, "physicsFriction", 0.8);
    // Both ways of writing are tried, since leaving out unused values must not drop these two
    // members. Key 1 is tile (1, 0). The fallback of -1 in toInt tells a missing member from a
    // stored 0; without it a missing playerMoveType would pass as the expected 0.
    for (bool excludeUnused : { false, true }) {
        const QJsonObject tile = parsed(tileset->toJson(QString(), QString(), false, excludeUnused))
                                         .value("tileData").toObject().value("1").toObject();
        ASSERT_FALSE(tile.isEmpty()) << excludeUnused;
        EXPECT_EQ(tile.value("playerMoveType").toInt(-1), 0) << excludeUnused;
        EXPECT_EQ(tile.value("changeTileType").toInt(-1), 1) << excludeUnused;
    }
}

TEST(TilesetGridTest, CountsAreBoundByTheirCellsSoThatWideStripsKeepEveryColumn)
{
    // The columns are kept where possible and the rows give way: 3000 x 3000 keeps 3000 columns
    // and gets most / 3000 rows, rounded down. A negative count becomes 0, and each count is also
    // bound by itself, as the case with 0 columns shows. The product of the last case is 10 to the
    // 16th, more than 32 bits can hold, so multiplying the counts as int would not give a usable
    // size.
    const int most = TilesetData::kMaxTileCells;
    const struct {
        int horz, vert;
        QSize grid;
    } cases[] = {
        { 2048, 4, QSize(2048, 4) },
        { 4, 2048, QSize(4, 2048) },
        { -3, 5, QSize(0, 5) },
        { 0, 100000000, QSize(0, most) },
        { 3000, 3000, QSize(3000, most / 3000) },
        { 100000000, 100000000, QSize(most, 1) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TilesetData::boundedGrid(c.horz, c.vert), c.grid) << c.horz << " x " << c.vert;
}

TEST_F(TilesetSceneTest, AStripOfMoreThanAThousandTilesKeepsThemAllAndDamagedCountsStayBounded)
{
    QTemporaryDir folder;
    project.setTileWidth(8);
    project.setTileHeight(8);
    // 2048 tiles of 8 pixels need 16384 pixels, and the picture is 3 short of that, so the count
    // reaches 2048 only if the division is rounded up.
    QImage picture(2048 * 8 - 3, 4 * 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(addImageFile(project, 3, folder.filePath("strip.png"), picture));
    // Setting the image takes the counts from the picture's size, which replaces the 8 x 6 of the
    // fixture. The image has to be in the project before this call.
    tileset->setImageId(3);
    EXPECT_EQ(tileset->horzTileCount(), 2048) << "the partial tile at the right counts as a whole one";
    EXPECT_EQ(tileset->vertTileCount(), 4);
    tileset->setWallSetting(2047, 3, 15, false);
    const QJsonObject json = parsed(tileset->toJson(QString(), QString(), false, false));
    // The wall of tile (2047, 3) has the index 3 * 2048 + 2047 = 8191, the last of the 8192
    // values.
    const QJsonArray walls = json.value("wallSetting").toArray();
    ASSERT_EQ(walls.size(), 2048 * 4);
    EXPECT_EQ(walls.last().toInt(), 15);
    std::unique_ptr<TilesetData> read(TilesetData::fromJson(JsonWrapper(json)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->horzTileCount(), 2048);
    EXPECT_EQ(read->getTileValue(2047, 3, "wallSetting").toInt(), 15);

    std::unique_ptr<TilesetData> damaged(TilesetData::fromJson(JsonWrapper(QJsonObject {
            { "id", 5 }, { "name", "Damaged" }, { "horzTileCount", 100000000 }, { "vertTileCount", 100000000 } })));
    ASSERT_TRUE(damaged);
    // One factor is widened to 64 bits first, because an overflowing int product could come out
    // small and pass the check.
    EXPECT_LE(qint64(damaged->horzTileCount()) * damaged->vertTileCount(), TilesetData::kMaxTileCells);
    // A file is one way for such a count to come in, the setter another, so the writer is checked
    // after this call too.
    damaged->setVertTileCount(100000000);
    EXPECT_EQ(parsed(damaged->toJson(QString(), QString(), false, false)).value("wallSetting").toArray().size(),
              TilesetData::kMaxTileCells)
            << "writing a grid of damaged counts ends with the cells the bound allows";
}

TEST_F(TilesetSceneTest, TilesWithoutEntryAnswerTheRealDefaults)
{
    // A tile without an entry answers what a fresh TileData at its position would hold, including
    // its own column 2 for changeTileX. For the name tilesetType it gives an invalid QVariant,
    // which a caller can tell from a stored 0.
    EXPECT_DOUBLE_EQ(tileset->getTileValue(2, 2, "physicsFriction").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(tileset->getTileValue(2, 2, "physicsRepulsion").toDouble(), 0.5);
    EXPECT_EQ(tileset->getTileValue(2, 2, "playSeId").toInt(), -1);
    EXPECT_EQ(tileset->getTileValue(2, 2, "changeTileX").toInt(), 2);
    EXPECT_FALSE(tileset->getTileValue(2, 2, "tilesetType").isValid());
}

TEST_F(TilesetSceneTest, SettingATileMakesItsEntryAndOneUndoTakesBothBack)
{
    step([&] { tileset->setTileValue(3, 2, "moveX", 2.5); });
    ASSERT_TRUE(tileset->findTileData(3, 2));
    EXPECT_EQ(stack()->count(), 1);
    step([&] { tileset->setTileValue(3, 2, "moveX", 0.0); });
    EXPECT_FALSE(tileset->findTileData(3, 2)) << "back at its defaults the entry is dropped";

    // The second step removed the entry, so undoing it has to build the entry again with its 2.5
    // and not just set a field. The next undo reaches the state before the first edit, where no
    // entry existed.
    undoRedo.undo();
    ASSERT_TRUE(tileset->findTileData(3, 2));
    EXPECT_DOUBLE_EQ(tileset->findTileData(3, 2)->doubleField("moveX"), 2.5);
    undoRedo.undo();
    EXPECT_FALSE(tileset->findTileData(3, 2)) << "the creation is undone with the change";
    undoRedo.redo();
    EXPECT_DOUBLE_EQ(tileset->getTileValue(3, 2, "moveX").toDouble(), 2.5);
}

// The tileset pages edit one selected tile inside a single transaction: the entry the edit
// creates and the value it sets are still one undo step.
TEST_F(TilesetSceneTest, TheFirstEditOfATileInASingleTransactionIsOneUndoStep)
{
    undoRedo.beginSingle("moveX");
    tileset->setTileValue(3, 2, "moveX", 2.5);
    undoRedo.endSingle();
    ASSERT_TRUE(tileset->findTileData(3, 2));
    EXPECT_EQ(stack()->count(), 1);

    // If making the entry were a command of its own, this undo would leave an empty entry or a
    // second step on the stack; the two checks below rule out both.
    undoRedo.undo();
    EXPECT_FALSE(tileset->findTileData(3, 2)) << "one undo takes the value and the entry back";
    EXPECT_FALSE(stack()->canUndo());
    undoRedo.redo();
    EXPECT_DOUBLE_EQ(tileset->getTileValue(3, 2, "moveX").toDouble(), 2.5);
}

TEST_F(TilesetSceneTest, SelectionsAnswerWhetherTheirTilesAgree)
{
    // A flag answers with one number: 0 when it is off in all tiles and 2 when they differ. The
    // second rectangle is mixed because (2, 0) has no entry and the flag is on by default.
    step([&] { tileset->setTileValueMulti(rect(0, 0, 1, 0), "playerFlag", false); });
    EXPECT_EQ(tileset->getTileValueMulti(rect(0, 0, 1, 0), "playerFlag"), QVariant(0));
    EXPECT_EQ(tileset->getTileValueMulti(rect(1, 0, 2, 0), "playerFlag"), QVariant(2));
    // A number answers with a pair, first 0 for agreement or 2 for a difference, then a value.
    // Tile (0, 1) holds 1.5 and (1, 1) the default, so the answer is 2 with 1.5. An empty
    // selection gives 0 and 0.
    step([&] { tileset->setTileValue(0, 1, "moveSpeedChange", 1.5); });
    EXPECT_EQ(tileset->getTileValueMulti(rect(0, 1, 1, 1), "moveSpeedChange"), QVariant(QVariantList { 2, 1.5 }));
    EXPECT_EQ(tileset->getTileValueMulti(QVariantList(), "wallTop"), QVariant(QVariantList { 0, 0 }));

    // The rectangle names its lower right corner first, and the nine tiles from (1, 0) to (3, 2)
    // must still be reached.
    step([&] { tileset->setTileValueMulti(rect(3, 2, 1, 0), "wallTop", 1); });
    EXPECT_EQ(tileset->getTileValueMulti(rect(1, 0, 3, 2), "wallTop"), QVariant(QVariantList { 0, 1 }))
            << "corners in either order";
    // The single walls are parts of the one wallSetting number; with wallTop alone set, tile (2,
    // 1) holds 1.
    EXPECT_EQ(tileset->getTileValue(2, 1, "wallSetting").toInt(), 1);
    // The columns run from 0 to 7, so 8 is the first one outside. setTileValue would make an entry
    // there, the wall setter does not.
    tileset->setWallSetting(8, 0, 15, false);
    EXPECT_FALSE(tileset->findTileData(8, 0)) << "walls outside the grid are refused";
}

TEST_F(TilesetSceneTest, ClearingAGroupOverASelectionCountsItsEntriesAndIsUndoneExactly)
{
    step([&] {
        tileset->setTileAnimationList(1, 1, { { 2, 2, 10 } });
        tileset->setTileValue(2, 1, "hpChange", 3.0);
    });
    // Copies the whole entry, because the clearing drops the one in the tileset and a pointer to
    // it could not be compared afterwards.
    const TileData before = *tileset->findTileData(1, 1);
    int cleared = -1;
    // The result counts the entries found in the rectangle, not those that had something to clear:
    // (2, 1) has no animation, yet it makes the count 2. Nothing else of it is touched.
    step([&] { cleared = project.clearTilesetSelectionArea(1, { 0, 0, 2, 2 }, TileData::GroupAnimation); });
    EXPECT_EQ(cleared, 2) << "the two entries inside the rectangle";
    EXPECT_FALSE(tileset->findTileData(1, 1)) << "an entry with nothing left is dropped";
    EXPECT_TRUE(tileset->findTileData(2, 1)) << "other groups stay";
    undoRedo.undo();
    ASSERT_TRUE(tileset->findTileData(1, 1));
    EXPECT_TRUE(tileset->findTileData(1, 1)->compare(before));
    EXPECT_EQ(project.clearTilesetSelectionArea(1, { 5, 5, 7, 5 }, TileData::GroupAnimation), 0) << "no entry there";
    EXPECT_EQ(project.clearTilesetSelectionArea(42, { 0, 0, 2, 2 }, TileData::GroupAnimation), 0) << "no tileset 42";
}

TEST_F(TilesetSceneTest, ASmallerTileCountClearsSceneCellsAndUndoRestoresThem)
{
    LayerData *layer = scene->layerData(0);
    ASSERT_TRUE(layer);
    // The arguments are scene and layer, the cell's x and y, then the tileset and the tile's x and
    // y. Cell (0, 0) shows tile column 7 and cell (1, 0) column 2, so a cut to six columns takes
    // the tile from the first cell alone.
    layer->setTileData(1, layer->id, 0, 0, 1, 7, 0);
    layer->setTileData(1, layer->id, 1, 0, 1, 2, 0);
    ASSERT_EQ(layer->tileData(0, 0)->tilesetId, 1);
    undoRedo.clear();
    // Column 7 is also used by an entry of its own and by an animation key of tile (0, 0), which
    // itself stays in the grid. The smaller count has to deal with all three uses.
    step([&] {
        tileset->setTileValue(7, 1, "tileMemo", "right edge");
        tileset->setTileAnimationList(0, 0, { { 7, 0, 9 } });
    });

    step([&] { tileset->setHorzTileCount(6); });
    EXPECT_EQ(tileset->horzTileCount(), 6);
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, -1) << "the cell showing column 7 is cleared";
    EXPECT_EQ(layer->tileData(1, 0)->tilesetId, 1);
    EXPECT_FALSE(tileset->findTileData(7, 1));
    // The key is kept, but the column it shows falls from 7 to 0, because 7 is no longer in the
    // grid.
    EXPECT_EQ(tileset->findTileData(0, 0)->tileAnimationList.first().keyTileX, 0);

    // The count, the cell, the entry and the key's column changed in one step, so this one undo
    // has to bring all four back.
    undoRedo.undo();
    EXPECT_EQ(tileset->horzTileCount(), 8);
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, 1);
    EXPECT_EQ(layer->tileData(0, 0)->tileX, 7);
    ASSERT_TRUE(tileset->findTileData(7, 1));
    EXPECT_EQ(tileset->findTileData(0, 0)->tileAnimationList.first().keyTileX, 7);
    undoRedo.redo();
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, -1);
}

TEST_F(TilesetSceneTest, AStrokeIsOneStepThatRestoresThePreStrokeCells)
{
    LayerData *layer = scene->layerData(0);
    // Cell (3, 4) begins with tileset 1 and the stroke passes over it twice, with 5 and then 6.
    // Folding the commands must keep the oldest value for undo and the newest for redo, here 1 and
    // 6. Tilesets 5 and 6 are not in the project; the cell takes their ids all the same.
    layer->setTileData(1, layer->id, 3, 4, 1, 1, 1);
    undoRedo.clear();
    undoRedo.beginSingle("draw");
    layer->setTileData(1, layer->id, 3, 4, 5, 1, 1);
    layer->setTileData(1, layer->id, 5, 4, 5, 1, 1);
    layer->setTileData(1, layer->id, 3, 4, 6, 1, 1);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(layer->tileData(3, 4)->tilesetId, 6);
    undoRedo.undo();
    EXPECT_EQ(layer->tileData(3, 4)->tilesetId, 1) << "the value from before the stroke, not the first stroke value";
    EXPECT_EQ(layer->tileData(5, 4)->tilesetId, -1);
    undoRedo.redo();
    EXPECT_EQ(layer->tileData(3, 4)->tilesetId, 6);
    EXPECT_EQ(layer->tileData(5, 4)->tilesetId, 5);
}

TEST_F(TilesetSceneTest, AHoverTileRunFoldsOnlyTheOperationsItKnows)
{
    LayerData *layer = scene->layerData(0);
    auto hover = [&](const QString &operation) {
        PropertyHash target("target", "updateHoverTile");
        target.insert("operation", operation);
        target.insert("tileIndex", 4);
        return target;
    };
    // The commands are made and run by hand, without the undo stack, so that mergeWith can be
    // asked directly. Only the first one is executed; the other two exist just to be offered for
    // merging.
    ModifyLayerDataCommand first(1, layer->id, hover("insert"), LayerData::TileData().toJson(), QString());
    first.redo();
    EXPECT_EQ(layer->hoverTiles().size(), 1);
    const ModifyLayerDataCommand unknown(1, layer->id, hover("spin"), 0, QString());
    EXPECT_FALSE(first.mergeWith(&unknown)) << "an operation of no known kind stays a command of its own";
    // An insertion followed by a deletion at the same tile index folds into one command, while the
    // operation in between was refused and left the first command able to merge.
    const ModifyLayerDataCommand removal(1, layer->id, hover("delete"), 0, QString());
    EXPECT_TRUE(first.mergeWith(&removal));
}

TEST_F(TilesetSceneTest, ScreenSizeAndCountChangesResizeTheGridWithUndo)
{
    LayerData *layer = scene->layerData(0);
    EXPECT_EQ(layer->horzLayoutTileCount(), 10);
    EXPECT_EQ(layer->vertLayoutTileCount(), 6);
    step([&] { scene->setHorzScreenCount(3); });
    EXPECT_EQ(layer->horzLayoutTileCount(), 30);
    // Column 25 lies in the third screen, which covers columns 20 to 29. Going down to two screens
    // drops the cell, so the undo has to restore its content along with the width.
    layer->setTileData(1, layer->id, 25, 0, 1, 0, 0);
    step([&] { scene->setHorzScreenCount(2); });
    EXPECT_EQ(layer->horzLayoutTileCount(), 20);
    undoRedo.undo();
    ASSERT_EQ(layer->horzLayoutTileCount(), 30);
    EXPECT_EQ(layer->tileData(25, 0)->tilesetId, 1) << "the dropped screen comes back";

    // The undo left the scene at three screens, and 640 / 32 gives 20 columns for each, so the
    // layer gets 60.
    project.setScreenWidthHeight(640, 192);
    EXPECT_EQ(layer->horzLayoutTileCount(), 60) << "the project's screen width reaches the layers";
}

TEST_F(TilesetSceneTest, SceneJsonKeepsLayersAndThePartsInTheirOrder)
{
    LayerData *layer = scene->layerData(0);
    layer->setTileData(1, layer->id, 2, 3, 1, 4, 5);
    // Sets one of the quarter tiles and leaves the others unset. Writing leaves such a half-filled
    // set out, so the value reads back as -1.
    layer->tileData(2, 3)->subTileX[0][0] = 1;
    QJsonObject json = parsed(scene->toJson(QString(), QString(), false, false, false));
    // The ids come as 3 and then 1, so a reader or writer that sorted the parts by id would be
    // noticed.
    const QJsonArray parts { QJsonObject { { "id", 3 }, { "name", "b" } }, QJsonObject { { "id", 1 }, { "name", "a" } } };
    json.insert("scenePartList", parts);
    // Adds a second layer whose one cell, 99,99, lies outside the 10 x 6 grid. The speeds in the
    // next line are matched to the layers by position, which gives this layer 75.
    json.insert("layer2", QJsonObject { { "name", "Top" }, { "tile", QJsonObject { { "99,99", QJsonObject { { "tilesetId", 1 } } } } } });
    json.insert("layerMoveSpeed", QJsonArray { 50, 75 });

    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(json)));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->layerList.size(), 2);
    EXPECT_EQ(read->layerData(0)->name(), "Ground");
    EXPECT_EQ(read->layerData(0)->tileData(2, 3)->tileX, 4);
    EXPECT_EQ(read->layerData(0)->tileData(2, 3)->subTileX[0][0], -1) << "incomplete quarters are not written";
    EXPECT_FALSE(read->layerData(1)->hasTile()) << "a cell outside the grid is not stored";
    EXPECT_DOUBLE_EQ(read->layerData(1)->layerMoveSpeed(), 75.0);
    const QJsonObject again = parsed(read->toJson(QString(), QString(), false, false, false));
    const QJsonArray partsAgain = again.value("scenePartList").toArray();
    ASSERT_EQ(partsAgain.size(), parts.size());
    for (int i = 0; i < parts.size(); i++) {
        EXPECT_EQ(partsAgain[i].toObject().value("id"), parts[i].toObject().value("id")) << "the tree's order";
        EXPECT_EQ(partsAgain[i].toObject().value("name"), parts[i].toObject().value("name"));
    }
    EXPECT_EQ(again.value("tileset").toArray(), QJsonArray { 1 });
    // A cell's key is its x and y, and the cell drawn at the top is the only one written again.
    EXPECT_EQ(again.value("layer1").toObject().value("tile").toObject().keys(), QStringList { "2,3" });
}

// A layer is removed by its id, but parts, effects and portals name it by its index. In this scene
// id 2 is index 1, so whatever refers to 1 loses its layer, 2 becomes 1, and 0 and the negative
// indices stay as they are.
TEST_F(TilesetSceneTest, RemovingALayerRenumbersPartsAndEffectsAndUndoesInOneStep)
{
    const auto part = [](int id, int layerIndex) {
        return QJsonObject { { "id", id }, { "name", QString("p%1").arg(id) }, { "partType", 0 }, { "layerIndex", layerIndex } };
    };
    // Part 1 lies at the top and parts 2 and 3 in a folder, so the removal and the renumbering
    // have to go down into the tree.
    const QJsonArray parts { part(1, 0), QJsonObject { { "id", -1 }, { "name", "group" }, { "folder", true },
                                                       { "children", QJsonArray { part(2, 1), part(3, 2) } } } };
    const QJsonArray effects { QJsonObject { { "id", 1 }, { "layerIndex", 1 } }, QJsonObject { { "id", 2 }, { "layerIndex", 2 } },
                               QJsonObject { { "id", 3 }, { "layerIndex", -2 } } };
    std::unique_ptr<SceneData> built(SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 2 }, { "name", "Three" }, { "scenePartList", parts }, { "sceneFilterEffectList", effects },
            { "layer1", QJsonObject { { "name", "A" } } }, { "layer2", QJsonObject { { "name", "B" } } },
            { "layer3", QJsonObject { { "name", "C" } } } })));
    ASSERT_TRUE(built);
    // The unique_ptr gives the scene up before the collection takes it; otherwise it would delete
    // a scene that the project still holds.
    SceneData *three = built.release();
    project.collection<SceneData>().appendData(three);
    three->layerData(1)->setTileData(2, 2, 0, 0, 1, 3, 3);
    auto *portal = new TransitionPortalData;
    portal->id = 1;
    // Each pair is a scene id and a layer index: side 0 points at the layer that will go, side 1
    // at the one behind it.
    const int sides[2][2] = { { 2, 1 }, { 2, 2 } };
    for (int side = 0; side < 2; side++) {
        portal->areaSettingList[side].assignValue("sceneId", sides[side][0]);
        portal->areaSettingList[side].assignValue("layerIndex", sides[side][1]);
    }
    project.collection<TransitionPortalData>().appendData(portal);
    const auto portalLayer = [portal](int side) { return portal->getAreaSettingValue(side, "layerIndex").toInt(); };
    undoRedo.clear();
    // Keeps the list as the scene itself writes it, so the undo below can be checked against the
    // same kind of output.
    const QJsonArray written = three->partListJson();
    ASSERT_EQ(written.size(), parts.size());
    const QList<SceneFilterEffect> effectsBefore = three->sceneFilterEffectList;
    ASSERT_EQ(effectsBefore.size(), 3);

    step([&] { project.removeSceneLayer(2, 2); });
    EXPECT_EQ(portalLayer(0), -1) << "a portal side on the removed layer is left on none";
    EXPECT_EQ(portalLayer(1), 1);
    ASSERT_EQ(three->layerList.size(), 2);
    EXPECT_EQ(three->layerData(1)->name(), "C");
    const QJsonArray keptParts = three->partListJson();
    ASSERT_EQ(keptParts.size(), 2);
    EXPECT_EQ(keptParts[0].toObject().value("layerIndex").toInt(), 0);
    const QJsonArray children = keptParts[1].toObject().value("children").toArray();
    ASSERT_EQ(children.size(), 1) << "the part on the removed layer is gone";
    EXPECT_EQ(children[0].toObject().value("layerIndex").toInt(), 1);
    ASSERT_EQ(three->sceneFilterEffectList.size(), 2);
    // The effect on the removed layer is taken out of the list, unlike the portal side, which
    // stays and is set to -1. Effect 2 is now the first and has followed layer C from index 2 to
    // 1.
    EXPECT_EQ(three->sceneFilterEffectList[0].id, 2);
    EXPECT_EQ(three->sceneFilterEffectList[0].layerIndex, 1);
    EXPECT_EQ(three->sceneFilterEffectList[1].layerIndex, -2) << "system layers keep their index";
    EXPECT_EQ(stack()->count(), 1);

    undoRedo.undo();
    ASSERT_EQ(three->layerList.size(), 3);
    EXPECT_EQ(three->layerData(1)->name(), "B");
    EXPECT_EQ(three->layerData(1)->tileData(0, 0)->tilesetId, 1);
    EXPECT_EQ(three->partListJson(), written);
    EXPECT_EQ(three->sceneFilterEffectList, effectsBefore);
    EXPECT_EQ(portalLayer(0), 1);
    EXPECT_EQ(portalLayer(1), 2);
    undoRedo.redo();
    EXPECT_EQ(three->layerList.size(), 2);

    project.removeSceneLayer(2, 99);
    EXPECT_EQ(three->layerList.size(), 2) << "an unknown layer changes nothing";
}

TEST_F(TilesetSceneTest, FilterEffectsRoundTripAndTheirEditsUndoExactly)
{
    SceneFilterEffect mosaic;
    mosaic.id = 4;
    mosaic.layerIndex = 0;
    mosaic.disabled = true;
    mosaic.filterEffect.setField("effectType", 2);
    mosaic.filterEffect.setField("mosaic", 40);
    // toJson gives a text and fromJson a new object or null, hence the check before it is
    // dereferenced.
    std::unique_ptr<SceneFilterEffect> carried(SceneFilterEffect::fromJson(mosaic.toJson()));
    ASSERT_TRUE(carried);
    EXPECT_EQ(*carried, mosaic) << mosaic.toJson().toStdString();
    EXPECT_FALSE(SceneFilterEffect::fromJson("[1]")) << "a text that is no object gives no entry";

    // One append and one clear, each a step of its own; the list survives the scene's JSON.
    step([&] { scene->appendSceneFilterEffect(mosaic); });
    SceneFilterEffect dark;
    dark.id = 5;
    dark.layerIndex = -1;
    step([&] { scene->appendSceneFilterEffect(dark); });
    ASSERT_EQ(scene->sceneFilterEffectList, QList<SceneFilterEffect>({ mosaic, dark }));
    // The text is kept as it is, because the check further down wants the scene read from it to
    // write exactly the same characters.
    const QString text = scene->toJson(QString(), QString(), false, false, false);
    const QJsonArray stored = parsed(text).value("sceneFilterEffectList").toArray();
    ASSERT_EQ(stored.size(), 2);
    // QJsonObject gives its keys in sorted order, so the expected list is alphabetical.
    EXPECT_EQ(stored[0].toObject().keys(), QStringList({ "disabled", "filterEffect", "id", "layerIndex" }));
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sceneFilterEffectList, scene->sceneFilterEffectList);
    EXPECT_EQ(read->toJson(QString(), QString(), false, false, false), text);

    step([&] { scene->clearSceneFilterEffect(); });
    EXPECT_TRUE(scene->sceneFilterEffectList.isEmpty());
    // There are three steps on the stack. The first undo takes back the clearing and gives both
    // effects, the second takes back the append of dark, and two redos lead to the empty list
    // again.
    undoRedo.undo();
    EXPECT_EQ(scene->sceneFilterEffectList, QList<SceneFilterEffect>({ mosaic, dark }));
    undoRedo.undo();
    EXPECT_EQ(scene->sceneFilterEffectList, QList<SceneFilterEffect>({ mosaic }));
    undoRedo.redo();
    undoRedo.redo();
    EXPECT_TRUE(scene->sceneFilterEffectList.isEmpty());

    // A tile's gimmick lists pass over an element that is no record, but here one such element
    // makes fromJson give null for the whole scene.
    std::unique_ptr<SceneData> broken(SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 3 }, { "name", "Broken" }, { "sceneFilterEffectList", QJsonArray { 1 } } })));
    EXPECT_FALSE(broken) << "an entry that is no object fails the scene";
}

TEST_F(TilesetSceneTest, LayerFilterAndBoundingEditsLeadBackToTheirSceneOnUndo)
{
    SceneFilterEffect dark;
    dark.id = 5;
    dark.layerIndex = 1;
    const QList<std::pair<const char *, std::function<void()>>> edits {
        { "add a layer", [&] { scene->addLayer(); } },
        { "append a filter effect", [&] { scene->appendSceneFilterEffect(dark); } },
        { "move a layer", [&] { scene->moveLayer(0, 1); } },
        { "remove a layer", [&] { scene->removeLayer(scene->layerList.last()->id); } },
        { "clear the filter effects", [&] { scene->clearSceneFilterEffect(); } },
        { "bound a part", [&] { scene->insertBounding(3); } },
    };
    // The edits build on each other: the added layer is what the move needs and what the removal
    // takes away. Each one is therefore redone after its check and stays done for the next turn.
    for (const auto &edit : edits) {
        step(edit.second);
        // An empty link is handed over first, so that the scene's link found after the undo is not
        // one left by an earlier turn.
        project.jumpLinkJson(QString());
        undoRedo.undo();
        EXPECT_EQ(project.getPendingJumpLink().toStdString(), scene->getLinkJson().toStdString()) << edit.first;
        undoRedo.redo();
    }
}

TEST_F(TilesetSceneTest, NoLayerIsAddedPastTheLastOneTheLayerBarOffersAndAFileKeepsAllItHolds)
{
    // Fills the scene up to the limit, then forgets those steps, so that a step from the refused
    // layer would be the only one on the stack.
    while (scene->layerList.size() < SceneData::kMaxLayerCount)
        scene->addLayer();
    undoRedo.clear();
    step([&] { scene->addLayer(); });
    EXPECT_EQ(scene->layerList.size(), SceneData::kMaxLayerCount);
    EXPECT_FALSE(undoRedo.canUndo()) << "the refused layer left an undo step";
    // Puts a copy of layer1 into the JSON under the next number after the limit. The limit is one
    // for adding layers, not for reading them.
    QJsonObject json = parsed(scene->toJson(QString(), QString(), false, false, false));
    json.insert(QString("layer%1").arg(SceneData::kMaxLayerCount + 1), json.value("layer1"));
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(json)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->layerList.size(), SceneData::kMaxLayerCount + 1) << "the file lost layers it was given";
}

TEST_F(TilesetSceneTest, ReorderedLayersCarryTheirFilterEffectsInOneStep)
{
    for (int i = 0; i < 2; i++)
        scene->addLayer();
    // With three layers in the scene, the effects sit on the first, on the last and on the
    // negative index -2, which is no place in the layer list.
    for (int layerIndex : { 0, 2, -2 }) {
        SceneFilterEffect entry;
        entry.id = layerIndex + 10;
        entry.layerIndex = layerIndex;
        scene->appendSceneFilterEffect(entry);
    }
    undoRedo.clear();
    const auto indices = [this] {
        QList<int> result;
        for (const SceneFilterEffect &entry : scene->sceneFilterEffectList)
            result.append(entry.layerIndex);
        return result;
    };
    // The two calls belong together: the first moves the layer, the second renumbers what refers
    // to layers. The map is looked up by the old index and holds the new one. Moving layer 2 to
    // the front turns 0 into 1, 1 into 2 and 2 into 0, hence 1, 2, 0. The effects on 0 and 2 end
    // on 1 and 0, and -2 stays.
    step([&] {
        scene->moveLayer(2, 0);
        scene->replaceLayerIndex({ 1, 2, 0 });
    });
    EXPECT_EQ(indices(), QList<int>({ 1, 0, -2 }));
    EXPECT_EQ(stack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(indices(), QList<int>({ 0, 2, -2 }));

    undoRedo.clear();
    step([&] { scene->replaceLayerIndex({ 0, 1, 2 }); });
    EXPECT_FALSE(undoRedo.canUndo()) << "a map that changes nothing pushes nothing";
}

namespace {

// The member has to be the payload name that goes with the type; the test below pairs 46 with
// layerHide, 47 with layerShow and 48 with layerDisable.
QJsonObject layerCommand(int id, int type, const char *member, int layerIndex)
{
    return { { "id", id }, { "commandType", type }, { member, QJsonObject { { "layerIndex", layerIndex } } } };
}

// The payload is used without asking for null, so this is for commands of a type that has one.
int layerIndexOf(const ObjCommand &command)
{
    return command.payload()->intField("layerIndex");
}

} // namespace

TEST_F(TilesetSceneTest, RemovingALayerReachesInstanceAndObjectCommandsInTheSameStep)
{
    // The object belongs to the project and not to a scene, yet its commands name layers by index
    // as well. Three of them matter here: layer 1 in the disappear setting, and layers 2 and 0 in
    // the action list.
    QJsonObject object { { "id", 5 }, { "name", "o" },
                         { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray { layerCommand(3, 48, "layerDisable", 1) } } } },
                         { "moveDispDirectionSetting", QJsonObject() }, { "aroundCharacterViewSetting", QJsonObject() },
                         { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray { 1 } } } } };
    for (const char *list : { "actionLinkList", "actionGroupList", "fireBulletSettingList", "effectSettingList",
                              "connectSettingList", "viewportLightSettingList", "commonActionSettingList",
                              "invincibleSettingList", "damagedSettingList" })
        object.insert(list, QJsonArray());
    object.insert("actionList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "a" }, { "shortcutList", QJsonArray() },
            { "objCommandList", QJsonArray { layerCommand(1, 47, "layerShow", 2), layerCommand(2, 47, "layerShow", 0) } } } });
    ObjectData *definition = ObjectData::fromJson(JsonWrapper(object));
    ASSERT_TRUE(definition);
    project.collection<ObjectData>().appendData(definition);

    // The instance keeps commands in two places, by action id and in its disappear list. One
    // refers to layer 2, which moves down, the other to layer 1, which is removed.
    const QJsonObject instance { { "id", 1 }, { "name", "i" }, { "partType", 0 }, { "layerIndex", 0 }, { "objectId", 5 },
                                 { "actionCommandListObject", QJsonObject { { "1", QJsonArray { layerCommand(1, 46, "layerHide", 2) } } } },
                                 { "disappearActionCommandList", QJsonArray { layerCommand(2, 46, "layerHide", 1) } } };
    std::unique_ptr<SceneData> built(SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 2 }, { "name", "Three" }, { "scenePartList", QJsonArray { instance } },
            { "layer1", QJsonObject { { "name", "A" } } }, { "layer2", QJsonObject { { "name", "B" } } },
            { "layer3", QJsonObject { { "name", "C" } } } })));
    ASSERT_TRUE(built);
    SceneData *three = built.release();
    project.collection<SceneData>().appendData(three);
    undoRedo.clear();
    const QJsonArray written = three->partListJson();

    // Layer id 2 is index 1. In the instance and in the object alike, commands on 2 go to 1,
    // commands on 1 go to -1, and the one on 0 stays. All of this has to be a single step,
    // although it changes a scene and an object.
    step([&] { project.removeSceneLayer(2, 2); });
    EXPECT_EQ(stack()->count(), 1);
    const QJsonObject part = three->partListJson().at(0).toObject();
    const QJsonObject actionCommand = part.value("actionCommandListObject").toObject().value("1").toArray().at(0).toObject();
    EXPECT_EQ(actionCommand.value("layerHide").toObject().value("layerIndex").toInt(), 1) << "follows its layer down";
    const QJsonObject disappearCommand = part.value("disappearActionCommandList").toArray().at(0).toObject();
    EXPECT_EQ(disappearCommand.value("layerHide").toObject().value("layerIndex").toInt(), -1) << "its layer is gone";
    const QList<ObjCommand> &commands = definition->actionList[0].objCommandList;
    EXPECT_EQ(layerIndexOf(commands[0]), 1) << "an object's command follows the scene's layers as well";
    EXPECT_EQ(layerIndexOf(commands[1]), 0);
    EXPECT_EQ(layerIndexOf(definition->disappearSetting.objCommandList[0]), -1) << "an object's command on the removed layer";

    undoRedo.undo();
    EXPECT_EQ(three->partListJson(), written);
    // The instance's commands are records now: written in full, they read back as the ones given.
    const auto firstCommand = [](const QJsonObject &item) {
        const QJsonValue value = item.value("actionCommandListObject").toObject().value("1").toArray().at(0);
        std::unique_ptr<ObjCommand> command(ObjCommand::fromJson(JsonWrapper(value)));
        return command ? *command : ObjCommand();
    };
    EXPECT_TRUE(firstCommand(written.at(0).toObject()) == firstCommand(instance));
    // The comparison above could also hold if neither command could be read, since firstCommand
    // then gives a default ObjCommand for both. The id shows that one was read.
    EXPECT_EQ(firstCommand(instance).id(), 1);
    EXPECT_EQ(layerIndexOf(definition->actionList[0].objCommandList[0]), 2);
}

TEST_F(TilesetSceneTest, ANewLayerTakesTheNextNameAndTheSmallestFreeId)
{
    // The only layer is given the name Layer3, so the expected Layer4 must come from the names in
    // use and not from the number of layers, while the id 2 is simply the lowest one free.
    scene->layerData(0)->assignValue("name", "Layer3");
    project.addSceneLayer(1);
    ASSERT_EQ(scene->layerList.size(), 2);
    EXPECT_EQ(scene->layerData(1)->name(), "Layer4");
    EXPECT_EQ(scene->layerData(1)->id, 2);
    // No sequence was opened for the add: addSceneLayer makes its own step, and one undo takes
    // back just the layer.
    undoRedo.undo();
    EXPECT_EQ(scene->layerList.size(), 1);
}

// A new layer is a step of its own: it may take the id of a layer deleted before it, and undoing
// both brings back the deleted layer alone, never two layers of one id.
TEST_F(TilesetSceneTest, ALayerAddedAfterADeletedOneIsUndoneBeforeIt)
{
    project.addSceneLayer(1);
    // The id is read before the removal, as the layer is no longer at index 1 afterwards.
    const int deletedId = scene->layerData(1)->id;
    undoRedo.clear();
    step([&] { project.removeSceneLayer(1, deletedId); });
    project.addSceneLayer(1);
    ASSERT_EQ(scene->layerList.size(), 2);
    EXPECT_EQ(scene->layerData(1)->id, deletedId) << "the smallest free id";
    EXPECT_EQ(stack()->count(), 2) << "the add is not a step of its own";
    undoRedo.undo();
    undoRedo.undo();
    ASSERT_EQ(scene->layerList.size(), 2);
    EXPECT_NE(scene->layerData(0)->id, scene->layerData(1)->id);
}

namespace {

// Conditions told apart by their switch.
void addConditions(TilesetData *tileset, int x, int y, const QList<int> &switchIds)
{
    // A new condition goes to the end of the list, so the count taken before the append is its
    // index.
    for (int switchId : switchIds) {
        const int index = tileset->switchVariableConditionCount(x, y);
        tileset->appendSwitchVariableCondition(x, y);
        tileset->setSwitchVariableConditionValue(x, y, index, "switchId", switchId);
    }
}

// The gimmick condition and assignment rows of the tileset 1's first tile, as its dialogs list them.
struct FirstTileGimmickRows
{
    // Each model gets its tileset and then its selection, and each of the two calls refreshes the
    // rows. The logging test counts these refreshes, so one call more or less here changes its
    // number.
    FirstTileGimmickRows()
    {
        const QVariantList first { QVariant(QVariantList { 0, 0, 0, 0 }) };
        conditions.setTilesetId(1);
        conditions.setSelection(first);
        assigns.setTilesetId(1);
        assigns.setSelection(first);
    }
    TilesetGimmickConditionListModel conditions;
    TilesetGimmickAssignListModel assigns;
};

// Reads the tileset directly and in stored order, so the results do not depend on the models under
// test.
QList<int> conditionSwitches(const TilesetData *tileset, int x, int y)
{
    QList<int> ids;
    for (int i = 0; i < tileset->switchVariableConditionCount(x, y); i++)
        ids.append(tileset->switchVariableConditionByIndex(x, y, i).value("switchId").toInt());
    return ids;
}

} // namespace

TEST_F(TilesetSceneTest, GimmickRowsShowCommonRecordsAndDeleteTheRestFromEveryTile)
{
    // Tiles (0, 0) and (1, 0) share the condition on switch 1, which gets a row of its own.
    // Switches 2 and 3 occur in one tile each and fall together into the row of the rest, which
    // makes two rows.
    step([&] {
        addConditions(tileset, 0, 0, { 1, 2 });
        addConditions(tileset, 1, 0, { 1, 3 });
        addConditions(tileset, 2, 0, { 4 });
    });
    TilesetGimmickConditionListModel model;
    model.setTilesetId(1);
    model.setSelection(QVariantList { QVariant(QVariantList { 0, 0, 1, 0 }) });
    ASSERT_EQ(model.count(), 2) << "one common row and the row of the rest";
    EXPECT_EQ(model.getConditionValue("switchId", 0).toInt(), 1);
    // The model calls this field switch, while the tileset's own setters know it as swtch.
    EXPECT_EQ(model.getConditionValue("switch", 0).type(), QVariant::Bool);
    EXPECT_FALSE(model.getConditionValue("noSuchField", 0).isValid());

    // With the third tile in the selection nothing is shared any more, and all conditions stand
    // behind the one row of the rest. That row has the id -1, so deleting it empties the lists of
    // all three tiles.
    model.setSelection(QVariantList { QVariant(QVariantList { 0, 0, 2, 0 }) });
    ASSERT_EQ(model.count(), 1) << "no record is common to all three tiles";
    undoRedo.clear();
    undoRedo.beginSequence("deleteTilesetGimmickSwitchVariableCondition");
    model.deleteById(-1);
    undoRedo.endSequence();
    for (int x = 0; x < 3; x++)
        EXPECT_TRUE(conditionSwitches(tileset, x, 0).isEmpty()) << x;
    EXPECT_EQ(model.count(), 0);

    undoRedo.undo();
    EXPECT_EQ(conditionSwitches(tileset, 0, 0), (QList<int> { 1, 2 }));
    EXPECT_EQ(conditionSwitches(tileset, 1, 0), (QList<int> { 1, 3 }));
    EXPECT_EQ(conditionSwitches(tileset, 2, 0), (QList<int> { 4 }));
}

// The rows read like every other switch and variable list: a stored 0 is "ON" (the game's
// reading), and the operators and assigned values are those the records hold.
TEST_F(TilesetSceneTest, GimmickRowsAreLabelledByTheRecordsOwnLabels)
{
    // The second condition compares a variable with 5. Of the three assignments the first keeps
    // its defaults, the second turns its switch off, since a switchValue of 1 is read as OFF, and
    // the third gives a variable a random value from 1 to 10.
    step([&] {
        tileset->appendSwitchVariableCondition(0, 0);
        tileset->appendSwitchVariableCondition(0, 0);
        tileset->setSwitchVariableConditionValue(0, 0, 1, "swtch", false);
        tileset->setSwitchVariableConditionValue(0, 0, 1, "comparedValue", 5.0);
        for (int n = 0; n < 3; n++)
            tileset->appendSwitchVariableAssign(0, 0);
        tileset->setSwitchVariableAssignValue(0, 0, 1, "switchValue", 1);
        tileset->setSwitchVariableAssignValue(0, 0, 2, "swtch", false);
        tileset->setSwitchVariableAssignValue(0, 0, 2, "variableAssignValueType", 2);
        tileset->setSwitchVariableAssignValue(0, 0, 2, "randomMin", 1);
        tileset->setSwitchVariableAssignValue(0, 0, 2, "randomMax", 10);
    });
    FirstTileGimmickRows rows;
    TilesetGimmickConditionListModel &conditions = rows.conditions;
    TilesetGimmickAssignListModel &assigns = rows.assigns;
    ASSERT_EQ(conditions.count(), 2);
    ASSERT_EQ(assigns.count(), 3);
    const auto text = [](const QStandardItemModel &model, int row) { return model.item(row)->text(); };
    EXPECT_TRUE(text(conditions, 0).endsWith(" is ON")) << text(conditions, 0).toStdString();
    EXPECT_TRUE(text(conditions, 1).contains(" = 5")) << text(conditions, 1).toStdString();
    EXPECT_TRUE(text(assigns, 0).endsWith("Switch ON")) << text(assigns, 0).toStdString();
    EXPECT_TRUE(text(assigns, 1).endsWith("Switch OFF")) << text(assigns, 1).toStdString();
    EXPECT_TRUE(text(assigns, 2).contains("Random 1 .. 10")) << text(assigns, 2).toStdString();

    undoRedo.beginSequence("updateTilesetGimmickSwitchVariableCondition");
    // Operator 5 is shown as !=, where the default operator 2 gave the = seen above. The text is
    // read again without a refresh by the test, so the edit itself must renew it.
    conditions.setConditionValue("compareOperator", 1, 5);
    undoRedo.endSequence();
    EXPECT_TRUE(text(conditions, 1).contains(" != 5")) << "an edit relabels the row: " << text(conditions, 1).toStdString();
}

// The dialogs read each field of a row in the type of the field.
TEST_F(TilesetSceneTest, GimmickRowValuesComeInTheirFieldsTypes)
{
    step([&] {
        tileset->appendSwitchVariableCondition(0, 0);
        tileset->setSwitchVariableConditionValue(0, 0, 0, "switchId", 3);
        tileset->appendSwitchVariableAssign(0, 0);
        tileset->setSwitchVariableAssignValue(0, 0, 0, "assignScript", "x");
    });
    FirstTileGimmickRows rows;
    TilesetGimmickConditionListModel &conditions = rows.conditions;
    TilesetGimmickAssignListModel &assigns = rows.assigns;
    // The type is compared by itself, because comparing two QVariants may convert numbers and
    // would then let an int pass for a double.
    const struct {
        QVariant value;
        int type;
    } cases[] = {
        { conditions.getConditionValue("switch", 0), QMetaType::Bool },
        { conditions.getConditionValue("switchId", 0), QMetaType::Int },
        { conditions.getConditionValue("compareOperator", 0), QMetaType::Int },
        { conditions.getConditionValue("comparedValue", 0), QMetaType::Double },
        { assigns.getAssignValue("randomMax", 0), QMetaType::Int },
        { assigns.getAssignValue("assignValue", 0), QMetaType::Double },
        { assigns.getAssignValue("assignScript", 0), QMetaType::QString },
        { assigns.getAssignValue("useCoffeeScript", 0), QMetaType::Bool },
        { conditions.getConditionValue(TilesetGimmickConditionListModel::ComparedValue, 0), QMetaType::Double },
        { assigns.getAssignValue(TilesetGimmickAssignListModel::JavaScript, 0), QMetaType::QString },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value.userType(), c.type) << c.value.typeName();
    EXPECT_EQ(conditions.getConditionValue("switchId", 0), QVariant(3));
    EXPECT_FALSE(conditions.getConditionValue("folder", 0).isValid()) << "a name outside the table reads nothing";
    // A field can be asked for by name or by the model's enum value, and both must reach the same
    // one. The next step writes by enum value and reads back by name.
    EXPECT_EQ(conditions.getConditionValue(TilesetGimmickConditionListModel::SwitchId, 0), QVariant(3));
    step([&] { assigns.setAssignValue(TilesetGimmickAssignListModel::RandomMax, 0, 20); });
    EXPECT_EQ(assigns.getAssignValue("randomMax", 0), QVariant(20));
}

// Only the assignment list logs its steps: the new row's mapping, the mapping an edit reaches,
// and the rows a refresh found.
TEST_F(TilesetSceneTest, TheAssignmentListLogsItsSteps)
{
    // Has to exist before the rows are built, because their constructor already causes two of the
    // three refreshes counted at the end.
    MessageCapture messages;
    FirstTileGimmickRows rows;
    step([&] {
        // The id given by appendNew goes straight into the setter. Neither the append nor the edit
        // logs a refresh, so the count below stays at 3.
        rows.conditions.setConditionValue("switchId", rows.conditions.appendNew(), 4);
        rows.assigns.setAssignValue("randomMin", rows.assigns.appendNew(), 2);
    });
    rows.conditions.refresh();
    rows.assigns.refresh();
    EXPECT_EQ(messages.count("TilesetGimmickConditionListModel::"), 0);
    EXPECT_EQ(messages.count("TilesetGimmickAssignListModel::appendNew"), 1);
    EXPECT_EQ(messages.count("TilesetGimmickAssignListModel::setAssignValue"), 1);
    EXPECT_EQ(messages.count("TilesetGimmickAssignListModel::refresh"), 3) << "set-up, selection and the call";
}

TEST_F(TilesetSceneTest, RemovingAnAnimationKeyOfATileWithoutAnEntryChangesNothing)
{
    // Setting a value makes the tile's entry first; a removal must look for the entry and stop if
    // there is none.
    step([&] { tileset->removeTileAnimationKeyByTime300(2, 1, 0); });
    EXPECT_FALSE(tileset->findTileData(2, 1)) << "no entry is made for it";
    EXPECT_FALSE(undoRedo.canUndo()) << "and no step is recorded";
}

TEST_F(TilesetSceneTest, AnAppendedAssignmentReachesEverySelectedTile)
{
    TilesetGimmickAssignListModel model;
    model.setTilesetId(1);
    // The rectangle covers the tiles (1, 1) and (1, 2). The append and the edit that follows go to
    // both, and the sequence around them makes one undo enough.
    model.setSelection(QVariantList { QVariant(QVariantList { 1, 1, 1, 2 }) });
    undoRedo.beginSequence("addTilesetGimmickSwitchVariableAssign");
    const int id = model.appendNew();
    model.setAssignValue("assignScript", id, "x + 1");
    undoRedo.endSequence();
    // The id is the model's own number for the row and not a place in the tiles' lists: it is 1,
    // while the assignment is found at index 0.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(tileset->switchVariableAssignByIndex(1, 2, 0).value("assignScript").toString(), "x + 1");
    EXPECT_EQ(model.getAssignValue("assignScript", id).toString(), "x + 1");
    undoRedo.undo();
    EXPECT_FALSE(tileset->findTileData(1, 1)) << "the entries made for the append go with it";
}

// A new plug-in parameter hands its embedded values to the texts they edit, in the step that
// stores it; an unchanged text hands nothing on again.
TEST_F(TilesetSceneTest, APluginParameterWritesItsEmbeddedTextsInTheSameStep)
{
    auto *text = new TextData();
    text->setId(3);
    // The null pointer carries no object; its type tells treeData which tree is wanted.
    project.treeData(static_cast<TextData *>(nullptr), QVariant())->appendData(text);
    const QString main = project.gameInformationData().mainLanguage();
    text->setText(main, "before");
    undoRedo.clear();
    // The source value 3 is the id of the text made above. The embedded value is itself written as
    // JSON, so its quotes belong to the coding and the text receives the bare word after.
    const QString param = R"({"valueJson": "[]", "embeddedSetting": [
        {"sourceType": 9, "sourceValue": 3, "reference": "text", "value": "\"after\""}]})";
    step([&] { tileset->setValue("pluginParam", param); });
    EXPECT_EQ(text->text(main), "after");
    EXPECT_EQ(tileset->pluginParam(), param);
    EXPECT_EQ(stack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(text->text(main), "before");
    EXPECT_EQ(tileset->pluginParam(), "null");
    step([&] { tileset->setValue("pluginParam", "not json"); });
    EXPECT_EQ(tileset->pluginParam(), "not json") << "the text is kept as it stands";
}

// The tile size is edited in the project settings; its undo and redo must reach what follows it.
TEST_F(TilesetSceneTest, ATileSizeChangeAndItsUndoRefreshTheLayersAndTheTileCounts)
{
    QTemporaryDir folder;
    // The picture is 256 pixels wide, which gives 8 columns at a tile width of 32 and 16 columns
    // at 16. The layer's 320 pixels give 10 and 20.
    QImage picture(256, 96, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(addImageFile(project, 3, folder.filePath("tiles.png"), picture));
    tileset->setImageId(3);
    LayerData *layer = scene->layerData(0);
    ASSERT_EQ(layer->horzLayoutTileCount(), 10);
    ASSERT_EQ(tileset->horzTileCount(), 8);

    step([&] { project.setTileWidth(16); });
    EXPECT_EQ(layer->horzLayoutTileCount(), 20);
    EXPECT_EQ(tileset->horzTileCount(), 16);
    // Both counts follow from the tile width, so putting back the project's number alone is not
    // enough; the layer and the tileset must follow on undo and again on redo.
    undoRedo.undo();
    EXPECT_EQ(project.getTileWidth(), 32);
    EXPECT_EQ(layer->horzLayoutTileCount(), 10);
    EXPECT_EQ(tileset->horzTileCount(), 8);
    undoRedo.redo();
    EXPECT_EQ(layer->horzLayoutTileCount(), 20);
    EXPECT_EQ(tileset->horzTileCount(), 16);
}
