/*
 * Runs the built-in auto-tile plug-in in the project's script engine and checks what it does to a
 * small scene. A tile drawn straight into the layer has no quarters yet; updateAutoTileArea has
 * the plug-in lay them out, and `quarters` reads them back from the layer. Other tests change the
 * plug-in's settings, read the project through the script's own objects, or draw through
 * LayoutImageItem. SetUp must load the plug-in under the id the tileset names, or there is no
 * layout to check.
 */
#include "EmptyProjectWriter.h"
#include "MessageCapture.h"
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/AutoTileLayout.h"
#include "quick/LayoutImageItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QJSEngine>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// The built-in auto-tile plug-in as plug-in 1 for tileset 1 (16 x 12 tiles, type 1), and a
// scene of one screen (10 x 6 tiles of 32 pixels) with one layer drawn with it.
class AutoTilePluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.setTileWidth(32);
        project.setTileHeight(32);
        project.setScreenWidthHeight(320, 192);
        tileset = new TilesetData;
        tileset->setId(1);
        tileset->setHorzTileCount(16);
        tileset->setVertTileCount(12);
        tileset->setPluginId(1);
        setType(1);
        project.collection<TilesetData>().appendData(tileset);
        scene = SceneData::fromJson(JsonWrapper(QJsonObject {
                { "id", 1 }, { "name", "Stage" }, { "tileset", QJsonArray { 1 } },
                { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject() } } } }));
        ASSERT_TRUE(scene);
        project.collection<SceneData>().appendData(scene);
        QByteArray script;
        ASSERT_TRUE(DataSupport::readFile(EmptyProjectWriter::autoTilePluginResource(), script));
        // Set before the plug-in is loaded, so the limit is already in place when its script comes
        // in.
        project.pluginScriptEngine().setTimeout(2000);
        ASSERT_TRUE(project.pluginScriptEngine().loadPlugin(QString::fromUtf8(script), 1, "en", "null")
                            .value("success").toBool());
    }

    void setType(int type)
    {
        // The value of valueJson is itself JSON kept as a string, hence the quotes escaped twice.
        // For type 1 the list inside reads [{"id":1,"value":1}].
        tileset->setPluginParam(QString("{\"valueJson\":\"[{\\\"id\\\":1,\\\"value\\\":%1}]\"}").arg(type));
    }

    LayerData *layer() { return scene->layerData(0); }
    void draw(int x, int y, int tileX, int tileY) { layer()->setTileData(1, layer()->id, x, y, 1, tileX, tileY); }
    // The four quarters of a cell, upper left first, each as x * 100 + y.
    QList<int> quarters(int x, int y)
    {
        // The cell has to lie in the layer. `q` runs upper left, upper right, lower left, lower
        // right, as q % 2 is the column and q / 2 the row. Column 1, row 3 becomes 103; a quarter
        // that is not set has -1 for both and becomes -100 - 1 = -101, the value the tests use for
        // untouched.
        const LayerData::TileData *tile = layer()->tileData(x, y);
        QList<int> list;
        for (int q = 0; q < 4; q++)
            list.append(tile->getSubTileX(q % 2, q / 2) * 100 + tile->getSubTileY(q % 2, q / 2));
        return list;
    }
    QJSValue evaluate(const QString &script) { return project.lockAndGetScriptEngine()->evaluate(script); }

    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    SceneData *scene = nullptr;
};

} // namespace

// A 3 x 3 block of sea in the corner of the screen: the neighbours outside count as any, the
// empty cells around it as another terrain; one undo takes every quarter back.
TEST_F(AutoTilePluginTest, DrawnTilesGetTheQuartersTheirNeighboursCallFor)
{
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++)
            draw(x, y, 1, 1);
    }
    // Quarter positions count half tiles, so tile (14, 0) covers half columns 28 and 29 and rows 0
    // and 1, which the table writes as 2800, 2900, 2801, 2901. Tile (15, 2) is laid out with the
    // quarters of (15, 0), starting at 15 * 2 = 30 in row 0.
    draw(5, 3, 14, 0);
    draw(5, 4, 15, 2);
    draw(8, 1, 0, 3);
    undoRedo.beginSequence("drawTiles");
    project.updateAutoTileArea(1, 0, 0, 0, 9, 5);
    undoRedo.endSequence();
    // Cell (0, 0) gets the same quarters as the enclosed (1, 1), since the edge of the screen does
    // not count as a shore. At (2, 2) the right and lower quarters change, while the upper left
    // one stays 103. Cell (3, 0) lies in the area but holds no tile, so it stays unset.
    const struct {
        int x;
        int y;
        QList<int> expected;
    } cases[] = {
        { 1, 1, { 103, 203, 104, 204 } },
        { 0, 0, { 103, 203, 104, 204 } },
        { 2, 2, { 103, 304, 205, 305 } },
        { 2, 0, { 103, 304, 104, 303 } },
        { 5, 3, { 2800, 2900, 2801, 2901 } },
        { 5, 4, { 3000, 3100, 3001, 3101 } },
        { 8, 1, { 8, 308, 11, 311 } },
        { 3, 0, { -101, -101, -101, -101 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(quarters(c.x, c.y), c.expected) << c.x << "," << c.y;
    const QUndoStack *stack = undoRedo.undoStack();
    ASSERT_EQ(stack->command(stack->count() - 1)->text(), QString("drawTiles")) << "one step";
    undoRedo.undo();
    EXPECT_EQ(quarters(1, 1), (QList<int> { -101, -101, -101, -101 }));
}

// Only the tilesets the scene lists are asked to lay out the quarters around a drawn area.
TEST_F(AutoTilePluginTest, TilesOfATilesetTheSceneDoesNotListKeepTheirQuarters)
{
    scene->setTilesetIdList({});
    draw(1, 1, 1, 1);
    project.updateAutoTileArea(1, 0, 1, 1, 1, 1);
    EXPECT_EQ(quarters(1, 1), (QList<int> { -101, -101, -101, -101 }));
    // Tileset 7 does not exist and comes first, so the test also shows that the search goes on to
    // tileset 1 after it.
    scene->setTilesetIdList({ 7, 1 });
    project.updateAutoTileArea(1, 0, 1, 1, 1, 1);
    EXPECT_NE(quarters(1, 1), (QList<int> { -101, -101, -101, -101 })) << "an unknown id is passed over";
}

// An area with no width or no height still has a ring around it, whose tiles follow it.
TEST_F(AutoTilePluginTest, AnEmptyAreaLaysOutTheTilesAroundIt)
{
    const QList<int> untouched { -101, -101, -101, -101 };
    // Each drawn tile touches its empty area from another side: (1, 1) is left of (2, 1), (5, 1)
    // is above (5, 2), and (8, 4) is diagonally above (9, 5).
    const struct {
        int tileX, tileY, x, y, width, height;
    } cases[] = { { 1, 1, 2, 1, 0, 1 }, { 5, 1, 5, 2, 1, 0 }, { 8, 4, 9, 5, 0, 0 } };
    // All three are drawn before the first update, so the check for untouched quarters also shows
    // that an earlier case did not reach a later tile.
    for (const auto &c : cases)
        draw(c.tileX, c.tileY, 1, 1);
    for (const auto &c : cases) {
        ASSERT_EQ(quarters(c.tileX, c.tileY), untouched);
        project.updateAutoTileArea(1, 0, c.x, c.y, c.width, c.height);
        EXPECT_NE(quarters(c.tileX, c.tileY), untouched) << c.width << "x" << c.height;
    }
    // A negative size is no area at all: it is reported and nothing is laid out.
    draw(2, 4, 1, 1);
    MessageCapture messages;
    project.updateAutoTileArea(1, 0, 3, 4, -1, 1);
    EXPECT_EQ(quarters(2, 4), untouched);
    EXPECT_EQ(messages.count("ProjectData::updateAutoTileArea"), 1);
}

TEST_F(AutoTilePluginTest, TypesWithoutLayoutLeaveTheTilesAlone)
{
    // The plug-in is already loaded by now, so the type has to be read when the layout is asked
    // for, not when the script is loaded.
    setType(3);
    draw(1, 1, 1, 1);
    project.updateAutoTileArea(1, 0, 1, 1, 1, 1);
    EXPECT_EQ(quarters(1, 1), (QList<int> { -101, -101, -101, -101 }));
}

// The canvas logs each plug-in tileset's layout answer, also the null of a plug-in that is
// not there.
TEST_F(AutoTilePluginTest, TheCanvasLogsEveryLayoutAnswer)
{
    // Neither its plug-in 9 is loaded nor does the scene list it, yet the canvas asks for its
    // layout too. With tileset 1 that makes two logged answers, one of them null.
    TilesetData *orphan = new TilesetData;
    orphan->setId(2);
    orphan->setPluginId(9);
    project.collection<TilesetData>().appendData(orphan);
    LayoutImageItem item;
    item.setSceneId(1);
    item.setLayerIndex(0);
    MessageCapture messages;
    item.refresh();
    EXPECT_EQ(messages.count("cpp/quick/LayoutImageItem LayoutImageItem::getAutotileSetting"), 2);
    EXPECT_EQ(messages.count("\"null\""), 1) << "the missing plug-in's answer is not logged";
}

TEST_F(AutoTilePluginTest, ChangingToTypeOneRegistersItsAnimations)
{
    const QString typeTwo = "{\"valueJson\":\"[{\\\"id\\\":1,\\\"value\\\":2}]\"}";
    project.updateTilesetPluginSetting(1, typeTwo);
    const TileData *animated = tileset->findTileData(0, 0);
    ASSERT_TRUE(animated);
    ASSERT_EQ(animated->tileAnimationList.size(), 4) << "its own position and three keys";
    EXPECT_EQ(animated->tileAnimationList[1].keyTileX, 2);
    EXPECT_EQ(animated->tileAnimationList[1].duration300, 150);
    ASSERT_TRUE(tileset->findTileData(15, 0));
    EXPECT_EQ(tileset->findTileData(15, 0)->tileAnimationList.size(), 3);

    // The pointer itself is compared, so a record made for this tile by the second update would
    // show, also if there was none before.
    const TileData *before = tileset->findTileData(15, 11);
    setType(2);
    project.updateTilesetPluginSetting(1, QString("{\"valueJson\":\"[{\\\"id\\\":1,\\\"value\\\":1}]\"}"));
    EXPECT_EQ(tileset->findTileData(15, 11), before) << "type 2 registers nothing";
}

// The main window as program code calls it: getQuickInfo with the name and eight values.
class QuickInfoWindow : public QObject
{
    Q_OBJECT
public:
    QVariantList lastCall;
    Q_INVOKABLE QVariant getQuickInfo(const QVariant &name, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                                      const QVariant &a4, const QVariant &a5, const QVariant &a6, const QVariant &a7,
                                      const QVariant &a8)
    {
        lastCall = { name, a1, a2, a3, a4, a5, a6, a7, a8 };
        // Two different answers, so that a mix-up of the scene and the layer would show in the
        // result "4,2".
        return name.toString() == "editSceneId" ? 4 : 2;
    }
};

TEST_F(AutoTilePluginTest, TheEditedSceneAndLayerComeFromTheMainWindow)
{
    QuickInfoWindow window;
    project.setApplicationMain(&window);
    EXPECT_EQ(evaluate("Vexa.ui.editSceneId + ',' + Vexa.ui.editLayerIndex").toString(), "4,2");
    // The script reads the scene first and the layer second, so the last call seen is the one for
    // the layer. The eight values it has no use for arrive as 0.
    EXPECT_EQ(window.lastCall, (QVariantList { "editLayerIndex", 0, 0, 0, 0, 0, 0, 0, 0 }));
    // Also keeps the project from holding a pointer to `window` after this test's scope ends.
    project.setApplicationMain(nullptr);
    EXPECT_EQ(evaluate("Vexa.ui.editSceneId").toInt(), 0) << "without a main window";
}

TEST_F(AutoTilePluginTest, ScriptObjectsAnswerFromTheProject)
{
    project.setTileWidth(32);
    project.setScreenWidthHeight(640, 360);
    scene->setHorzScreenCount(2);
    // Brings the layer's grid in line with the new size. Two screens of 640 pixels make 1280 / 32
    // = 40 columns, and 360 / 32 = 11.25 is rounded up to 12 rows, so (39, 11) is the last cell
    // and column 40 is outside.
    layer()->updateLayoutTileCount();
    const struct {
        const char *expression;
        const char *expected;
    } cases[] = {
        { "Vexa.images.getIdByIndex(-1)", "-1" },
        { "Vexa.images.getIdByIndex(Vexa.images.getCount())", "-1" },
        { "Vexa.scenes.getIdByName('Stage')", "1" },
        { "Vexa.scenes.getById(1) === Vexa.scenes.getById(1)", "false" },
        { "Vexa.scenes.getById(7)", "null" },
        { "Vexa.scenes.getById(1).name + Vexa.scenes.getById(1).id", "Stage1" },
        { "Vexa.tilesets.getById(1).id + ',' + Vexa.tilesets.getById(1).imageId", "1,-1" },
        { "var s = Vexa.scenes.getById(1); s.layers === s.layers", "true" },
        { "Vexa.scenes.getById(1).layers.getCount()", "1" },
        { "var l = Vexa.scenes.getById(1).layers; l.getById(l.getIdByIndex(0)) === l.getById(l.getIdByIndex(0))", "true" },
        { "var l = Vexa.scenes.getById(1).layers; JSON.stringify(l.getById(l.getIdByIndex(0)).getTileInfo(39, 11))",
          "{\"tilesetId\":-1,\"tileX\":0,\"tileY\":0}" },
        { "var l = Vexa.scenes.getById(1).layers; l.getById(l.getIdByIndex(0)).getTileInfo(40, 0)", "null" },
        { "var l = Vexa.scenes.getById(1).layers; l.getById(l.getIdByIndex(0)).setSubtileInfo(79, 23, 1, 2)", "true" },
        { "var l = Vexa.scenes.getById(1).layers; l.getById(l.getIdByIndex(0)).setSubtileInfo(80, 0, 1, 2)", "false" },
        { "JSON.stringify(Vexa.tilesets.getById(1).getPluginParam())", "{\"tilesetId\":1,\"valueList\":[{\"id\":1,\"value\":1}]}" },
        { "Vexa.tilesets.getById(1).getPluginId()", "1" },
        { "Vexa.settings.tileWidth + 'x' + Vexa.settings.screenWidth", "32x640" },
        { "Vexa.ui.editSceneId", "0" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(evaluate(c.expression).toString().toStdString(), c.expected) << c.expression;
    // Checks the setSubtileInfo call from the table: quarter (79, 23) belongs to tile (39, 11), as
    // 79 = 39 * 2 + 1 and 23 = 11 * 2 + 1, and is its lower right one.
    EXPECT_EQ(layer()->tileData(39, 11)->getSubTileX(1, 1), 1);
    EXPECT_EQ(layer()->tileData(39, 11)->getSubTileY(1, 1), 2);

    // The first call animates a block 2 wide and 3 high at (0, 0) from a source starting at (14,
    // 0), so tile (1, 2) gets column 14 + 1 = 15. The second block has no width and must add
    // nothing, which leaves one entry. Clearing 20 x 20 tiles reaches past the 16 x 12 grid.
    evaluate("var t = Vexa.tilesets.getById(1); t.clearAnimation(0, 0, 20, 20); t.appendAnimation(0, 0, 2, 3, 14, 0, 150);"
             "t.appendAnimation(0, 0, 0, 3, 1, 1, 150)");
    const TileData *shifted = tileset->findTileData(1, 2);
    ASSERT_TRUE(shifted);
    ASSERT_EQ(shifted->tileAnimationList.size(), 1);
    EXPECT_EQ(shifted->tileAnimationList[0].keyTileX, 15);
    // With 15 columns the last one is 14, so the same source column 15 now falls outside. The
    // block is cleared first, so entry 0 is the new one.
    tileset->setHorzTileCount(15);
    evaluate("var t = Vexa.tilesets.getById(1); t.clearAnimation(0, 0, 2, 3); t.appendAnimation(0, 0, 2, 3, 14, 0, 150)");
    EXPECT_EQ(tileset->findTileData(1, 2)->tileAnimationList[0].keyTileX, 0) << "a source outside the grid is column 0";

}

// A tileset with a plug-in lays out its palette whether or not the scene lists it yet: drawing
// with it puts down the front tile of the palette cell.
TEST_F(AutoTilePluginTest, ATilesetTheSceneDoesNotListStillDrawsItsFrontTiles)
{
    scene->setTilesetIdList({});
    const AutoTileLayout layout = AutoTileLayout::query(1, 1, tileset->pluginParam(), "test", "test");
    // Fatal, because the search below divides by horzCount.
    ASSERT_TRUE(layout.isUsable());
    // A palette cell whose front tile lies elsewhere in the tileset.
    int index = 0;
    // Looks for the first cell whose front tile is not the tile at the cell's own position. Cells
    // are numbered row by row: in a palette 8 wide, index 10 is cell (2, 1).
    while (index < layout.frontTiles.size()
           && layout.frontTiles[index] == QPoint(index % layout.horzCount, index / layout.horzCount))
        index++;
    // If each front tile lay at its own cell, drawing the cell itself would look right too and
    // prove nothing, and frontTiles[index] would be past the end.
    ASSERT_LT(index, layout.frontTiles.size());
    const QPoint cell(index % layout.horzCount, index / layout.horzCount);
    LayoutImageItem item;
    item.setSceneId(1);
    item.setLayerIndex(0);
    item.refresh();
    undoRedo.beginSequence("drawTile");
    item.drawTile(0, 0, 1, QRect(cell, QSize(1, 1)), cell.x(), cell.y());
    undoRedo.endSequence();
    const LayerData::TileData *drawn = layer()->tileData(0, 0);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(QPoint(drawn->tileX, drawn->tileY), layout.frontTiles[index]);
}

#include "AutoTilePluginTest.moc"
