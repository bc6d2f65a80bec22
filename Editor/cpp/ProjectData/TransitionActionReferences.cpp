/*
 * Strips references to an object, or to one of its actions, out of the screen flow's links and the
 * portals' move settings. Both entry points walk the links first and then the used sides of each
 * portal, reading from copies while the edits go to the live data. Fields that name the object or
 * action are reset to -1, whereas the object-action entries of a removed object are deleted from
 * their lists. Action entries change through the setters of the flow and the portal; the owner
 * fields of conditions and assignments are registered with UndoRedo directly, as commands
 * addressed by a PropertyHash.
 */
#include "TransitionActionReferences.h"

#include "ProjectData.h"
#include "TransitionFlowData.h"
#include "TransitionPortalData.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

namespace {

const QString kObjectActions = "postMoveObjectActionList";

// The fields by which a condition or an assignment names an object, in the order reset.
const QStringList &ownerFields(bool assignments)
{
    // Static storage keeps the returned reference valid after the call. The two lists differ only
    // in their third name.
    static const QStringList assign = { "switchObjectId", "variableObjectId", "assignVariableObjectId" };
    static const QStringList condition = { "switchObjectId", "variableObjectId", "comparedVariableObjectId" };
    return assignments ? assign : condition;
}

// Every owner field of the entry that names the object is reset (-1), each one edit.
template<class Entry>
void resetOwners(const QList<Entry> &entries, bool assignments, int objectId, PropertyHash target)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // Owner resets exist only as commands, so without an UndoRedo instance the entries stay as
    // they are.
    if (!undoRedo)
        return;
    for (int index = 0; index < entries.size(); index++) {
        for (const QString &field : ownerFields(assignments)) {
            if (entries.at(index).intField(field) != objectId)
                continue;
            // Each command starts from a new copy of the target and so carries exactly one field
            // key. An entry that names the object as owner of both its switch and its variable
            // gives two commands with the same index.
            PropertyHash reset = target;
            reset.insert("index", index);
            reset.insert(field, true);
            undoRedo->registerModifyCommand(reset, -1, QString());
        }
    }
}

// From the last entry to the first: the entries of the object that run the action; set clears
// one field of the entry at an index.
template<class Set>
void clearActionEntries(const QList<TransitionObjectAction> &entries, int objectId, int actionId, Set set)
{
    for (int index = entries.size() - 1; index >= 0; index--) {
        const TransitionObjectAction &entry = entries.at(index);
        if (entry.intField("objectId") != objectId)
            continue;
        // The two fields are tested independently: an entry whose actionId and commonActionId are
        // both 5 causes two calls of set for action 5.
        for (const char *field : { "actionId", "commonActionId" }) {
            if (entry.intField(field) == actionId)
                set(index, field);
        }
    }
}

// From the last entry to the first: the positions of the object's entries.
QList<int> objectEntriesFromLast(const QList<TransitionObjectAction> &entries, int objectId)
{
    QList<int> positions;
    // Deleting in the order of this list keeps the remaining positions valid: matches at 1 and 3
    // give 3, 1, and removing 3 leaves 1 where it was.
    for (int index = entries.size() - 1; index >= 0; index--) {
        if (entries.at(index).intField("objectId") == objectId)
            positions.append(index);
    }
    return positions;
}

} // namespace

void TransitionActionReferences::clearAction(int objectId, int actionId)
{
    ProjectData *project = ProjectData::instance();
    // A cleared field holds -1, so a negative action id would match entries that have already lost
    // their action.
    if (!project || actionId < 0)
        return;
    TransitionFlowData &flow = project->transitionFlowData();
    // The setters change the entries, so each walk reads a copy.
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flow.flowLinkList)) {
        clearActionEntries(link.postMoveObjectActionList, objectId, actionId, [&](int index, const char *field) {
            flow.setLinkItemValue(link.id(), kObjectActions, index, field, -1);
        });
    }
    for (TransitionPortalData *portal : QList<TransitionPortalData *>(project->collection<TransitionPortalData>().items)) {
        for (int side = 0; side < portal->usedMoveSettingCount(); side++) {
            // Copying the portal list copies pointers only, so the entries need a copy of their
            // own before the setter edits them.
            const QList<TransitionObjectAction> entries = portal->moveSettingList[side].postMoveObjectActionList;
            clearActionEntries(entries, objectId, actionId, [&](int index, const char *field) {
                portal->setMoveItemValue(side, kObjectActions, index, field, -1);
            });
        }
    }
}

void TransitionActionReferences::removeObject(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || objectId < 0)
        return;
    TransitionFlowData &flow = project->transitionFlowData();
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flow.flowLinkList)) {
        // The hash is the address of the edit: region and subRegion lead to the flow, the id to
        // the link, and the flag added below to the list within it.
        PropertyHash target("target", "objectId");
        target.insert("region", Gui::RegionTransition);
        target.insert("subRegion", Gui::SubRegionFlow);
        target.insert("transitionFlowLinkId", link.id());
        PropertyHash assigns = target;
        assigns.insert("postMoveSwitchVariableAssign", true);
        resetOwners(link.postMoveSwitchVariableAssignList, true, objectId, assigns);
        PropertyHash conditions = target;
        conditions.insert("switchVariableCondition", true);
        resetOwners(link.switchVariableConditionList, false, objectId, conditions);
        for (int index : objectEntriesFromLast(link.postMoveObjectActionList, objectId))
            flow.deleteLinkItem(link.id(), kObjectActions, index);
    }
    for (TransitionPortalData *portal : QList<TransitionPortalData *>(project->collection<TransitionPortalData>().items)) {
        for (int side = 0; side < portal->usedMoveSettingCount(); side++) {
            // One copy serves all five lists of this side, so the positions collected below are
            // those from before the edits.
            const TransitionPortalMoveSetting setting = portal->moveSettingList[side];
            PropertyHash target("target", "objectId");
            target.insert("region", Gui::RegionTransition);
            target.insert("subRegion", Gui::SubRegionPortal);
            target.insert("portalId", portal->getId());
            target.insert("moveSettingIndex", side);
            const auto visit = [&](const auto &entries, const char *flag, bool assignments) {
                // The flag goes into a copy of the target, so that no command names two lists.
                PropertyHash listTarget = target;
                listTarget.insert(flag, true);
                resetOwners(entries, assignments, objectId, listTarget);
            };
            visit(setting.preMoveSwitchVariableAssignList, "preMoveSwitchVariableAssign", true);
            visit(setting.postMoveSwitchVariableAssignList, "postMoveSwitchVariableAssign", true);
            visit(setting.preMoveSwitchVariableConditionList, "preMoveSwitchVariableCondition", false);
            visit(setting.preMoveTouchedSwitchVariableConditionList, "preMoveTouchedSwitchVariableCondition", false);
            for (int index : objectEntriesFromLast(setting.postMoveObjectActionList, objectId))
                portal->deleteMoveItem(side, kObjectActions, index);
        }
    }
}
