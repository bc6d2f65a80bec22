#ifndef ACTIONGRAPHCHANGES_H
#define ACTIONGRAPHCHANGES_H

#include <QList>

// The elements of an object's action graph whose drawing changed: edits (undo and redo
// included) report them here, and every graph view that watches gets each report. Nothing
// is kept while no view watches.
class ActionGraphChanges
{
public:
    struct Item {
        int type;
        int id;
        int shortcutIndex;
        bool operator==(const Item &other) const
        {
            return type == other.type && id == other.id && shortcutIndex == other.shortcutIndex;
        }
    };

    // A view that wants the reports; it must stop watching before it goes.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        // May come from any thread that edits data.
        virtual void graphItemChanged(const Item &item) = 0;
    };

    static void notifyGraphItemChanged(int type, int id, int shortcutIndex);
    static void addObserver(Observer *observer);
    static void removeObserver(Observer *observer);
};

#endif // ACTIONGRAPHCHANGES_H
