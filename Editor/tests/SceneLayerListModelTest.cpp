#include "SceneCanvasFixture.h"
#include "quick/SceneLayerListModel.h"
#include "quick/SceneTilesetListModel.h"

#include <QUndoStack>

namespace {

// The fixture scene with a third layer, listed by the layer bar's model.
class SceneLayerListModelTest : public SceneCanvasFixture
{
protected:
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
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

    SceneLayerListModel model;
};

} // namespace

TEST_F(SceneLayerListModelTest, RowsCarryNameIdAndIndex)
{
    EXPECT_EQ(model.roleNames().value(0), "name");
    EXPECT_EQ(model.roleNames().value(256), "id");
    EXPECT_EQ(model.roleNames().value(257), "index");
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" }));
    EXPECT_EQ(model.getIdByIndex(2), scene->layerList[2]->id);
    EXPECT_EQ(model.getIdByIndex(3), -1);
    EXPECT_EQ(model.getIndexById(scene->layerList[1]->id), 1);
    project.removeSceneLayer(kScene, scene->layerList[2]->id);
    model.refresh();
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1" }));
}

// The layer bar empties the rows before it lists another scene.
TEST_F(SceneLayerListModelTest, ClearEmptiesTheRowsUntilTheNextRefresh)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "clear")) << "the bar cannot call clear";
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.itemId(), kScene);
    model.refresh();
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" }));
}

TEST_F(SceneLayerListModelTest, ADragMovesTheLayerByNeighbourSwapsInOneUndoStep)
{
    EXPECT_EQ(SceneLayerListModel::moveMap(3, 0, 2), (QList<int> { 2, 0, 1 }));
    undoRedo.beginSequence("Arrange sceneLayer order");
    model.applyMove(QVariantList { QVariantList { 0, 1 }, QVariantList { 1, 2 } });
    undoRedo.endSequence();
    EXPECT_EQ(names(), (QStringList { "L1:0", "L2:1", "L0:2" }));
    EXPECT_EQ(scene->layerList[2]->name(), "L0");
    undoRedo.undo();
    EXPECT_EQ(scene->layerList[0]->name(), "L0") << "undo puts the layer back";

    const int steps = undoRedo.undoStack()->count();
    model.refresh();
    model.applyMove(QVariantList { QVariantList { 0, 1 }, QVariantList { 1, 0 } });
    model.applyMove(QVariantList { QVariantList { 0, 7 } });
    EXPECT_EQ(names(), (QStringList { "L0:0", "L1:1", "L2:2" })) << "away and back, or out of range, moves nothing";
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "and records nothing";
}

TEST_F(SceneLayerListModelTest, ARenameReachesTheLayerAndItsRow)
{
    undoRedo.beginSequence("change sceneLayerName");
    model.updateName(scene->layerList[1]->id, "Sky");
    undoRedo.endSequence();
    EXPECT_EQ(scene->layerList[1]->name(), "Sky");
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
    EXPECT_EQ(tilesets.getImageId(tilesets.getModelIndexById(kTileset)), 3);
    EXPECT_FALSE(tilesets.getModelIndexById(99).isValid());
}
