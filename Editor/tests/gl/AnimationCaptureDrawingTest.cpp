/*
 * Drives a QML item that renders an animation and checks the picture it leaves in the project
 * data. SetUp builds a project holding one animation with one motion and one direction, then loads
 * the item into a shown window. captured() starts a capture, waits for the item to go idle and
 * looks the direction up in the project again. The tests therefore read the result from the stored
 * direction, not from the window.
 */
#include "WindowFrame.h"
#include "ProjectData.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/QmlModule.h"
#include "tool/JsonWrapper.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

const int kAnimation = 3;

// The editor's animation capture service, loaded from its QML source, draws the Starter's
// spinner (a square of four coloured quarters at the centre of its 64 x 64 canvas) and stores
// the picture as the images of the direction that plays it, as the scene canvas draws them.
class AnimationCaptureDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before anything is loaded, and GoogleTest then leaves the
        // test body out too.
        if (QQuickWindow::sceneGraphBackend() == "software")
            GTEST_SKIP() << "the SpriteStudio preview draws through OpenGL only";
        // SetUp runs for each test, but the function-local static makes the registration happen
        // once per process.
        static const bool registered = (QmlModule::registerTypes(), true);
        Q_UNUSED(registered);
        // Both objects are members of the fixture. Without this, the QML engine could take a
        // parentless object handed to it as its own and delete it.
        QQmlEngine::setObjectOwnership(&project, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(&undoRedo, QQmlEngine::CppOwnership);
        const QJsonObject frame { { "id", 1 }, { "frameCount300", 270 } };
        const QJsonObject down { { "id", 1 }, { "name", "Down" }, { "animationName", "spin/spin" }, { "timelineInfoList", QJsonArray() },
                                      { "frameList", QJsonArray { frame } } };
        const QJsonObject motion { { "id", 1 }, { "name", "Spin" }, { "directionList", QJsonArray { down } } };
        AnimationData *animation = AnimationData::fromJson(JsonWrapper(QJsonObject {
                { "id", kAnimation }, { "name", "spinner" }, { "type", 0 }, { "folder", false },
                { "resourceInfoList", QJsonArray() }, { "motionList", QJsonArray { motion } } }));
        ASSERT_TRUE(animation);
        project.collection<AnimationData>().appendData(animation);
        // Checks that the ids 3, 1 and 1 lead to the direction before any QML takes part.
        ASSERT_TRUE(direction());
        window.resize(64, 64);
        window.show();
        // A window that is not exposed renders nothing, so the capture must not start earlier.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TESSAL_QML_DIR "/Controls/AnimationCaptureItem.qml")));
        service.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(service) << component.errorString().toStdString();
        // This sets the visual parent only; the unique_ptr remains the owner.
        service->setParentItem(window.contentItem());
    }

    AnimDirection *captured(int time300,
                            const QString &file = QStringLiteral(TESSAL_SAMPLES_DIR "/Starter/animations/001/spin.sspj"))
    {
        // Functions written in QML take their arguments as QVariant, so each one is wrapped.
        QMetaObject::invokeMethod(service.get(), "captureSpriteStudio", Q_ARG(QVariant, file),
                                  Q_ARG(QVariant, "spin/spin"), Q_ARG(QVariant, time300), Q_ARG(QVariant, kAnimation),
                                  Q_ARG(QVariant, 1), Q_ARG(QVariant, 1), Q_ARG(QVariant, 1), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, 0));
        // The item counts as idle once "current" is null or holds a script value that is no
        // object. EXPECT records a timeout but still lets the direction be returned.
        EXPECT_TRUE(waitFor([&] { return service->property("current").isNull()
                                         || !service->property("current").value<QJSValue>().isObject(); }));
        return direction();
    }

    AnimDirection *direction() const
    {
        AnimationData *animation = project.collection<AnimationData>().getData(kAnimation);
        AnimMotion *motion = animation ? animation->getMotion(1) : nullptr;
        return motion ? motion->getDirection(1) : nullptr;
    }

    // QColor made from a pixel value drops the alpha, so transparency has to be checked with
    // qAlpha on the pixel itself.
    static QColor at(const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); }

    // Members are destroyed in reverse order: the item goes first, then the window and the engine,
    // and the project data last.
    UndoRedo undoRedo;
    ProjectData project;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> service;
};

} // namespace

TEST_F(AnimationCaptureDrawingTest, TheDirectionGetsThePictureOfItsAnimationOnItsWholeCanvas)
{
    AnimDirection *direction = captured(0);
    ASSERT_TRUE(direction);
    ASSERT_EQ(direction->image.size(), QSize(64, 64));
    // The points (24, 24) and (40, 40) lie 8 pixels either side of the centre (32, 32), so half a
    // turn carries one onto the other.
    EXPECT_EQ(at(direction->image, 24, 24), QColor(230, 40, 40)) << "red at the top left";
    EXPECT_EQ(at(direction->image, 40, 40), QColor(250, 220, 40));
    EXPECT_EQ(qAlpha(direction->image.pixel(4, 4)), 0) << "the canvas around the square stays clear";
    EXPECT_FALSE(direction->icon.isNull()) << "the lists show the icon made from it";

    // Half a second on the square has turned by 180 degrees.
    direction = captured(150);
    EXPECT_EQ(at(direction->image, 40, 40), QColor(230, 40, 40)) << "red at the bottom right";
}

// A file that cannot be read gives no picture: the direction keeps the one it has, and its size.
TEST_F(AnimationCaptureDrawingTest, AnUnreadableFileStoresNoPicture)
{
    ASSERT_TRUE(captured(0));
    // A copy by value, since the next capture works on the same direction.
    const QImage before = direction()->image;
    AnimDirection *after = captured(0, QDir::temp().filePath("no-such-project.sspj"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->image, before) << "not a transparent picture of the last size";
}
