/*
 * Edits the action graph of one object: its actions, groups, shortcuts and links, plus a layout
 * pass that spreads the boxes out. Edits find their records by id and write mostly through
 * mObject.modify, where a target hash names the spot and the value carries the new data or a list
 * index. Most of them hold a step object until they return, so the changes of the helpers they
 * call fall inside it. After a write, the code refreshes what hangs on it: group sizes, link end
 * points and the bunch links that stand for normal links. When a link's ends change, it is taken
 * out of its bunches under the old ends and entered again under the new ones.
 */
#include "ActionGraphEdit.h"

#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneInstanceUpkeep.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/DataSupport.h"
#include "tool/PropertyHash.h"
#include "tool/RoundRectSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRandomGenerator>
#include <QVector2D>

#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/ActionGraphEdit";
const int kLinkTypeNormal = 0;
const int kAnyType = -1;

// The static table is one for the whole program, so a colour picked while editing one object is
// offered for the next object too. The kind is used directly as the index and must lie in 0 to 2.
QColor &colorSlot(ActionGraphEdit::ColorKind kind)
{
    static QColor colors[3] = { QColor(166, 166, 166, 255), QColor(250, 192, 144, 255), QColor(0, 0, 0, 255) };
    return colors[kind];
}

// One shared map, built on first use. It goes with the modify calls here except the one that adds
// an action to the common actions' group, which passes its own key.
const QVariantMap &jumpKeys()
{
    static const QVariantMap keys { { "objectActionProgram", true } };
    return keys;
}

// Writes the four channels as separate integer fields, the same ones colorOf reads back, so the
// two must keep the same field names.
template<class Record>
void paint(Record &record, const QColor &color)
{
    record.setField("a", color.alpha());
    record.setField("r", color.red());
    record.setField("g", color.green());
    record.setField("b", color.blue());
}

template<class Record>
QColor colorOf(const Record &record)
{
    return QColor(record.intField("r"), record.intField("g"), record.intField("b"), record.intField("a"));
}

// The ids come in list order, so indexOf on the result is also the record's position in the list.
// removeAction and removeGroup pass that position to modify as the record to delete.
template<class List>
QList<int> idsOf(const List &list)
{
    QList<int> ids;
    for (const auto &record : list)
        ids.append(record.id());
    return ids;
}

template<class List>
QStringList namesOf(const List &list)
{
    QStringList names;
    for (const auto &record : list)
        names.append(record.textField("name"));
    return names;
}

// Collects the ids of the matching links instead of their pointers. Callers change or delete links
// while they loop, which could leave a pointer dangling, whereas an id can be looked up again.
QList<int> linkIds(ObjectData &object, int fromType, int fromId, int toType, int toId, int linkType)
{
    QList<int> ids;
    for (const ObjActionLink *link : object.getLinkListByEnds(fromType, fromId, -1, toType, toId, -1, linkType))
        ids.append(link->id());
    return ids;
}

} // namespace

QColor ActionGraphEdit::lastColor(ColorKind kind)
{
    return colorSlot(kind);
}

void ActionGraphEdit::setLastColor(ColorKind kind, const QColor &color)
{
    colorSlot(kind) = color;
}

// Remembers the colour of the last record in the list for the next new one of that kind. An empty
// list leaves the remembered colour as it was.
template<class List>
void ActionGraphEdit::takeLastColor(ColorKind kind, const List &list)
{
    if (!list.isEmpty())
        setLastColor(kind, colorOf(list.last()));
}

// The template's body is in this source file, so other sources can link only against the record
// types instantiated here. A further record type needs its own line.
template void ActionGraphEdit::takeLastColor(ColorKind, const QList<ObjAction> &);
template void ActionGraphEdit::takeLastColor(ColorKind, const QList<ObjActionLink> &);
template void ActionGraphEdit::takeLastColor(ColorKind, const QList<ObjActionGroup> &);

// Joins the ids of the ordinary and the common actions. New ids are allocated against both lists,
// so that an action id stands for one action whichever list holds it.
QList<int> ActionGraphEdit::actionIds() const
{
    QList<int> ids = idsOf(mObject.actionList);
    for (const ObjCommonActionSetting &setting : mObject.commonActionSettingList)
        ids.append(setting.objAction.id());
    return ids;
}

// Gives the new action a free id and name, the last action colour and a fixed size of 168 by 48,
// then leaves the listing and grouping to addAction. A negative groupId keeps it out of any group.
int ActionGraphEdit::appendNewAction(int x, int y, int groupId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "appendNewAction");
    ObjAction action;
    const int id = DataSupport::allocateNewId(actionIds(), 1);
    action.setField("id", id);
    action.setField("name", mObject.vacantActionName());
    paint(action, lastColor(ActionColor));
    action.setField("x", static_cast<double>(x));
    action.setField("y", static_cast<double>(y));
    action.setField("width", 168.0);
    action.setField("height", 48.0);
    return addAction(action, groupId);
}

// The action is taken by value, so the caller's record stays untouched. Only the id, name and
// position are replaced; size, colour and the other contents come along from the copied action.
int ActionGraphEdit::pasteAction(ObjAction action, int x, int y, int groupId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "pasteObjectAction");
    action.setField("id", DataSupport::allocateNewId(actionIds(), 1));
    action.setField("name", DataSupport::getVacantName(namesOf(mObject.actionList), action.textField("name"), -1));
    action.setField("x", static_cast<double>(x));
    action.setField("y", static_cast<double>(y));
    return addAction(action, groupId);
}

// Shared tail of appendNewAction and pasteAction. The action must already carry its final id,
// since that id is used for the start action, the placed instances and the group.
int ActionGraphEdit::addAction(const ObjAction &action, int groupId)
{
    const int id = action.id();
    // The first action is where the object starts.
    if (mObject.actionList.isEmpty())
        mObject.setValue("initialActionId", id);
    // The test for an empty list has to come before this add, because afterwards the list holds
    // the new action and the first one could no longer be told apart.
    mObject.modify(PropertyHash("target", "addAction"), action.toJson(), jumpKeys());
    // Placed instances follow only when the edit to this object is recorded; removeActionAt
    // applies the same condition, so adding and removing stay a pair.
    if (RecordEdit::isRecorded(&mObject))
        SceneInstanceUpkeep::listAdded(mObject.getId(), Gui::CommandContainerAction, id);
    if (groupId >= 0)
        addActionToGroup(groupId, id);
    return id;
}

// The new group has no members yet, so its box is sized from the name alone.
int ActionGraphEdit::appendNewGroup(int x, int y)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "appendNewGroup");
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerObjectDataDirty(mObject.getId());
    ObjActionGroup group;
    const int id = DataSupport::allocateNewId(idsOf(mObject.actionGroupList), 1);
    const QString name = DataSupport::getVacantName(namesOf(mObject.actionGroupList),
                                                    QCoreApplication::translate("ObjectData", "group"), 3);
    group.setField("id", id);
    group.setField("name", name);
    paint(group, lastColor(GroupColor));
    group.setField("x", static_cast<double>(x));
    group.setField("y", static_cast<double>(y));
    // The width grows by 16 for each character plus 8 in all: a name of 5 characters gives 16 * 5
    // + 8 = 88.
    group.setField("width", 16.0 * name.size() + 8);
    group.setField("height", 32.0);
    mObject.modify(PropertyHash("target", "addGroup"), group.toJson(), jumpKeys());
    return id;
}

// Adds a normal link between two existing actions and returns its id, or -1 with a warning when
// either action is missing. Both ends are checked before the step opens, so a refused link changes
// nothing.
int ActionGraphEdit::appendNewLink(const ObjActionLink::End &first, const ObjActionLink::End &second)
{
    const ObjAction *source = mObject.getAction(first.id);
    if (!source) {
        qWarning() << kSource << "ObjectData::appendNewLink" << __LINE__ << "actionId1 not found" << first.id;
        return -1;
    }
    const ObjAction *destination = mObject.getAction(second.id);
    if (!destination) {
        qWarning() << kSource << "ObjectData::appendNewLink" << __LINE__ << "actionId2 not found" << second.id;
        return -1;
    }
    const auto step = ActionGraphUpkeep::oneStep(mObject, "appendNewLink");
    ObjActionLink link;
    const int id = DataSupport::allocateNewId(idsOf(mObject.actionLinkList), 1);
    link.setField("id", id);
    link.setField("linkType", kLinkTypeNormal);
    paint(link, lastColor(LinkColor));
    link.ends[0] = first;
    link.ends[1] = second;
    // Provisional coordinates, from box centre to box centre, so that the link has two points when
    // it is added. The call to updateActionLinkEndPoints then works on the stored link.
    link.coordList = { ActionGraphUpkeep::boxCentre(source->getCoord(first.shortcutIndex)),
                       ActionGraphUpkeep::boxCentre(destination->getCoord(second.shortcutIndex)) };
    mObject.modify(PropertyHash("target", "addLink"), link.toJson(), jumpKeys());
    mGraph.updateActionLinkEndPoints(id);
    // Entering the link into its bunches also tells whether the link itself is to be drawn and
    // which bunch links took it in.
    const ActionGraphUpkeep::Bunches bunches = mGraph.updateBunchLinkByAddingNormalLink(id);
    mGraph.showLink(id, bunches.show);
    // Each of the four slots holds a bunch link's id, or a negative number when that kind of bunch
    // plays no part. The bunches that do take part get the new member, a fresh colour and a
    // notification.
    for (int bunchId : { bunches.groupToAction, bunches.actionToGroup, bunches.groupToGroup, bunches.openBunch }) {
        if (bunchId < 0)
            continue;
        mGraph.setLinkValue(bunchId, "addLinkId", id);
        mGraph.updateBunckLinkColor(*mObject.getActionLink(bunchId));
        ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, bunchId, -1);
    }
    return id;
}

// The target names the end by the presence of a "first" or "second" key, not by an index. Callers
// that move an end to another box write -1 here before they update the end points.
void ActionGraphEdit::setEndPointFactor(int linkId, bool second, int factor)
{
    PropertyHash target("target", "endPointFactor");
    target.insert("linkId", linkId);
    target.insert(second ? "second" : "first", true);
    mObject.modify(target, factor, jumpKeys());
}

// Moves one end of a link to another box and leaves the other end alone. An unknown link only
// gives a warning.
void ActionGraphEdit::changeLink(int linkId, bool second, int type, int id, int shortcutIndex)
{
    if (!mObject.getActionLink(linkId)) {
        qWarning() << kSource << "ObjectData::changeLink" << __LINE__ << "linkData not found" << linkId;
        return;
    }
    const auto step = ActionGraphUpkeep::oneStep(mObject, "changeLink");
    const QString endKey = second ? "second" : "first";
    // Must run while the link still has its old ends, since these decide which bunches it belongs
    // to. Once the loop below has written the new type and id, the old bunches could not be found
    // from the link.
    mGraph.updateBunchLinkByRemovingNormalLink(linkId);
    for (const char *member : { "type", "id" }) {
        PropertyHash target("target", "typeId");
        target.insert("linkId", linkId);
        target.insert(endKey, true);
        target.insert(member, true);
        mObject.modify(target, QString(member) == "type" ? type : id, jumpKeys());
    }
    // The shortcut and the factor belong to the old box, so both are replaced before the end
    // points are worked out.
    mObject.getActionLink(linkId)->setShortcutIndex(mObject.getId(), second, shortcutIndex);
    setEndPointFactor(linkId, second, -1);
    mGraph.updateActionLinkEndPoints(linkId);
    // The link is drawn as its new ends' groups allow.
    mGraph.showLink(linkId, mGraph.updateBunchLinkByAddingNormalLink(linkId).show);
}

// Works out where on the border of the end's box the line between the two points attaches, as a
// factor for setEndPointFactor. It stores nothing itself, and gives -1 when the link or its box is
// not found.
int ActionGraphEdit::calcEndPointFactor(int linkId, bool second, const QVector3D &from, const QVector3D &to)
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link) {
        qWarning() << kSource << "ObjectData::calcEndPointFactor" << __LINE__ << "linkData not found" << linkId;
        return -1;
    }
    const ObjActionLink::End end = link->ends[second ? 1 : 0];
    const ActionLinkGeometry::Box box = mObject.getActionGroupCoord(end.type, end.id, end.shortcutIndex);
    if (!box.found)
        return -1;
    const QRect &r = box.rect;
    // Only the initial action's box has rounded corners; a radius of 0 makes the same calculation
    // work on a plain rectangle.
    const float radius = box.initialAction ? ActionLinkGeometry::cornerRadius(r.width(), r.height()) : 0.0f;
    return RoundRectSupport::calcEndPointFactor(r.x(), r.y(), r.width(), r.height(), radius, from, to);
}

// Lists the action in the group and then updates the links for the move. It quietly does nothing
// when the group is missing or already lists the action. It does not resize the group; joinGroup
// does that.
void ActionGraphEdit::addActionToGroup(int groupId, int actionId, int index)
{
    const ObjActionGroup *group = mObject.getActionGroup(groupId);
    // An action is listed once, and the common actions' group lists the common actions alone.
    const bool common = groupId == ObjectData::kCommonActionGroupId;
    if (!group || group->actionIdList.contains(actionId)
        || (common && mGraph.getGroupIdByActionId(actionId) != ObjectData::kCommonActionGroupId))
        return;
    const auto step = ActionGraphUpkeep::oneStep(mObject, "addActionToGroup");
    // An index outside the list means append. With 3 members, index 2 inserts before the third,
    // while 3 or -1 appends.
    const bool atEnd = index < 0 || index >= group->actionIdList.size();
    PropertyHash target("target", atEnd ? "addActionId" : "insertActionId");
    // An appended id names the group as its other values do, the common actions' flag after
    // the id; an inserted one names the flag first.
    if (common && !atEnd)
        target.insert("commonActionGroup", true);
    target.insert("groupId", groupId);
    if (common && atEnd)
        target.insert("commonActionGroup", true);
    if (!atEnd)
        target.insert("index", index);
    mObject.modify(target, actionId, common ? QVariantMap { { "CommonAction", true } } : jumpKeys());
    mGroups.updateLinkByMovingIntoGroup(groupId, actionId);
}

// Moves an action between ordinary groups; a negative groupId only takes it out of its present
// one. Asking for the group it is already in does nothing, even with another index, so this cannot
// reorder members.
void ActionGraphEdit::moveActionToGroup(int actionId, int groupId, int index)
{
    if (!mObject.getAction(actionId))
        return;
    const int oldGroup = mGraph.getGroupIdByActionId(actionId);
    // The common actions' group holds the common actions alone, and they never leave it.
    if (oldGroup == groupId || oldGroup == ObjectData::kCommonActionGroupId
        || groupId == ObjectData::kCommonActionGroupId)
        return;
    // The action leaves its old group before it joins the new one, so the old group is refitted
    // without it and its links are settled first.
    if (oldGroup >= 0)
        leaveGroup(oldGroup, actionId);
    if (groupId >= 0)
        joinGroup(groupId, actionId, index);
}

void ActionGraphEdit::leaveGroup(int groupId, int actionId)
{
    removeActionFromGroup(groupId, actionId);
    fitGroup(groupId);
}

void ActionGraphEdit::joinGroup(int groupId, int actionId, int index)
{
    addActionToGroup(groupId, actionId, index);
    fitGroup(groupId);
}

// Resizes the group first and moves the link ends second, because the ends lie on the group's
// border and depend on its new size.
void ActionGraphEdit::fitGroup(int groupId)
{
    if (ObjActionGroup *group = mObject.getActionGroup(groupId))
        mGraph.updateGroupSize(*group, -1, -1);
    mGraph.updateLinkEndPointsOfGroup(groupId);
}

void ActionGraphEdit::removeActionFromGroup(int groupId, int actionId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeActionFromGroup");
    const ObjActionGroup *group = mObject.getActionGroup(groupId);
    // The index stays -1 when the group is missing or does not list the action. The delete is then
    // skipped, but the link updates below still run.
    const int index = group ? group->actionIdList.indexOf(actionId) : -1;
    if (index >= 0) {
        PropertyHash target("target", "deleteActionId");
        if (groupId == ObjectData::kCommonActionGroupId)
            target.insert("commonActionGroup", true);
        target.insert("groupId", groupId);
        // The value passed is the position in the member list, not the action id, unlike the add
        // in addActionToGroup.
        mObject.modify(target, index, jumpKeys());
    }
    mGroups.updateLinkByMovingOutOfGroup(groupId, actionId);
    mGraph.updateLinkEndPointsOfBox(actionId, -1);
}

// Adds a shortcut box at half the action's size, starting at the action's middle and 16 below it.
// An action of 168 by 48 at (100, 100) gets a shortcut of 84 by 24 at (184, 164). Returns the new
// shortcut's index, or -1 for an unknown action.
int ActionGraphEdit::insertShortcut(int actionId)
{
    const ObjAction *action = mObject.getAction(actionId);
    if (!action)
        return -1;
    const auto step = ActionGraphUpkeep::oneStep(mObject, "insertShortcut");
    // The present size is the index just past the last shortcut, so the insert appends and the
    // indexes held by existing links stay valid.
    const int index = action->shortcutList.size();
    const QRectF box = action->getCoord(-1);
    ObjAction::Shortcut shortcut;
    shortcut.setField("x", box.x() + box.width() * 0.5);
    shortcut.setField("y", box.y() + box.height() + 16);
    shortcut.setField("width", box.width() * 0.5);
    shortcut.setField("height", box.height() * 0.5);
    PropertyHash target("target", "insertShortcut");
    target.insert("actionId", actionId);
    target.insert("index", index);
    mObject.modify(target, shortcut.toJson(), jumpKeys());
    return index;
}

// Removes a normal link, or a bunch link together with the normal links it stands for.
void ActionGraphEdit::removeLink(int linkId)
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link) {
        qWarning() << kSource << "ObjectData::removeLink" << __LINE__ << "linkData not found" << linkId;
        return;
    }
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeLink");
    const int type = link->intField("linkType");
    if (type == kLinkTypeNormal) {
        // The bunch update looks the link up by id, so it has to come before the link is deleted.
        mGraph.updateBunchLinkByRemovingNormalLink(linkId);
        mObject.removeLinkSub(linkId);
        return;
    }
    // The members are copied out first because the next line deletes the record that holds them.
    // With the bunch gone before its members, their own removal no longer finds it to update.
    const QList<int> members = link->actionLinkIdList.values();
    mObject.removeLinkSub(linkId);
    // A member may have gone with an earlier one's bunch upkeep.
    for (int member : members) {
        if (mObject.getActionLink(member))
            removeLink(member);
    }
}

// Takes out everything that refers to the action before and after the action itself goes:
// referrers, group membership, links, the start action and the move direction entries. The placed
// instances are handled in removeActionAt.
void ActionGraphEdit::removeAction(int actionId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeAction");
    ReferrerListModel::removeActionReference(mObject.getId(), actionId);
    const int groupId = mGraph.getGroupIdByActionId(actionId);
    if (groupId >= 0) {
        removeActionFromGroup(groupId, actionId);
        if (ObjActionGroup *group = mObject.getActionGroup(groupId))
            mGraph.updateGroupSize(*group, -1, -1);
        mGraph.updateLinkEndPointsOfGroup(groupId);
    }
    // Outgoing links go first, then incoming ones. The second list is gathered after the first
    // loop, so a link from the action to itself is not met twice.
    for (int id : linkIds(mObject, Gui::TypeAction, actionId, kAnyType, -1, kLinkTypeNormal)) {
        if (mObject.getActionLink(id))
            removeLink(id);
    }
    for (int id : linkIds(mObject, kAnyType, -1, Gui::TypeAction, actionId, kLinkTypeNormal)) {
        if (mObject.getActionLink(id))
            removeLink(id);
    }
    // Picks up links of any kind that still touch the action. The loop runs backwards so that a
    // removal does not shift entries still to be visited.
    for (int i = mObject.actionLinkList.size() - 1; i >= 0; i--) {
        const ObjActionLink &link = mObject.actionLinkList.at(i);
        for (const ObjActionLink::End &end : link.ends) {
            if (end.type == Gui::TypeAction && end.id == actionId) {
                mObject.removeLinkSub(link.id());
                // The removal invalidates the link reference and its ends, so the inner loop must
                // stop here.
                break;
            }
        }
    }
    const int index = idsOf(mObject.actionList).indexOf(actionId);
    if (index >= 0)
        removeActionAt(index);
    // Clears the id from any ordinary group that still lists it, so that no group keeps the id of
    // a deleted action.
    for (int id : idsOf(mObject.actionGroupList)) {
        const int member = mObject.getActionGroup(id)->actionIdList.indexOf(actionId);
        if (member < 0)
            continue;
        PropertyHash target("target", "deleteActionId");
        target.insert("groupId", id);
        mObject.modify(target, member, jumpKeys());
    }
    // Runs after the action has left the list, otherwise first() could return the very action
    // being removed. Removing start action 1 from 1, 2, 3 makes 2 the start; removing the last one
    // leaves -1.
    if (mObject.field("initialActionId").toInt() == actionId)
        setInitialAction(mObject.actionList.isEmpty() ? -1 : mObject.actionList.first().id());
    // Loops over a copy, backwards: the copy is not disturbed by the deletions, and the lower
    // indexes still match the live list.
    const QList<ObjMoveDispDirectionSetting::ActionInfo> infos = mObject.moveDispDirectionSetting.actionInfoList;
    for (int i = infos.size() - 1; i >= 0; i--) {
        if (infos.at(i).intField("actionId") == actionId)
            mObject.moveDispDirectionSetting.deleteActionInfo(mObject.getId(), i);
    }
}

// The value passes through -1 on its way to the new id; a negative actionId stops there and leaves
// no start action.
void ActionGraphEdit::setInitialAction(int actionId)
{
    mObject.setValue("initialActionId", -1);
    if (actionId >= 0)
        mObject.setValue("initialActionId", actionId);
}

void ActionGraphEdit::removeActionAt(int index)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeActionAt");
    const bool inList = index >= 0 && index < mObject.actionList.size();
    // The id is read before the delete, since afterwards this index holds the next action or
    // nothing.
    const int actionId = inList ? mObject.actionList.at(index).id() : -1;
    mObject.modify(PropertyHash("target", "deleteAction"), index, jumpKeys());
    // The placed instances lose their copies in the same step.
    if (inList && RecordEdit::isRecorded(&mObject))
        SceneInstanceUpkeep::listRemoved(mObject.getId(), Gui::CommandContainerAction, actionId);
}

// Deletes a shortcut after renumbering the links that used it or a later one. With shortcuts 0, 1
// and 2, removing 1 puts links on 1 onto the action's own box at -1, turns 2 into 1 and leaves 0
// alone.
void ActionGraphEdit::removeActionShortcut(int actionId, int shortcutIndex)
{
    const ObjAction *action = mObject.getAction(actionId);
    if (!action) {
        qWarning() << kSource << "ObjectData::removeActionShortcut" << __LINE__ << "actionData not found" << actionId
                   << shortcutIndex;
        return;
    }
    if (shortcutIndex < 0 || shortcutIndex >= action->shortcutList.size()) {
        qWarning() << kSource << "ObjectData::removeActionShortcut" << __LINE__ << "shortcutIndex out of range"
                   << shortcutIndex << action->shortcutList.size();
        return;
    }
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeActionShortcut");
    // Pass 0 takes links that start at the action and pass 1 those that end there, so a link from
    // the action to itself has each end corrected on its own.
    for (int end = 0; end < 2; end++) {
        const QList<int> ids = end == 0 ? linkIds(mObject, Gui::TypeAction, actionId, kAnyType, -1, kLinkTypeNormal)
                                        : linkIds(mObject, kAnyType, -1, Gui::TypeAction, actionId, kLinkTypeNormal);
        for (int id : ids) {
            const int current = mObject.getActionLink(id)->ends[end].shortcutIndex;
            if (current < shortcutIndex)
                continue;
            if (current == shortcutIndex) {
                // Links on the removed box move onto the action's own box.
                mObject.getActionLink(id)->setShortcutIndex(mObject.getId(), end == 1, -1);
                setEndPointFactor(id, end == 1, -1);
                mGraph.updateActionLinkEndPoints(id);
            } else {
                // The link stays on the same box, which merely has a lower number once the
                // shortcut is deleted, so its end points need no update.
                mObject.getActionLink(id)->setShortcutIndex(mObject.getId(), end == 1, current - 1);
            }
            ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, id, -1);
        }
    }
    PropertyHash target("target", "deleteShortcut");
    target.insert("actionId", actionId);
    target.insert("index", shortcutIndex);
    mObject.modify(target, 0, jumpKeys());
}

// The links on the group box go with it, and with its bunch links the links they stand for;
// the member actions stay.
void ActionGraphEdit::removeGroup(int groupId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "removeGroup");
    const int index = idsOf(mObject.actionGroupList).indexOf(groupId);
    if (index >= 0)
        mObject.modify(PropertyHash("target", "deleteGroup"), index, jumpKeys());
    // The ids are gathered anew for each end, and each is looked up again before use, because
    // removing one bunch link can take other links with it.
    for (int end = 0; end < 2; end++) {
        const QList<int> ids = end == 0 ? linkIds(mObject, Gui::TypeActionGroup, groupId, kAnyType, -1, -1)
                                        : linkIds(mObject, kAnyType, -1, Gui::TypeActionGroup, groupId, -1);
        for (int id : ids) {
            if (mObject.getActionLink(id))
                removeLink(id);
        }
    }
}

// Swaps the two ends of a link. As in changeLink, the bunches are left under the old direction and
// joined under the new one.
void ActionGraphEdit::reverseLink(int linkId)
{
    if (!mObject.getActionLink(linkId)) {
        qWarning() << "ObjectData::reverseLink" << __LINE__ << "linkData not found" << linkId;
        return;
    }
    const auto step = ActionGraphUpkeep::oneStep(mObject, "reverseLink");
    mGraph.updateBunchLinkByRemovingNormalLink(linkId);
    ObjectUpkeep::reverseLinkEnds(mObject, *mObject.getActionLink(linkId));
    // A link that stood behind an open bunch before is drawn again when no bunch stands for it now.
    mGraph.showLink(linkId, mGraph.updateBunchLinkByAddingNormalLink(linkId).show);
}

namespace {

// A box of one layout step; groups keep no container.
struct LayoutBox {
    // Positions are fractional because a layout step moves a box by less than one unit at a time;
    // whole numbers would swallow the moves.
    float x;
    float y;
    int width;
    int height;
    int type;
    int id;
    int container;
};

LayoutBox layoutBox(const QRectF &rect, int type, int id, int container)
{
    return { static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<int>(rect.width()),
             static_cast<int>(rect.height()), type, id, container };
}

// The distance between the facing edges, 0 on an axis where the boxes overlap.
double gapOf(const LayoutBox &a, const LayoutBox &b)
{
    auto axis = [](double lowA, double highA, double lowB, double highB) {
        if (highA < lowB)
            return lowB - highA;
        if (highB < lowA)
            return lowA - highB;
        return 0.0;
    };
    // The far edge is the last covered unit, hence the - 1. A box at 0 with width 10 ends at 9, so
    // one starting at 20 is 11 away.
    const double dx = axis(a.x, a.x + a.width - 1, b.x, b.x + b.width - 1);
    const double dy = axis(a.y, a.y + a.height - 1, b.y, b.y + b.height - 1);
    return std::sqrt(dx * dx + dy * dy);
}

QVector2D centreOf(const LayoutBox &box)
{
    return QVector2D(box.x + box.width / 2, box.y + box.height / 2);
}

void keepMargin(LayoutBox &box)
{
    if (box.container >= 0)
        return;
    if (box.x < 16)
        box.x += 0.05f;
    if (box.y < 16)
        box.y += 0.05f;
}

void moveBy(LayoutBox &box, double dx, double dy)
{
    box.x = static_cast<float>(box.x + dx);
    box.y = static_cast<float>(box.y + dy);
}

} // namespace

// One call makes a small layout move, not a finished arrangement: linked boxes approach a
// comfortable distance while crowded unlinked ones push apart. The work is done on copies, and the
// results are written back once at the end.
void ActionGraphEdit::applyApart()
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "applyApart");
    QList<LayoutBox> boxes;
    if (mObject.field("commonActionSettingFlag").toBool()) {
        const ObjActionGroup &common = mObject.commonActionGroup;
        boxes.append(layoutBox(QRectF(common.doubleField("x"), common.doubleField("y"), common.doubleField("width"),
                                      common.doubleField("height")),
                               Gui::TypeActionGroup, common.id(), -1));
    }
    for (const ObjAction &action : mObject.actionList) {
        const int groupId = mGraph.getGroupIdByActionId(action.id());
        // Members of a collapsed group are left out, and the group's own box takes part in their
        // place.
        if (!mGraph.isInCollapsedGroup(action.id()))
            boxes.append(layoutBox(action.getCoord(-1), Gui::TypeAction, action.id(), groupId));
    }
    // Ordinary groups come after the actions in the list, so in the final loop a group is fitted
    // when its members already have their new places.
    for (const ObjActionGroup &group : mObject.actionGroupList) {
        boxes.append(layoutBox(QRectF(group.doubleField("x"), group.doubleField("y"), group.doubleField("width"),
                                      group.doubleField("height")),
                               Gui::TypeActionGroup, group.id(), -1));
    }
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < boxes.size(); i++) {
            LayoutBox &a = boxes[i];
            moveBy(a, 0.001, 0.001);
            // Starting at i + 1 visits each pair once per pass. Moves take effect at once, so
            // later pairs see the boxes where earlier pairs left them.
            for (int j = i + 1; j < boxes.size(); j++) {
                LayoutBox &b = boxes[j];
                const double gap = gapOf(a, b);
                QVector2D direction = centreOf(b) - centreOf(a);
                if (direction.length() <= 0.00001f) {
                    // Boxes on one spot part in some direction.
                    direction = QVector2D((QRandomGenerator::global()->bounded(201) - 100) / 10000.0,
                                          (QRandomGenerator::global()->bounded(201) - 100) / 10000.0);
                }
                QVector2D n = direction.normalized();
                // Free actions and groups all have container -1, so they count as sharing a
                // container and push each other apart.
                const bool sameContainer = a.container == b.container;
                if (ObjectData::isLinkedVisibly(a.type, a.id, b.type, b.id, mObject.actionLinkList)) {
                    const double threshold = a.container < 0 && b.container < 0 ? 66 : 98;
                    // A positive factor pulls the pair together and a negative one drives it
                    // apart. For two free boxes, a gap of 100 moves each 0.5 * 0.5 = 0.25 closer,
                    // and a gap of 10 moves each 1.5 * 0.5 = 0.75 away.
                    double factor = 0.5;
                    if (gap < 32) {
                        factor = -1.5;
                    } else if (gap < threshold) {
                        // Close enough: line up along the other axis only.
                        if (std::abs(n.x()) >= std::abs(n.y()))
                            n.setX(0);
                        else
                            n.setY(0);
                    }
                    const double weightA = a.container >= 0 && sameContainer ? 0.75 : 0.5;
                    const double weightB = b.container >= 0 && sameContainer ? 0.75 : 0.5;
                    moveBy(a, n.x() * factor * weightA, n.y() * factor * weightA);
                    moveBy(b, -n.x() * factor * weightB, -n.y() * factor * weightB);
                } else if (sameContainer && gap < 66) {
                    moveBy(a, -n.x() * 0.75, -n.y() * 0.75);
                    moveBy(b, n.x() * 0.75, n.y() * 0.75);
                }
                keepMargin(a);
                keepMargin(b);
            }
        }
    }
    for (const LayoutBox &box : boxes) {
        if (box.type == Gui::TypeAction) {
            PropertyHash x("target", "x");
            x.insert("actionId", box.id);
            PropertyHash y("target", "y");
            y.insert("actionId", box.id);
            const ObjAction *action = mObject.getAction(box.id);
            // Unchanged coordinates are not written, which avoids needless changes in the step.
            if (action && action->doubleField("x") != static_cast<double>(box.x))
                mObject.modify(x, static_cast<double>(box.x), jumpKeys());
            // The action is fetched again because the write of x may have replaced the record
            // behind the earlier pointer.
            if (action && mObject.getAction(box.id)->doubleField("y") != static_cast<double>(box.y))
                mObject.modify(y, static_cast<double>(box.y), jumpKeys());
            mGraph.updateLinkEndPointsOfBox(box.id, -1);
        } else if (ObjActionGroup *group = mObject.getActionGroup(box.id)) {
            // A group box is not placed: it fits round its members.
            mGraph.updateGroupSize(*group, -1, -1);
            mGraph.updateLinkEndPointsOfGroup(box.id);
        }
    }
}
