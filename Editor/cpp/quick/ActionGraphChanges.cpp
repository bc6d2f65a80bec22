#include "ActionGraphChanges.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Observers {
    QMutex mutex;
    QList<ActionGraphChanges::Observer *> list;
};

Observers &observers()
{
    static Observers instance;
    return instance;
}

} // namespace

void ActionGraphChanges::notifyGraphItemChanged(int type, int id, int shortcutIndex)
{
    Observers &all = observers();
    QMutexLocker lock(&all.mutex);
    for (Observer *observer : qAsConst(all.list))
        observer->graphItemChanged({ type, id, shortcutIndex });
}

void ActionGraphChanges::addObserver(Observer *observer)
{
    Observers &all = observers();
    QMutexLocker lock(&all.mutex);
    if (!all.list.contains(observer))
        all.list.append(observer);
}

void ActionGraphChanges::removeObserver(Observer *observer)
{
    Observers &all = observers();
    QMutexLocker lock(&all.mutex);
    all.list.removeAll(observer);
}
