/*
 * Runs edits through ProjectData by id and checks what they leave on the undo stack: a setter that
 * finds its portal or tileset adds one step, and one given an absent id adds none and logs a
 * warning. The fixture holds tileset 1, a folder entry 2 and portal 5 in one project, and step()
 * measures each edit by how far the stack index moves. Results are read from the data objects
 * themselves, then the edit is undone and read again.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The project's tileset and portal setters and the questions the editors ask before an edit.
class TilesetPortalAccessTest : public ::testing::Test
{
protected:
    // Entry 1 gets data and a tree node, entry 2 a folder node alone, so the folder question can
    // be answered from the tree without tileset data behind it.
    void SetUp() override
    {
        tileset = new TilesetData;
        tileset->setId(1);
        tileset->setHorzTileCount(4);
        tileset->setVertTileCount(4);
        project.collection<TilesetData>().appendData(tileset);
        project.collection<TilesetData>().root.addChild(node(1, false));
        TreeItem<TilesetData> folder = node(2, true);
        project.collection<TilesetData>().root.addChild(folder);

        portal = new TransitionPortalData;
        portal->setId(5);
        project.collection<TransitionPortalData>().appendData(portal);
    }

    template<class T = TilesetData>
    static TreeItem<T> node(int id, bool folder)
    {
        TreeItem<T> item;
        item.id = id;
        item.folder = folder;
        return item;
    }

    // Compares the stack index, not its count. An undone command still counts until the next push
    // replaces it, so after an undo a new edit moves the index from 0 to 1 while the count stays
    // at 1.
    int step(const std::function<void()> &edit)
    {
        const int before = undoRedo.undoStack()->index();
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
        return undoRedo.undoStack()->index() - before;
    }

    // Declared before the project, so it is constructed first and destroyed last.
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    TransitionPortalData *portal = nullptr;
};

} // namespace

TEST_F(TilesetPortalAccessTest, PortalSettersAreOneStepEachAndAbsentPortalsChangeNothing)
{
    struct Case {
        const char *what;
        std::function<void()> edit;
        std::function<QVariant()> read;
        QVariant value;
    };
    const Case cases[] = {
        { "own", [&] { project.setTransitionPortalValue(5, "locked", true); },
          [&] { return portal->getValue("locked"); }, true },
        { "area", [&] { project.setTransitionPortalAreaValue(5, 1, "width", 96.0); },
          [&] { return portal->getAreaSettingValue(1, "width"); }, 96.0 },
        { "move", [&] { project.setTransitionPortalMoveValue(5, 0, "preMoveConditionType", 2); },
          [&] { return portal->getMoveSettingValue(0, "preMoveConditionType"); }, 2 },
    };
    for (const Case &c : cases) {
        // The old value is read, not assumed, so the undo check holds whatever default the field
        // has.
        const QVariant before = c.read();
        EXPECT_EQ(step(c.edit), 1) << c.what;
        EXPECT_EQ(c.read(), c.value) << c.what;
        undoRedo.undo();
        EXPECT_EQ(c.read(), before) << c.what;
    }

    MessageCapture capture;
    EXPECT_EQ(step([&] {
        project.setTransitionPortalValue(6, "locked", true);
        project.setTransitionPortalAreaValue(6, 0, "x", 1.0);
        project.setTransitionPortalMoveValue(6, 0, "preMoveConditionType", 1);
    }), 0);
    EXPECT_TRUE(capture.hasWarning("portalData not found"));
}

TEST_F(TilesetPortalAccessTest, TileSettersReachTheTilesetAndAskAboutFoldersAndTileSize)
{
    EXPECT_FALSE(project.isTilesetFolder(1));
    EXPECT_TRUE(project.isTilesetFolder(2));
    EXPECT_FALSE(project.isTilesetFolder(3)) << "no such entry";

    auto *scene = SceneData::fromJson(JsonWrapper(QJsonObject {
            { "id", 1 }, { "name", "Stage" }, { "tileset", QJsonArray { 1 } },
            { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject() } } } }));
    ASSERT_TRUE(scene);
    project.collection<SceneData>().appendData(scene);
    EXPECT_FALSE(project.isTileSizeRefer()) << "no tile settings and empty layers";

    // One rectangle from (0, 0) to (1, 1) with both corners included, so four tiles change in a
    // single step.
    const QVariantList corners { QVariantList { 0, 0, 1, 1 } };
    EXPECT_EQ(step([&] { project.setTilesetTileValueMulti(1, corners, "moveSpeedChange", 20); }), 1);
    EXPECT_EQ(tileset->getTileValue(1, 1, "moveSpeedChange").toInt(), 20);
    EXPECT_TRUE(project.isTileSizeRefer());
    undoRedo.undo();
    EXPECT_FALSE(project.isTileSizeRefer()) << "the undone setting leaves no entry";

    MessageCapture capture;
    EXPECT_EQ(step([&] { project.setTilesetTileValueMulti(9, corners, "moveSpeedChange", 20); }), 0);
    EXPECT_TRUE(capture.hasWarning("tilesetData not found"));
}
