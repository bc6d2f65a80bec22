/*
 * Keeps the derived parts of an action graph in step with its boxes: link end points on the box
 * outlines, group rectangles, and the bunch links that stand in for normal links at a group's
 * edge. Adding a normal link creates or extends its bunches; removing one shrinks or deletes them,
 * so that upkeep has to run while the link still exists. Field changes pass through setLinkValue
 * and setGroupValue, which drop writes that change nothing and then choose between a recorded edit
 * and a direct write. Because an applied edit can move list records, much of the code works from
 * ids and copies.
 */
#include "ActionGraphUpkeep.h"

#include "ActionGraphEdit.h"
#include "ObjectData.h"
#include "RecordEdit.h"
#include "quick/ActionGraphChanges.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "quick/Gui.h"
#include "tool/FontSupport.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectData/ActionGraphUpkeep";
const int kLinkTypeNormal = 0;
// Runs from a group to one action and replaces links with equal settings that lead from the
// group's members to that action, one link per member.
const int kLinkTypeOpenBunch = 1;
// Stands in for normal links while a group at either end is collapsed. Links with different
// settings may share one, because closeBunch compares only the ends.
const int kLinkTypeCloseBunch = 2;

// Serves edits of end points and added links, which jump to the action program without naming a
// link. The map is built once, on first use.
const QVariantMap &jumpKeys()
{
    static const QVariantMap keys { { "objectActionProgram", true } };
    return keys;
}

// What an undo or redo of an edit of one link shows: that link in the action program.
QVariantMap linkJumpKeys(int linkId)
{
    return { { "objectActionProgram", true }, { "linkId", linkId } };
}

// Ids stay usable after an edit or removal has moved the records, which the pointers in the list
// may not survive.
QList<int> idsOf(const QList<ObjActionLink *> &links)
{
    QList<int> ids;
    for (const ObjActionLink *link : links)
        ids.append(link->id());
    return ids;
}

} // namespace

// Gives the caller a named edit to own when the object's changes are recorded, and a null pointer
// otherwise, so a null result is normal and not an error.
std::unique_ptr<RecordEdit> ActionGraphUpkeep::oneStep(ObjectData &object, const char *name)
{
    return std::unique_ptr<RecordEdit>(RecordEdit::isRecorded(&object) ? new RecordEdit(name) : nullptr);
}

bool ActionGraphUpkeep::isRecorded() const
{
    return RecordEdit::isRecorded(&mObject);
}

// The object's own groups are searched first and the first one listing the id wins; the common
// actions come after them. The id need not name an existing action, since only the lists are
// compared. The result is -1 when nothing lists it.
int ActionGraphUpkeep::getGroupIdByActionId(int actionId) const
{
    for (const ObjActionGroup &group : mObject.actionGroupList) {
        if (group.actionIdList.contains(actionId))
            return group.id();
    }
    for (const ObjCommonActionSetting &setting : mObject.commonActionSettingList) {
        if (setting.objAction.id() == actionId)
            return ObjectData::kCommonActionGroupId;
    }
    return -1;
}

bool ActionGraphUpkeep::isInCollapsedGroup(int actionId) const
{
    const ObjActionGroup *group = mObject.getActionGroup(getGroupIdByActionId(actionId));
    return group && group->boolField("collapsed");
}

// Works out whether the link itself should be drawn: not when either action sits in a collapsed
// group, and not while an open bunch lists the link. It reads the current graph, so a bunch being
// dissolved must be gone before this is asked.
bool ActionGraphUpkeep::isNormalLinkShown(const ObjActionLink &link) const
{
    for (const ObjActionLink::End &end : link.ends) {
        if (end.type == Gui::TypeAction && isInCollapsedGroup(end.id))
            return false;
    }
    return std::none_of(mObject.actionLinkList.cbegin(), mObject.actionLinkList.cend(), [&](const ObjActionLink &open) {
        return open.intField("linkType") == kLinkTypeOpenBunch && open.actionLinkIdList.contains(link.id());
    });
}

void ActionGraphUpkeep::updateActionLinkEndPoints(int linkId)
{
    if (!mObject.getActionLink(linkId)) {
        qWarning() << kSource << "ObjectData::updateActionLinkEndPoints" << __LINE__ << "linkData not found" << linkId;
        return;
    }
    updateEnds(linkId);
}

// Tests one end against its box widened by the margin. A box covering x 100 to 149 accepts x 98 to
// 151. When the box can't be found the end counts as fitting, so the link isn't moved without a
// target.
bool ActionGraphUpkeep::endFits(const ObjActionLink &link, int end) const
{
    // Crossing points are truncated to whole units and may sit on the outline's far edge.
    const int margin = 2;
    const ObjActionLink::End &box = link.ends[end];
    const ActionLinkGeometry::Box coord = mObject.getActionGroupCoord(box.type, box.id, box.shortcutIndex);
    const QPoint point = end == 0 ? link.coordList.first() : link.coordList.last();
    return !coord.found || coord.rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

// Repairs links whose stored end points no longer lie on their boxes. Links with fewer than two
// points are left alone. The ids are collected first because the repair itself may apply edits to
// the list being scanned.
void ActionGraphUpkeep::fitStrayLinkEnds()
{
    QList<int> stray;
    for (const ObjActionLink &link : qAsConst(mObject.actionLinkList)) {
        if (link.coordList.size() >= 2 && (!endFits(link, 0) || !endFits(link, 1)))
            stray.append(link.id());
    }
    for (int id : qAsConst(stray)) {
        ObjActionLink *link = mObject.getActionLink(id);
        // From the boxes' centres, so that a stray neighbour point does not aim the crossing.
        for (int end = 0; end < 2; end++) {
            const ObjActionLink::End &box = link->ends[end];
            const ActionLinkGeometry::Box coord = mObject.getActionGroupCoord(box.type, box.id, box.shortcutIndex);
            if (coord.found)
                setEndPoint(id, end, coord.rect.center());
        }
        // Both ends now sit at the centres of the boxes that were found, so the outline crossings
        // can be worked out from them.
        updateEnds(id);
    }
}

void ActionGraphUpkeep::updateEnds(int linkId)
{
    for (int end = 0; end < 2; end++) {
        // Looked up again: an applied edit may have moved the list's records.
        const ObjActionLink *link = mObject.getActionLink(linkId);
        // A link without its two points has no ends to place.
        if (!link || link->coordList.size() < 2)
            return;
        // The stored factor goes along with the request for the crossing. The cast below drops
        // fractions toward zero, so 12.9 becomes 12.
        const QVector3D cross = mObject.getCrossPoint(linkId, end == 1, link->endPointFactor[end]);
        setEndPoint(linkId, end, QPoint(static_cast<int>(cross.x()), static_cast<int>(cross.y())));
    }
}

// Moves only the first or last point and leaves bends between them alone. The link must exist and
// have at least one point. A direct change writes the whole point; a recorded one makes an edit
// for each coordinate that differs, so an unmoved end adds nothing to the undo history.
void ActionGraphUpkeep::setEndPoint(int linkId, int end, const QPoint &point)
{
    ObjActionLink *link = mObject.getActionLink(linkId);
    const int index = end == 0 ? 0 : link->coordList.size() - 1;
    // A copy, because the edit of x may move the record before y is compared.
    const QPoint current = link->coordList.at(index);
    if (!isRecorded()) {
        link->coordList[index] = point;
        return;
    }
    PropertyHash target("target", "coord");
    // The "first" key selects the x coordinate of the point and "second", further down, selects y.
    // Each edit therefore needs a target of its own.
    target.insert("first", true);
    target.insert("linkId", linkId);
    target.insert("index", index);
    if (point.x() != current.x())
        mObject.modify(target, point.x(), jumpKeys());
    if (point.y() != current.y()) {
        PropertyHash second("target", "coord");
        second.insert("second", true);
        second.insert("linkId", linkId);
        second.insert("index", index);
        mObject.modify(second, point.y(), jumpKeys());
    }
}

// Compares type, id and shortcut index together, so moving one shortcut box doesn't touch links
// attached to the action's main box or to its other shortcuts.
void ActionGraphUpkeep::updateLinkEndPointsOfBox(int actionId, int shortcutIndex)
{
    const ObjActionLink::End box { Gui::TypeAction, actionId, shortcutIndex };
    QList<int> ids;
    for (const ObjActionLink &link : mObject.actionLinkList) {
        if (link.ends[0] == box || link.ends[1] == box)
            ids.append(link.id());
    }
    for (int id : ids)
        updateEnds(id);
}

// Covers links attached to the group's own box as well as links attached to its members, since
// both can move or change with the group.
void ActionGraphUpkeep::updateLinkEndPointsOfGroup(int groupId)
{
    if (!mObject.getActionGroup(groupId))
        return;
    QList<int> ids;
    for (const ObjActionLink &link : mObject.actionLinkList) {
        bool touches = false;
        // A group can list an id whose action doesn't exist. A link ending there has no box to
        // meet, so it is left out entirely, including its other end.
        bool missingMember = false;
        for (const ObjActionLink::End &end : link.ends) {
            if (end.type == Gui::TypeActionGroup && end.id == groupId)
                touches = true;
            if (end.type == Gui::TypeAction && getGroupIdByActionId(end.id) == groupId) {
                touches = true;
                missingMember = missingMember || !mObject.getAction(end.id);
            }
        }
        if (touches && !missingMember)
            ids.append(link.id());
    }
    for (int id : ids)
        updateEnds(id);
}

// Fits the group around its title and members. A negative text width or height means that the name
// is measured here; otherwise the caller's measurements are used.
void ActionGraphUpkeep::updateGroupSize(ObjActionGroup &group, int textWidth, int textHeight)
{
    if (textWidth < 0 || textHeight < 0) {
        const QSize size = FontSupport::getTextSize(group.textField("name"), QString(), QString(), -1);
        textWidth = size.width();
        textHeight = size.height();
    }
    const QList<int> &members = group.actionIdList;
    // Without usable members, or when collapsed, the group shrinks to its title and keeps its
    // position. A text height of 12 gives 20, raised to the minimum of 24; a height of 20 gives
    // 28.
    if (group.boolField("collapsed") || members.isEmpty() || !mObject.getAction(members.first())) {
        setGroupValue(group, "width", textWidth + 28);
        setGroupValue(group, "height", std::max(textHeight + 8, 24));
        return;
    }
    // Index -1 asks for the action's own box, so shortcut boxes placed elsewhere don't stretch the
    // group.
    const QRectF first = mObject.getAction(members.first())->getCoord(-1);
    double minX = first.x(), minY = first.y();
    // The maxima are the last covered unit, hence the -1; the sizes below add it back.
    double maxX = first.x() + first.width() - 1, maxY = first.y() + first.height() - 1;
    for (int id : members) {
        const ObjAction *action = mObject.getAction(id);
        if (!action)
            continue;
        const QRectF box = action->getCoord(-1);
        minX = std::min(minX, box.x());
        minY = std::min(minY, box.y());
        maxX = std::max(maxX, box.x() + box.width() - 1);
        maxY = std::max(maxY, box.y() + box.height() - 1);
    }
    // Leaves 4 units at the left, right and bottom, and 8 plus the title at the top. For one
    // member at (100, 200) sized 64 by 64 with a 40 by 16 title, the group gets x 96, y 176, width
    // max(68, 72) = 72 and height 92.
    setGroupValue(group, "x", minX - 4);
    setGroupValue(group, "y", minY - 8 - textHeight);
    setGroupValue(group, "width", std::max(static_cast<double>(textWidth + 28), maxX - minX + 9));
    setGroupValue(group, "height", maxY - minY + 13 + textHeight);
}

// Call this before the normal link is removed: its ends and settings are needed to find the
// bunches. For a bunch link it does nothing.
void ActionGraphUpkeep::updateBunchLinkByRemovingNormalLink(int linkId)
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link) {
        qWarning() << kSource << "ObjectData::updateBunchLinkByRemovingNormalLink" << __LINE__ << "linkData not found"
                   << linkId;
        return;
    }
    if (link->intField("linkType") != kLinkTypeNormal)
        return;
    // A copy, because removing an open bunch below can move or invalidate the record while its
    // ends and settings are still needed.
    const ObjActionLink normal = *link;
    const int source = normal.ends[0].id;
    const int target = normal.ends[1].id;
    const int sourceGroup = getGroupIdByActionId(source);
    const int targetGroup = getGroupIdByActionId(target);
    if (sourceGroup >= 0) {
        for (ObjActionLink *open : mObject.getLinkListByEnds(Gui::TypeActionGroup, sourceGroup, -1, Gui::TypeAction,
                                                            target, -1, kLinkTypeOpenBunch)) {
            // An open bunch requires a matching link from each member of the group, so losing one
            // link dissolves the whole bunch rather than shrinking it.
            if (open->hasSameSettings(normal)) {
                // The other members stood hidden behind the bunch: they are drawn again.
                const QList<int> members = open->actionLinkIdList.values();
                // Must precede the visibility test, because isNormalLinkShown treats a link as
                // hidden for as long as an open bunch lists it.
                mObject.removeLinkSub(open->id());
                for (int member : members) {
                    const ObjActionLink *shown = mObject.getActionLink(member);
                    if (member != linkId && shown && isNormalLinkShown(*shown))
                        showLink(member, true);
                }
                // The other pointers in this list may be stale after the removal, so the loop
                // can't go on.
                break;
            }
        }
    }
    // A link can belong to three close bunches at once: source group to target action, source
    // action to target group, and group to group. All are gathered as ids before any of them is
    // changed.
    QList<int> bunches;
    if (sourceGroup >= 0) {
        bunches += idsOf(mObject.getLinkListByEnds(Gui::TypeActionGroup, sourceGroup, -1, Gui::TypeAction, target, -1,
                                                   kLinkTypeCloseBunch));
    }
    if (targetGroup >= 0) {
        bunches += idsOf(mObject.getLinkListByEnds(Gui::TypeAction, source, -1, Gui::TypeActionGroup, targetGroup, -1,
                                                   kLinkTypeCloseBunch));
    }
    if (sourceGroup >= 0 && targetGroup >= 0) {
        bunches += idsOf(mObject.getLinkListByEnds(Gui::TypeActionGroup, sourceGroup, -1, Gui::TypeActionGroup,
                                                   targetGroup, -1, kLinkTypeCloseBunch));
    }
    for (int bunchId : bunches) {
        const ObjActionLink *bunch = mObject.getActionLink(bunchId);
        if (!bunch || !bunch->actionLinkIdList.contains(linkId))
            continue;
        // Membership and count are separate edits and must change together. With members 5 and 9
        // and num 2, removing 5 leaves 9 and num 1; removing 9 then empties the bunch, and it is
        // deleted.
        setLinkValue(bunchId, "deleteLinkId", linkId);
        bunch = mObject.getActionLink(bunchId);
        setLinkValue(bunchId, "num", bunch->intField("num") - 1);
        bunch = mObject.getActionLink(bunchId);
        if (bunch->actionLinkIdList.isEmpty())
            mObject.removeLinkSub(bunchId);
    }
}

// Gives the bunch the mean of its members' colour and alpha, using integer division: red values of
// 255 and 0 give 127.
void ActionGraphUpkeep::updateBunckLinkColor(ObjActionLink &bunch)
{
    int sums[4] = { 0, 0, 0, 0 };
    static const char *const keys[4] = { "r", "g", "b", "a" };
    int count = 0;
    for (int id : bunch.actionLinkIdList) {
        // A member that no longer exists has no colour to give.
        const ObjActionLink *member = mObject.getActionLink(id);
        if (!member)
            continue;
        for (int i = 0; i < 4; i++)
            sums[i] += member->intField(keys[i]);
        count++;
    }
    if (count == 0) {
        qWarning() << kSource << "ObjectData::updateBunckLinkColor" << __LINE__ << "count == 0" << "num="
                   << bunch.intField("num");
        // Avoids division by zero. The sums are still zero, so a bunch with no existing members
        // gets 0 in all four channels.
        count = 1;
    }
    const int bunchId = bunch.id();
    for (int i = 0; i < 4; i++) {
        // Only a bunch that is the object's own record can go through the link lookup; one held
        // outside the list is written directly.
        if (mObject.getActionLink(bunchId) == &bunch)
            setLinkValue(bunchId, keys[i], sums[i] / count);
        else
            bunch.setField(keys[i], sums[i] / count);
    }
}

// Skips unknown links and values that are already set, so repeated upkeep doesn't fill the undo
// history with empty steps.
void ActionGraphUpkeep::setLinkValue(int linkId, const QString &key, const QVariant &value)
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (link && !link->unchanged(key, value))
        storeLinkValue(linkId, key, value);
}

void ActionGraphUpkeep::storeLinkValue(int linkId, const QString &key, const QVariant &value)
{
    ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link)
        return;
    if (isRecorded()) {
        PropertyHash target("target", key);
        target.insert("linkId", linkId);
        mObject.modify(target, value, linkJumpKeys(linkId));
        return;
    }
    RecordEdit::markForTestPlay(mObject.getId());
    // These two keys name operations on the set of member ids, not fields. Adding an id twice
    // keeps a single entry.
    if (key == "addLinkId") {
        link->actionLinkIdList.insert(value.toInt());
    } else if (key == "deleteLinkId") {
        link->actionLinkIdList.remove(value.toInt());
    } else {
        link->setField(key, value);
    }
}

// A group that isn't the object's own record, such as a working copy, is written directly even
// when the object is recorded, since an edit by id would change the stored group instead.
void ActionGraphUpkeep::setGroupValue(ObjActionGroup &group, const QString &key, const QVariant &value)
{
    if (group.unchanged(key, value))
        return;
    if (!isRecorded() || mObject.getActionGroup(group.id()) != &group) {
        RecordEdit::markForTestPlay(mObject.getId());
        group.setField(key, value);
        return;
    }
    recordGroupEdit(group.id(), key, value);
}

void ActionGraphUpkeep::recordGroupEdit(int groupId, const QString &key, const QVariant &value)
{
    // The common actions' group is shown on the common actions' page, every other on the action program.
    const bool common = groupId == ObjectData::kCommonActionGroupId;
    PropertyHash target("target", key);
    target.insert("groupId", groupId);
    if (common)
        target.insert("commonActionGroup", true);
    mObject.modify(target, value, { { common ? "CommonAction" : "objectActionProgram", true } });
}

// Fractions are dropped: x 10 with width 25 gives 22, not 22.5.
QPoint ActionGraphUpkeep::boxCentre(const QRectF &box)
{
    return QPoint(static_cast<int>(box.x() + box.width() * 0.5), static_cast<int>(box.y() + box.height() * 0.5));
}

// Only a missing action or group sets found to false. Other end types return the fallback point
// and leave found as it was, so the caller must start it at true.
QPoint ActionGraphUpkeep::endCentre(int type, int id, int shortcut, const QPoint &otherwise, bool *found) const
{
    if (type != Gui::TypeAction && type != Gui::TypeActionGroup)
        return otherwise;
    if (type == Gui::TypeAction) {
        if (const ObjAction *action = mObject.getAction(id))
            return boxCentre(action->getCoord(shortcut));
    } else if (const ObjActionGroup *group = mObject.getActionGroup(id)) {
        return boxCentre(QRectF(group->doubleField("x"), group->doubleField("y"), group->doubleField("width"),
                                group->doubleField("height")));
    }
    qWarning() << kSource << "ObjectData::appendNewLinkSub" << __LINE__
               << (type == Gui::TypeAction ? "actionData not found" : "groupData not found") << id;
    *found = false;
    return otherwise;
}

// Returns the new link's id, or -1 before anything is added when an action or group at either end
// is missing. Normal links and both kinds of bunch are built here.
int ActionGraphUpkeep::appendNewLinkSub(int sourceType, int sourceId, int sourceShortcut, int destinationType,
                                        int destinationId, int destinationShortcut, int linkType)
{
    // An end that is no box (of an action or a group) takes no point of its own: the first
    // (0, 0), the second the first's.
    bool found = true;
    const QPoint from = endCentre(sourceType, sourceId, sourceShortcut, QPoint(0, 0), &found);
    if (!found)
        return -1;
    const QPoint to = endCentre(destinationType, destinationId, destinationShortcut, from, &found);
    if (!found)
        return -1;
    QList<int> ids;
    for (const ObjActionLink &link : mObject.actionLinkList)
        ids.append(link.id());
    ObjActionLink link;
    link.setField("id", DataSupport::allocateNewId(ids, 1));
    link.setField("linkType", linkType);
    link.ends[0] = { sourceType, sourceId, sourceShortcut };
    link.ends[1] = { destinationType, destinationId, destinationShortcut };
    // Bunches start with this colour too; an open bunch made for a single-member group has it
    // replaced by copyFrom.
    const QColor color = ActionGraphEdit::lastColor(ActionGraphEdit::LinkColor);
    link.setField("a", color.alpha());
    link.setField("r", color.red());
    link.setField("g", color.green());
    link.setField("b", color.blue());
    // The centres are provisional. updateEnds needs two points, and it moves them to the outlines
    // once the link is in the object's list and can be found by id.
    link.coordList = { from, to };
    if (isRecorded())
        mObject.modify(PropertyHash("target", "addLink"), link.toJson(), jumpKeys());
    else
        mObject.actionLinkList.append(link);
    updateEnds(link.id());
    ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, link.id(), -1);
    return link.id();
}

// Copies settings and conditions but not the id, type, ends, points or bunch members, so the
// target keeps its place in the graph. The source should be a separate copy: the target's lists
// are emptied before the source's are read.
void ActionGraphUpkeep::copyFrom(int linkId, const ObjActionLink &source)
{
    for (const char *key : { "priority", "a", "r", "g", "b", "changeConditionType", "noInput", "useInput", "memo" })
        setLinkValue(linkId, key, source.field(key));
    ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link)
        return;
    if (!isRecorded()) {
        link->inputConditionList = source.inputConditionList;
        link->linkConditionList = source.linkConditionList;
        return;
    }
    const QVariantMap jump = linkJumpKeys(linkId);
    PropertyHash target("target", "deleteInputCondition");
    target.insert("linkId", linkId);
    target.insert("index", 0);
    // The edit takes one input condition off the front each time, so index 0 stays right until the
    // list is empty. The link is looked up again on each pass.
    while (!mObject.getActionLink(linkId)->inputConditionList.isEmpty())
        mObject.modify(target, 0, jump);
    for (const LinkInputCondition &condition : source.inputConditionList) {
        PropertyHash add("target", "addInputCondition");
        add.insert("linkId", linkId);
        mObject.modify(add, condition.toJson(), jump);
    }
    PropertyHash clear("target", "clearLinkConditionList");
    clear.insert("linkId", linkId);
    mObject.modify(clear, 0, jump);
    for (const ObjActionLinkCondition &condition : source.linkConditionList) {
        PropertyHash add("target", "addLinkCondition");
        add.insert("linkId", linkId);
        mObject.modify(add, condition.toJson(), jump);
    }
}

// Adds the link to the close bunch between these ends, creating the bunch if there is none. Call
// it once per link: a repeat would raise num again while the set of ids stays the same.
int ActionGraphUpkeep::closeBunch(int fromType, int fromId, int toType, int toId, int linkId)
{
    const QList<ObjActionLink *> existing = mObject.getLinkListByEnds(fromType, fromId, -1, toType, toId, -1,
                                                                      kLinkTypeCloseBunch);
    int bunchId = existing.isEmpty() ? -1 : existing.first()->id();
    if (bunchId < 0) {
        bunchId = appendNewLinkSub(fromType, fromId, -1, toType, toId, -1, kLinkTypeCloseBunch);
        if (bunchId < 0)
            return -1;
        setLinkValue(bunchId, "num", 1);
    } else {
        setLinkValue(bunchId, "num", mObject.getActionLink(bunchId)->intField("num") + 1);
    }
    setLinkValue(bunchId, "addLinkId", linkId);
    return bunchId;
}

// Creates or extends the bunches for a new link between two actions. The result carries the bunch
// ids and, in show, whether the caller should draw the normal link; this method doesn't change
// that link's own visibility.
ActionGraphUpkeep::Bunches ActionGraphUpkeep::updateBunchLinkByAddingNormalLink(int linkId)
{
    Bunches bunches;
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link || link->ends[0].type != Gui::TypeAction || link->ends[1].type != Gui::TypeAction)
        return bunches;
    const ObjActionLink normal = *link;
    const int source = normal.ends[0].id;
    const int target = normal.ends[1].id;
    const ObjActionGroup *sourceGroup = mObject.getActionGroup(getGroupIdByActionId(source));
    const ObjActionGroup *targetGroup = mObject.getActionGroup(getGroupIdByActionId(target));
    // Group ids and collapsed states are read out now, because the appends below may move the
    // group and link records.
    const int gs = sourceGroup ? sourceGroup->id() : -1;
    const int gt = targetGroup ? targetGroup->id() : -1;
    const bool sourceCollapsed = sourceGroup && sourceGroup->boolField("collapsed");
    const bool targetCollapsed = targetGroup && targetGroup->boolField("collapsed");
    // When the source is its group's only member, this one link already covers the whole group, so
    // an open bunch can replace it at once. Larger groups are handled in updateOpenBunchLink.
    if (sourceGroup && sourceGroup->actionIdList == QList<int> { source }) {
        bunches.openBunch = appendNewLinkSub(Gui::TypeActionGroup, gs, -1, Gui::TypeAction, target, -1,
                                             kLinkTypeOpenBunch);
        if (bunches.openBunch >= 0) {
            copyFrom(bunches.openBunch, normal);
            setLinkValue(bunches.openBunch, "addLinkId", linkId);
            bunches.show = false;
            showLink(bunches.openBunch, !sourceCollapsed);
        }
    }
    if (gs >= 0)
        bunches.groupToAction = closeBunch(Gui::TypeActionGroup, gs, Gui::TypeAction, target, linkId);
    if (gt >= 0)
        bunches.actionToGroup = closeBunch(Gui::TypeAction, source, Gui::TypeActionGroup, gt, linkId);
    if (gs >= 0 && gt >= 0)
        bunches.groupToGroup = closeBunch(Gui::TypeActionGroup, gs, Gui::TypeActionGroup, gt, linkId);
    // Which of the links between the two boxes and their groups is drawn.
    const bool bothCollapsed = sourceCollapsed && targetCollapsed;
    // At most one of the three close bunches is drawn. With only the source group collapsed it is
    // group to action, with only the target group collapsed action to group, and with both
    // collapsed group to group.
    showLink(bunches.groupToGroup, bothCollapsed);
    showLink(bunches.groupToAction, sourceCollapsed && !targetCollapsed);
    showLink(bunches.actionToGroup, targetCollapsed && !sourceCollapsed);
    if (sourceCollapsed || targetCollapsed)
        bunches.show = false;
    else if (bunches.openBunch < 0)
        bunches.show = true;
    return bunches;
}

// Regroups links after a normal link has changed: first it dissolves open bunches whose members no
// longer match, then it builds a new one if each member of the source group has a matching link to
// the same target.
void ActionGraphUpkeep::updateOpenBunchLink(int linkId)
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link || link->intField("linkType") != kLinkTypeNormal || link->ends[0].type != Gui::TypeAction
            || link->ends[1].type != Gui::TypeAction)
        return;
    const ObjActionLink edited = *link;
    const int target = edited.ends[1].id;
    const ObjActionGroup *group = mObject.getActionGroup(getGroupIdByActionId(edited.ends[0].id));
    if (!group)
        return;
    const int groupId = group->id();
    const QList<int> members = group->actionIdList;
    for (int bunchId : idsOf(mObject.getLinkListByEnds(Gui::TypeActionGroup, groupId, -1, Gui::TypeAction, target, -1,
                                                       kLinkTypeOpenBunch))) {
        const QList<int> ids = mObject.getActionLink(bunchId)->actionLinkIdList.values();
        // A single member can't disagree with itself, so such a bunch stays as it is.
        if (ids.size() <= 1)
            continue;
        const ObjActionLink *first = mObject.getActionLink(ids.first());
        // A member id without a link counts as a mismatch and dissolves the bunch as well.
        const bool alike = first && std::all_of(ids.cbegin(), ids.cend(), [&](int id) {
            const ObjActionLink *member = mObject.getActionLink(id);
            return member && member->hasSameSettings(*first);
        });
        if (alike)
            continue;
        // The released links become visible before the search below, which considers only visible
        // links, so those that still match can be gathered again.
        for (int id : ids)
            showLink(id, true);
        mObject.removeLinkSub(bunchId);
    }
    QList<int> gathered;
    for (int actionId : members) {
        int found = -1;
        for (const ObjActionLink *candidate : mObject.getLinkListByEnds(Gui::TypeAction, actionId, -1, Gui::TypeAction,
                                                                        target, -1, kLinkTypeNormal)) {
            // Links already hidden behind a bunch are passed over, which prevents a second bunch
            // over the same set.
            if (candidate->boolField("visible") && candidate->hasSameSettings(edited)) {
                found = candidate->id();
                break;
            }
        }
        // One member without a match is enough to stop. For a group of actions 1, 2 and 3,
        // matching links from 1 and 2 to action 9 make no bunch while 3 has none.
        if (found < 0)
            return;
        gathered.append(found);
    }
    if (gathered.isEmpty())
        return;
    // The links are hidden only once the bunch exists; if it can't be created, they stay drawn.
    const int bunchId = appendNewLinkSub(Gui::TypeActionGroup, groupId, -1, Gui::TypeAction, target, -1,
                                         kLinkTypeOpenBunch);
    if (bunchId < 0)
        return;
    for (int id : gathered) {
        showLink(id, false);
        setLinkValue(bunchId, "addLinkId", id);
    }
}

// An id without a link is ignored, so callers can pass the -1 of a bunch that wasn't created.
void ActionGraphUpkeep::showLink(int linkId, bool visible)
{
    if (ObjActionLink *link = mObject.getActionLink(linkId))
        link->setVisible(mObject.getId(), -1, visible);
}
