/*
 * Checks in what order, and at what moment, scene-graph objects handed to a DeleteResourceRunnable
 * are deleted. The logged textures, nodes and materials append their name to a DeletionLog from
 * their destructors, so a test compares a list of names and never touches a deleted object. The
 * first tests run the job directly, the next two call the static node helpers of QuickItem, and
 * the fixture tests pass a job to an item and see whether the names appear at once or after events
 * were processed. A log has to outlive the objects that refer to it, so it is declared before them
 * or held by the fixture.
 */
#include "quick/DeleteResourceRunnable.h"
#include "quick/QuickItem.h"

#include "MessageCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGNode>
#include <QSGTexture>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Scene-graph objects that write their name into a shared list when deleted.
class DeletionLog
{
public:
    void add(const QString &name) { mNames.append(name); }
    QStringList names() const { return mNames; }

private:
    QStringList mNames;
};

// The overrides satisfy the pure virtual functions of QSGTexture with fixed answers and create no
// graphics resource, so a test can make and delete one without a render context.
class LoggedTexture : public QSGTexture
{
public:
    LoggedTexture(DeletionLog &log, const QString &name)
        : mLog(log)
        , mName(name)
    {
    }
    ~LoggedTexture() override { mLog.add(mName); }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(1, 1); }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override {}

private:
    DeletionLog &mLog;
    QString mName;
};

class LoggedNode : public QSGNode
{
public:
    LoggedNode(DeletionLog &log, const QString &name)
        : mLog(log)
        , mName(name)
    {
    }
    // This body runs before the base destructor, and that one deletes the children the node owns.
    // A parent therefore logs its name ahead of its children's.
    ~LoggedNode() override { mLog.add(mName); }

private:
    DeletionLog &mLog;
    QString mName;
};

class LoggedMaterial : public QSGMaterial
{
public:
    LoggedMaterial(DeletionLog &log, const QString &name)
        : mLog(log)
        , mName(name)
    {
    }
    ~LoggedMaterial() override { mLog.add(mName); }
    QSGMaterialType *type() const override
    {
        // The scene graph tells materials apart by the address of their type object, so one static
        // object serves all instances of this class.
        static QSGMaterialType type;
        return &type;
    }
    // No material made here is put on a geometry node, so a shader is not asked for.
    QSGMaterialShader *createShader() const override { return nullptr; }

private:
    DeletionLog &mLog;
    QString mName;
};

// --- The release job ------------------------------------------------------

TEST(QuickItemReleaseJobTest, DeletesTexturesThenNodesThenMaterialsInTheOrderAdded)
{
    DeletionLog log;
    DeleteResourceRunnable job;
    // The kinds are added mixed up, material first, so the expected list can come out right only
    // if the job groups by kind and keeps the order of adding inside a group.
    job.addMaterial(new LoggedMaterial(log, "material"));
    job.addNode(new LoggedNode(log, "node 1"));
    job.addTexture(new LoggedTexture(log, "texture 1"));
    job.addNode(new LoggedNode(log, "node 2"));
    job.addTextures({ new LoggedTexture(log, "texture 2"), new LoggedTexture(log, "texture 3") });
    EXPECT_TRUE(log.names().isEmpty());
    EXPECT_FALSE(job.isEmpty());

    job.run();
    EXPECT_EQ(log.names(), (QStringList{ "texture 1", "texture 2", "texture 3", "node 1", "node 2", "material" }));
    EXPECT_TRUE(job.isEmpty());
    // The second run finds the lists emptied by the first. Had the job kept its pointers, the six
    // objects would be deleted again.
    job.run();
    EXPECT_EQ(log.names().size(), 6);
}

TEST(QuickItemReleaseJobTest, EachConstructorTakesItsObject)
{
    DeletionLog log;
    // One job per constructor, each with its own object or list. The jobs run in array order, so
    // the log is simply their names in a row, and a constructor that dropped its argument would
    // leave a gap.
    std::unique_ptr<DeleteResourceRunnable> jobs[] = {
        std::make_unique<DeleteResourceRunnable>(new LoggedTexture(log, "texture")),
        std::make_unique<DeleteResourceRunnable>(
                QList<QSGTexture *>{ new LoggedTexture(log, "list 1"), new LoggedTexture(log, "list 2") }),
        std::make_unique<DeleteResourceRunnable>(new LoggedNode(log, "node")),
        std::make_unique<DeleteResourceRunnable>(new LoggedMaterial(log, "material")),
    };
    for (const auto &job : jobs)
        job->run();
    EXPECT_EQ(log.names(), (QStringList{ "texture", "list 1", "list 2", "node", "material" }));
}

TEST(QuickItemReleaseJobTest, SkipsNullsAndDeletesRepeatedObjectsOnce)
{
    DeletionLog log;
    auto *texture = new LoggedTexture(log, "texture");
    auto *node = new LoggedNode(log, "node");
    DeleteResourceRunnable job;
    // Null comes first in each kind, so an entry that is skipped must not end the pass. The
    // material list holds nothing but null and adds no name to the log.
    job.addTexture(nullptr);
    job.addTexture(texture);
    job.addTexture(texture);
    job.addNode(nullptr);
    job.addNode(node);
    job.addNode(node);
    job.addMaterial(nullptr);
    job.run();
    EXPECT_EQ(log.names(), (QStringList{ "texture", "node" }));
}

// A parent deletes the children it owns; a child listed after it must not be deleted twice.
TEST(QuickItemReleaseJobTest, ParentAndChildListedTogetherAreDeletedOnceEach)
{
    DeletionLog log;
    auto *parent = new LoggedNode(log, "parent");
    auto *child = new LoggedNode(log, "child");
    auto *grandchild = new LoggedNode(log, "grandchild");
    parent->appendChildNode(child);
    child->appendChildNode(grandchild);
    DeleteResourceRunnable job;
    // The job lists the top and the bottom of a three-level tree. Deleting the parent takes child
    // and grandchild with it, so the later entry for the grandchild is a dangling pointer by then
    // and must not be used. Three names in the log show that it was not.
    job.addNode(parent);
    job.addNode(grandchild);
    job.run();
    EXPECT_EQ(log.names(), (QStringList{ "parent", "child", "grandchild" }));
}

// --- Node helpers ---------------------------------------------------------

TEST(QuickItemNodeTest, RemoveAllChildNodesDeletesFromTheLast)
{
    DeletionLog log;
    // The parent lives on the stack and logs its own name when the test ends, after the last
    // comparison.
    LoggedNode parent(log, "parent");
    QuickItem::removeAllChildNodes(&parent);
    EXPECT_TRUE(log.names().isEmpty());
    for (const char *name : { "a", "b", "c" })
        parent.appendChildNode(new LoggedNode(log, name));
    QuickItem::removeAllChildNodes(&parent);
    EXPECT_EQ(log.names(), (QStringList{ "c", "b", "a" }));
    EXPECT_EQ(parent.childCount(), 0);
}

TEST(QuickItemNodeTest, RemoveNodeListDeletesFromTheLastAndEmptiesTheList)
{
    DeletionLog log;
    QSGNode parent;
    QList<LoggedNode *> nodes;
    // An empty list is accepted and stays empty.
    QuickItem::removeNodeList(nodes);
    EXPECT_TRUE(nodes.isEmpty());
    for (const char *name : { "a", "b", "c" }) {
        nodes.append(new LoggedNode(log, name));
        // The nodes are in the list and in the tree at once. Deleting a node takes it out of its
        // parent, so the parent's count falls from 4 to 1 without a separate step.
        parent.appendChildNode(nodes.last());
    }
    auto *kept = new LoggedNode(log, "kept");
    parent.appendChildNode(kept);
    QuickItem::removeNodeList(nodes);
    EXPECT_TRUE(nodes.isEmpty());
    EXPECT_EQ(log.names(), (QStringList{ "c", "b", "a" }));
    EXPECT_EQ(parent.childCount(), 1);
    QuickItem::removeNode(kept);
    EXPECT_EQ(parent.childCount(), 0);
}

// --- Release through the item's window ------------------------------------

class QuickItemReleaseTest : public testing::Test
{
protected:
    // Hands over one texture and one node the way a drawing item gives them up.
    void release(QuickItem &item, const QString &tag)
    {
        auto job = std::make_unique<DeleteResourceRunnable>();
        // The node is added before the texture, yet the tests expect the texture's name first: the
        // order comes from the job, not from this helper.
        job->addNode(new LoggedNode(mLog, tag + " node"));
        job->addTexture(new LoggedTexture(mLog, tag + " texture"));
        // The job is moved into the item, which from here on decides when it runs.
        item.disposeResources(std::move(job));
    }

    // The release asks its window for a frame; runs frames until that many objects
    // are gone, for five seconds at most.
    void waitForDeletions(int count)
    {
        QElapsedTimer timer;
        timer.start();
        // Ends on the count or on the time limit. A release that does not happen thus fails the
        // caller's comparison instead of hanging the test run.
        while (mLog.names().size() < count && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // A member of the fixture, so it outlives the windows and items that are local to a test.
    DeletionLog mLog;
};

TEST_F(QuickItemReleaseTest, ItemWithoutWindowDeletesAtOnce)
{
    QuickItem item;
    EXPECT_EQ(item.trackedWindow(), nullptr);
    release(item, "free");
    EXPECT_EQ(mLog.names(), (QStringList{ "free texture", "free node" }));
}

TEST_F(QuickItemReleaseTest, ItemInHiddenWindowDeletesAtOnce)
{
    QQuickWindow window;
    QuickItem item(window.contentItem());
    // The item knows its window although it was not shown. With no frame to wait for, the release
    // still happens inside the call.
    EXPECT_EQ(item.trackedWindow(), &window);
    release(item, "hidden");
    EXPECT_EQ(mLog.names(), (QStringList{ "hidden texture", "hidden node" }));
}

TEST_F(QuickItemReleaseTest, ShownWindowDeletesOnItsNextSynchronisation)
{
    QQuickWindow window;
    window.resize(64, 64);
    QuickItem item(window.contentItem());
    window.show();
    release(item, "shown");
    // No event was processed since the release, so an empty log shows that the job was put off
    // rather than run inside disposeResources.
    EXPECT_TRUE(mLog.names().isEmpty());
    waitForDeletions(2);
    EXPECT_EQ(mLog.names(), (QStringList{ "shown texture", "shown node" }));
}

TEST_F(QuickItemReleaseTest, WindowShownAgainAfterClosingGetsTheReleaseAgain)
{
    QQuickWindow window;
    window.resize(64, 64);
    QuickItem item(window.contentItem());
    window.show();
    window.close();
    release(item, "closed");
    // The window is closed and the names are there without processing events, as for a hidden
    // window.
    EXPECT_EQ(mLog.names(), (QStringList{ "closed texture", "closed node" }));
    window.show();
    release(item, "again");
    // Still the two names of the first release: the second one waits again. After the wait mid(2)
    // skips that first pair.
    EXPECT_EQ(mLog.names().size(), 2);
    waitForDeletions(4);
    EXPECT_EQ(mLog.names().mid(2), (QStringList{ "again texture", "again node" }));
}

TEST_F(QuickItemReleaseTest, ItemFollowsItsWindowFromOneToAnother)
{
    QQuickWindow first;
    QQuickWindow second;
    // Both windows are shown, so whether the release waits depends on the window the item is in
    // now and not on one of them being hidden.
    for (QQuickWindow *window : { &first, &second }) {
        window->resize(64, 64);
        window->show();
    }
    QuickItem item(first.contentItem());
    item.setParentItem(second.contentItem());
    EXPECT_EQ(item.trackedWindow(), &second);
    // Closing the window the item left changes nothing for it.
    first.close();
    release(item, "moved");
    EXPECT_TRUE(mLog.names().isEmpty());
    waitForDeletions(2);
    EXPECT_EQ(mLog.names(), (QStringList{ "moved texture", "moved node" }));

    // Without a parent item the item is in no window, and the tracked one is cleared.
    item.setParentItem(nullptr);
    EXPECT_EQ(item.trackedWindow(), nullptr);
}

// A window whose close is refused goes on rendering the item, so a release still waits for it.
TEST_F(QuickItemReleaseTest, RefusedCloseKeepsTheReleaseOnTheRenderThread)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                      "Window { width: 64; height: 64; onClosing: close.accepted = false }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    // A component that failed to load gives a null object, and the cast passes that on. The
    // message then shows the QML error.
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    QuickItem item(window->contentItem());
    window->show();
    // Made just before the close, so the count covers the lines of this one close.
    MessageCapture capture;
    window->close();
    EXPECT_EQ(capture.count("QuickItem::onClosing"), 1);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(item.trackedWindow(), window);
    release(item, "refused");
    EXPECT_TRUE(mLog.names().isEmpty()) << "deleted on the GUI thread while the window renders";
    waitForDeletions(2);
    EXPECT_EQ(mLog.names(), (QStringList{ "refused texture", "refused node" }));
}

// The window an item is put into is watched for closing; leaving it keeps that connection.
TEST_F(QuickItemReleaseTest, ClosingIsWatchedOnTheWindowsTheItemWasIn)
{
    QQuickWindow first;
    QQuickWindow second;
    QQuickWindow other;
    QuickItem item(first.contentItem());
    item.setParentItem(second.contentItem());
    struct Case {
        const char *name;
        QQuickWindow *window;
        int lines;
    };
    const Case cases[] = { { "left", &first, 1 }, { "now in", &second, 1 }, { "never in", &other, 0 } };
    for (const Case &c : cases) {
        MessageCapture capture;
        // Shown first so that there is a native window for close() to act on. The capture is new
        // in each round and counts from zero.
        c.window->show();
        c.window->close();
        EXPECT_EQ(capture.count("QuickItem::onClosing"), c.lines) << c.name;
    }
}

// The base part reports leaving the window after the item's own part is gone.
TEST_F(QuickItemReleaseTest, ItemDestroyedInItsWindowLeavesTheWindowSound)
{
    // Declared outside the inner block, so it also records what is logged while the window itself
    // is destroyed.
    MessageCapture capture;
    {
        QQuickWindow window;
        auto item = std::make_unique<QuickItem>(window.contentItem());
        item.reset();
    }
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
}

TEST_F(QuickItemReleaseTest, DeletedWindowIsForgotten)
{
    auto window = std::make_unique<QQuickWindow>();
    window->show();
    QuickItem item;
    // setParentItem sets the visual parent and not the QObject owner, so the item on the stack
    // survives the deletion of the window.
    item.setParentItem(window->contentItem());
    EXPECT_EQ(item.trackedWindow(), window.get());
    window.reset();
    EXPECT_EQ(item.trackedWindow(), nullptr);
    release(item, "orphan");
    // Both objects went inside the call, as for an item that never had a window.
    EXPECT_EQ(mLog.names().size(), 2);
}

} // namespace
