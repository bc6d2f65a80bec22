#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "UndoRedo.h"
#include "quick/TreeListModel.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <memory>

namespace {

QJsonObject written(const SceneData &scene, bool excludeUnused)
{
    return QJsonDocument::fromJson(scene.toJson(QString(), QString(), false, excludeUnused, false).toUtf8()).object();
}

// A scene of one screen in a project of 320 x 192 pixels and tiles of 32, in the project.
class SceneRecordTest : public ::testing::Test
{
protected:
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

    const QJsonObject full = written(*scene, false);
    const QJsonObject lean = written(*scene, true);
    EXPECT_EQ(full.value("bgmId").toInt(), 4);
    EXPECT_EQ(lean.value("bgmId").toInt(), -1) << "music taken over names none";
    EXPECT_EQ(full.value("bgImageId").toInt(), 6);
    EXPECT_EQ(lean.value("bgImageId").toInt(), -1) << "no background image shown";
}

TEST_F(SceneRecordTest, SettingEditsAreStepsAndAnUnchangedValuePushesNothing)
{
    step([&] { scene->setValue("bgColorR", 0); });
    EXPECT_FALSE(undoRedo.canUndo()) << "the same value is no step";

    step([&] { scene->setValue("bgColorR", 30); });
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
    layer->setTileData(1, layer->id, 0, 0, 1, 2, 3);
    layer->setTileData(1, layer->id, 1, 0, 2, 4, 5);
    undoRedo.clear();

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

TEST_F(SceneRecordTest, ASmallerScreenResetsTheLimitsBeyondIt)
{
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
}

TEST_F(SceneRecordTest, ADeletedTilesetLeavesTheScenesWithItsTilesInOneStep)
{
    TreeListModel tilesets;
    tilesets.setDataType(ProjectData::DataTypeTileset);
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

    step([&] { tilesets.deleteIdList({ dropped }); });
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ kept }));
    EXPECT_EQ(layer->tileData(2, 1)->tilesetId, -1);
    EXPECT_EQ(layer->tileData(0, 0)->tilesetId, kept);

    undoRedo.undo();
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ kept, dropped }));
    EXPECT_EQ(layer->tileData(2, 1)->tilesetId, dropped);
    EXPECT_EQ(layer->tileData(2, 1)->tileX, 3);
}
