#ifndef ACTIONGRAPHUPKEEP_H
#define ACTIONGRAPHUPKEEP_H

#include <QString>
#include <QVariant>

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

    void updateActionLinkEndPoints(int linkId);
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

    // A new link between two boxes with its first and last point; -1 when a box is missing.
    int appendNewLinkSub(int sourceType, int sourceId, int sourceShortcut, int destinationType, int destinationId,
                         int destinationShortcut, int linkType);
    // Takes the settings and conditions of source into the link.
    void copyFrom(int linkId, const ObjActionLink &source);

    // The group that holds the action: the common action group for a common action's box.
    int getGroupIdByActionId(int actionId) const;

private:
    int closeBunch(int fromType, int fromId, int toType, int toId, int linkId);
    void showLink(int linkId, bool visible);
    void updateEnds(int linkId);
    bool isRecorded() const;
    void setLinkValue(int linkId, const QString &key, const QVariant &value);
    void setGroupValue(ObjActionGroup &group, const QString &key, const QVariant &value);

    ObjectData &mObject;
};

#endif // ACTIONGRAPHUPKEEP_H
