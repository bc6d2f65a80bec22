#ifndef ACTIONGROUPUPKEEP_H
#define ACTIONGROUPUPKEEP_H

#include "ActionGraphUpkeep.h"

#include <QList>
#include <QSet>

class ObjActionLink;
class ObjectData;

// Keeps links and bunch links right when a group of an object's action graph collapses or
// expands and when an action joins or leaves a group. Every change goes through the link
// and group edits of ActionGraphUpkeep, so it is undoable for an object of the open project.
class ActionGroupUpkeep
{
public:
    explicit ActionGroupUpkeep(ObjectData &object) : mObject(object), mGraph(object) {}

    void setGroupCollapsed(int groupId, bool collapsed);
    // The action is already a member of the group.
    void updateLinkByMovingIntoGroup(int groupId, int actionId);
    // The action is no longer a member of the group; a negative group does nothing.
    void updateLinkByMovingOutOfGroup(int groupId, int actionId);

private:
    void collapse(int groupId, const QList<int> &members);
    void expand(int groupId, const QList<int> &members);
    // The group at the far end of a bunch link is collapsed; a missing group counts as expanded.
    bool isGroupCollapsed(int groupId) const;
    QList<int> linkIds(int fromType, int fromId, int toType, int toId, int linkType) const;
    QSet<int> membersOf(const QList<int> &bunchIds) const;
    // Alike normal links to the same action from every member form one open bunch link.
    void formOpenBunches(int groupId, const QList<int> &sources, bool copySettings);
    // The close bunch link between two boxes counts the normal link; made when missing.
    void countInCloseBunch(int fromType, int fromId, int toType, int toId, const ObjActionLink &normal,
                           bool shownWhenNew);
    void leaveCloseBunch(int bunchId, int actionId, bool fromGroup);
    void report(int linkId);

    ObjectData &mObject;
    ActionGraphUpkeep mGraph;
};

#endif // ACTIONGROUPUPKEEP_H
