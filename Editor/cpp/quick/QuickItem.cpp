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
    mTrackedWindow = window;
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
