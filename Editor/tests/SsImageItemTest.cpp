// The SpriteStudio preview item's playing logic, which needs no drawing.
#include "SignalCounter.h"
#include "SpriteStudio/SsImageItem.h"
#include "SsAnimeDecoder.h"
#include "sskit/SsKitFixture.h"

#include <gtest/gtest.h>

namespace {

// Two packs: "a" with a 100 x 50 canvas at 30 fps of 10 frames, "b" with a 40 x 20 one at 15 fps.
QString writeProject(const sskit::Folder &folder)
{
    using namespace sskit;
    const std::string parts = part("root", 0, -1, "null") + part("p", 1, 0, "normal");
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "16 16")));
    folder.write("a.ssae", pack("a", { "map.ssce" }, parts,
                                anime("walk", partAnime("p", shown("c")), settings(30, 10, "100 50", "0 0.5"))));
    folder.write("b.ssae", pack("b", { "map.ssce" }, parts, anime("run", partAnime("p", shown("c")), settings(15, 10, "40 20"))));
    folder.write("test.sspj", project({ "map.ssce" }, { "a.ssae", "b.ssae" }));
    return QString::fromStdString(folder.path("test.sspj"));
}

} // namespace

TEST(SsImageItemTest, AFreshItemIsSixteenSquareAndStopped)
{
    SsImageItem item;
    EXPECT_EQ(item.imageWidth(), 16);
    EXPECT_EQ(item.imageHeight(), 16);
    EXPECT_FALSE(item.playing());
    EXPECT_TRUE(item.repeat());
    item.play();
    EXPECT_FALSE(item.playing()) << "nothing plays without a project";
}

TEST(SsImageItemTest, ShowsTheNamedAnimationAtItsCanvasSize)
{
    sskit::Folder folder;
    SsImageItem item;
    item.setScaling(2);
    item.setAnimationName("b/run");
    SignalCounter widthChanged(&item, &SsImageItem::imageWidthChanged);
    item.setFilename(writeProject(folder));
    ASSERT_TRUE(item.isLoaded());
    EXPECT_EQ(item.imageWidth(), 40);
    EXPECT_EQ(item.imageHeight(), 20);
    EXPECT_EQ(item.implicitWidth(), 80);
    EXPECT_EQ(widthChanged.count(), 1);
    // A name that matches nothing shows the first animation and keeps the size.
    item.setAnimationName("none/such");
    EXPECT_EQ(item.imageWidth(), 40);
    EXPECT_EQ(item.decoder()->getFps(), 30);
    item.setAnimationName("a/walk");
    EXPECT_EQ(item.imageWidth(), 100);
    EXPECT_EQ(item.originX(), 50);
    EXPECT_EQ(item.originY(), 0);
    // Sixtieths of a second to frames: 60 on a 30 fps animation is frame 30.
    item.setPlayFrame(60);
    EXPECT_DOUBLE_EQ(item.frameTime(), 30);
    EXPECT_EQ(item.currentFrame(), 30);
}

// The box of what a frame draws lies where the preview puts it on the canvas: here one 16 x 16
// cell about the origin, at the middle of the top edge of a 100 x 50 canvas of pivot (0, 0.5).
TEST(SsImageItemTest, TheDrawnPartsAreBoxedInCanvasPixels)
{
    sskit::Folder folder;
    SsImageItem item;
    EXPECT_TRUE(item.drawnRect().isEmpty()) << "nothing is drawn without a project";
    item.setAnimationName("a/walk");
    item.setFilename(writeProject(folder));
    item.setPlayFrame(0);
    const QRectF box = item.drawnRect();
    EXPECT_NEAR(box.left(), 42, 0.01);
    EXPECT_NEAR(box.top(), -8, 0.01);
    EXPECT_NEAR(box.right(), 58, 0.01);
    EXPECT_NEAR(box.bottom(), 8, 0.01);
}

// Another animation of the loaded file shows its first frame at once, with no tick to wait for,
// and a jump then counts in its own frames: 60 sixtieths of "b" at 15 fps are frame 15. Its one
// cell lies about the middle of its 40 x 20 canvas.
TEST(SsImageItemTest, AnotherAnimationOfTheFileHoldsItsFirstFrameAtItsOwnPace)
{
    sskit::Folder folder;
    SsImageItem item;
    item.setAnimationName("a/walk");
    item.setFilename(writeProject(folder));
    item.setPlayFrame(60);
    ASSERT_EQ(item.currentFrame(), 30);
    item.setAnimationName("b/run");
    EXPECT_EQ(item.currentFrame(), 0);
    const QRectF box = item.drawnRect();
    EXPECT_NEAR(box.left(), 12, 0.01) << "the first frame of b/run is decoded";
    EXPECT_NEAR(box.top(), 2, 0.01);
    EXPECT_NEAR(box.right(), 28, 0.01);
    EXPECT_NEAR(box.bottom(), 18, 0.01);
    item.setPlayFrame(60);
    EXPECT_DOUBLE_EQ(item.frameTime(), 15);
    EXPECT_EQ(item.currentFrame(), 15);
    // Whoever hears of the change finds the new animation in place: a jump then is kept.
    QObject::connect(&item, &SsImageItem::animationNameChanged, [&] { item.setPlayFrame(60); });
    item.setAnimationName("a/walk");
    EXPECT_DOUBLE_EQ(item.frameTime(), 30);
}

TEST(SsImageItemTest, RepeatingWrapsToTheStartAndCountsTheLoop)
{
    sskit::Folder folder;
    SsImageItem item;
    item.setFilename(writeProject(folder));
    item.resetAnimation();
    item.playAnimation();
    item.update(0.2); // six frames at 30 fps
    EXPECT_EQ(item.currentFrame(), 6);
    item.update(0.2);
    EXPECT_EQ(item.currentFrame(), 0) << "past the end frame 9 it starts again";
    EXPECT_EQ(item.loopCount(), 1);
    item.setRepeat(false);
    item.update(0.4);
    item.update(0.2);
    EXPECT_EQ(item.currentFrame(), 18) << "without repeat the frame grows on";
    item.stop();
    EXPECT_EQ(item.currentFrame(), 0);
}

// A project without packs, or whose pack holds no animation, shows nothing; the animation of the
// file before is let go with its project.
TEST(SsImageItemTest, AProjectWithoutAnimationsShowsNothing)
{
    using namespace sskit;
    Folder folder;
    SsImageItem item;
    const QString full = writeProject(folder);
    folder.write("none.sspj", project({ "map.ssce" }, {}));
    folder.write("empty.ssae", pack("empty", { "map.ssce" }, part("root", 0, -1, "null"), ""));
    folder.write("empty.sspj", project({ "map.ssce" }, { "empty.ssae" }));
    for (const char *name : { "none.sspj", "empty.sspj" }) {
        item.setFilename(full);
        ASSERT_NE(item.decoder()->animation(), nullptr);
        item.setFilename(QString::fromStdString(folder.path(name)));
        ASSERT_TRUE(item.isLoaded()) << name;
        EXPECT_EQ(item.decoder()->animation(), nullptr) << name;
        item.play();
        item.update(0.2);
        EXPECT_TRUE(item.decoder()->drawOrder().empty()) << name;
        item.stop();
    }
}

// A file that goes, or one that cannot be read after a good one, takes the shown animation with
// its project: a later jump, reset or tick reads nothing of the project that is gone.
TEST(SsImageItemTest, AnAnimationGoesWithItsProject)
{
    sskit::Folder folder;
    SsImageItem item;
    const QString full = writeProject(folder);
    for (const QString &next : { QString(), QString::fromStdString(folder.path("missing.sspj")) }) {
        item.setFilename(full);
        item.play();
        ASSERT_NE(item.decoder()->animation(), nullptr);
        item.setFilename(next);
        EXPECT_FALSE(item.isLoaded()) << next.toStdString();
        EXPECT_EQ(item.decoder()->animation(), nullptr) << next.toStdString();
        item.setPlayFrame(30);
        item.resetAnimation();
        item.update(0.2);
        EXPECT_TRUE(item.decoder()->drawOrder().empty()) << next.toStdString();
    }
}

// A release frees the decoder and its cell maps: the item then shows nothing, and the next load
// plays again.
TEST(SsImageItemTest, AReleasedItemShowsNothingUntilItsNextLoad)
{
    using namespace sskit;
    Folder folder;
    SsImageItem item;
    const QString full = writeProject(folder);
    item.setFilename(full);
    ASSERT_NE(item.decoder()->animation(), nullptr);
    item.releaseDecoder();
    EXPECT_EQ(item.decoder()->animation(), nullptr);
    EXPECT_EQ(item.decoderCellMapList(), nullptr);
    item.setPlayFrame(30);
    item.resetAnimation();
    EXPECT_TRUE(item.drawnRect().isEmpty());
    item.Load();
    EXPECT_NE(item.decoder()->animation(), nullptr) << "a load gives it an animation again";
}
