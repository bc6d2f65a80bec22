#ifndef QUICKITEM_H
#define QUICKITEM_H

#include "QuickNodeFactory.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>

#include <memory>

class DeleteResourceRunnable;
class QQuickCloseEvent;

// Base of the editor's drawing items. Scene-graph objects are made on the render
// thread of the window that shows the item and must be deleted there; the item keeps
// track of that window so that it can hand its objects back at any time.
class QuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit QuickItem(QQuickItem *parent = nullptr);
    ~QuickItem() override;

    // The window the item is in, null when it is in none.
    QQuickWindow *trackedWindow() const;

    // Deletes what the job holds on the render thread of the item's window, before
    // its next synchronisation. When no shown window renders the item, nothing else
    // can be using the objects and they are deleted at once on the calling thread.
    void disposeResources(std::unique_ptr<DeleteResourceRunnable> job);

    // What paint-node updates build with: the window's factory, unless one was set (tests).
    const QuickNodeFactory &nodeFactory();
    void setNodeFactory(std::shared_ptr<const QuickNodeFactory> factory) { mNodeFactory = std::move(factory); }

    // For paint-node updates on the render thread.
    // A new root for a tree kept between drawings that gets nodes added later: a transform node
    // that never moves rather than a plain node, as the software renderer places a node added
    // later under a plain node without the item's transform, at the window's corner.
    static QSGNode *newKeptRoot();
    // Removes and deletes the children from the last to the first.
    static void removeAllChildNodes(QSGNode *parent);
    static void removeNode(QSGNode *node);
    // Removes and deletes the listed nodes from the last to the first and empties the list.
    template<class T>
    static void removeNodeList(QList<T *> &nodes);

public slots:
    void onWindowChanged(QQuickWindow *window);
    void onClosing(QQuickCloseEvent *event);

private:
    void watchClosing();

    QPointer<QQuickWindow> mTrackedWindow;
    std::shared_ptr<const QuickNodeFactory> mNodeFactory;
    WindowNodeFactory mWindowNodeFactory;
};

template<class T>
void QuickItem::removeNodeList(QList<T *> &nodes)
{
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
        removeNode(*it);
    nodes.clear();
}

#endif // QUICKITEM_H
