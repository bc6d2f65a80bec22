#ifndef GRAPHCHANGERECORDER_H
#define GRAPHCHANGERECORDER_H

#include "quick/ActionGraphChanges.h"

// Collects what edits report to the graph views while it lives, each element once.
class GraphChangeRecorder : public ActionGraphChanges::Observer
{
public:
    GraphChangeRecorder() { ActionGraphChanges::setLiveObserver(this); }
    ~GraphChangeRecorder() override { ActionGraphChanges::clearLiveObserver(); }
    void graphItemChanged(const ActionGraphChanges::Item &item) override
    {
        if (!items.contains(item))
            items.append(item);
    }
    QList<ActionGraphChanges::Item> take()
    {
        QList<ActionGraphChanges::Item> taken;
        taken.swap(items);
        return taken;
    }
    QList<ActionGraphChanges::Item> items;
};

#endif // GRAPHCHANGERECORDER_H
