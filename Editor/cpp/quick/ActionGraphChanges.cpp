/*
 * Hands each report to at most one registered observer, whose pointer all three functions read or
 * write under one mutex.
 */
#include "ActionGraphChanges.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Live {
    QMutex mutex;
    ActionGraphChanges::Observer *observer = nullptr;
};

Live &live()
{
    static Live instance;
    return instance;
}

} // namespace

void ActionGraphChanges::notifyGraphItemChanged(int type, int id, int shortcutIndex)
{
    Live &current = live();
    // Held through the call, so clearLiveObserver waits for a running report; graphItemChanged
    // must not call back into this class, as the mutex is not recursive.
    QMutexLocker lock(&current.mutex);
    if (current.observer)
        current.observer->graphItemChanged({ type, id, shortcutIndex });
}

void ActionGraphChanges::setLiveObserver(Observer *observer)
{
    Live &current = live();
    QMutexLocker lock(&current.mutex);
    current.observer = observer;
}

void ActionGraphChanges::clearLiveObserver()
{
    Live &current = live();
    QMutexLocker lock(&current.mutex);
    current.observer = nullptr;
}
