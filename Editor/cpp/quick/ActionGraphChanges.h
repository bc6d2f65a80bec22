#ifndef ACTIONGRAPHCHANGES_H
#define ACTIONGRAPHCHANGES_H

#include <QList>

// The elements of an object's action graph whose drawing changed: edits (undo and redo
// included) report them here, and the live graph view, the one made last, gets each report.
// Once any view goes, none gets them until another one is made; nothing is kept meanwhile.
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

    // A view that wants the reports; it must end being live before it goes.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        // May come from any thread that edits data.
        virtual void graphItemChanged(const Item &item) = 0;
    };

    static void notifyGraphItemChanged(int type, int id, int shortcutIndex);
    // The view just made is live from now on.
    static void setLiveObserver(Observer *observer);
    // A view goes: no view is live any more.
    static void clearLiveObserver();
};

#endif // ACTIONGRAPHCHANGES_H
