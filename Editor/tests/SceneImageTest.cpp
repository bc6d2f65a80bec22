#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneImageCache.h"
#include "ProjectData/SceneImagePainter.h"
#include "ProjectData/TilesetData.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "quick/SceneImageCapture.h"
#include "quick/SceneImageProvider.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// A project of 32 x 32 screens and 16-dot tiles, with one tileset whose picture holds a white,
// a red and a blue tile, and one scene of one screen on a dark grey ground.
class SceneImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("screenWidth", 32);
        json.insert("screenHeight", 32);
        const QJsonObject layer { { "name", "L" }, { "tile", QJsonObject() } };
        json.insert("sceneList", QJsonArray { QJsonObject {
                { "id", 7 }, { "name", "scene007" }, { "horzScreenCount", 1 }, { "vertScreenCount", 1 },
                { "tileset", QJsonArray { 4 } }, { "loopBgmFlag", true }, { "bgColorR", 40 }, { "bgColorG", 40 },
                { "bgColorB", 40 }, { "layer1", layer }, { "layer2", layer } } });
        folder.writeJson(json);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

        QImage tiles(48, 16, QImage::Format_ARGB32);
        const QColor colours[] = { kWhite, kRed, kBlue };
        for (int x = 0; x < 48; x++) {
            for (int y = 0; y < 16; y++)
                tiles.setPixelColor(x, y, colours[x / 16]);
        }
        QDir().mkpath(folder.file("img"));
        ASSERT_TRUE(tiles.save(folder.file("img/tiles.png")));
        auto *image = new ImageData();
        image->setId(3);
        image->filename = folder.file("img/tiles.png");
        project.collection<ImageData>().appendData(image);
        auto *tileset = new TilesetData();
        tileset->setId(4);
        tileset->setImageId(3);
        project.collection<TilesetData>().appendData(tileset);

        scene = project.collection<SceneData>().getData(7);
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->layerList.size(), 2);
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    void putTile(int layer, int x, int y, int tileX)
    {
        LayerData::TileData *cell = scene->layerData(layer)->tileData(x, y);
        ASSERT_TRUE(cell);
        cell->tilesetId = 4;
        cell->tileX = tileX;
        cell->tileY = 0;
    }

    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

TEST_F(SceneImageTest, ThePictureStacksTheBackgroundAndTheLayersWithLayerZeroOnTop)
{
    putTile(1, 0, 0, 2);
    putTile(0, 0, 0, 1);
    putTile(1, 1, 0, 2);
    // A white tile tinted green by its tileset setting.
    putTile(0, 1, 1, 0);
    project.collection<TilesetData>().getData(4)->setTileValue(0, 0, "r", 0);
    project.collection<TilesetData>().getData(4)->setTileValue(0, 0, "b", 0);

    const QImage picture = SceneImagePainter::paint(project, 7, -1, QSize());
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixelColor(4, 4), kRed) << "layer 0 lies over layer 1";
    EXPECT_EQ(picture.pixelColor(20, 4), kBlue) << "layer 1 shows where layer 0 is empty";
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0, 255, 0)) << "the tile's tint multiplies its picture";
    EXPECT_EQ(picture.pixelColor(4, 20), QColor(40, 40, 40)) << "the background colour fills the rest";

    const QImage layer = SceneImagePainter::paint(project, 7, 1, QSize());
    EXPECT_EQ(layer.pixelColor(4, 4), kBlue) << "one layer alone";
    EXPECT_EQ(layer.pixelColor(4, 20).alpha(), 0) << "a layer has no background";

    const QImage small = SceneImagePainter::paint(project, 7, -1, QSize(16, 16));
    ASSERT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(small.pixelColor(2, 2), kRed) << "a target size scales the whole scene";
    EXPECT_EQ(small.pixelColor(12, 2), kBlue);

    EXPECT_TRUE(SceneImagePainter::paint(project, 99, -1, QSize()).isNull()) << "no scene, no picture";
    EXPECT_TRUE(SceneImagePainter::paint(project, 7, 2, QSize()).isNull()) << "no such layer";
    scene->setHorzScreenCount(300);
    scene->setVertScreenCount(300);
    EXPECT_TRUE(SceneImagePainter::paint(project, 7, -1, QSize()).isNull()) << "a picture too large is refused";
}

TEST_F(SceneImageTest, TheBackgroundImageIsPlacedAsChosen)
{
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(kBlue);
    ASSERT_TRUE(blue.save(folder.file("img/bg.png")));
    auto *image = new ImageData();
    image->setId(9);
    image->filename = folder.file("img/bg.png");
    project.collection<ImageData>().appendData(image);
    scene->setValue("setBgImageFlag", true);
    scene->setValue("bgImageId", 9);
    // placement, a point inside the image, a point outside it (or none)
    const struct { int placement; QPoint inside; QPoint outside; } cases[] = {
        { 0, QPoint(15, 15), QPoint(2, 2) },
        { 1, QPoint(1, 30), QPoint(-1, -1) },
        { 2, QPoint(30, 1), QPoint(-1, -1) },
        { 3, QPoint(1, 30), QPoint(-1, -1) },
    };
    for (const auto &c : cases) {
        scene->setValue("bgImagePlacement", c.placement);
        const QImage picture = SceneImagePainter::paint(project, 7, -1, QSize());
        EXPECT_EQ(picture.pixelColor(c.inside), kBlue) << c.placement;
        if (c.outside.x() >= 0)
            EXPECT_EQ(picture.pixelColor(c.outside), QColor(40, 40, 40)) << c.placement;
    }
}

TEST_F(SceneImageTest, CapturesAreWrittenToTheCacheAndReadBack)
{
    putTile(0, 0, 0, 1);
    SceneImageCapture capture;
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    QList<int> iconScenes;
    QObject listener;
    QObject::connect(&project, &ProjectData::sceneIconChanged, &listener, [&iconScenes](int id) { iconScenes.append(id); });
    ASSERT_TRUE(capture.capture(7, -1, QSize()));
    ASSERT_TRUE(capture.capture(7, 0, QSize()));
    EXPECT_FALSE(capture.capture(8, -1, QSize()));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(iconScenes, QList<int> { 7 }) << "the views hear of the new icon";

    EXPECT_EQ(scene->getImageCachePath(-1), folder.file("cache/scene007.png"));
    EXPECT_EQ(scene->getImageCachePath(2), folder.file("cache/scene007-2.png"));
    const QImage cached(folder.file("cache/scene007.png"));
    ASSERT_EQ(cached.size(), QSize(32, 32));
    EXPECT_EQ(cached.pixelColor(4, 4), kRed);
    EXPECT_EQ(scene->getValue("imageCache").value<QImage>().pixelColor(20, 20), QColor(40, 40, 40));
    EXPECT_EQ(scene->getValue("layerImageCache0").value<QImage>().pixelColor(4, 4), kRed);
    EXPECT_TRUE(scene->getValue("layerImageCache1").value<QImage>().isNull()) << "no capture, no picture";
    EXPECT_EQ(scene->shrinkIcon().width(), SceneImageCache::kIconWidth);
    const QStringList leftovers = QDir(folder.file("cache")).entryList(QDir::Files);
    EXPECT_EQ(leftovers, (QStringList { "scene007-0.png", "scene007.png" })) << "no temporary file stays";

    // The icon file follows the saved scene, and the next session starts with it.
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    SceneData *loaded = project.collection<SceneData>().getData(7);
    ASSERT_TRUE(loaded);
    // The icon is read when first shown, not with the scene; a save before that keeps its file.
    const QByteArray redIcon = folder.read("cache/scene007-icon.png");
    QImage blueIcon(160, 160, QImage::Format_ARGB32);
    blueIcon.fill(kBlue);
    ASSERT_TRUE(blueIcon.save(folder.file("cache/scene007-icon.png")));
    const QByteArray blueBytes = folder.read("cache/scene007-icon.png");
    ASSERT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("cache/scene007-icon.png"), blueBytes) << "an icon nobody asked for was written";
    EXPECT_EQ(loaded->shrinkIcon().pixelColor(10, 10), kBlue) << "the icon was read before it was asked for";
    folder.write("cache/scene007-icon.png", redIcon);
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    loaded = project.collection<SceneData>().getData(7);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->shrinkIcon().size(), QSize(160, 160));
    EXPECT_EQ(loaded->shrinkIcon().pixelColor(10, 10), kRed);

    // Without an icon file the whole picture stands in; a scene without icon removes its file.
    ASSERT_TRUE(QFile::remove(folder.file("cache/scene007-icon.png")));
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    loaded = project.collection<SceneData>().getData(7);
    EXPECT_EQ(loaded->shrinkIcon().width(), 160);
    ASSERT_TRUE(project.saveProject());
    EXPECT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    loaded->setShrinkIcon(QImage());
    ASSERT_TRUE(project.saveProject());
    EXPECT_FALSE(QFile::exists(folder.file("cache/scene007-icon.png")));

    // A copy of the record outside the project leaves the scene's icon file alone.
    ASSERT_TRUE(project.saveProject());
    loaded->setShrinkIcon(QImage(8, 8, QImage::Format_ARGB32));
    ASSERT_TRUE(project.saveProject());
    ASSERT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    std::unique_ptr<SceneData> copy(SceneData::fromJson(JsonWrapper(QJsonObject { { "id", 7 }, { "name", "copy" } })));
    ASSERT_TRUE(copy);
    copy->toJson(QString(), QString(), false, false, false);
    EXPECT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));

    // Copying the picture out: to a chosen file, not for a missing scene.
    const QString target = folder.base() + "/exported.png";
    EXPECT_TRUE(project.saveSceneImageCacheToFile(7, target));
    EXPECT_EQ(QImage(target).pixelColor(4, 4), kRed);
    EXPECT_FALSE(project.saveSceneImageCacheToFile(8, target));
}

TEST_F(SceneImageTest, ACacheFolderLeadingOutOfTheProjectIsNotWritten)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), folder.file("cache")));
    SceneImageCapture capture;
    capture.capture(7, -1, QSize());
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty()) << "nothing written through the link";
    EXPECT_TRUE(scene->getValue("imageCache").value<QImage>().isNull());
}

TEST_F(SceneImageTest, TheProviderAnswersIconPictureLayerOrPlaceholder)
{
    putTile(0, 0, 0, 1);
    putTile(1, 0, 0, 2);
    SceneImageCapture capture;
    ASSERT_TRUE(capture.capture(7, -1, QSize()));
    ASSERT_TRUE(capture.capture(7, 1, QSize()));
    SceneImageProvider provider;
    // address, expected size, expected colour at (2, 2)
    const struct { const char *id; QSize size; QColor colour; } cases[] = {
        { "7", QSize(160, 160), kRed },
        { "7?12", QSize(160, 160), kRed },
        { "7?imageCache=1&12", QSize(32, 32), kRed },
        { "7?layerImageCache=1", QSize(32, 32), kBlue },
        { "7?imageCache=1&layerImageCache=1", QSize(32, 32), kBlue },
        { "7?layerImageCache=3", QSize(100, 50), Qt::black },
        { "99", QSize(100, 50), Qt::black },
    };
    for (const auto &c : cases) {
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(c.id, &size, QSize());
        EXPECT_EQ(size, c.size) << c.id;
        EXPECT_EQ(pixmap.toImage().pixelColor(2, 2), c.colour) << c.id;
    }
    QSize size;
    EXPECT_EQ(provider.requestPixmap("99", &size, QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_EQ(size, QSize(100, 50));
}

TEST_F(SceneImageTest, SceneEditsMarkTheSceneForTheTestPlay)
{
    project.takePlayerSceneDirtySet();
    UndoRedo::instance()->beginSequence("updateScene");
    scene->setValue("memo", "changed");
    UndoRedo::instance()->endSequence();
    EXPECT_EQ(project.takePlayerSceneDirtySet(), QSet<int> { 7 });
    UndoRedo::instance()->undo();
    EXPECT_EQ(project.takePlayerSceneDirtySet(), QSet<int> { 7 }) << "undo marks it too";
    EXPECT_TRUE(project.takePlayerSceneDirtySet().isEmpty()) << "taking the set empties it";
    UndoRedo::instance()->beginSequence("layer");
    scene->layerData(1)->setLayerMoveSpeed(50);
    UndoRedo::instance()->endSequence();
    EXPECT_EQ(project.takePlayerSceneDirtySet(), QSet<int> { 7 }) << "a layer's edit marks its scene";
}

} // namespace

// A capture whose cache file cannot be written is reported as failed, and no view is told.
TEST_F(SceneImageTest, ACaptureThatCannotBeWrittenFails)
{
    putTile(0, 0, 0, 1);
    QDir(folder.file("cache")).removeRecursively();
    QFile blocker(folder.file("cache"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SceneImageCapture capture;
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    EXPECT_FALSE(capture.capture(7, -1, QSize()));
    EXPECT_FALSE(capture.capture(7, 0, QSize()));
    EXPECT_EQ(updated.count(), 0);
}
