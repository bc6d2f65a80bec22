#include "QuickItem.h"

#include "DeleteResourceRunnable.h"

#include <QDebug>
#include <QSGTransformNode>

namespace {

const char *const kSource = "cpp/quick/QuickItem";

} // namespace

QuickItem::QuickItem(QQuickItem *parent)
    : QQuickItem(parent)
    // A parent given here has already put the item into its window, before the
    // connection below could report it.
    , mTrackedWindow(window())
{
    connect(this, &QQuickItem::windowChanged, this, &QuickItem::onWindowChanged);
    watchClosing();
}

// The base destructor still reports leaving the window, when this part is gone.
QuickItem::~QuickItem()
{
    disconnect(this, &QQuickItem::windowChanged, this, &QuickItem::onWindowChanged);
}

QQuickWindow *QuickItem::trackedWindow() const
{
    return mTrackedWindow.data();
}

void QuickItem::onWindowChanged(QQuickWindow *window)
{
    qDebug() << kSource << "QuickItem::onWindowChanged" << __LINE__ << window << mTrackedWindow.data();
    const bool firstWindow = !mTrackedWindow;
    mTrackedWindow = window;
    if (firstWindow)
        watchClosing();
}

// Only the first window after none gets connected; an earlier connection is kept. The close
// event's class is not public, so the connection goes by the signal's signature.
void QuickItem::watchClosing()
{
    if (mTrackedWindow)
        connect(mTrackedWindow.data(), SIGNAL(closing(QQuickCloseEvent *)), this, SLOT(onClosing(QQuickCloseEvent *)));
}

// The window stays tracked: a close can still be refused, and the window then goes on
// rendering. Releases ask whether it is shown (see disposeResources).
void QuickItem::onClosing(QQuickCloseEvent *event)
{
    qDebug() << kSource << "QuickItem::onClosing" << __LINE__ << static_cast<const void *>(event)
             << mTrackedWindow.data();
}

// A hidden window renders nothing, so its render thread is idle; a window shown
// again gets fresh objects from the next paint-node update. Visibility is asked at
// the moment of release, since a close may be refused and a window shown again.
void QuickItem::disposeResources(std::unique_ptr<DeleteResourceRunnable> job)
{
    if (job->isEmpty())
        return;
    if (mTrackedWindow && mTrackedWindow->isVisible()) {
        mTrackedWindow->scheduleRenderJob(job.release(), QQuickWindow::BeforeSynchronizingStage);
        // A job waits for the next frame, which an unchanged scene would never ask for.
        mTrackedWindow->update();
        return;
    }
    job->run();
}

const QuickNodeFactory &QuickItem::nodeFactory()
{
    if (mNodeFactory)
        return *mNodeFactory;
    mWindowNodeFactory.setWindow(window());
    return mWindowNodeFactory;
}

QSGNode *QuickItem::newKeptRoot()
{
    return new QSGTransformNode;
}

void QuickItem::removeAllChildNodes(QSGNode *parent)
{
    while (QSGNode *child = parent->lastChild()) {
        parent->removeChildNode(child);
        delete child;
    }
}

void QuickItem::removeNode(QSGNode *node)
{
    if (!node)
        return;
    if (node->parent())
        node->parent()->removeChildNode(node);
    delete node;
}
