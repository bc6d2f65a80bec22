/*
 * Checks how a grabbed picture of a scene travels: the capture stores it in the project's cache
 * folder and in the scene's record, a shrunk icon is derived from it, and the image provider
 * serves them by address. SetUp writes a small project to disk and loads it, so the tests work on
 * real files. The long cache test is one chain of saves and loads in which later steps rely on the
 * files earlier steps left. Other tests cover refused captures, a cache path that is a link or a
 * plain file, and the marking of edited scenes for the test play.
 */
#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneImageCache.h"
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

// Plain opaque colours come back from a PNG file unchanged, so pixels can be compared exactly.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A project of 32 x 32 screens and one scene of one screen and two layers on a dark grey ground.
class SceneImageTest : public ::testing::Test
{
protected:
    // The project is built as JSON and loaded from disk, not put together in memory, because cache
    // paths depend on the project folder. Scene 7 measures one 32 x 32 screen, which gives the 32
    // x 32 expected as its picture size.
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

        // Tests that load the project again look the scene up anew and do not go on using this
        // pointer.
        scene = project.collection<SceneData>().getData(7);
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->layerList.size(), 2);
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // A grabbed scene: its top-left tile in the colour, the rest the scene's dark grey ground.
    static QImage picture(const QColor &corner)
    {
        // The coloured square covers 0 to 15 in both directions. A probe at (4, 4) therefore reads
        // the corner colour and one at (20, 20) the grey ground.
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(40, 40, 40));
        for (int x = 0; x < 16; x++) {
            for (int y = 0; y < 16; y++)
                image.setPixelColor(x, y, corner);
        }
        return image;
    }

    // Members are destroyed in reverse order, so the project goes first, then the undo stack, and
    // the folder with the files last.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

// The picture's size: the target as asked, a negative side and a target of none the scene's dots; none without the scene or
// beyond the pixel limit. Nothing is stored without a picture, a scene or its layer.
TEST_F(SceneImageTest, PictureSizesAndWhatIsNotStored)
{
    SceneImageCapture capture;
    EXPECT_EQ(capture.sceneSize(7), QSize(32, 32));
    // A default QSize is -1 x -1, so both sides fall back to the scene's 32 dots. A single
    // negative side does so alone: 16 x -1 becomes 16 x 32. Zero counts as unset only when both
    // sides are zero, so 16 x 0 gives no picture. 9000 x 9000 would be 81 million pixels, which is
    // over the limit.
    const struct { int sceneId; QSize target; QSize expected; } cases[] = {
        { 7, QSize(), QSize(32, 32) },
        { 7, QSize(-1, -1), QSize(32, 32) },
        { 7, QSize(0, 0), QSize(32, 32) },
        { 7, QSize(160, 45), QSize(160, 45) },
        { 7, QSize(16, -1), QSize(16, 32) },
        { 7, QSize(-1, 8), QSize(32, 8) },
        { 7, QSize(16, 0), QSize() },
        { 99, QSize(16, 16), QSize() },
        { 7, QSize(9000, 9000), QSize() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(capture.pictureSize(c.sceneId, c.target), c.expected) << c.sceneId << " " << c.target.width();
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    EXPECT_FALSE(capture.store(7, -1, QImage())) << "a grab that gave no picture";
    EXPECT_FALSE(capture.store(99, -1, picture(kRed))) << "no scene";
    // The scene has layers 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(capture.store(7, 2, picture(kRed))) << "no such layer";
    EXPECT_EQ(updated.count(), 0);
    EXPECT_TRUE(scene->getValue("imageCache").value<QImage>().isNull());
}

TEST_F(SceneImageTest, CapturesAreWrittenToTheCacheAndReadBack)
{
    SceneImageCapture capture;
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    QList<int> iconScenes;
    // The connection ends with this object. It is declared after the list the lambda writes to, so
    // it is destroyed before that list.
    QObject listener;
    QObject::connect(&project, &ProjectData::sceneIconChanged, &listener, [&iconScenes](int id) { iconScenes.append(id); });
    // Layer -1 means the whole scene, and indexes from 0 mean a single layer.
    ASSERT_TRUE(capture.store(7, -1, picture(kRed)));
    ASSERT_TRUE(capture.store(7, 0, picture(kRed)));
    EXPECT_FALSE(capture.store(8, -1, picture(kRed)));
    // Three calls but one signal: scene 8 does not exist, and storing a layer's picture does not
    // add a second signal to that of the whole picture.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(iconScenes, QList<int> { 7 }) << "the views hear of the new icon";

    EXPECT_EQ(scene->getImageCachePath(-1), folder.file("cache/scene007.png"));
    // The path is formed from the index alone, so it is given even for layer 2, which this scene
    // lacks.
    EXPECT_EQ(scene->getImageCachePath(2), folder.file("cache/scene007-2.png"));
    const QImage cached(folder.file("cache/scene007.png"));
    ASSERT_EQ(cached.size(), QSize(32, 32));
    EXPECT_EQ(cached.pixelColor(4, 4), kRed);
    EXPECT_EQ(scene->getValue("imageCache").value<QImage>().pixelColor(20, 20), QColor(40, 40, 40));
    EXPECT_EQ(scene->getValue("layerImageCache0").value<QImage>().pixelColor(4, 4), kRed);
    EXPECT_TRUE(scene->getValue("layerImageCache1").value<QImage>().isNull()) << "no capture, no picture";
    EXPECT_EQ(scene->shrinkIcon().width(), SceneImageCache::kIconWidth);
    // The listing is sorted by name, and a hyphen sorts before a dot, so the layer file comes
    // first. No icon file is listed yet, as it is written when the project is saved.
    const QStringList leftovers = QDir(folder.file("cache")).entryList(QDir::Files);
    EXPECT_EQ(leftovers, (QStringList { "scene007-0.png", "scene007.png" })) << "no temporary file stays";

    // The icon file follows the saved scene, and the next session starts with it.
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    SceneData *loaded = project.collection<SceneData>().getData(7);
    ASSERT_TRUE(loaded);
    // The icon is read with the scene; a save keeps the file of an icon left unchanged.
    const QByteArray redIcon = folder.read("cache/scene007-icon.png");
    // The file is swapped for a blue one behind the loaded project. If the icon were read on first
    // use it would come out blue, and if each save rewrote it the blue bytes would be lost.
    QImage blueIcon(160, 160, QImage::Format_ARGB32);
    blueIcon.fill(kBlue);
    ASSERT_TRUE(blueIcon.save(folder.file("cache/scene007-icon.png")));
    const QByteArray blueBytes = folder.read("cache/scene007-icon.png");
    EXPECT_EQ(loaded->shrinkIcon().pixelColor(10, 10), kRed) << "the icon was not read with the scene";
    ASSERT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("cache/scene007-icon.png"), blueBytes) << "an unchanged icon was written again";
    // Puts the red icon back so that the next load can be checked against a file of known content.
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
    // The 32 x 32 picture is enlarged to the icon width of 160. The save that follows writes the
    // missing icon file again.
    EXPECT_EQ(loaded->shrinkIcon().width(), 160);
    ASSERT_TRUE(project.saveProject());
    EXPECT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    loaded->setShrinkIcon(QImage());
    ASSERT_TRUE(project.saveProject());
    EXPECT_FALSE(QFile::exists(folder.file("cache/scene007-icon.png")));

    // A copy of the record outside the project leaves the scene's icon file alone.
    ASSERT_TRUE(project.saveProject());
    // The pixels are left unset because just the existence of the file matters from here on.
    loaded->setShrinkIcon(QImage(8, 8, QImage::Format_ARGB32));
    ASSERT_TRUE(project.saveProject());
    ASSERT_TRUE(QFile::exists(folder.file("cache/scene007-icon.png")));
    // The copy has the scene's id but no icon, the state that made a project save remove the file
    // above. It belongs to no collection, so the unique_ptr has to free it.
    std::unique_ptr<SceneData> copy(SceneData::fromJson(JsonWrapper(QJsonObject { { "id", 7 }, { "name", "copy" } })));
    ASSERT_TRUE(copy);
    // The returned JSON is not needed. The call is made to show that writing out such a copy has
    // no effect on the files.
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
    // The link takes the place of the cache folder, which must not exist yet for the link to be
    // made. The result of store is not checked; what counts is that the outside folder stays empty
    // and the record gets no picture.
    ASSERT_TRUE(QFile::link(outside.path(), folder.file("cache")));
    SceneImageCapture capture;
    capture.store(7, -1, picture(kRed));
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty()) << "nothing written through the link";
    EXPECT_TRUE(scene->getValue("imageCache").value<QImage>().isNull());
}

TEST_F(SceneImageTest, TheProviderAnswersIconPictureLayerOrPlaceholder)
{
    SceneImageCapture capture;
    ASSERT_TRUE(capture.store(7, -1, picture(kRed)));
    // The layer gets another colour than the whole scene, so the table can tell which of the two
    // was served.
    ASSERT_TRUE(capture.store(7, 1, picture(kBlue)));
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
    // A bare number after the question mark does not change the answer. When both keys are present
    // the layer wins, hence blue. A layer without a picture and an unknown scene both give the
    // black 100 x 50 placeholder.
    for (const auto &c : cases) {
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(c.id, &size, QSize());
        EXPECT_EQ(size, c.size) << c.id;
        EXPECT_EQ(pixmap.toImage().pixelColor(2, 2), c.colour) << c.id;
    }
    QSize size;
    // The pixmap follows the requested size, while the size output still reports the 100 x 50 of
    // the unscaled picture.
    EXPECT_EQ(provider.requestPixmap("99", &size, QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_EQ(size, QSize(100, 50));
}

TEST_F(SceneImageTest, SceneEditsMarkTheSceneForTheTestPlay)
{
    // Taking the set empties it, so marks left from loading cannot be mistaken for the effect of
    // the edit below.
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
    // The folder is removed first to free its name, then an empty file takes that name. No cache
    // file can be created beneath a plain file, so storing the whole picture and storing a layer
    // both have to fail.
    QDir(folder.file("cache")).removeRecursively();
    QFile blocker(folder.file("cache"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SceneImageCapture capture;
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    EXPECT_FALSE(capture.store(7, -1, picture(kRed)));
    EXPECT_FALSE(capture.store(7, 0, picture(kRed)));
    EXPECT_EQ(updated.count(), 0);
}
