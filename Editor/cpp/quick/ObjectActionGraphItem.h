#ifndef OBJECTACTIONGRAPHITEM_H
#define OBJECTACTIONGRAPHITEM_H

#include "QuickItem.h"

#include <QPointer>
#include <QVariantList>

class ObjectData;

// The canvas of one object's action program. It keeps no graph data: it reads the boxes,
// groups and links of the object each time the page asks, and reports when they changed.
// The one constructed last is the live one that graph edits report to.
class ObjectActionGraphItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
public:
    explicit ObjectActionGraphItem(QQuickItem *parent = nullptr);
    ~ObjectActionGraphItem() override;

    int objectId() const { return mObjectId; }
    void setObjectId(int objectId);

    // Action boxes shown (not those inside a collapsed group):
    // {id, name, x, y, width, height, color, initial, groupId, shortcuts: [{name, x, y, width, height}]}.
    Q_INVOKABLE QVariantList actions() const;
    // Group boxes: {id, name, x, y, width, height, color, collapsed}.
    Q_INVOKABLE QVariantList groups() const;
    // Links shown: {id, linkType, color, points: [x0, y0, x1, y1, ...], from: actionId, to: actionId}.
    Q_INVOKABLE QVariantList links() const;

    // Moves an action box with its link ends and its group's outline; one undo step.
    Q_INVOKABLE void moveAction(int actionId, int x, int y);
    // One step of the automatic layout, inside the page's "applyApart" transaction.
    Q_INVOKABLE void applyApart();
    // Takes the queued changes and asks the page to redraw.
    Q_INVOKABLE void refresh();

signals:
    void objectIdChanged();
    void graphChanged();

private:
    ObjectData *object() const;
    void scheduleRefresh();
    void watch();

    int mObjectId = -1;
    QPointer<ObjectData> mWatched;
    bool mRefreshPending = false;
};

#endif // OBJECTACTIONGRAPHITEM_H
