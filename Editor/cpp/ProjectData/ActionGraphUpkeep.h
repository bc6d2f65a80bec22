#ifndef ACTIONGRAPHUPKEEP_H
#define ACTIONGRAPHUPKEEP_H

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <memory>

class RecordEdit;

class ObjActionGroup;
class ObjActionLink;
class ObjectData;

// Keeps the drawing data of an object's action graph right after a change: where links meet
// their boxes, how large a group box is, and the bunch links that stand for links crossing a
// group's outline. Every change is an undoable edit for an object of the open project and a
// direct change otherwise; unchanged values record nothing.
class ActionGraphUpkeep
{
public:
    explicit ActionGraphUpkeep(ObjectData &object) : mObject(object) {}

    // Keeps the edits of one graph operation one undo step, also outside a page's transaction;
    // nothing for an object outside the open project.
    static std::unique_ptr<RecordEdit> oneStep(ObjectData &object, const char *name);

    void updateActionLinkEndPoints(int linkId);
    // Links whose stored first or last point lies off its box (files written by hand or by
    // older tools) get both ends worked out from their boxes again; fitting links keep theirs.
    void fitStrayLinkEnds();
    void updateLinkEndPointsOfBox(int actionId, int shortcutIndex);
    void updateLinkEndPointsOfGroup(int groupId);
    // A negative text size has the group's name measured.
    void updateGroupSize(ObjActionGroup &group, int textWidth, int textHeight);
    // Before a normal link goes: its open bunch link goes, and close bunch links stop counting it.
    void updateBunchLinkByRemovingNormalLink(int linkId);
    // The average colour of the bunch link's members.
    void updateBunckLinkColor(ObjActionLink &bunch);

    // The bunch links that count a normal link after it was made or re-attached, by id (-1:
    // none), and whether the normal link itself is shown.
    struct Bunches {
        bool show = true;
        int openBunch = -1;
        int groupToAction = -1;
        int actionToGroup = -1;
        int groupToGroup = -1;
    };
    Bunches updateBunchLinkByAddingNormalLink(int linkId);
    // After a normal link's settings changed: open bunch links of its group that no longer
    // stand for alike links dissolve, and alike links from every member form one.
    void updateOpenBunchLink(int linkId);

    // A new link between two ends with its first and last point; -1 when an action or group it
    // names is missing.
    int appendNewLinkSub(int sourceType, int sourceId, int sourceShortcut, int destinationType, int destinationId,
                         int destinationShortcut, int linkType);
    // The point a new link stores for an end: the box's centre, cut to whole units.
    static QPoint boxCentre(const QRectF &box);
    // Takes the settings and conditions of source into the link.
    void copyFrom(int linkId, const ObjActionLink &source);

    // The group that holds the action: the common action group for a common action's box.
    int getGroupIdByActionId(int actionId) const;
    // Whether the action lies in a group that is collapsed.
    bool isInCollapsedGroup(int actionId) const;
    // Whether a normal link is drawn: it counts for no open bunch link and no end of it lies
    // in a collapsed group.
    bool isNormalLinkShown(const ObjActionLink &link) const;

    // One value of a link or group, recorded as the object's edits say, or assigned in place after
    // the test-play mark; unchanged values record nothing, while the keys the records do not report
    // (a member set's "addLinkId" and "deleteLinkId", a group's "collapsed") are recorded whatever
    // they hold.
    void setLinkValue(int linkId, const QString &key, const QVariant &value);
    void setGroupValue(ObjActionGroup &group, const QString &key, const QVariant &value);
    // The same for a link value the caller has compared already.
    void storeLinkValue(int linkId, const QString &key, const QVariant &value);
    // The undoable edit of one of a recorded group's values, leading back to where the group is shown.
    void recordGroupEdit(int groupId, const QString &key, const QVariant &value);
    // Shows or hides a link and reports it to the graph view when that changed it.
    void showLink(int linkId, bool visible);

private:
    // The centre of an end's box, otherwise for an end that is no box; found false when the
    // action or group it names is missing.
    QPoint endCentre(int type, int id, int shortcut, const QPoint &otherwise, bool *found) const;
    bool endFits(const ObjActionLink &link, int end) const;
    int closeBunch(int fromType, int fromId, int toType, int toId, int linkId);
    void updateEnds(int linkId);
    void setEndPoint(int linkId, int end, const QPoint &point);
    bool isRecorded() const;

    ObjectData &mObject;
};

#endif // ACTIONGRAPHUPKEEP_H
