/*
 * Drives AutoTileLayout, TilesetData and ProjectData with a small JavaScript plug-in and checks
 * how selected cells become blocks of image tiles. The AutoTileLayout tests use no project; they
 * build argument texts and parse answer texts directly. The fixture tests load the plug-in as id 4
 * and tie tileset 5 to it, so a call on the tileset goes through the script engine and comes back
 * as a layout. The plug-in assigns undeclared names, which become JavaScript globals, and the
 * tests read those to see what it was given.
 */
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/AutoTileLayout.h"
#include "ProjectData/TilesetData.h"
#include "MessageCapture.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// An auto-tile plug-in whose parameter 1 chooses the layout: 1 gives 8 x 2 cells, cell i
// standing for the block [0, 3i, 6, 3]; 3 gives no rows; anything else no layout.
const char *const kAutoTilePlugin = R"JS(
(function () {
    function layout(param) {
        for (var i = 0; i < param.valueList.length; i++)
            if (param.valueList[i].id === 1) return param.valueList[i].value;
        return 0;
    }
    return {
        getInfo: function (name) { return name === "internal" ? null : "AutoTile " + name; },
        initialize: function () {}, finalize: function () {}, setLocale: function () {},
        call: function (param, name, previous) {
            var l = layout(param), cells = [];
            lastTilesetId = param.tilesetId;
            if (name === "onParamChanged") {
                lastPrevious = previous;
                lastLayout = l;
                return null;
            }
            if (name === "getHorzCount") return l === 1 || l === 3 ? 8 : 0;
            if (name === "getVertCount") return l === 1 ? 2 : 0;
            for (var c = 0; l !== 0 && c < 16; c++)
                cells.push(name === "getFrontTileList" ? [c % 8, Math.floor(c / 8)] : [0, 3 * c, 6, 3]);
            return cells;
        }
    };
})()
)JS";

// The value list is JSON text inside a JSON string, hence the doubled escapes. Id 1 is the one the
// plug-in looks up.
QString layoutParam(int layout)
{
    return QString("{\"valueJson\":\"[{\\\"id\\\":1,\\\"value\\\":%1}]\"}").arg(layout);
}

QVariantList cells(std::initializer_list<std::initializer_list<int>> rects)
{
    QVariantList list;
    // Each inner list is wrapped in a QVariant because append with a bare QVariantList would add
    // its numbers one by one instead of one nested list.
    for (const auto &r : rects)
        list.append(QVariant(QVariantList(r.begin(), r.end())));
    return list;
}

class TilesetAutoTileTest : public ::testing::Test
{
protected:
    // The 48 rows hold all 16 blocks of layout 1: cell 15 starts at row 45 and is 3 rows high. A
    // fatal assertion here makes GoogleTest skip the test body, so no test runs without the
    // plug-in.
    void SetUp() override
    {
        project.pluginScriptEngine().setTimeout(2000);
        ASSERT_TRUE(project.pluginScriptEngine().loadPlugin(kAutoTilePlugin, 4, "en", "null").value("success").toBool());
        tileset = new TilesetData;
        tileset->setId(5);
        tileset->setTilesetType(TilesetData::AutoTileset);
        tileset->setHorzTileCount(8);
        tileset->setVertTileCount(48);
        tileset->setPluginId(4);
        tileset->setPluginParam(layoutParam(1));
        project.collection<TilesetData>().appendData(tileset);
    }

    // Members are destroyed in reverse order, so undoRedo outlives the project.
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
};

} // namespace

// A text without a valueJson member yields an empty list. A valid valueJson text is parsed, so it
// arrives as a real array and not as a string.
TEST(AutoTileLayoutTest, TheArgumentObjectCarriesTheTilesetAndItsValueList)
{
    EXPECT_EQ(AutoTileLayout::pluginParam(5, "null"), "{\"tilesetId\":5,\"valueList\":[]}");
    EXPECT_EQ(AutoTileLayout::pluginParam(5, "{\"customId\":-1}"), "{\"tilesetId\":5,\"valueList\":[]}");
    EXPECT_EQ(AutoTileLayout::pluginParam(7, layoutParam(2)), "{\"tilesetId\":7,\"valueList\":[{\"id\":1,\"value\":2}]}");
}

// An image tile belongs to the first cell whose back tile holds it; a back tile of negative
// size holds none.
TEST(AutoTileLayoutTest, ABackTileHoldsTheTilesOfItsRectangleOnly)
{
    // Back tiles are x, y, width, height. Tile (1, 1) lies in back tiles 1 and 2 and goes to 1;
    // (2, 1) is in 2 alone. Back tile 0 starts at x = 5 with width -2: turned the right way round
    // it would hold columns 3 and 4, which is why those are tried.
    const AutoTileLayout layout =
            AutoTileLayout::fromAnswer("[3, 1, [], [[5, 0, -2, 1], [0, 0, 2, 2], [1, 1, 2, 1]]]", "test", "test");
    const struct {
        QPoint tile;
        int cell;
    } cases[] = { { { 3, 0 }, -1 }, { { 4, 0 }, -1 }, { { 5, 0 }, -1 }, { { 0, 0 }, 1 },
                  { { 1, 1 }, 1 },  { { 2, 1 }, 2 },  { { 2, 0 }, -1 }, { { 3, 1 }, -1 } };
    for (const auto &c : cases)
        EXPECT_EQ(layout.cellOfBackTile(c.tile), c.cell) << c.tile.x() << "," << c.tile.y();
}

TEST(AutoTileLayoutTest, AMalformedAnswerKeepsWhatWasReadBeforeIt)
{
    // The 7 stands where the list of back tiles belongs. The counts and front tiles stay filled
    // in, so isUsable is what tells a caller that the layout is incomplete.
    const AutoTileLayout partial = AutoTileLayout::fromAnswer("[3, 2, [[1, 1]], 7]", "test", "test");
    EXPECT_EQ(partial.horzCount, 3);
    EXPECT_EQ(partial.vertCount, 2);
    EXPECT_EQ(partial.frontTiles, QList<QPoint> { QPoint(1, 1) });
    EXPECT_TRUE(partial.backTiles.isEmpty());
    EXPECT_FALSE(partial.isUsable());
    EXPECT_FALSE(AutoTileLayout::fromAnswer("not json", "test", "test").isUsable());
    const AutoTileLayout strip = AutoTileLayout::fromAnswer("[2048, -4, [], []]", "test", "test");
    EXPECT_EQ(QSize(strip.horzCount, strip.vertCount), QSize(2048, 0)) << "a wide strip keeps its columns";
    // The bound is on the product: the columns take all of kMaxTileCells, which leaves room for 1
    // row.
    const AutoTileLayout huge = AutoTileLayout::fromAnswer("[100000000, 100000000, [], []]", "test", "test");
    EXPECT_EQ(QSize(huge.horzCount, huge.vertCount), QSize(TilesetData::kMaxTileCells, 1))
            << "a plug-in's counts size grids and are bound by their cells";
}

// Layout 1 has 8 columns, so cell (x, y) has index y * 8 + x. Cell (1, 0) is index 1, block [0, 3,
// 6, 3], in inclusive corners 0, 3, 5, 5. Reversed corners are put in order first: indices 0, 8,
// 1, 9, 2, 10 start at rows 0, 24, 3, 27, 6, 30.
TEST_F(TilesetAutoTileTest, SelectedCellsBecomeTheirBackTilesColumnByColumn)
{
    const struct {
        const char *name;
        QVariantList selection;
        QVariantList expected;
    } cases[] = {
        { "one cell", cells({ { 1, 0, 1, 0 } }), cells({ { 0, 3, 5, 5 } }) },
        { "reversed corners", cells({ { 2, 1, 0, 0 } }),
          cells({ { 0, 0, 5, 2 }, { 0, 24, 5, 26 }, { 0, 3, 5, 5 }, { 0, 27, 5, 29 }, { 0, 6, 5, 8 }, { 0, 30, 5, 32 } }) },
        { "a cell past the grid keeps itself", cells({ { 0, 2, 0, 2 } }), cells({ { 0, 2, 0, 2 } }) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(tileset->getSelectionListForBackTile(c.selection), c.expected) << c.name;
    EXPECT_EQ(project.lockAndGetScriptEngine()->globalObject().property("lastTilesetId").toInt(), 5);
}

// The cases break different links: layout 3 answers 8 columns but 0 rows, null parameters make the
// plug-in fall back to layout 0, id 9 was never loaded, and -1 stands for no plug-in.
TEST_F(TilesetAutoTileTest, WithoutAUsableLayoutTheSelectionStays)
{
    const QVariantList selection = cells({ { 1, 0, 1, 0 } });
    const struct {
        const char *name;
        int pluginId;
        QString param;
    } cases[] = { { "no rows", 4, layoutParam(3) },
                  { "parameters missing", 4, "null" },
                  { "plug-in not loaded", 9, layoutParam(1) },
                  { "no plug-in", -1, layoutParam(1) } };
    for (const auto &c : cases) {
        tileset->setPluginId(c.pluginId);
        tileset->setPluginParam(c.param);
        EXPECT_EQ(tileset->getSelectionListForBackTile(selection), selection) << c.name;
    }
}

TEST_F(TilesetAutoTileTest, ParameterTextIsPassedAsAValueNeverRunAsScript)
{
    // Spliced into an object literal this would run the assignment.
    tileset->setPluginParam("{\"valueJson\":\"[], x: (injected = true, 1)\"}");
    const QVariantList selection = cells({ { 1, 0, 1, 0 } });
    EXPECT_EQ(tileset->getSelectionListForBackTile(selection), selection);
    // An assignment to an undeclared name would have left a global called injected.
    EXPECT_TRUE(project.lockAndGetScriptEngine()->globalObject().property("injected").isUndefined());
}

TEST_F(TilesetAutoTileTest, ClearingACellClearsEveryTileOfItsBackTileInOneStep)
{
    // (0, 3) and (5, 5) are opposite corners of the block of cell (1, 0); the other two tiles lie
    // just past its right and bottom edges.
    for (const QPoint &p : { QPoint(0, 3), QPoint(5, 5), QPoint(6, 4), QPoint(2, 6) })
        tileset->setTileValue(p.x(), p.y(), "tileMemo", "kept");
    undoRedo.beginSequence("clear");
    tileset->clearTileDataDetail({ 1, 0, 1, 0 }, TileData::GroupBasic);
    undoRedo.endSequence();
    EXPECT_FALSE(tileset->findTileData(0, 3));
    EXPECT_FALSE(tileset->findTileData(5, 5));
    EXPECT_TRUE(tileset->findTileData(6, 4)) << "column 6 lies outside the back tile";
    EXPECT_TRUE(tileset->findTileData(2, 6)) << "row 6 lies outside the back tile";
    undoRedo.undo();
    EXPECT_EQ(tileset->getTileValue(5, 5, "tileMemo").toString(), "kept");
}

TEST_F(TilesetAutoTileTest, TheDeleteEntryIsOfferedForWhatClearingACellWouldClear)
{
    // Cell (1, 0) stands for the block of columns 0 to 5 and rows 3 to 5.
    const QList<int> cell { 1, 0, 1, 0 };
    EXPECT_EQ(project.getTilesetTileDeleteableInfo(5, cell), QVariantList({ false, false, false }));
    tileset->setTileValue(5, 5, "tileMemo", "kept");
    EXPECT_EQ(project.getTilesetTileDeleteableInfo(5, cell).value(TileData::GroupBasic), QVariant(true));
    // Cell (7, 1) is index 15, whose block covers rows 45 to 47, far from the memo at (5, 5).
    EXPECT_EQ(project.getTilesetTileDeleteableInfo(5, { 7, 1, 7, 1 }).value(TileData::GroupBasic), QVariant(false))
        << "another cell's block holds nothing";
}

TEST_F(TilesetAutoTileTest, AParameterTextThatIsNoJsonStillGivesAReadableProject)
{
    // A text that parses is written as a JSON object or null, any other as a plain string, so an
    // unfinished text cannot break the syntax around it. The null case also proves that the key is
    // written: a missing key reads as Undefined, which differs from Null.
    const struct {
        QString param;
        QJsonValue written;
    } cases[] = { { layoutParam(1), QJsonDocument::fromJson(layoutParam(1).toUtf8()).object() },
                  { "null", QJsonValue() },
                  { "{\"valueJson\": [", QJsonValue("{\"valueJson\": [") } };
    for (const auto &c : cases) {
        tileset->setPluginParam(c.param);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(tileset->toJson(QString(), QString(), false, false).toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << c.param.toStdString();
        EXPECT_EQ(doc.object().value("pluginParam"), c.written) << c.param.toStdString();
    }
}

TEST_F(TilesetAutoTileTest, ParameterChangesReachThePluginWithTheOldParametersAsAValue)
{
    QJSValue global = project.lockAndGetScriptEngine()->globalObject();
    // The second argument holds the old parameters. The tileset itself stays at layout 1, so
    // lastLayout is 1 below.
    project.updateTilesetPluginSetting(5, layoutParam(3));
    EXPECT_EQ(global.property("lastPrevious").property("valueList").property(0).property("value").toInt(), 3);
    EXPECT_EQ(global.property("lastPrevious").property("tilesetId").toInt(), 5);

    const QString previous = "\"); lastPrevious = 'spliced'; (\"";
    project.updateTilesetPluginSetting(5, previous);
    EXPECT_EQ(global.property("lastPrevious").property("valueList").property("length").toInt(), 0)
            << "a text that is no parameter object gives an empty value list";
    EXPECT_EQ(global.property("lastLayout").toInt(), 1) << "the tileset's current parameters";

    // A call would leave one value in lastPrevious, as after the first update; the 0 from the
    // update before shows that the plug-in was not reached.
    tileset->setPluginId(-1);
    project.updateTilesetPluginSetting(5, layoutParam(3));
    EXPECT_EQ(global.property("lastPrevious").property("valueList").property("length").toInt(), 0)
            << "a tileset without plug-in calls nothing";

    // The capture has to exist before the call that warns.
    MessageCapture capture;
    project.updateTilesetPluginSetting(9, "x");
    EXPECT_TRUE(capture.hasWarning("tilesetData not found"));
}
