/*
 * Checks how a scene is stored and changed: what JSON it reads and writes, and which edits become
 * undo steps. A fixture puts a scene with id 1 into a project of known screen and tile size; edits
 * run inside step(), and undo must bring the former values back. Storage tests build JSON, read it
 * with SceneData::fromJson, write it with toJson and compare. A scene that project calls look up
 * by id is added to the project's collection first. Changes to tilesets and layers are checked
 * together with the tiles, parts and links that depend on them.
 */
#include "ProjectData.h"
#include "quick/Gui.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ModifySceneDataCommand.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TileGrid.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/TreeListModel.h"
#include "tool/JsonWrapper.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// excludeUnused is the argument that matters here: with it set, ids that the current settings do
// not use are written as -1.
QJsonObject written(const SceneData &scene, bool excludeUnused)
{
    return QJsonDocument::fromJson(scene.toJson(QString(), QString(), false, excludeUnused, false).toUtf8()).object();
}

// A part of the kind as a scene writes it, on layer 0 unless told.
QJsonObject writtenPart(int id, int partType, int layerIndex = 0, int othersType = 0)
{
    // A throwaway scene writes the part, so the JSON has the form of a stored scene's list and the
    // tests need not spell out its members. The part goes into the holder's list and is not
    // deleted here.
    SceneData holder;
    auto *part = new ScenePartData();
    part->setId(id);
    part->name = QString("p%1").arg(id);
    part->partType = partType;
    part->layerIndex = layerIndex;
    part->others.othersType = othersType;
    holder.scenePartList.items.append(part);
    TreeItem<ScenePartData> node;
    node.id = id;
    holder.scenePartList.root.addChild(node);
    return holder.partListJson().at(0).toObject();
}

// A scene of one screen in a project of 320 x 192 pixels and tiles of 32, in the project.
class SceneRecordTest : public ::testing::Test
{
protected:
    // The numbers in the size tests follow from these: a screen is 320 / 32 = 10 cells wide and
    // 192 / 32 = 6 cells high. The last call empties the undo stack, so tests can count steps from
    // zero.
    void SetUp() override
    {
        project.setTileWidth(32);
        project.setTileHeight(32);
        project.setScreenWidthHeight(320, 192);
        project.setGameType(0);
        scene = new SceneData;
        scene->setId(1);
        project.collection<SceneData>().appendData(scene);
        undoRedo.clear();
    }

    // What the edit registers becomes one undo step. Setting a value that is already there
    // registers nothing, and then no step is added.
    template<class Edit>
    void step(Edit edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

} // namespace

TEST_F(SceneRecordTest, SettingsGroupsReadTheirDefaultsOnlyWithoutTheirOpeningMember)
{
    // Once a group is present, its missing members read as 0 or false and not as their defaults:
    // the second row gives bgImageMoveSpeed 0, but gravityAccel stays 9.8 because the motion group
    // is absent. The third row shows the reverse. The limit defaults do not follow the project:
    // limitCameraHeight is 180 while the screen is 192 high.
    struct Case {
        const char *what;
        QJsonObject extra;
        QVariantMap expected;
    } cases[] = {
        { "no group", {},
          { { "loopBgmFlag", true }, { "bgImageMoveSpeed", 1.0 }, { "gravityAccel", 9.8 }, { "gravityDirection", 180.0 },
            { "airResistance", 1.0 }, { "screenAutoScroll", true }, { "limitAreaWidth", 320 }, { "limitCameraHeight", 180 },
            { "bgmId", -1 }, { "initialMenuLayerId", -1 } } },
        { "music group without a colour", { { "loopBgmFlag", false }, { "bgColorR", 7 } },
          { { "loopBgmFlag", false }, { "bgColorR", 7 }, { "bgColorG", 0 }, { "bgImageId", 0 }, { "bgImageMoveSpeed", 0.0 },
            { "gravityAccel", 9.8 } } },
        { "motion group", { { "layerMoveSpeed", QJsonArray { 50 } }, { "gravityAccel", 3.5 } },
          { { "gravityAccel", 3.5 }, { "gravityDirection", 0.0 }, { "limitAreaWidth", 0 }, { "screenAutoScroll", false },
            { "bgImageMoveSpeed", 1.0 } } },
    };
    for (const Case &c : cases) {
        QJsonObject item { { "id", 2 }, { "name", "s" } };
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it)
            item.insert(it.key(), it.value());
        std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(item)));
        ASSERT_TRUE(read) << c.what;
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(read->getValue(it.key()), it.value()) << c.what << " " << it.key().toStdString();
    }

    // A new scene takes its gravity from the project's game type, so the type has to be set before
    // the scene is made.
    project.setGameType(1);
    EXPECT_EQ(SceneData().getValue("gravityAccel").toDouble(), 0.0) << "only side views fall";
}

TEST_F(SceneRecordTest, SettingsRoundTripAndUnusedIdsAreLeftOutOnRequest)
{
    const QVariantMap values { { "memo", "a \"quoted\" note" }, { "playBgmType", 2 }, { "bgmId", 4 }, { "loopBgmFlag", false },
                               { "bgColorB", 200 }, { "bgImageId", 6 }, { "bgImageMoveDirection", 90.5 },
                               { "gravityAccel", 1e-07 }, { "limitCameraHeight", 900 }, { "initialMenuLayerId", 2 } };
    for (auto it = values.begin(); it != values.end(); ++it)
        ASSERT_TRUE(scene->setValue(it.key(), it.value())) << it.key().toStdString();
    // Kept out of the table above because it does not read back as it was set: numbers go in,
    // texts come out. In the JSON they are numbers again.
    ASSERT_TRUE(scene->setValue("preloadMenuLayerIdList", QVariantList { 3, 12 }));
    EXPECT_EQ(scene->getValue("preloadMenuLayerIdList"), QVariant(QStringList { "3", "12" }));
    EXPECT_FALSE(scene->setValue("layerCount", 3));

    const QString text = scene->toJson(QString(), QString(), false, false, false);
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(read);
    for (auto it = values.begin(); it != values.end(); ++it)
        EXPECT_EQ(read->getValue(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(read->toJson(QString(), QString(), false, false, false), text);
    EXPECT_TRUE(text.contains("\"preloadMenuLayerIdList\": [3, 12]")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"gravityAccel\": 1e-07")) << text.toStdString();

    // The same scene written twice. playBgmType 2 takes the music over, and no setting here turns
    // the background image on, so the lean form gives -1 for both ids while the full form keeps 4
    // and 6.
    const QJsonObject full = written(*scene, false);
    const QJsonObject lean = written(*scene, true);
    EXPECT_EQ(full.value("bgmId").toInt(), 4);
    EXPECT_EQ(lean.value("bgmId").toInt(), -1) << "music taken over names none";
    EXPECT_EQ(full.value("bgImageId").toInt(), 6);
    EXPECT_EQ(lean.value("bgImageId").toInt(), -1) << "no background image shown";
}

// Left out on request, the ids a part does not use are written as -1 in the scene's part
// list too, as the game build and a test play receive it.
TEST_F(SceneRecordTest, ThePartsLeaveOutTheirUnusedIdsWithTheScene)
{
    auto *axis = new ScenePartData();
    axis->setId(3);
    axis->partType = Gui::PartTypePhysics;
    axis->physics.type = Gui::PhysicsTypeAxis;
    // Only the switch id is set and nothing that makes the axis use it, so the id counts as
    // unused. The last check makes sure that writing the lean form does not alter the part itself.
    axis->physics.axis.setField("brakeSwitchId", 5);
    scene->scenePartList.items.append(axis);
    TreeItem<ScenePartData> node;
    node.id = 3;
    scene->scenePartList.root.addChild(node);
    const auto brakeSwitch = [this](bool excludeUnused) {
        const QJsonObject part = written(*scene, excludeUnused)["scenePartList"].toArray().at(0).toObject();
        return part["axis"].toObject()["brakeSwitchId"].toInt();
    };
    EXPECT_EQ(brakeSwitch(false), 5);
    EXPECT_EQ(brakeSwitch(true), -1) << "no switch turns the brake on";
    EXPECT_EQ(axis->physics.axis.intField("brakeSwitchId"), 5) << "the record keeps it";
}

TEST_F(SceneRecordTest, SettingEditsAreStepsAndAnUnchangedValuePushesNothing)
{
    step([&] { scene->setValue("bgColorR", 0); });
    EXPECT_FALSE(undoRedo.canUndo()) << "the same value is no step";

    step([&] { scene->setValue("bgColorR", 30); });
    // The list may also be given as one text with commas; it is stored as the two ids and reads
    // back as a list.
    step([&] { scene->setValue("preloadMenuLayerIdList", "1,4"); });

    undoRedo.undo();
    EXPECT_TRUE(scene->getValue("preloadMenuLayerIdList").toStringList().isEmpty());
    undoRedo.undo();
    EXPECT_EQ(scene->getValue("bgColorR").toInt(), 0);
    undoRedo.redo();
    undoRedo.redo();
    EXPECT_EQ(scene->getValue("bgColorR").toInt(), 30);
    EXPECT_EQ(scene->getValue("preloadMenuLayerIdList"), QVariant(QStringList { "1", "4" }));
}

TEST_F(SceneRecordTest, DroppingATilesetClearsItsTilesInTheSameStep)
{
    scene->setTilesetIdList({ 1, 2 });
    LayerData *layer = scene->layerData(0);
    // The arguments are scene id, layer id, cell x and y, tileset id, and the tile's x and y. Cell
    // (0, 0) thus shows tile (2, 3) of tileset 1 and cell (1, 0) tile (4, 5) of tileset 2.
    layer->setTileData(1, layer->id, 0, 0, 1, 2, 3);
    layer->setTileData(1, layer->id, 1, 0, 2, 4, 5);
    undoRedo.clear();

    // Removing 2 from the list has to clear cell (1, 0), or the cell would name a tileset the
    // scene no longer has. A cleared cell has tilesetId -1 and tileX 0. List and tiles share one
    // step, so one undo brings back both.
    step([&] { project.setSceneDataValue(1, "tilesetIdList", QVariantList { 1 }); });
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ 1 }));
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, 1) << "a kept tileset keeps its tiles";
    EXPECT_EQ(layer->tileData(1, 0)->tilesetId, -1);
    EXPECT_EQ(layer->tileData(1, 0)->tileX, 0);
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);

    undoRedo.undo();
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ 1, 2 }));
    EXPECT_EQ(layer->tileData(1, 0)->tilesetId, 2);
    EXPECT_EQ(layer->tileData(1, 0)->tileX, 4);
    EXPECT_EQ(layer->tileData(1, 0)->tileY, 5);
}

// A scene is never made larger than its layers' grids can hold and cover: 320-dot screens of
// 32-dot tiles are 10 cells, so 819 screens (8190 cells) is the widest, and the whole grid stays
// within its bound however the other side grows.
TEST_F(SceneRecordTest, AHugeSceneKeepsToTheSizeItsLayersCanHold)
{
    // The arguments are the cells of the other side, the screen's size in dots and the tile's
    // size. 8192 / 10 gives 819 whole screens. With 8192 cells on the other side only 256 are
    // left, so 25 screens. The count never goes below 1, even when the other side uses up the
    // whole grid.
    EXPECT_EQ(TileGrid::maxScreenCount(6, 320, 32), 819);
    EXPECT_EQ(TileGrid::maxScreenCount(8192, 320, 32), 25) << "256 × 8192 cells at most";
    EXPECT_EQ(TileGrid::maxScreenCount(1, 1, 32), TileGrid::kMaxScreenCount);
    EXPECT_EQ(TileGrid::maxScreenCount(TileGrid::kMaxGridCells, 640, 16), 1);
    EXPECT_EQ(project.getMaxSceneScreenCount(true, 1), 819);

    // 819 screens across are 8190 cells, which leaves 256 whole cells for the height; at 6 cells a
    // screen that makes 42 screens.
    EXPECT_EQ(project.getMaxSceneScreenCount(false, 819), 42) << "8190 × 252 cells";

    // A count that is too large is cut to the limit and not refused, and the layers' grids grow
    // with the scene in the same step.
    step([&] { scene->setValue("horzScreenCount", 1024); });
    EXPECT_EQ(scene->getValue("horzScreenCount").toInt(), 819);
    const LayerData *layer = scene->layerData(0);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->horzLayoutTileCount(), 8190) << "the grid covers the scene";
    undoRedo.undo();
    EXPECT_EQ(scene->getValue("horzScreenCount").toInt(), 1);
}

// Whether through the setting's name or through the record's own rename.
TEST_F(SceneRecordTest, ARenameIsOneUndoStep)
{
    // The second entry calls setName through the base class, the way code that only knows NameData
    // does. Both ways must register the same kind of step.
    const QList<std::function<void()>> renames = {
        [&] { EXPECT_TRUE(scene->setValue("name", "forest")); },
        [&] { static_cast<NameData *>(scene)->setName("forest"); },
    };
    for (int i = 0; i < renames.size(); i++) {
        SCOPED_TRACE(i);
        // Written directly and followed by clear(), so both runs start from "field" with an empty
        // stack.
        scene->name = "field";
        undoRedo.clear();
        step(renames[i]);
        EXPECT_EQ(scene->name, "forest");
        EXPECT_TRUE(undoRedo.canUndo());
        undoRedo.undo();
        EXPECT_EQ(scene->name, "field");
    }
}

// A new scene's four layers are named in the language of the window.
TEST_F(SceneRecordTest, ANewScenesLayersAreNamedInTheShippedTranslations)
{
    const struct {
        const char *language;
        QStringList names;
    } cases[] = {
        { "en_US", { "Layer 1", "Layer 2", "Layer 3", "Layer 4" } },
        { "ja_JP", { "レイヤー1", "レイヤー2", "レイヤー3", "レイヤー4" } },
    };
    for (const auto &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.language, EDITOR_TRANSLATIONS_DIR)) << c.language;
        // Has to come before the scene is made, as a new scene names its layers in the language
        // installed at that moment. The check on load() stands before it, so a failed load leaves
        // nothing installed.
        QCoreApplication::installTranslator(&translator);
        SceneData fresh;
        QStringList names;
        for (int i = 0; i < fresh.layerList.size(); i++)
            names.append(fresh.getLayerName(i));
        // Taken out before the names are compared, so the next language and the tests after this
        // one start without it.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(names, c.names) << c.language;
    }
}

TEST_F(SceneRecordTest, ASmallerScreenResetsTheLimitsBeyondIt)
{
    // 250 fits a screen 320 wide but lies beyond the new 200 and 180. Three of the limits go to 0,
    // and one undo brings them back with the sizes.
    for (const char *limit : { "limitAreaX", "limitCameraX", "limitAreaY", "limitCameraY" })
        scene->setValue(limit, 250);
    undoRedo.clear();
    step([&] { project.setScreenWidthHeight(200, 180); });
    EXPECT_EQ(scene->getValue("limitAreaX").toInt(), 0);
    EXPECT_EQ(scene->getValue("limitCameraX").toInt(), 0);
    EXPECT_EQ(scene->getValue("limitAreaY").toInt(), 0);
    EXPECT_EQ(scene->getValue("limitCameraY").toInt(), 250) << "the camera's top limit stays";
    undoRedo.undo();
    EXPECT_EQ(scene->getValue("limitAreaX").toInt(), 250);
    EXPECT_EQ(scene->getValue("limitAreaY").toInt(), 250);

    // The single-size setters, which loading uses, leave the scenes alone.
    project.setScreenWidth(100);
    // 250 lies beyond 100 as well, so these setters would show a reset if they made one.
    project.setScreenHeight(100);
    EXPECT_EQ(scene->getValue("limitAreaX").toInt(), 250);
    EXPECT_EQ(scene->getValue("limitAreaY").toInt(), 250);
}

TEST_F(SceneRecordTest, ADeletedTilesetLeavesTheScenesWithItsTilesInOneStep)
{
    TreeListModel tilesets;
    tilesets.setDataType(ProjectData::DataTypeTileset);
    // addItem gives the new tileset's id. Starting from -1 lets the two checks below catch an item
    // that was not added.
    int kept = -1;
    int dropped = -1;
    step([&] {
        kept = tilesets.addItem(tilesets.getRootIndex(), "kept");
        dropped = tilesets.addItem(tilesets.getRootIndex(), "dropped");
    });
    ASSERT_GE(kept, 0);
    ASSERT_GE(dropped, 0);
    scene->setTilesetIdList({ kept, dropped });
    LayerData *layer = scene->layerData(0);
    layer->setTileData(1, layer->id, 0, 0, kept, 1, 1);
    layer->setTileData(1, layer->id, 2, 1, dropped, 3, 2);
    undoRedo.clear();

    // Deleting the tileset in its tree reaches further than the tree: the scene's list loses the
    // id and cell (2, 1) its tile. All of it is one step, so one undo restores the list and the
    // tile.
    step([&] { tilesets.deleteIdList({ dropped }); });
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ kept }));
    EXPECT_EQ(layer->tileData(2, 1)->tilesetId, -1);
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, kept);

    undoRedo.undo();
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ kept, dropped }));
    EXPECT_EQ(layer->tileData(2, 1)->tilesetId, dropped);
    EXPECT_EQ(layer->tileData(2, 1)->tileX, 3);
}

// Stored layers without a name take the next free number; the top of the part tree lists the
// kinds of part in order, parts of one kind in their stored order.
TEST_F(SceneRecordTest, ReadingNamesLayersAndOrdersThePartTreeByKindStably)
{
    const auto part = [](int id, int partType) { return writtenPart(id, partType); };
    // "Layer3" is taken, so the nameless second layer becomes Layer4 and the third Layer5: the
    // numbers go on after the highest one and do not fill the gap at 1 and 2. An empty name counts
    // as none. Part 3 is of kind 0 and moves to the top of the tree; 1 and 2 are of one kind and
    // keep their order.
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 2 }, { "name", "s" }, { "layer1", QJsonObject { { "name", "Layer3" } } }, { "layer2", QJsonObject() },
            { "layer3", QJsonObject { { "name", "" } } },
            { "scenePartList", QJsonArray { part(1, 1), part(2, 1), part(3, 0) } } })));
    ASSERT_TRUE(read);
    QStringList names;
    for (const LayerData *layer : read->layerList)
        names.append(layer->name());
    EXPECT_EQ(names, QStringList({ "Layer3", "Layer4", "Layer5" }));
    QList<int> top;
    for (const TreeItem<ScenePartData> &node : read->scenePartList.root.children)
        top.append(node.id);
    EXPECT_EQ(top, QList<int>({ 3, 1, 2 }));
}

// The drawing order is the parts' order in the list: a moved part keeps its place through a
// save and through the rewrite of a layer removal.
TEST_F(SceneRecordTest, AMovedPartKeepsItsDrawingPlaceThroughWritesAndLayerRemovals)
{
    QJsonArray parts;
    for (int id = 1; id <= 3; id++)
        parts.append(writtenPart(id, 1));
    SceneData *placed = SceneData::fromJson(JsonWrapper(QJsonObject { { "id", 5 }, { "name", "s" }, { "scenePartList", parts },
                                                                      { "layer1", QJsonObject() }, { "layer2", QJsonObject() } }));
    ASSERT_TRUE(placed);
    // removeSceneLayer finds the scene by its id 5, so the scene has to be in the project. The
    // collection holds it from here on, which is why it is not in a unique_ptr.
    project.collection<SceneData>().appendData(placed);
    const auto order = [](const SceneData &s) {
        QList<int> ids;
        for (const ScenePartData *p : s.scenePartList.items)
            ids.append(p->getId());
        return ids;
    };
    step([&] { placed->moveScenePartAfter(1, 2, 3); });
    ASSERT_EQ(order(*placed), QList<int>({ 2, 3, 1 }));
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(placed->toJson(QString(), QString(), false, false, false))));
    ASSERT_TRUE(read);
    EXPECT_EQ(order(*read), QList<int>({ 2, 3, 1 })) << "the order read back is the order written";
    // The second argument is a layer's id, not its position. The three parts lie on layer 0 and
    // stay, but the part list is written anew, and that must not sort them back to 1, 2, 3.
    step([&] { project.removeSceneLayer(5, 2); });
    EXPECT_EQ(order(*placed), QList<int>({ 2, 3, 1 })) << "renumbering the layers keeps the order";
}

// Every member a stored scene holds comes back from a read and a write as it was; members the
// editor does not know are kept too.
TEST_F(SceneRecordTest, EveryStoredMemberSurvivesAReadAndAWrite)
{
    // The values are mostly chosen to differ from the defaults, so a member that is not read shows
    // up as a difference. futureMember stands for one that the editor does not know.
    const QJsonObject stored {
        { "id", 4 }, { "name", "cave" }, { "horzScreenCount", 2 }, { "vertScreenCount", 1 }, { "tileset", QJsonArray { 1, 2 } },
        { "memo", "m" }, { "playBgmType", 1 }, { "bgmId", 3 }, { "loopBgmFlag", false }, { "bgColorR", 1 }, { "bgColorG", 2 },
        { "bgColorB", 3 }, { "setBgImageFlag", true }, { "bgImageId", 5 }, { "bgImagePlacement", 2 },
        { "bgImageMoveSpeed", 1.5 }, { "bgImageMoveDirection", 45 }, { "layerMoveSpeed", QJsonArray { 50, 100 } },
        { "gravityAccel", 4.5 }, { "gravityDirection", 90 }, { "airResistance", 0.5 }, { "screenAutoScroll", false },
        { "screenAutoScrollSpeed", 2 }, { "screenAutoScrollDirection", 270 }, { "limitAreaX", 1 }, { "limitAreaY", 2 },
        { "limitAreaWidth", 300 }, { "limitAreaHeight", 100 }, { "limitCameraX", 4 }, { "limitCameraY", 5 },
        { "limitCameraWidth", 310 }, { "limitCameraHeight", 110 }, { "initialMenuLayerId", 2 },
        { "preloadMenuLayerIdList", QJsonArray { 3, 12 } },
        { "layer1", QJsonObject { { "name", "Ground" },
                                  { "tile", QJsonObject { { "1,2", QJsonObject { { "tilesetId", 2 }, { "x", 3 }, { "y", 4 } } },
                                                          { "4,3", QJsonObject { { "tilesetId", 1 }, { "x", 0 }, { "y", 1 },
                                                                                 { "subtileInfo", QJsonArray {
                                                                                       QJsonArray { 0, 1 }, QJsonArray { 2, 3 },
                                                                                       QJsonArray { 4, 5 }, QJsonArray { 6, 7 } } } } } } } } },
        { "layer2", QJsonObject { { "name", "Sky" }, { "tile", QJsonObject() } } },
        { "scenePartList", QJsonArray { writtenPart(1, 1, 1) } },
        { "objectSingleIdHash", QJsonObject { { "7", 1 } } },
        { "futureMember", QJsonObject { { "kept", true } } },
    };
    std::unique_ptr<SceneData> read(SceneData::fromJson(JsonWrapper(stored)));
    ASSERT_TRUE(read);
    const QJsonObject once = written(*read, false);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // The part is left out of this comparison; the second round below covers it, since a
        // second read and write must give the same object, and its layerIndex is checked by
        // itself.
        if (it.key() != "scenePartList")
            EXPECT_EQ(once.value(it.key()), it.value()) << it.key().toStdString();
    }
    // The raw text of the tiles keeps its form, blanks and all: a game build stores it as it is.
    const QString layerText = read->layerList.at(0)->toJson(QString());
    EXPECT_TRUE(layerText.contains("\"1,2\": { \"tilesetId\": 2, \"x\": 3, \"y\": 4  }")) << layerText.toStdString();
    EXPECT_TRUE(layerText.contains("\"4,3\": { \"tilesetId\": 1, \"x\": 0, \"y\": 1 , "
                                   "\"subtileInfo\": [ [0,1], [2,3], [4,5], [6,7] ] }")) << layerText.toStdString();
    const LayerData &stored1 = *read->layerList.at(0);
    // The layer's own text does not carry the scene id or the screen counts, so fromJson has to be
    // given them.
    const int horz = stored1.horzScreenCount(), vert = stored1.vertScreenCount();
    std::unique_ptr<LayerData> fromText(LayerData::fromJson(layerText, read->id, horz, vert));
    ASSERT_TRUE(fromText) << "the layer's own text reads back";
    EXPECT_EQ(fromText->toJson(QString()), layerText);
    EXPECT_EQ(fromText->sceneId, read->id);
    // No text at all, an array in place of an object, and a tile member that is no object: each
    // must give a null pointer and not a half-filled layer.
    for (const QString &broken : { QString(), QString("[ 1 ]"), QString("{ \"tile\": 3 }") })
        EXPECT_FALSE(std::unique_ptr<LayerData>(LayerData::fromJson(broken, read->id, horz, vert))) << broken.toStdString();
    std::unique_ptr<SceneData> again(SceneData::fromJson(JsonWrapper(once)));
    ASSERT_TRUE(again);
    EXPECT_EQ(written(*again, false), once) << "a second read and write changes nothing";
    EXPECT_EQ(once.value("scenePartList").toArray().at(0).toObject().value("layerIndex").toInt(), 1);
}

// Removing a layer deletes its parts as their own deletion does: the object's single instance
// passes to one that stays, a kept instance lets go of a removed course, and one undo brings
// the layer, its parts and every link back.
TEST_F(SceneRecordTest, RemovingALayerDeletesItsPartsWithTheirUpkeepInOneStep)
{
    const auto part = [](int id, int partType, int layerIndex, QJsonObject values) {
        // The course type is passed for parts 1 and 2 as well, though they are instances; the loop
        // below then puts the given values over the written ones.
        QJsonObject json = writtenPart(id, partType, layerIndex, Gui::OthersTypeLineCourse);
        for (auto it = values.begin(); it != values.end(); ++it)
            json.insert(it.key(), it.value());
        return json;
    };
    // Parts 1 and 3 lie on the layer to be removed. Part 1 is the single instance of object 7, and
    // part 2, which stays, places the same object and follows course 3. Both links of the kept
    // part's side must therefore change: the entry for 7 goes from 1 to 2, and the course id
    // becomes -1.
    const QJsonArray parts { part(1, 0, 1, { { "objectId", 7 } }), part(2, 0, 0, { { "objectId", 7 }, { "courseScenePartId", 3 } }),
                             part(3, 2, 1, {}) };
    SceneData *placed = SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 6 }, { "name", "s" }, { "layer1", QJsonObject() }, { "layer2", QJsonObject() },
            { "scenePartList", parts }, { "objectSingleIdHash", QJsonObject { { "7", 1 } } } }));
    ASSERT_TRUE(placed);
    project.collection<SceneData>().appendData(placed);
    ASSERT_EQ(placed->scenePartList.getData(2)->getValue("courseScenePartId").toInt(), 3);

    step([&] { project.removeSceneLayer(6, placed->layerList[1]->id); });
    EXPECT_EQ(placed->layerList.size(), 1);
    EXPECT_EQ(placed->scenePartList.getIdList(), QList<int>({ 2 })) << "the layer's parts stayed";
    EXPECT_EQ(placed->getObjectSingleId(7), 2) << "the single instance still names a removed part";
    EXPECT_EQ(placed->scenePartList.getData(2)->getValue("courseScenePartId").toInt(), -1)
            << "a kept instance still follows the removed course";

    undoRedo.undo();
    EXPECT_EQ(placed->layerList.size(), 2);
    EXPECT_EQ(placed->scenePartList.getData(1)->layerIndex, 1);
    EXPECT_EQ(placed->getObjectSingleId(7), 1);
    EXPECT_EQ(placed->scenePartList.getData(2)->getValue("courseScenePartId").toInt(), 3);
}

// The id written as the scene's first property reaches its layers too.
TEST_F(SceneRecordTest, TheIdIsSetByIndexAndByNameWithItsLayers)
{
    // Index 0 is the id. Each layer keeps a copy of the scene's id in sceneId, which must follow,
    // or a layer would go on naming a scene that is not its own.
    scene->setValue(0, 7);
    EXPECT_EQ(scene->getId(), 7);
    EXPECT_TRUE(scene->setValue("id", 8));
    EXPECT_EQ(scene->getValue(0).toInt(), 8);
    ASSERT_FALSE(scene->layerList.isEmpty());
    for (const LayerData *layer : qAsConst(scene->layerList))
        EXPECT_EQ(layer->sceneId, 8);
    scene->setValue(0, 1);
}

// A layer told its scene's id takes that scene's screen counts where they differ, in a step of
// its own; told an id no scene has, it keeps its own.
TEST_F(SceneRecordTest, ALayerToldItsScenesIdTakesItsScreenCounts)
{
    // A layer outside any scene. No scene has id 42, so the id is taken over while the counts stay
    // 2 and 2.
    LayerData free(-1, 2, 2);
    free.onSceneIdChanged(42);
    EXPECT_EQ(free.sceneId, 42);
    EXPECT_EQ(free.horzScreenCount(), 2);

    LayerData *layer = scene->layerList[0];
    // Gives the layer 5 by 4 screens while its scene has one, so that taking over the scene's
    // counts can be seen.
    step([&] {
        layer->onHorzScreenCountChanged(5);
        layer->onVertScreenCountChanged(4);
    });
    ASSERT_EQ(layer->horzScreenCount(), 5);
    step([&] { layer->onSceneIdChanged(layer->sceneId); });
    EXPECT_EQ(layer->horzScreenCount(), 5) << "the id it has already changes nothing";
    // A plain write that makes the next call a real change of id; with the id unchanged the call
    // above did nothing. The layer then goes from 5 by 4 to the scene's counts, and undo gives 5
    // again.
    layer->sceneId = -1;
    step([&] { layer->onSceneIdChanged(1); });
    EXPECT_EQ(layer->sceneId, 1);
    EXPECT_EQ(layer->horzScreenCount(), scene->horzScreenCount());
    EXPECT_EQ(layer->vertScreenCount(), scene->vertScreenCount());
    undoRedo.undo();
    EXPECT_EQ(layer->horzScreenCount(), 5);
}

// An empty part or filter effect list keeps the lines of a full one, its entry line empty.
TEST_F(SceneRecordTest, EmptyListsAreWrittenOverThreeLines)
{
    const QString text = scene->toJson(QString(), QString(), false, false, false);
    for (const char *member : { "sceneFilterEffectList", "scenePartList" })
        EXPECT_TRUE(text.contains(QString("\"%1\": [\n\t\t\t\t\t\n\t\t\t]").arg(member))) << member << text.toStdString();
    EXPECT_TRUE(written(*scene, false).value("scenePartList").toArray().isEmpty());
}

TEST_F(SceneRecordTest, AnUnknownPropertyNameReadsNothingAndChangesNothing)
{
    MessageCapture capture;
    EXPECT_FALSE(scene->getValue("noSuchSetting").isValid());
    EXPECT_FALSE(scene->setValue("noSuchSetting", 3));
    // One warning from the read and one from the write; the two checks below tell them apart by
    // the method's name.
    EXPECT_EQ(capture.count("invalid property name: noSuchSetting"), 2);
    EXPECT_TRUE(capture.hasWarning("SceneData::getValue"));
    EXPECT_TRUE(capture.hasWarning("SceneData::setValue"));
    EXPECT_EQ(scene->getValue("name").toString(), scene->name) << "id and name are still read";
}

// Two quick edits of one setting fold into one step; the id lists stay steps of their own.
TEST_F(SceneRecordTest, QuickEditsOfASettingFoldButIdListEditsDoNot)
{
    // Both edits of a row run under the same name in a beginSingle pair of their own, which allows
    // them to fold. Folded, bgColorR goes from 0 to 40 in one step; the two lists keep one step
    // for each edit.
    const struct {
        const char *name;
        QVariant first, second;
        int steps;
    } cases[] = {
        { "bgColorR", 30, 40, 1 },
        { "preloadMenuLayerIdList", "1", "1,4", 2 },
        { "tilesetIdList", QVariantList { 1 }, QVariantList { 1, 2 }, 2 },
    };
    for (const auto &c : cases) {
        undoRedo.clear();
        const QVariant before = scene->getValue(c.name);
        for (const QVariant &value : { c.first, c.second }) {
            undoRedo.beginSingle("edit");
            scene->setValue(c.name, value);
            undoRedo.endSingle();
        }
        EXPECT_EQ(undoRedo.undoStack()->count(), c.steps) << c.name;
        // Undoes as many steps as there are, so the check holds for one or two. A folded step must
        // have kept the value from before the first edit: 0 for bgColorR, not 30.
        while (undoRedo.canUndo())
            undoRedo.undo();
        EXPECT_EQ(scene->getValue(c.name), before) << c.name;
    }
}

// Changes of the chosen cells fold into the first: its undo gives the set before them all, a
// redo the set after the last. Only the set's own four operations fold.
TEST_F(SceneRecordTest, CellChoiceChangesFoldIntoTheFirstAndUnknownOperationsDoNot)
{
    // The set holds 2 before the stack is emptied. Inserting 1 and deleting 2 fold into one step
    // from {2} to {1}, and the set between them, {1, 2}, is reached neither by undo nor by redo.
    scene->insertBounding(2);
    undoRedo.clear();
    undoRedo.beginSingle("cells");
    scene->insertBounding(1);
    scene->deleteBounding(2);
    undoRedo.endSingle();
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(scene->boundingSet(), QSet<int>({ 2 }));
    undoRedo.redo();
    EXPECT_EQ(scene->boundingSet(), QSet<int>({ 1 }));

    const struct {
        const char *operation;
        QVariant value;
        bool folds;
    } cases[] = {
        { "insert", 4, true }, { "delete", 1, true }, { "clear", 0, true },
        { "set", QVariantList { 5, 6 }, true }, { "shift", 7, false }, { "", 7, false },
    };
    for (const auto &c : cases) {
        const auto bounding = [](const char *operation) {
            PropertyHash target("target", "updateBounding");
            target.insert("operation", operation);
            return target;
        };
        // The commands are built and run by hand and not pushed, so mergeWith can be asked
        // directly. True means that the first command has taken over the later one; an operation
        // it does not know must give false, so that the later command stays a step of its own.
        ModifySceneDataCommand first(scene->id, bounding("insert"), 3, QString());
        first.redo();
        ModifySceneDataCommand later(scene->id, bounding(c.operation), c.value, QString());
        later.redo();
        EXPECT_EQ(first.mergeWith(&later), c.folds) << c.operation;
    }
}

// Clearing the filter effects is recorded also when there is nothing to clear.
TEST_F(SceneRecordTest, ClearingNoFilterEffectsIsStillAStep)
{
    ASSERT_TRUE(scene->sceneFilterEffectList.isEmpty());
    // Setting an unchanged value adds no step, but this does. The name "edit" comes from step(),
    // which shows that the step on the stack is the one made here.
    step([&] { scene->clearSceneFilterEffect(); });
    EXPECT_TRUE(undoRedo.canUndo());
    EXPECT_EQ(undoRedo.lastTransactionName(), "edit");
}
