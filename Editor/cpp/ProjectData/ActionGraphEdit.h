#ifndef ACTIONGRAPHEDIT_H
#define ACTIONGRAPHEDIT_H

#include "ActionGraphUpkeep.h"
#include "ActionGroupUpkeep.h"
#include "ObjAction.h"
#include "ObjActionLink.h"

#include <QColor>
#include <QVector3D>

class ObjectData;

// Changes the shape of an object's action graph: new boxes and links, reconnected link ends,
// group membership, shortcut boxes, and removals with their dependants. Each change is an
// undoable edit for an object of the open project and a direct change otherwise; the drawing
// upkeep (end points, group sizes, bunch links) follows in the same step.
class ActionGraphEdit
{
public:
    explicit ActionGraphEdit(ObjectData &object) : mObject(object), mGraph(object), mGroups(object) {}

    // Colours of the next new action, group and link; kept for the editor's run, never saved.
    enum ColorKind { ActionColor, GroupColor, LinkColor };
    static QColor lastColor(ColorKind kind);
    static void setLastColor(ColorKind kind, const QColor &color);
    // Reading an object takes the colour of the last record of its list of that kind, if any.
    template<class List>
    static void takeLastColor(ColorKind kind, const List &list);

    int appendNewAction(int x, int y, int groupId);
    // A copy of action at (x, y) with a new id and a name of its own; the step records the
    // copy's content, so a redo brings it back.
    int pasteAction(ObjAction action, int x, int y, int groupId);
    int appendNewGroup(int x, int y);
    // A normal link between two action boxes (or their shortcut boxes); -1 when one is missing.
    int appendNewLink(const ObjActionLink::End &first, const ObjActionLink::End &second);
    // Moves one end of a link to another box.
    void changeLink(int linkId, bool second, int type, int id, int shortcutIndex);
    // The outline position of the end's box where the line from `from` towards `to` crosses it.
    int calcEndPointFactor(int linkId, bool second, const QVector3D &from, const QVector3D &to);

    // Joins the group's list at the index (-1: at its end); an action is listed once. The common
    // actions' group takes none of the object's own actions.
    void addActionToGroup(int groupId, int actionId, int index = -1);
    void removeActionFromGroup(int groupId, int actionId);
    // The action leaves its group, if any, for another (-1: none), at the index of that
    // group's list (-1: at its end); both groups fit their members again and their links
    // follow. The common actions' group is never left or joined this way.
    void moveActionToGroup(int actionId, int groupId, int index = -1);
    // One side of that move, for this group alone: the group fits its members again and its
    // links follow. An id that names no action of the object leaves the list all the same.
    void leaveGroup(int groupId, int actionId);
    void joinGroup(int groupId, int actionId, int index = -1);
    // Half the action's size, 16 below it; answers the new box's index, -1 for no action.
    int insertShortcut(int actionId);

    void removeLink(int linkId);
    void removeAction(int actionId);
    void removeActionAt(int index);
    void removeActionShortcut(int actionId, int shortcutIndex);
    void removeGroup(int groupId);
    void reverseLink(int linkId);

    // One step of the automatic layout: boxes push apart, linked boxes pull together.
    void applyApart();

private:
    QList<int> actionIds() const;
    // Adds the finished action box (the first becomes the initial action) and joins the group.
    int addAction(const ObjAction &action, int groupId);
    void setEndPointFactor(int linkId, bool second, int factor);
    void setInitialAction(int actionId);
    void fitGroup(int groupId);

    ObjectData &mObject;
    ActionGraphUpkeep mGraph;
    ActionGroupUpkeep mGroups;
};

#endif // ACTIONGRAPHEDIT_H
