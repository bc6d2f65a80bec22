/*
 * Checks the layer bar's list of a scene's layers and, in the last test, the list of its tilesets.
 * SetUp brings the scene to three layers named L0 to L2, and tests compare rows as "name:index"
 * text, which shows a wrong order and a wrong index alike. The project is changed either directly,
 * followed by a refresh, or through the model inside an undo sequence. What was recorded is then
 * read back from the undo stack, because a drag has to be stored as neighbour swaps in one step.
 */
#include "quick/Gui.h"
#include "SceneCanvasFixture.h"
#include "quick/SceneLayerListModel.h"
#include "quick/SceneTilesetListModel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// The fixture scene with a third layer, listed by the layer bar's model.
class SceneLayerListModelTest : public ScenePartFixture
{
protected:
    // Names are set before the model gets its scene, since the rows are filled from them.
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        project.addSceneLayer(kScene);
        ASSERT_EQ(scene->layerList.size(), 3);
        for (int i = 0; i < 3; i++)
            scene->layerList[i]->setName(QString("L%1").arg(i));
        model.setItemId(kScene);
    }

    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < model.rowCount(); i++)
            list << model.index(i, 0).data().toString() + ":" + model.index(i, 0).data(SceneLayerListModel::RoleIndexValue).toString();
        return list;
    }

    // The layer moves the last undo step made, as "src:dst".
    QStringList lastLayerMoves() const
    {
        QStringList moves;
        const QUndoStack *stack = undoRedo.undoStack();
        // An empty stack gives null, which the loop condition catches, so the result is then an
        // empty list. Otherwise the topmost command is the step made last.
        const QUndoCommand *step = stack->count() > 0 ? stack->command(stack->count() - 1) : nullptr;
        for (int i = 0; step && i < step->childCount(); i++) {
            const QString text = step->child(i)->text();
            // A child text containing "target:moveLayer,src:0,dst:1" becomes "0:1". Children of
            // another kind do not match and are passed over.
            const QRegularExpressionMatch match = QRegularExpression("target:moveLayer,src:(\\d+),dst:(\\d+)").match(text);
            if (match.hasMatch())
                moves << match.captured(1) + ":" + match.captured(2);
        }
        return moves;
    }

    SceneLayerListModel model;
};

} // namespace

TEST_F(SceneLayerListModelTest, RowsCarryNameIdAndIndex)
{
    EXPECT_EQ(model.roleNames().value(0), "name");
    EXPECT_EQ(model.roleNames().value(256), "id");
    EXPECT_EQ(model.roleNames().value(257), "index");
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" }));
    // Ids and indexes are separate numbers. The lookup by index returns -1 past the last row, here
    // at 3.
    EXPECT_EQ(model.getIdByIndex(2), scene->layerList[2]->id);
    EXPECT_EQ(model.getIdByIndex(3), -1);
    EXPECT_EQ(model.getIndexById(scene->layerList[1]->id), 1);
}

// Rows are overwritten in place: a scene that lost its middle layer keeps rows 0 and 1, which
// now list the first and the last layer, and loses row 2.
TEST_F(SceneLayerListModelTest, ARefreshOverwritesTheRowsAndDropsTheSurplus)
{
    // The item addresses are kept to prove that the rows are reused, since new items with the same
    // text would pass a check by name.
    const QStandardItem *first = model.item(0), *second = model.item(1);
    // Has to be read before the removal, because the last layer then moves from index 2 to 1.
    const int lastId = scene->layerList[2]->id;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    project.removeSceneLayer(kScene, scene->layerList[1]->id);
    model.refresh();
    EXPECT_EQ(names(), (QStringList { "L0:0", "L2:1" }));
    EXPECT_EQ(model.item(0), first);
    EXPECT_EQ(model.item(1), second) << "the row was made anew";
    EXPECT_EQ(model.getIdByIndex(1), lastId);
    ASSERT_EQ(removed.count(), 1);
    // The signal's arguments are parent, first and last, so 2 and 2 mean that row 2 alone was
    // removed.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 2);
}

TEST_F(SceneLayerListModelTest, ASceneWithNoLayersOrNoneAtAllListsNothing)
{
    // Takes the last layer each time until none is left, so no index has to be adjusted.
    while (!scene->layerList.isEmpty())
        project.removeSceneLayer(kScene, scene->layerList.last()->id);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getIdByIndex(0), -1);
    model.setItemId(99);
    EXPECT_EQ(model.rowCount(), 0);
}

// The layer bar empties the rows before it lists another scene.
TEST_F(SceneLayerListModelTest, ClearEmptiesTheRowsUntilTheNextRefresh)
{
    // Calling by name works just for slots and invokable methods, which is how QML reaches them. A
    // plain C++ call would not show that.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "clear")) << "the bar cannot call clear";
    EXPECT_EQ(model.rowCount(), 0);
    // Clearing keeps the scene id, and that is what lets the refresh fill the rows again.
    EXPECT_EQ(model.itemId(), kScene);
    model.refresh();
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" }));
}

// The first of three dragged to the end: two swaps of neighbours, and every part's layer
// index follows its layer through the map [2, 0, 1].
TEST_F(SceneLayerListModelTest, ADragMovesTheLayerByNeighbourSwapsInOneUndoStep)
{
    QList<int> parts;
    // One part per layer, so parts[0] starts on layer 0 and its later index shows where that layer
    // went.
    for (int layer = 0; layer < 3; layer++)
        parts << create(32, 32, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeDisk, layer);
    const int before = undoRedo.undoStack()->count();
    undoRedo.beginSequence("Arrange sceneLayer order");
    // Each pair applies to the order the previous one left: L0 L1 L2 becomes L1 L0 L2, then L1 L2
    // L0. Layer 0 thus ends at 2, layer 1 at 0 and layer 2 at 1.
    model.applyMove(QVariantList { QVariantList { 0, 1 }, QVariantList { 1, 2 } });
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->count(), before + 1);
    EXPECT_EQ(lastLayerMoves(), (QStringList { "0:1", "1:2" }));
    EXPECT_EQ(names(), (QStringList { "L1:0", "L2:1", "L0:2" }));
    EXPECT_EQ(scene->layerList[2]->name(), "L0");
    QList<int> indexes;
    for (int id : qAsConst(parts))
        indexes << part(id)->layerIndex;
    EXPECT_EQ(indexes, (QList<int> { 2, 0, 1 })) << "the parts did not follow their layers";
    // One undo takes back both swaps together with the changes to the parts.
    undoRedo.undo();
    EXPECT_EQ(scene->layerList[0]->name(), "L0") << "undo puts the layer back";
    EXPECT_EQ(part(parts[0])->layerIndex, 0);
}

// Moves that end where they began, or leave the rows, change nothing and record nothing.
TEST_F(SceneLayerListModelTest, AMoveThatEndsInPlaceOrOutOfRangeChangesNothing)
{
    // The first list swaps 0 and 1 and back again, so it ends in the starting order. Index 7 lies
    // beyond the three rows, -1 before them, and the last list is empty.
    const QList<QVariantList> moves {
        { QVariantList { 0, 1 }, QVariantList { 1, 0 } },
        { QVariantList { 0, 7 } },
        { QVariantList { -1, 1 } },
        {},
    };
    for (const QVariantList &moveList : moves) {
        const int steps = undoRedo.undoStack()->count();
        model.applyMove(moveList);
        EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" })) << moveList.size() << " pairs";
        EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "and records nothing";
    }
}

TEST_F(SceneLayerListModelTest, ARenameReachesTheLayerAndItsRow)
{
    undoRedo.beginSequence("change sceneLayerName");
    model.updateName(scene->layerList[1]->id, "Sky");
    undoRedo.endSequence();
    EXPECT_EQ(scene->layerList[1]->name(), "Sky");
    // The row shows the new name without a call to refresh.
    EXPECT_EQ(model.index(1, 0).data().toString(), "Sky");
    undoRedo.undo();
    EXPECT_EQ(scene->layerList[1]->name(), "L1");
}

TEST_F(SceneLayerListModelTest, TheTilesetListFollowsTheScenesTilesets)
{
    SceneTilesetListModel tilesets;
    EXPECT_EQ(tilesets.rowCount(), 0) << "no scene, no rows";
    tilesets.setSceneId(kScene);
    ASSERT_EQ(tilesets.rowCount(), 1);
    EXPECT_EQ(tilesets.roleNames().value(258), "id");
    EXPECT_EQ(tilesets.idList(), (QVariantList { kTileset }));
    // The image id is reached through the model index of the tileset id. An unknown id such as 99
    // gives an invalid index.
    EXPECT_EQ(tilesets.getImageId(tilesets.getModelIndexById(kTileset)), 3);
    EXPECT_FALSE(tilesets.getModelIndexById(99).isValid());

    QSignalSpy imageChanges(&tilesets, &SceneTilesetListModel::imageIdChanged);
    // The slot is called directly, and the signal must pass on the same tileset id and the new
    // image id.
    tilesets.onImageIdChanged(kTileset, 4);
    ASSERT_EQ(imageChanges.count(), 1);
    EXPECT_EQ(imageChanges.at(0), (QVariantList { kTileset, 4 }));
}
