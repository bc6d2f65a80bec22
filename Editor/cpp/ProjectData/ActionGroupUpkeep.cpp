/*
 * Decides which links of an action graph are drawn, and which bunch links stand for others, when a
 * group collapses or expands and when an action joins or leaves it. Links are found by their ends
 * through mObject and changed through mGraph, and each operation holds one undo step while it
 * runs. An open bunch link replaces alike links from every member to one target while the group is
 * open; close bunch links count the links crossing the outline and are drawn when it is collapsed.
 * The collapsed flag and the member list are read back throughout, so both have to be up to date
 * before the links are worked out.
 */
#include "ActionGroupUpkeep.h"

#include "ObjectData.h"
#include "RecordEdit.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ActionGroupUpkeep";
const int kLinkTypeNormal = 0;
const int kLinkTypeOpenBunch = 1;
const int kLinkTypeCloseBunch = 2;
// The same -1 also serves as a wildcard for ids, shortcuts and link types in the searches below.
const int kAnyType = -1;

const int A = Gui::TypeAction;
const int G = Gui::TypeActionGroup;

} // namespace

// An id that names no group, such as the -1 of an ungrouped action, counts as not collapsed.
bool ActionGroupUpkeep::isGroupCollapsed(int groupId) const
{
    const ObjActionGroup *group = mObject.getActionGroup(groupId);
    return group && group->boolField("collapsed");
}

QList<int> ActionGroupUpkeep::linkIds(int fromType, int fromId, int toType, int toId, int linkType) const
{
    // Ids are gathered before anything changes, so callers can add or remove links while walking
    // the list; they look each link up again by its id.
    QList<int> ids;
    for (const ObjActionLink *link : mObject.getLinkListByEnds(fromType, fromId, -1, toType, toId, -1, linkType))
        ids.append(link->id());
    return ids;
}

QSet<int> ActionGroupUpkeep::membersOf(const QList<int> &bunchIds) const
{
    QSet<int> members;
    for (int id : bunchIds) {
        if (const ObjActionLink *bunch = mObject.getActionLink(id))
            members.unite(bunch->actionLinkIdList);
    }
    return members;
}

// Needed where a bunch link's contents changed, since showLink reports only a change of
// visibility.
void ActionGroupUpkeep::report(int linkId)
{
    ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, linkId, -1);
}

void ActionGroupUpkeep::setGroupCollapsed(int groupId, bool collapsed)
{
    qDebug() << kSource << "ObjectData::setGroupCollapsed" << groupId << collapsed;
    ObjActionGroup *group = mObject.getActionGroup(groupId);
    if (!group) {
        qWarning() << kSource << "ObjectData::setGroupCollapsed" << __LINE__ << "groupData not found" << groupId;
        return;
    }
    // An unchanged state ends here, before an undo step is opened or the view is told.
    if (group->boolField("collapsed") == collapsed)
        return;
    // Held until the function returns, so that the flag and all link changes below are undone
    // together.
    const auto step = ActionGraphUpkeep::oneStep(mObject, "setGroupCollapsed");
    const QList<int> members = group->actionIdList;
    // The flag is written before the links are visited: expand asks isInCollapsedGroup for far
    // ends, and a link between two members would stay hidden if the group still counted as
    // collapsed.
    mGraph.setGroupValue(*group, "collapsed", collapsed);
    ActionGraphChanges::notifyGraphItemChanged(G, groupId, -1);
    for (int member : members)
        ActionGraphChanges::notifyGraphItemChanged(A, member, -1);
    if (collapsed)
        collapse(groupId, members);
    else
        expand(groupId, members);
}

void ActionGroupUpkeep::collapse(int groupId, const QList<int> &members)
{
    // A link between two members turns up under both of them; hiding it a second time changes
    // nothing.
    for (int member : members) {
        for (int id : linkIds(A, member, kAnyType, -1, kLinkTypeNormal) + linkIds(kAnyType, -1, A, member, kLinkTypeNormal))
            mGraph.showLink(id, false);
    }
    for (int id : linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch))
        mGraph.showLink(id, false);
    // These open bunch links belong to other groups and end at a member, whose box is no longer
    // drawn.
    for (int member : members) {
        for (int id : linkIds(A, member, kAnyType, -1, kLinkTypeOpenBunch)
                     + linkIds(kAnyType, -1, A, member, kLinkTypeOpenBunch))
            mGraph.showLink(id, false);
    }
    // A close bunch link of the group is drawn when its far box is drawn: branched on the far
    // end's type, a group or an action.
    const QList<int> from = linkIds(G, groupId, kAnyType, -1, kLinkTypeCloseBunch);
    for (int id : from + linkIds(kAnyType, -1, G, groupId, kLinkTypeCloseBunch)) {
        // The far end is ends[1] for a link leaving the group and ends[0] for one entering it. Say
        // group 3 collapses and has close bunch links to action 7 and to group 5, which holds 7:
        // with 5 open the link to 7 is shown and the one to 5 hidden; with 5 collapsed it is the
        // other way round.
        const ObjActionLink::End far = mObject.getActionLink(id)->ends[from.contains(id) ? 1 : 0];
        if (far.type == G)
            mGraph.showLink(id, isGroupCollapsed(far.id));
        else if (far.type == A)
            mGraph.showLink(id, !mGraph.isInCollapsedGroup(far.id));
    }
    // Close bunch links between a member and another group go too; when that group is collapsed as
    // well, the group-to-group link handled above takes their place.
    for (int member : members) {
        for (int id : linkIds(A, member, kAnyType, -1, kLinkTypeCloseBunch)
                     + linkIds(kAnyType, -1, A, member, kLinkTypeCloseBunch))
            mGraph.showLink(id, false);
    }
}

void ActionGroupUpkeep::expand(int groupId, const QList<int> &members)
{
    const QList<int> openFromGroup = linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch);
    // Takes every link type leaving the group: open bunch links come back unless their target lies
    // in a collapsed group, and close bunch links are hidden because the members' own links can be
    // drawn again.
    for (int id : linkIds(G, groupId, kAnyType, -1, -1)) {
        const ObjActionLink *link = mObject.getActionLink(id);
        const bool open = link->intField("linkType") == kLinkTypeOpenBunch && link->ends[1].type == A;
        mGraph.showLink(id, open && !mGraph.isInCollapsedGroup(link->ends[1].id));
    }
    // Normal links counted by the group's open bunch links stay hidden, otherwise they would be
    // drawn beside the bunch that replaces them.
    const QSet<int> bunchedFrom = membersOf(openFromGroup);
    for (int member : members) {
        for (int id : linkIds(A, member, kAnyType, -1, kLinkTypeNormal)) {
            const ObjActionLink *link = mObject.getActionLink(id);
            if (bunchedFrom.contains(id))
                mGraph.showLink(id, false);
            else if (!(link->ends[1].type == A && mGraph.isInCollapsedGroup(link->ends[1].id)))
                mGraph.showLink(id, true);
        }
    }
    for (int id : linkIds(kAnyType, -1, G, groupId, -1)) {
        const ObjActionLink *link = mObject.getActionLink(id);
        const int type = link->intField("linkType");
        const ObjActionLink::End near = link->ends[0];
        if (type == kLinkTypeCloseBunch)
            mGraph.showLink(id, false);
        else if (type == kLinkTypeOpenBunch && near.type == G)
            mGraph.showLink(id, !isGroupCollapsed(near.id));
        else if (type == kLinkTypeOpenBunch && near.type == A)
            mGraph.showLink(id, !mGraph.isInCollapsedGroup(near.id));
    }
    for (int member : members) {
        const QList<int> into = linkIds(kAnyType, -1, A, member, kLinkTypeCloseBunch);
        for (int id : into + linkIds(A, member, kAnyType, -1, kLinkTypeCloseBunch)) {
            const ObjActionLink::End far = mObject.getActionLink(id)->ends[into.contains(id) ? 0 : 1];
            // With this group open, a member's close bunch link is drawn only if the group at its
            // other end is still collapsed.
            mGraph.showLink(id, far.type == G && isGroupCollapsed(far.id));
        }
        // Unlike bunchedFrom, this covers open bunch links of every group that end at the member,
        // because an incoming link may be counted by its source's group.
        const QSet<int> bunchedInto = membersOf(linkIds(kAnyType, -1, A, member, kLinkTypeOpenBunch));
        for (int id : linkIds(kAnyType, -1, A, member, kLinkTypeNormal)) {
            const ObjActionLink *link = mObject.getActionLink(id);
            const bool hidden = bunchedInto.contains(id)
                    || (link->ends[0].type == A && mGraph.isInCollapsedGroup(link->ends[0].id));
            mGraph.showLink(id, !hidden);
        }
    }
}

void ActionGroupUpkeep::updateLinkByMovingIntoGroup(int groupId, int actionId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "updateLinkByMovingIntoGroup");
    qDebug() << kSource << "ObjectData::updateLinkByMovingIntoGroup" << groupId << actionId;
    if (!mObject.getActionGroup(groupId))
        return;
    // Open bunch links of the group take the action's alike link, or dissolve.
    const QList<int> from = linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch);
    for (int bunchId : from + linkIds(kAnyType, -1, G, groupId, kLinkTypeOpenBunch)) {
        // A copy, because the bunch itself is edited or removed below while its members and ends
        // are still being read.
        const ObjActionLink bunch = *mObject.getActionLink(bunchId);
        const bool outward = from.contains(bunchId);
        // Suppose the group's bunch to action 9 counts links from members 4 and 5, and action 6
        // moves in. An alike link from 6 to 9 joins it; without one the bunch no longer stands for
        // every member and is dissolved.
        const QList<int> candidates = outward ? linkIds(A, actionId, A, bunch.ends[1].id, kLinkTypeNormal)
                                              : linkIds(A, bunch.ends[0].id, A, actionId, kLinkTypeNormal);
        int joining = -1;
        for (int id : candidates) {
            if (!bunch.actionLinkIdList.contains(id) && bunch.hasSameSettings(*mObject.getActionLink(id))) {
                joining = id;
                break;
            }
        }
        if (joining >= 0) {
            mGraph.setLinkValue(bunchId, "addLinkId", joining);
            mGraph.showLink(joining, false);
            continue;
        }
        // In a collapsed group the freed links stay hidden, as their members' boxes are not drawn.
        if (!isGroupCollapsed(groupId)) {
            for (int member : bunch.actionLinkIdList)
                mGraph.showLink(member, true);
        }
        mObject.removeLinkSub(bunchId);
    }
    // Starting from the new action alone is enough, since a bunch needs an alike link from every
    // member, this one included. The action must already be in the group's actionIdList, because
    // the number of links gathered is compared with that list's size.
    formOpenBunches(groupId, { actionId }, true);
    // Links that now cross the group's outline are counted by its close bunch links.
    const QList<int> outgoing = linkIds(A, actionId, kAnyType, -1, kLinkTypeNormal);
    for (int id : outgoing + linkIds(kAnyType, -1, A, actionId, kLinkTypeNormal)) {
        const ObjActionLink normal = *mObject.getActionLink(id);
        const bool out = outgoing.contains(id);
        const int far = normal.ends[out ? 1 : 0].id;
        const int farGroup = mGraph.getGroupIdByActionId(far);
        // A link that stays inside the group crosses no outline and is not counted.
        if (farGroup == groupId)
            continue;
        const bool collapsed = isGroupCollapsed(groupId);
        // The link between group and far action is drawn only while the far box is; if the far
        // group is collapsed too, the group-to-group link counted below is drawn instead. One
        // normal link can thus be counted in two close bunch links.
        const bool farShown = !mGraph.isInCollapsedGroup(far);
        if (out)
            countInCloseBunch(G, groupId, A, far, normal, collapsed && farShown);
        else
            countInCloseBunch(A, far, G, groupId, normal, collapsed && farShown);
        if (farGroup < 0 || !mObject.getActionGroup(farGroup))
            continue;
        const bool both = collapsed && isGroupCollapsed(farGroup);
        if (out)
            countInCloseBunch(G, groupId, G, farGroup, normal, both);
        else
            countInCloseBunch(G, farGroup, G, groupId, normal, both);
    }
}

// Looks for targets that every member reaches with an alike link, and replaces each such set by
// one open bunch link. copySettings gives the new bunch the settings and conditions of the link
// the search started from.
void ActionGroupUpkeep::formOpenBunches(int groupId, const QList<int> &sources, bool copySettings)
{
    const ObjActionGroup *group = mObject.getActionGroup(groupId);
    if (!group)
        return;
    const QList<int> members = group->actionIdList;
    const bool collapsed = group->boolField("collapsed");
    // Links already counted, by the bunches of the group or by one formed here, join no other.
    QSet<int> counted = membersOf(linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch));
    for (int source : sources) {
        for (int linkId : linkIds(A, source, kAnyType, -1, kLinkTypeNormal)) {
            if (counted.contains(linkId))
                continue;
            // Kept as a copy, since its target and settings are still needed after
            // appendNewLinkSub has added a link.
            const ObjActionLink first = *mObject.getActionLink(linkId);
            QList<int> gathered { linkId };
            for (int member : members) {
                if (member == source)
                    continue;
                for (int id : linkIds(A, member, A, first.ends[1].id, kLinkTypeNormal)) {
                    if (!counted.contains(id) && mObject.getActionLink(id)->hasSameSettings(first)) {
                        gathered.append(id);
                        // One link per member is enough. Parallel alike links are left uncounted
                        // and can form a second bunch when the outer loop reaches them.
                        break;
                    }
                }
            }
            // With members 4, 5 and 6, links from all three to action 9 gather 3 of 3 and form a
            // bunch; if 6 has none, 2 of 3 leaves the links as they are. A group with a single
            // member needs just one link.
            if (gathered.size() != members.size())
                continue;
            const int bunchId = mGraph.appendNewLinkSub(G, groupId, -1, A, first.ends[1].id, -1, kLinkTypeOpenBunch);
            // Nothing has been hidden yet, so a failed creation leaves the normal links drawn.
            if (bunchId < 0)
                continue;
            if (copySettings)
                mGraph.copyFrom(bunchId, first);
            for (int id : gathered) {
                mGraph.setLinkValue(bunchId, "addLinkId", id);
                mGraph.showLink(id, false);
            }
            mGraph.showLink(bunchId, !collapsed);
            counted.unite(QSet<int>(gathered.cbegin(), gathered.cend()));
            report(bunchId);
        }
    }
}

// Keeps at most one close bunch link per pair of ends in use: the first link counted creates it
// and lends its settings, later ones raise num and join the member set. shownWhenNew applies to a
// new bunch only; an existing one keeps its visibility.
void ActionGroupUpkeep::countInCloseBunch(int fromType, int fromId, int toType, int toId,
                                          const ObjActionLink &normal, bool shownWhenNew)
{
    const QList<int> existing = linkIds(fromType, fromId, toType, toId, kLinkTypeCloseBunch);
    int bunchId = existing.isEmpty() ? -1 : existing.first();
    if (bunchId >= 0) {
        mGraph.setLinkValue(bunchId, "num", mObject.getActionLink(bunchId)->intField("num") + 1);
        mGraph.setLinkValue(bunchId, "addLinkId", normal.id());
        // Comes after the new member is added, because the colour is the average over the members.
        mGraph.updateBunckLinkColor(*mObject.getActionLink(bunchId));
    } else {
        bunchId = mGraph.appendNewLinkSub(fromType, fromId, -1, toType, toId, -1, kLinkTypeCloseBunch);
        if (bunchId < 0)
            return;
        mGraph.copyFrom(bunchId, normal);
        mGraph.setLinkValue(bunchId, "num", 1);
        mGraph.setLinkValue(bunchId, "addLinkId", normal.id());
        mGraph.showLink(bunchId, shownWhenNew);
    }
    report(bunchId);
}

// Expects the action to have left the group's member list already: an empty list is taken to mean
// that the last member went, and the visibility checks go by the action's current group.
void ActionGroupUpkeep::updateLinkByMovingOutOfGroup(int groupId, int actionId)
{
    const auto step = ActionGraphUpkeep::oneStep(mObject, "updateLinkByMovingOutOfGroup");
    if (groupId < 0)
        return;
    // A group that is gone has no members left.
    const ObjActionGroup *group = mObject.getActionGroup(groupId);
    const QList<int> members = group ? group->actionIdList : QList<int>();
    for (int id : linkIds(A, actionId, kAnyType, -1, kLinkTypeNormal) + linkIds(kAnyType, -1, A, actionId, kLinkTypeNormal)) {
        const ObjActionLink *link = mObject.getActionLink(id);
        // Brings back links that were hidden only because of the group; those still counted by an
        // open bunch link or ending in another collapsed group stay hidden.
        if (!link->boolField("visible") && mGraph.isNormalLinkShown(*link))
            mGraph.showLink(id, true);
    }
    if (members.isEmpty()) {
        for (int id : linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch)) {
            // The member ids are taken before the bunch is removed, and visibility is checked
            // after it, since isNormalLinkShown refuses links that an open bunch link still
            // counts.
            const QList<int> stoodFor = mObject.getActionLink(id)->actionLinkIdList.values();
            mObject.removeLinkSub(id);
            for (int member : stoodFor) {
                const ObjActionLink *link = mObject.getActionLink(member);
                if (link && mGraph.isNormalLinkShown(*link))
                    mGraph.showLink(member, true);
            }
        }
    }
    for (int bunchId : linkIds(G, groupId, kAnyType, -1, kLinkTypeOpenBunch)) {
        const ObjActionLink bunch = *mObject.getActionLink(bunchId);
        for (int id : linkIds(A, actionId, A, bunch.ends[1].id, kLinkTypeNormal)) {
            if (!bunch.actionLinkIdList.contains(id))
                continue;
            // The link has to leave the bunch before the check below, which would otherwise still
            // find it counted. The bunch itself stays: with 4, 5 and 6 bunched to 9, it still
            // stands for 4 and 5 once 6 has gone.
            mGraph.setLinkValue(bunchId, "deleteLinkId", id);
            if (mGraph.isNormalLinkShown(*mObject.getActionLink(id)))
                mGraph.showLink(id, true);
            break;
        }
    }
    // One member fewer can complete a set: if 4 and 5 link alike to 9 and the departed 6 did not,
    // 2 of 2 now form a bunch. Running after the loop above keeps links that are already bunched
    // out of the search.
    formOpenBunches(groupId, members, false);
    const QList<int> from = linkIds(G, groupId, kAnyType, -1, kLinkTypeCloseBunch);
    for (int bunchId : from + linkIds(kAnyType, -1, G, groupId, kLinkTypeCloseBunch)) {
        // An emptied group has no outline left to cross, so its close bunch links go whatever they
        // still count.
        if (members.isEmpty()) {
            mObject.removeLinkSub(bunchId);
            continue;
        }
        leaveCloseBunch(bunchId, actionId, from.contains(bunchId));
        report(bunchId);
    }
}

// Every link of the action that the bunch counted leaves it: the action no longer lies
// inside the group, whatever box is at the bunch's far end. An emptied bunch goes.
void ActionGroupUpkeep::leaveCloseBunch(int bunchId, int actionId, bool fromGroup)
{
    const QList<int> links = fromGroup ? linkIds(A, actionId, kAnyType, -1, kLinkTypeNormal)
                                       : linkIds(kAnyType, -1, A, actionId, kLinkTypeNormal);
    bool changed = false;
    for (int id : links) {
        // The bunch is looked up anew on each pass, so the member set and num reflect the removals
        // already made.
        if (!mObject.getActionLink(bunchId)->actionLinkIdList.contains(id))
            continue;
        if (mGraph.isNormalLinkShown(*mObject.getActionLink(id)))
            mGraph.showLink(id, true);
        mGraph.setLinkValue(bunchId, "deleteLinkId", id);
        // num falls by one with each link taken out, mirroring countInCloseBunch: a bunch counting
        // 3 links, 2 of them from this action, ends at 1.
        mGraph.setLinkValue(bunchId, "num", mObject.getActionLink(bunchId)->intField("num") - 1);
        changed = true;
    }
    if (!changed)
        return;
    // An average colour needs at least one member, so an empty bunch is removed instead of
    // recoloured.
    if (mObject.getActionLink(bunchId)->actionLinkIdList.isEmpty())
        mObject.removeLinkSub(bunchId);
    else
        mGraph.updateBunckLinkColor(*mObject.getActionLink(bunchId));
}
