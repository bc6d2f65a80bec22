#include "SpriteStudio/SSTextureQt.h"
#include "SpriteStudio/SsImageItem.h"
#include "SpriteStudio/SsImageRenderer.h"
#include "SpriteStudio/SsRenderQt.h"
#include "SsBlendTable.h"
#include "SsCellMapList.h"
#include "WindowFrame.h"
#include "../sskit/SsKitFixture.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <atomic>

// A 64 x 64 window over black for a preview item.
class SsImageItemWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QQuickWindow::sceneGraphBackend() == "software")
            GTEST_SKIP() << "the SpriteStudio preview draws through OpenGL only";
        window.resize(64, 64);
        window.setColor(Qt::black);
    }

    // An item in the window showing the project's animation (without a name, its first) at its own size.
    SsImageItem *showing(const QString &file, const QString &animation = QString())
    {
        auto *item = new SsImageItem(window.contentItem());
        if (!animation.isEmpty())
            item->setAnimationName(animation);
        item->setFilename(file);
        item->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
        return item;
    }

    QImage firstFrame(SsImageItem *item)
    {
        item->setPlayFrame(0);
        return drawnFrame(window, [&] { item->update(); });
    }

    QQuickWindow window;
};

// The Starter sample's spinner: a 32 x 32 square of four coloured quarters (red top-left, green
// top-right, blue bottom-left, yellow bottom-right) at the centre of its 64 x 64 canvas, turned
// by 36 degrees a frame at 10 frames a second.
class SsImageItemDrawingTest : public SsImageItemWindowTest
{
protected:
    void SetUp() override
    {
        SsImageItemWindowTest::SetUp();
        if (IsSkipped())
            return;
        item = showing(QStringLiteral(TESSAL_SAMPLES_DIR "/Starter/animations/001/spin.sspj"), "spin/spin");
    }

    static QColor at(const QImage &frame, int x, int y) { return frame.pixelColor(x, y); }

    SsImageItem *item = nullptr;
};

TEST_F(SsImageItemDrawingTest, DrawsTheFrameItIsGivenInTheTint)
{
    ASSERT_TRUE(item->isLoaded());
    EXPECT_EQ(item->imageWidth(), 64);
    item->setPlayFrame(0);
    QImage frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 24, 24), QColor(230, 40, 40)) << "red at the top left";
    EXPECT_EQ(at(frame, 40, 24), QColor(40, 200, 60));
    EXPECT_EQ(at(frame, 24, 40), QColor(40, 80, 230));
    EXPECT_EQ(at(frame, 40, 40), QColor(250, 220, 40));
    EXPECT_EQ(at(frame, 4, 4), QColor(Qt::black)) << "the canvas around the square stays clear";

    // Half a second on (30 sixtieths) the square has turned by 180 degrees.
    item->setPlayFrame(30);
    frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 40, 40), QColor(230, 40, 40)) << "red at the bottom right";
    EXPECT_EQ(at(frame, 24, 24), QColor(250, 220, 40));

    item->setRgba(255, 0, 0, 255);
    frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 40, 40), QColor(230, 0, 0)) << "the tint multiplies the colours";
}

// The window drops an item's renderer with its node when the item leaves it, while the item lives
// on. Loading outside any window hands the renderer's textures to nothing that could delete them
// on the render thread, so they go with the renderer; loading again reaches no renderer that is
// gone; and the item draws once it is back in the window.
TEST_F(SsImageItemDrawingTest, AnItemOutsideItsWindowOutlivesItsRendererAndLeavesNoTextureBehind)
{
    firstFrame(item);
    SsImageRenderer *renderer = item->renderAdaptor()->renderer();
    ASSERT_NE(renderer, nullptr);
    const auto *image = dynamic_cast<const SSTextureQt *>(item->decoderCellMapList()->entry(0)->texture.get());
    QSGTexture *texture = renderer->getTexture(image, &window); // the one the frame was drawn with
    ASSERT_NE(texture, nullptr);
    std::atomic<bool> textureDeleted { false };
    QObject::connect(texture, &QObject::destroyed, [&] { textureDeleted = true; });

    item->setParentItem(nullptr);
    item->Load();
    drawnFrame(window, [&] { window.update(); });
    EXPECT_EQ(item->renderAdaptor()->renderer(), nullptr) << "the window's frame dropped the renderer";
    EXPECT_TRUE(waitFor([&] { return textureDeleted.load(); })) << "the texture went with its renderer";

    item->Load();
    item->setParentItem(window.contentItem());
    EXPECT_EQ(firstFrame(item).pixelColor(24, 24), QColor(230, 40, 40)) << "red at the top left again";
}

// The shared blends project drawn in a window of its canvas's size over black.
class SsImageItemBlendTest : public SsImageItemWindowTest
{
protected:
    void SetUp() override
    {
        SsImageItemWindowTest::SetUp();
        window.resize(ss_blends::kCanvasWidth, ss_blends::kCanvasHeight);
    }

    SsImageItem *showingBlends(const QString &animation)
    {
        return showing(QStringLiteral(TESSAL_SS_BLENDS_DIR "/blends.sspj"), animation);
    }
};

// Every part colour under every blend type, over a ground part: the preview draws the shared
// table's colours (the window behind is black, so a cell shows its own colour).
TEST_F(SsImageItemBlendTest, DrawsEveryPartColourUnderEveryBlendType)
{
    SsImageItem *item = showingBlends("blends/table");
    ASSERT_TRUE(item->isLoaded());
    const QImage frame = firstFrame(item);
    for (int colour = 0; colour < ss_blends::kColourCount; ++colour) {
        for (int blend = 0; blend < ss_blends::kBlendCount; ++blend) {
            const auto expected = ss_blends::shownOver(colour, blend, { 0, 0, 0 });
            const QColor shown = frame.pixelColor(ss_blends::cellX(blend), ss_blends::cellY(colour));
            EXPECT_NEAR(shown.red(), expected[0], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
            EXPECT_NEAR(shown.green(), expected[1], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
            EXPECT_NEAR(shown.blue(), expected[2], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
        }
    }
}

// A part faded by its opacity fades whatever its part colour, and a mask with a part colour still
// tests its own threshold.
TEST_F(SsImageItemBlendTest, FadedColoursAndAColouredMask)
{
    SsImageItem *item = showingBlends("blends/faded");
    ASSERT_TRUE(item->isLoaded());
    const QImage frame = firstFrame(item);
    for (const ss_blends::FadedProbe &probe : ss_blends::kFaded) {
        const QColor shown = frame.pixelColor(ss_blends::cellX(probe.blend), ss_blends::cellY(probe.colour));
        EXPECT_NEAR(shown.red(), probe.shown[0], 3) << probe.what;
        EXPECT_NEAR(shown.green(), probe.shown[1], 3) << probe.what;
        EXPECT_NEAR(shown.blue(), probe.shown[2], 3) << probe.what;
    }
}

// Another animation of the shown file is drawn at once in place of the old picture: the table's
// first cell, where the corner animation shows nothing.
TEST_F(SsImageItemBlendTest, AnotherAnimationOfTheFileIsDrawnAtOnce)
{
    SsImageItem *item = showingBlends("blends/corner");
    ASSERT_TRUE(item->isLoaded());
    firstFrame(item);
    const QImage frame = drawnFrame(window, [&] { item->setAnimationName("blends/table"); });
    const auto expected = ss_blends::shownOver(0, 0, { 0, 0, 0 });
    const QColor shown = frame.pixelColor(ss_blends::cellX(0), ss_blends::cellY(0));
    EXPECT_NEAR(shown.red(), expected[0], 3);
    EXPECT_NEAR(shown.green(), expected[1], 3);
    EXPECT_NEAR(shown.blue(), expected[2], 3);
}

// A pivot of -0.5 0.5 is the canvas's top-left corner: a part at the origin is drawn there, not
// mirrored to the right.
TEST_F(SsImageItemBlendTest, APivotOfMinusHalfPlacesTheOriginAtTheLeftEdge)
{
    SsImageItem *item = showingBlends("blends/corner");
    ASSERT_TRUE(item->isLoaded());
    const QImage frame = firstFrame(item);
    const QColor ground(ss_blends::kGround[0], ss_blends::kGround[1], ss_blends::kGround[2]);
    EXPECT_EQ(frame.pixelColor(1, 1), ground) << "the top-left corner";
    EXPECT_EQ(frame.pixelColor(ss_blends::kCanvasWidth - 2, 1), QColor(Qt::black)) << "not the top-right one";
}

using SsImageItemMaskDrawingTest = SsImageItemWindowTest;

// A mask hides what is drawn before it where it lies, and nothing drawn after it; a part that
// masks do not influence shows whole; a particle shows where its emitter puts it. The 64 x 64
// canvas has its origin at the centre: a red square (canvas 16..48 both ways) under a mask over
// the canvas's right half, a blue cell inside the mask that masks do not influence, a green
// cell drawn after the mask, a blue cell at half its opacity over the square, and a still green
// particle at the top left.
TEST_F(SsImageItemMaskDrawingTest, AMaskHidesThePartsBeneathItAndParticlesShow)
{
    using namespace sskit;
    Folder folder;
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png",
                                     cell("red", "0 0", "8 8") + cell("green", "8 0", "8 8") + cell("blue", "0 8", "8 8")
                                         + cell("white", "8 8", "8 8")));
    const std::string still = basic({ 1, 1, 1, 1, "0 0", "30 30" });
    folder.write("fx.ssee", effect("fx", emitterNode("e", 1, 0, "green", still) + particleNode(2, 1)));
    const auto at = [](const std::string &x, const std::string &y) {
        return attribute("POSX", { { 0, x } }) + attribute("POSY", { { 0, y } });
    };
    const std::string parts = part("root", 0, -1, "null") + part("back", 1, 0, "normal")
                              + part("free", 2, 0, "normal", "<maskInfluence>0</maskInfluence>")
                              + part("mask", 3, 0, "mask") + part("front", 4, 0, "normal")
                              + part("fx", 5, 0, "effect", "<refEffectName>fx</refEffectName>")
                              + part("half", 6, 0, "normal");
    const std::string animes = partAnime("back", shown("red") + attribute("SIZX", { { 0, "32" } })
                                                     + attribute("SIZY", { { 0, "32" } }))
                               + partAnime("free", shown("blue") + at("16", "-24"))
                               + partAnime("mask", shown("white") + at("16", "0") + attribute("SIZX", { { 0, "32" } })
                                                       + attribute("SIZY", { { 0, "64" } })
                                                       + attribute("MASK", { { 0, "255" } }))
                               + partAnime("front", shown("green") + at("16", "24"))
                               + partAnime("fx", attribute("HIDE", { { 0, "0" } }) + at("-24", "24"))
                               + partAnime("half", shown("blue") + at("-8", "8") + attribute("LALP", { { 0, "0.5" } }));
    folder.write("pack.ssae", pack("pack", { "map.ssce" }, parts, anime("a", animes, settings(30, 10, "64 64"))));
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }, { "fx.ssee" }));

    SsImageItem *item = showing(QString::fromStdString(folder.path("test.sspj")));
    ASSERT_TRUE(item->isLoaded());
    const QImage frame = firstFrame(item);
    EXPECT_EQ(frame.pixelColor(24, 32), QColor(255, 0, 0)) << "the square outside the mask";
    EXPECT_EQ(frame.pixelColor(40, 32), QColor(Qt::black)) << "the square under the mask, and the mask unseen";
    EXPECT_EQ(frame.pixelColor(48, 56), QColor(0, 0, 255)) << "a part masks do not influence";
    EXPECT_EQ(frame.pixelColor(48, 8), QColor(0, 255, 0)) << "a part drawn after the mask";
    EXPECT_EQ(frame.pixelColor(8, 8), QColor(0, 255, 0)) << "the particle";
    EXPECT_EQ(frame.pixelColor(4, 40), QColor(Qt::black));
    const QColor mixed = frame.pixelColor(24, 24);
    EXPECT_NEAR(mixed.red(), 128, 3) << "half the square's red shows through the blue over it";
    EXPECT_NEAR(mixed.blue(), 128, 3);
}

// A mask cuts where its texels' own alpha passes its threshold, however faded the item is: a
// red square (canvas 16..48 both ways) under a mask over the canvas's right half whose threshold
// of 100 keeps only texels above alpha 155, in an item at half its alpha.
TEST_F(SsImageItemMaskDrawingTest, AFadedItemsMaskStillCuts)
{
    using namespace sskit;
    Folder folder;
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("red", "0 0", "8 8") + cell("white", "8 8", "8 8")));
    const std::string parts = part("root", 0, -1, "null") + part("back", 1, 0, "normal") + part("mask", 2, 0, "mask");
    const std::string animes = partAnime("back", shown("red") + attribute("SIZX", { { 0, "32" } })
                                                     + attribute("SIZY", { { 0, "32" } }))
                               + partAnime("mask", shown("white") + attribute("POSX", { { 0, "16" } })
                                                       + attribute("SIZX", { { 0, "32" } })
                                                       + attribute("SIZY", { { 0, "64" } })
                                                       + attribute("MASK", { { 0, "100" } }));
    folder.write("pack.ssae", pack("pack", { "map.ssce" }, parts, anime("a", animes, settings(30, 10, "64 64"))));
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }, {}));

    SsImageItem *item = showing(QString::fromStdString(folder.path("test.sspj")));
    ASSERT_TRUE(item->isLoaded());
    item->setRgba(255, 255, 255, 128);
    const QImage frame = firstFrame(item);
    EXPECT_GT(frame.pixelColor(24, 32).red(), 100) << "the faded square outside the mask";
    EXPECT_EQ(frame.pixelColor(40, 32), QColor(Qt::black)) << "the square under the mask";
}

using SsImageItemSamplingTest = SsImageItemWindowTest;

// Two cell maps of one image, one filtered linearly and one not: each part is sampled as its own
// map says, though both draw from one texture. A 2 x 2 image, red on the left and blue on the
// right, is stretched to 32 x 32 pixels twice: the linear part blends near the middle, the
// nearest one keeps a sharp edge.
TEST_F(SsImageItemSamplingTest, EachPartIsSampledAsItsCellMapSays)
{
    using namespace sskit;
    Folder folder;
    folder.writeImage("image.png", 2, 2, { 0xff0000ff, 0x0000ffff, 0xff0000ff, 0x0000ffff });
    const std::string all = cell("all", "0 0", "2 2");
    folder.write("soft.ssce", cellMap("soft", "image.png", all, "<filterMode>linear</filterMode>"));
    folder.write("sharp.ssce", cellMap("sharp", "image.png", all, "<filterMode>nearest</filterMode>"));
    const auto stretched = [](int mapId, const std::string &y) {
        return shown("all", mapId) + attribute("POSY", { { 0, y } }) + attribute("SIZX", { { 0, "32" } })
               + attribute("SIZY", { { 0, "32" } });
    };
    const std::string parts = part("root", 0, -1, "null") + part("soft", 1, 0, "normal") + part("sharp", 2, 0, "normal");
    const std::string animes = partAnime("soft", stretched(0, "16")) + partAnime("sharp", stretched(1, "-16"));
    folder.write("pack.ssae",
                 pack("pack", { "soft.ssce", "sharp.ssce" }, parts, anime("a", animes, settings(30, 10, "64 64"))));
    folder.write("test.sspj", project({ "soft.ssce", "sharp.ssce" }, { "pack.ssae" }));

    SsImageItem *item = showing(QString::fromStdString(folder.path("test.sspj")));
    ASSERT_TRUE(item->isLoaded());
    const QImage frame = firstFrame(item);
    const QColor soft = frame.pixelColor(30, 16), sharp = frame.pixelColor(30, 48);
    EXPECT_GT(soft.blue(), 60) << "the linear part blends red into blue near the middle";
    EXPECT_LT(soft.red(), 200);
    EXPECT_EQ(sharp, QColor(255, 0, 0)) << "the nearest part stays red up to the middle";
}
