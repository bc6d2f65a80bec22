#ifndef ACTIONGRAPHCHANGES_H
#define ACTIONGRAPHCHANGES_H

#include <QList>

// The items of an object's action graph changed since the live graph view last drew:
// edits queue them, the view takes them. Nothing is queued while no view is live.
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

    static void notifyGraphItemChanged(int type, int id, int shortcutIndex);
    static void setLive(bool live);
    static QList<Item> takeChanged();
};

#endif // ACTIONGRAPHCHANGES_H
