#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/CaptureItem.h"
#include "quick/Gui.h"
#include "quick/QmlModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGRendererInterface>

namespace {

// The editor's capture service, loaded from its QML source into a window of its own, draws the
// fixture scene with the canvas's items and stores what it grabbed in the scene's image cache.
class SceneCaptureDrawingTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        static const bool registered = (QmlModule::registerTypes(), true);
        Q_UNUSED(registered);
        scene->setValue("bgColorR", 0);
        scene->setValue("bgColorG", 255);
        scene->setValue("bgColorB", 0);
        // The engine hands the fixture's singletons back to it.
        QQmlEngine::setObjectOwnership(&project, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(&undoRedo, QQmlEngine::CppOwnership);
        window.resize(64, 64);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TESSAL_QML_DIR "/Controls/SceneCaptureItem.qml")));
        service.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(service) << component.errorString().toStdString();
        service->setParentItem(window.contentItem());
    }

    void TearDown() override
    {
        service.reset();
        ScenePartFixture::TearDown();
    }

    // The picture the service stored for the request, once it has told the views.
    QImage captured(int layerIndex, const QVariantMap &options)
    {
        SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
        QMetaObject::invokeMethod(service.get(), "captureImage", Q_ARG(QVariant, kScene), Q_ARG(QVariant, layerIndex),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, "test"), Q_ARG(QVariant, options));
        if (layerIndex < 0)
            EXPECT_TRUE(waitFor([&] { return updated.count() > 0; })) << "nothing was captured";
        EXPECT_TRUE(waitFor([&] { return !service->property("capturing").toBool(); }));
        const QString name = layerIndex < 0 ? QStringLiteral("imageCache") : QStringLiteral("layerImageCache%1").arg(layerIndex);
        return scene->getValue(name).value<QImage>();
    }

    static QColor pixel(const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); }
    // Pixels of the area that differ between two pictures.
    static int changedPixels(const QImage &before, const QImage &after, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); y++) {
            for (int x = area.left(); x <= area.right(); x++)
                count += before.pixel(x, y) != after.pixel(x, y);
        }
        return count;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> service;
};

// A blue window of 64 x 48 with a capture item over all of it, and the outcomes the item told.
struct BlueCaptureWindow
{
    BlueCaptureWindow()
    {
        window.setColor(Qt::blue);
        window.resize(64, 48);
        item.setSize(QSizeF(64, 48));
        QObject::connect(&item, &CaptureItem::captured, [this](bool success) { outcomes.append(success); });
        window.show();
    }

    QQuickWindow window;
    CaptureItem item { window.contentItem() };
    QList<bool> outcomes;
};

} // namespace

TEST_F(SceneCaptureDrawingTest, AWholeSceneAndOneLayerAreGrabbedFromTheCanvasItems)
{
    drawTile(1, 0, 2);
    drawTile(0, 0, 1);
    drawTile(1, 1, 2);
    // A portal area on layer 0: the layout page draws it, a capture does not.
    auto *portal = new TransitionPortalData();
    portal->setId(6);
    project.collection<TransitionPortalData>().appendData(portal);
    const QVariantMap area { { "sceneId", kScene }, { "layerIndex", 0 }, { "x", 64 }, { "y", 64 }, { "width", 32 },
                             { "height", 32 } };
    for (auto it = area.begin(); it != area.end(); ++it)
        project.setTransitionPortalAreaValue(6, 0, it.key(), it.value());
    project.setTransitionPortalValue(6, "visible", true);

    const QImage whole = captured(-1, {});
    ASSERT_EQ(whole.size(), QSize(128, 128)) << "the scene's size at scale 1";
    EXPECT_EQ(pixel(whole, 8, 8), QColor(Qt::red)) << "layer 0 lies over layer 1";
    EXPECT_EQ(pixel(whole, 24, 8), QColor(Qt::blue)) << "layer 1 shows where layer 0 is empty";
    EXPECT_EQ(pixel(whole, 8, 40), QColor(Qt::green)) << "the background fills the rest";
    EXPECT_EQ(pixel(whole, 80, 80), QColor(Qt::green)) << "the portal area is drawn";
    EXPECT_EQ(pixel(whole, 64, 80), QColor(Qt::green)) << "the portal area's frame is drawn";

    const QImage small = captured(-1, { { "targetSize", QVariantMap { { "width", 32 }, { "height", 32 } } } });
    ASSERT_EQ(small.size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(service->property("scaling").toDouble(), 0.25);
    EXPECT_EQ(pixel(small, 2, 2), QColor(Qt::red)) << "a target size scales the whole scene";
    EXPECT_EQ(pixel(small, 6, 2), QColor(Qt::blue));

    const QImage layer = captured(1, { { "targetSize", QVariantMap { { "width", 128 }, { "height", 128 } } } });
    ASSERT_EQ(layer.size(), QSize(128, 128));
    EXPECT_EQ(pixel(layer, 8, 8), QColor(Qt::blue)) << "one layer alone";
    EXPECT_EQ(qAlpha(layer.pixel(8, 40)), 0) << "a layer has no background";
}

// A picture shows what the game shows: placed objects, start points and physics parts, but none
// of the editor's guides (cameras, courses, slopes and loops).
TEST_F(SceneCaptureDrawingTest, PartsShowButCamerasCoursesSlopesAndLoopsStayOut)
{
    const QImage empty = captured(-1, {});
    create(96, 48, Gui::ItemTypeSceneObject, Gui::StartPointObjectId);
    create(16, 80, Gui::ItemTypeScenePhysics, Gui::PhysicsTypeRectangle);
    const QImage withParts = captured(-1, {});
    ASSERT_EQ(withParts.size(), QSize(128, 128));
    EXPECT_GT(changedPixels(empty, withParts, QRect(80, 16, 32, 32)), 20) << "the start point's marker";
    const QColor body = pixel(withParts, 24, 88);
    EXPECT_NE(body, QColor(Qt::green)) << "the physics rectangle";
    EXPECT_GT(body.red(), 0);

    const int slope = create(8, 8, Gui::ItemTypeSceneOthers, Gui::OthersTypeSlope);
    setValues(slope, { { "endX", 120 }, { "endY", 120 } });
    create(64, 64, Gui::ItemTypeSceneOthers, Gui::OthersTypeLoop);
    create(0, 0, Gui::ItemTypeSceneOthers, Gui::OthersTypeCamera);
    create(40, 100, Gui::ItemTypeSceneOthers, Gui::OthersTypeLineCourse);
    EXPECT_EQ(captured(-1, {}), withParts) << "the guides leave the picture as it was";
}

// A picture that cannot reach the cache file is told as a failed capture, and the views hear
// of no new picture.
TEST_F(SceneCaptureDrawingTest, APictureTheCacheCannotTakeIsNoCapture)
{
    const QString cache = QFileInfo(scene->getImageCachePath(-1)).absolutePath();
    QDir(cache).removeRecursively();
    QFile blocker(cache);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BlueCaptureWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    shown.item.doGrabToImage(QSize(), kScene, "imageCache");
    shown.item.doGrabToImage(QSize(), kScene, "layerImageCache0");
    EXPECT_EQ(shown.outcomes, QList<bool>({ false, false }));
    EXPECT_EQ(updated.count(), 0);
    QFile::remove(cache);
}

// The capture item grabs the window it sits in, scaled to the target size, and stores the
// picture under the name it is given; the window is hidden for the grab and keeps its visibility.
TEST_F(SceneCaptureDrawingTest, TheCaptureItemStoresItsWindowsPictureAtTheTargetSize)
{
    BlueCaptureWindow shown;
    QQuickWindow &own = shown.window;
    CaptureItem &item = shown.item;
    const QList<bool> &outcomes = shown.outcomes;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    const struct { QSize target; QSize stored; } cases[] = {
        { QSize(32, -1), QSize(32, 48) }, { QSize(32, 24), QSize(32, 24) },
        { QSize(0, 0), QSize(64, 48) },   { QSize(-1, -1), QSize(64, 48) },
    };
    SignalCounter shownOrHidden(&own, &QWindow::visibleChanged);
    for (const auto &c : cases) {
        item.doGrabToImage(c.target, kScene, "imageCache");
        const QImage stored = scene->getValue("imageCache").value<QImage>();
        EXPECT_EQ(stored.size(), c.stored) << c.target.width() << " " << c.target.height();
        EXPECT_EQ(QColor(stored.pixel(0, 0)), QColor(Qt::blue));
        EXPECT_TRUE(own.isVisible()) << "a visible window stays visible";
    }
    EXPECT_EQ(updated.count(), 4);
    EXPECT_EQ(shownOrHidden.count(), 8) << "hidden for each grab, then shown again";
    EXPECT_EQ(outcomes, QList<bool>({ true, true, true, true }));

    item.doGrabToImage(QSize(), kScene, "layerImageCache0");
    EXPECT_EQ(scene->getValue("layerImageCache0").value<QImage>().size(), QSize(64, 48));
    EXPECT_EQ(updated.count(), 4) << "only the whole scene's picture is told to the views";

    const QImage kept = scene->getValue("imageCache").value<QImage>();
    item.doGrabToImage(QSize(16, 16), -1, "imageCache");
    EXPECT_EQ(outcomes, QList<bool>({ true, true, true, true, true, false }));
    EXPECT_EQ(scene->getValue("imageCache").value<QImage>(), kept) << "no scene: nothing stored";

    own.hide();
    item.doGrabToImage(QSize(), kScene, "imageCache");
    EXPECT_FALSE(own.isVisible()) << "a hidden window stays hidden";
    EXPECT_EQ(outcomes.size(), 7);

    CaptureItem alone;
    alone.doGrabToImage(QSize(), kScene, "imageCache");
    EXPECT_EQ(outcomes.size(), 7) << "without a window nothing follows";
}

// Qt renders a hidden window off screen through OpenGL only: under the software renderer it
// took that path on a guess about the render context and crashed now and then. There the
// capture renders nothing while the window is hidden and grabs the shown one.
TEST_F(SceneCaptureDrawingTest, UnderTheSoftwareRendererAHiddenWindowIsNeverRendered)
{
    BlueCaptureWindow shown;
    QQuickWindow &own = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    if (own.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "OpenGL renders the hidden window off screen";
    int hiddenSyncs = 0;
    QObject::connect(
            &own, &QQuickWindow::beforeSynchronizing, &own, [&] { hiddenSyncs += !own.isVisible(); },
            Qt::DirectConnection);

    shown.item.doGrabToImage(QSize(), kScene, "imageCache");
    EXPECT_EQ(hiddenSyncs, 0) << "the scene was rendered while the window was hidden";
    EXPECT_EQ(QColor(scene->getValue("imageCache").value<QImage>().pixel(0, 0)), QColor(Qt::blue));

    own.hide();
    shown.item.doGrabToImage(QSize(), kScene, "imageCache");
    EXPECT_EQ(hiddenSyncs, 0) << "a hidden window is not rendered either";
    EXPECT_EQ(shown.outcomes, QList<bool>({ true, false }));
}

// A grab of the capture item that its owner started is stored, once ready, under the scene and
// name of the last capture; a scene gone by then stores nothing.
TEST_F(SceneCaptureDrawingTest, APendingGrabOfTheCaptureItemIsStoredWhenReady)
{
    BlueCaptureWindow shown;
    CaptureItem &item = shown.item;
    const QList<bool> &outcomes = shown.outcomes;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    item.onReady();
    EXPECT_TRUE(outcomes.isEmpty()) << "without a pending grab nothing follows";

    item.doGrabToImage(QSize(16, 16), kScene, "layerImageCache1");
    ASSERT_EQ(outcomes, QList<bool>({ true }));
    item.setPendingGrab(item.grabToImage());
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 2; })) << "the grab was not completed";
    EXPECT_TRUE(outcomes.last());
    EXPECT_EQ(scene->getValue("layerImageCache1").value<QImage>().size(), QSize(64, 48))
            << "the item's own grab at its size, under the remembered name";

    item.doGrabToImage(QSize(16, 16), kScene, "imageCache");
    SignalCounter updated(&project, &ProjectData::sceneImageCacheUpdated);
    item.setPendingGrab(item.grabToImage());
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 4; }));
    EXPECT_EQ(outcomes.mid(2), QList<bool>({ true, true }));
    EXPECT_EQ(scene->getValue("imageCache").value<QImage>().size(), QSize(64, 48));
    EXPECT_EQ(updated.count(), 0) << "a ready grab tells only its own outcome";

    item.doGrabToImage(QSize(), -1, "layerImageCache1");
    item.setPendingGrab(item.grabToImage());
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 6; }));
    EXPECT_EQ(outcomes.mid(4), QList<bool>({ false, false })) << "no scene: no capture";
}
