#include "ActionGraphChanges.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The view draws on the render thread: the queue is shared under a lock.
struct Queue {
    QMutex mutex;
    bool live = false;
    QList<ActionGraphChanges::Item> items;
};

Queue &queue()
{
    static Queue instance;
    return instance;
}

} // namespace

void ActionGraphChanges::notifyGraphItemChanged(int type, int id, int shortcutIndex)
{
    Queue &q = queue();
    QMutexLocker lock(&q.mutex);
    const Item item { type, id, shortcutIndex };
    if (q.live && !q.items.contains(item))
        q.items.append(item);
}

void ActionGraphChanges::setLive(bool live)
{
    Queue &q = queue();
    QMutexLocker lock(&q.mutex);
    q.live = live;
    if (!live)
        q.items.clear();
}

QList<ActionGraphChanges::Item> ActionGraphChanges::takeChanged()
{
    Queue &q = queue();
    QMutexLocker lock(&q.mutex);
    QList<Item> items;
    items.swap(q.items);
    return items;
}
