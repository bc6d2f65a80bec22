/*
 * Checks that the object actions, switch assignments and conditions stored in flow links and
 * portals are cleaned up when an object action, a common action or a whole object is deleted. The
 * fixture plants the same entries in two flow links and both move settings of a portal; a test
 * then deletes something through the project, the object or the referrer model and compares what
 * is left. Undo is part of the contract: one undo() must bring back the references together with
 * whatever was deleted.
 */
#include "ActionGraphFixture.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionFlowLink.h"

#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/ReferrerListModel.h"
#include "TransitionObjectActionFixture.h"

namespace {

using namespace actiongraph;

// The switch id 3 and variable id 4 are fixed and differ from the object ids used here, so a test
// can tell whether an edit touched just the owner or also the id beside it.
SwitchVariableAssign assignOf(int switchObjectId, int assignVariableObjectId)
{
    SwitchVariableAssign assign;
    assign.setField("switchObjectId", switchObjectId);
    assign.setField("switchId", 3);
    assign.setField("assignVariableObjectId", assignVariableObjectId);
    assign.setField("assignVariableId", 4);
    return assign;
}

// The (objectId, actionId, commonActionId) triples of a list.
QList<QList<int>> triples(const QList<TransitionObjectAction> &entries)
{
    // Only these three fields are compared, so a change to another field of an entry goes
    // unnoticed by the tests that use this.
    QList<QList<int>> result;
    for (const TransitionObjectAction &e : entries)
        result.append({ e.intField("objectId"), e.intField("actionId"), e.intField("commonActionId") });
    return result;
}

// Object 5 with actions 1 and 2; a flow link between two screens and one from a group, and a
// portal, each holding object actions of object 5 and of object 6.
class TransitionActionReferencesTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        load(objectJson({ action(1, 0, 0, 64, 32), action(2, 100, 0, 64, 32) }, { link(1, end(A, 1), end(A, 2), 0) },
                        {}));
        // The entries cover the ways action 2 can be named: in both fields, under another object
        // (6), as the common action alone (5, 1, 2) and as the action alone (5, 2, 7). Expected
        // lists below rely on this order.
        const QList<TransitionObjectAction> entries = { transitionObjectAction(5, 2, 2), transitionObjectAction(6, 2, 2),
                                                        transitionObjectAction(5, 1, 2), transitionObjectAction(5, 2, 7) };
        flowLink(1, TransitionFlowLink::kScreen, entries);
        flowLink(2, TransitionFlowLink::kGroup, entries);
        // The raw pointer is kept for reading and editing the portal in the tests. appendData
        // hands it to the project's collection, and the fixture never deletes it.
        portal = new TransitionPortalData();
        portal->setId(3);
        portal->moveSettingList[0].postMoveObjectActionList = entries;
        portal->moveSettingList[1].postMoveObjectActionList = entries;
        project.collection<TransitionPortalData>().appendData(portal);
    }

    // Appends to the list directly, outside any undo sequence. Both links use end ids 1 and 2;
    // firstType decides whether id 1 means a screen or a group.
    void flowLink(int id, int firstType, const QList<TransitionObjectAction> &entries)
    {
        TransitionFlowLink link;
        link.setField("id", id);
        link.endType[0] = firstType;
        link.endId[0] = 1;
        link.endType[1] = TransitionFlowLink::kScreen;
        link.endId[1] = 2;
        link.postMoveObjectActionList = entries;
        // The two assignments mirror each other, so object 5 is the switch owner in the first and
        // the variable owner in the second. Deleting it must clear one field in each and leave the
        // 6 beside it.
        link.postMoveSwitchVariableAssignList = { assignOf(5, 6), assignOf(6, 5) };
        link.switchVariableConditionList = { SwitchVariableCondition() };
        link.switchVariableConditionList[0].setField("comparedVariableObjectId", 5);
        project.transitionFlowData().flowLinkList.append(link);
    }

    // The reference points into the project's own list and shows later edits, which is why the
    // tests copy a list into a local before they change anything.
    const TransitionFlowLink &flowLinkAt(int index) { return project.transitionFlowData().flowLinkList.at(index); }

    TransitionPortalData *portal = nullptr;
};

TEST_F(TransitionActionReferencesTest, RemovingAnActionClearsTheFlowAndPortalEntriesThatRunItInTheSameStep)
{
    const QList<TransitionObjectAction> before = flowLinkAt(0).postMoveObjectActionList;
    // Counting from here shows that the deletion and the clearing of its references share one
    // stack entry; a second entry would leave half the work in place after one undo.
    const int steps = undoRedo.undoStack()->count();
    project.removeObjAction(5, 2, -1);
    ASSERT_EQ(undoRedo.undoStack()->count(), steps + 1);

    // Each field that names the action is cleared by itself; another object's entry stays.
    const QList<QList<int>> cleared = { { 5, -1, -1 }, { 6, 2, 2 }, { 5, 1, -1 }, { 5, -1, 7 } };
    EXPECT_EQ(triples(flowLinkAt(0).postMoveObjectActionList), cleared);
    EXPECT_EQ(triples(flowLinkAt(1).postMoveObjectActionList), cleared) << "a link from a group keeps its entries too";
    EXPECT_EQ(triples(portal->moveSettingList[0].postMoveObjectActionList), cleared);
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), cleared);

    undoRedo.undo();
    EXPECT_EQ(triples(flowLinkAt(0).postMoveObjectActionList), triples(before));
    EXPECT_EQ(triples(portal->moveSettingList[0].postMoveObjectActionList), triples(before));
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), triples(before));
    undoRedo.redo();
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), cleared);
}

// The second move setting follows the first while the reverse uses it: the game plays it.
TEST_F(TransitionActionReferencesTest, APortalWhoseReverseFollowsTheFirstMoveLosesTheActionInBothAndCommonActionsClearByTheirAction)
{
    portal->reverseMoveSettingSame = true;
    const QList<TransitionObjectAction> before = portal->moveSettingList[1].postMoveObjectActionList;
    ObjCommonActionSetting setting;
    setting.setField("id", 1);
    // Entries refer to a common action by the id of its inner action, 7, not by the record's id,
    // 1. The fixture's (5, 2, 7) therefore becomes (5, 2, -1).
    setting.objAction.setField("id", 7);
    ObjectListEdit(*object).insertRecord("insertCommonAction", "CommonAction", 0, setting);

    undoRedo.beginSequence("objectCommonActionListModel.deleteById");
    // The argument is the position in the list, not an id: the record at 0 has id 1 and action id
    // 7. The surrounding sequence lets one undo restore record and references together.
    object->deleteCommonAction(0);
    undoRedo.endSequence();

    EXPECT_TRUE(object->commonActionSettingList.isEmpty());
    const QList<QList<int>> cleared = { { 5, 2, 2 }, { 6, 2, 2 }, { 5, 1, 2 }, { 5, 2, -1 } };
    EXPECT_EQ(triples(portal->moveSettingList[0].postMoveObjectActionList), cleared);
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), cleared);
    undoRedo.undo();
    EXPECT_EQ(object->commonActionSettingList.size(), 1);
    EXPECT_EQ(triples(portal->moveSettingList[0].postMoveObjectActionList), triples(before));
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), triples(before));
}

TEST_F(TransitionActionReferencesTest, RemovingAnObjectDropsItsEntriesAndTheOwnersItNamesInOneUndoStep)
{
    const QList<TransitionObjectAction> before = flowLinkAt(0).postMoveObjectActionList;
    undoRedo.beginSequence("deleteObject");
    ReferrerListModel::removeObjectReference(5);
    undoRedo.endSequence();

    // Deleting an action blanks fields and keeps the entry, but deleting the object drops its
    // entries altogether, so three of the four disappear.
    const QList<QList<int>> remaining = { { 6, 2, 2 } };
    EXPECT_EQ(triples(flowLinkAt(0).postMoveObjectActionList), remaining);
    EXPECT_EQ(triples(flowLinkAt(1).postMoveObjectActionList), remaining) << "a link from a group loses them too";
    EXPECT_EQ(triples(portal->moveSettingList[0].postMoveObjectActionList), remaining);
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), remaining);
    // The owner fields lose the object; the switch and variable ids keep their values.
    const QList<SwitchVariableAssign> &assigns = flowLinkAt(0).postMoveSwitchVariableAssignList;
    EXPECT_EQ(assigns[0].intField("switchObjectId"), -1);
    EXPECT_EQ(assigns[0].intField("switchId"), 3);
    EXPECT_EQ(assigns[0].intField("assignVariableObjectId"), 6);
    EXPECT_EQ(assigns[1].intField("assignVariableObjectId"), -1);
    EXPECT_EQ(assigns[1].intField("assignVariableId"), 4);
    EXPECT_EQ(flowLinkAt(0).switchVariableConditionList[0].intField("comparedVariableObjectId"), -1);
    EXPECT_EQ(flowLinkAt(1).postMoveSwitchVariableAssignList[0].intField("switchObjectId"), -1);

    undoRedo.undo();
    EXPECT_EQ(triples(flowLinkAt(0).postMoveObjectActionList), triples(before));
    EXPECT_EQ(triples(portal->moveSettingList[1].postMoveObjectActionList), triples(before));
    EXPECT_EQ(flowLinkAt(0).postMoveSwitchVariableAssignList[0].intField("switchObjectId"), 5);
    EXPECT_EQ(flowLinkAt(0).switchVariableConditionList[0].intField("comparedVariableObjectId"), 5);
}

TEST_F(TransitionActionReferencesTest, PortalConditionsAndAssignmentsNamingTheObjectLoseIt)
{
    SwitchVariableCondition touched;
    touched.setField("switchObjectId", 5);
    // The condition and the assignment sit in different move settings, so the cleanup has to visit
    // both settings and both kinds of list.
    portal->moveSettingList[1].preMoveTouchedSwitchVariableConditionList = { touched };
    portal->moveSettingList[0].preMoveSwitchVariableAssignList = { assignOf(6, 5) };
    undoRedo.beginSequence("deleteObject");
    ReferrerListModel::removeObjectReference(5);
    undoRedo.endSequence();
    EXPECT_EQ(portal->moveSettingList[1].preMoveTouchedSwitchVariableConditionList[0].intField("switchObjectId"), -1);
    EXPECT_EQ(portal->moveSettingList[0].preMoveSwitchVariableAssignList[0].intField("assignVariableObjectId"), -1);
    // assignOf(6, 5) names object 6 as switch owner, and that half must survive while the variable
    // owner 5 becomes -1.
    EXPECT_EQ(portal->moveSettingList[0].preMoveSwitchVariableAssignList[0].intField("switchObjectId"), 6);
    undoRedo.undo();
    EXPECT_EQ(portal->moveSettingList[1].preMoveTouchedSwitchVariableConditionList[0].intField("switchObjectId"), 5);
}

} // namespace
