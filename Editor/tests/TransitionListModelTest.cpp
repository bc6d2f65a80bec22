/*
 * Drives the transition list models against a real project and checks each edit in the model's
 * rows, in the flow or portal data, or on the undo stack. The fixture holds one undo service and
 * one project, and every model finds its data there without being handed a pointer. A model must
 * first be told which link, group or portal it shows, and edits then go through its own methods.
 * Many checks compare the undo index before and after, because an edit that changes nothing must
 * usually leave no step behind.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "UndoRedo.h"
#include "quick/TransitionConditionListModel.h"
#include "quick/TransitionFlowGroupScreenListModel.h"
#include "quick/TransitionFlowItemListModel.h"
#include "quick/TransitionFlowLinkInputConditionListModel.h"
#include "quick/TransitionMoveChangeSwitchVariableListModel.h"
#include "quick/TransitionPostMoveObjectActionListModel.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <functional>

namespace {

class TransitionListModelTest : public ::testing::Test
{
protected:
    TransitionFlowData &flow() { return project.transitionFlowData(); }

    // Scenes 10 "Title" and 11 "Stage" on screens 2 and 3 beside the start node 1.
    void SetUp() override
    {
        // Scenes come first because the screens refer to them by id. The flow is cleared before
        // screens are added so that they get the ids 1, 2 and 3, which the tests use as plain
        // numbers; a failed assert here keeps the test body from running.
        addScene(10, "Title");
        addScene(11, "Stage");
        flow().clear();
        ASSERT_EQ(flow().appendNewScreen(0, 0, true, -1), 1);
        ASSERT_EQ(flow().appendNewScreen(300, 0, true, 10), 2);
        ASSERT_EQ(flow().appendNewScreen(300, 200, true, 11), 3);
    }

    // The raw pointer is handed to the project's collection and is not deleted by the tests. The
    // returned pointer is only for further setup.
    SceneData *addScene(int id, const QString &name)
    {
        auto *scene = new SceneData();
        scene->setId(id);
        scene->setName(name);
        project.collection<SceneData>().appendData(scene);
        return scene;
    }

    // Everything done inside the edit becomes one undo step, however many values it writes. An
    // edit that writes nothing leaves the undo index where it was.
    void step(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    // Steps that undo can take back.
    int steps() { return undoRedo.undoStack()->index(); }

    // Reads the display text of column 0 one level below the parent. The default invalid index
    // stands for the root, so it gives the top rows.
    static QStringList texts(const QStandardItemModel &model, const QModelIndex &parent = QModelIndex())
    {
        QStringList list;
        for (int r = 0; r < model.rowCount(parent); r++)
            list.append(model.index(r, 0, parent).data().toString());
        return list;
    }

    // Reads one integer role from each top row, in row order. A row without that role shows up as
    // 0, since toInt turns an invalid value into 0.
    static QList<int> ids(const QStandardItemModel &model, int role = 257)
    {
        QList<int> list;
        for (int r = 0; r < model.rowCount(); r++)
            list.append(model.index(r, 0).data(role).toInt());
        return list;
    }

    // Keep the undo service above the project: members are built in this order and destroyed in
    // reverse, so it exists for the project's whole life.
    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(TransitionListModelTest, ItemTreeKeepsItsRowsAndRewritesChangedTexts)
{
    TransitionFlowItemListModel model;
    ASSERT_EQ(texts(model), (QStringList { "Scene", "Link", "Group" }));
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2) << "the start node is never listed";

    // Each end is a pair of kind and id: 0 goes with a screen and 2 with a group, as the texts
    // below show. The list already holds a link from the start node to screen 2, so this one lands
    // in row 1.
    const int link = flow().appendNewLink(0, 2, 0, 3);
    const int group = flow().appendNewGroup(0, 400);
    flow().setGroupValue(group, "name", "Menus");
    const int fromGroup = flow().appendNewLink(2, group, 0, 2);
    model.refreshPartial();
    const QModelIndex links = model.index(1, 0);
    ASSERT_EQ(texts(model, links), (QStringList { "Start -> Title", "Title -> Stage", "Menus -> Title" }))
            << "an end on a group box is named after the group";
    // These item pointers are compared after the next refresh. Both rows survive it, so a rebuilt
    // tree would show up as a different pointer.
    QStandardItem *screenRow = model.itemFromIndex(model.index(0, 0, model.index(0, 0)));
    QStandardItem *linkRow = model.itemFromIndex(model.index(1, 0, links));

    // One rename must reach three texts: the screen's row and both links that touch screen 2. The
    // removed link is the last row, so the rows before it keep their positions.
    project.collection<SceneData>().getData(10)->setName("Opening");
    flow().removeLink(fromGroup);
    model.refreshPartial();
    EXPECT_EQ(model.itemFromIndex(model.index(0, 0, model.index(0, 0))), screenRow);
    EXPECT_EQ(screenRow->text(), "Opening");
    EXPECT_EQ(texts(model, links), (QStringList { "Start -> Opening", "Opening -> Stage" }));
    EXPECT_EQ(model.itemFromIndex(model.index(1, 0, links)), linkRow) << "the row that stays is the same item";
    EXPECT_EQ(linkRow->data(257).toInt(), link);
    EXPECT_EQ(texts(model, model.index(2, 0)), QStringList { "Menus" });
}

TEST_F(TransitionListModelTest, DialogRowsKeepTheirStatesThroughTheFilterAndApplyAsOneStep)
{
    const int other = flow().appendNewGroup(0, 0);
    const int group = flow().appendNewGroup(0, 300);
    flow().insertGroupScreenId(other, 0, 3);

    TransitionFlowGroupScreenListModel dialog;
    // With all set, the dialog lists every screen, the start node included, whatever group it is
    // in. The settings model further down leaves this off and lists only the group's members.
    dialog.setAll(true);
    dialog.setGroupId(group);
    ASSERT_EQ(ids(dialog), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(ids(dialog, 258), (QList<int> { 0, 0, 1 })) << "screen 3 is in another group";

    dialog.setNewState(2, 2);
    dialog.setNewState(3, 2);
    dialog.setSearchText("Stag");
    EXPECT_EQ(ids(dialog), QList<int> { 3 });
    // Screen 2 is hidden by the filter at this point, so this call has no effect: its state stays
    // 2 and it remains in the checked list. Visible rows come first in that list, hence 3 before
    // 2.
    dialog.setNewState(2, 0);
    EXPECT_EQ(dialog.getCheckedScreenIdList().toList(), (QVariantList { 3, 2 })) << "hidden rows count too";
    dialog.setSearchText(QString());
    EXPECT_EQ(ids(dialog), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(ids(dialog, 259), (QList<int> { 0, 2, 2 })) << "a hidden row comes back with its state";

    TransitionFlowGroupScreenListModel settings;
    settings.setGroupId(group);
    const QString before = flow().toJson();
    const int stepsBefore = steps();
    // Not wrapped in a step, because the model opens its own. Adding screen 3 also takes it out of
    // the other group, and both changes share one step, so a single undo restores the whole flow
    // text.
    settings.setScreenIdList(dialog.getCheckedScreenIdList());
    EXPECT_EQ(flow().findGroupById(group)->screenIdList, (QList<int> { 2, 3 }));
    EXPECT_TRUE(flow().findGroupById(other)->screenIdList.isEmpty()) << "a screen belongs to one group";
    EXPECT_EQ(ids(settings), (QList<int> { 2, 3 }));
    EXPECT_EQ(steps(), stepsBefore + 1);
    undoRedo.undo();
    EXPECT_EQ(flow().toJson(), before);

    MessageCapture messages;
    // An unknown group id is accepted here, and the two calls together report it once.
    settings.setGroupId(99);
    settings.deleteById(2);
    EXPECT_EQ(messages.count("group id not found"), 1);
}

TEST_F(TransitionListModelTest, ConditionRowsFollowTheListAndWriteOnlyChanges)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    TransitionConditionListModel model;
    model.setLinkId(link);
    step([&] {
        // The id returned by appendNew can be used at once within the same step. The three
        // conditions get switch ids 10, 11 and 12.
        for (int i = 0; i < 3; i++) {
            const int id = model.appendNew();
            model.setConditionValue("switchId", id, 10 + i);
        }
    });
    ASSERT_EQ(ids(model), (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(flow().findLinkById(link)->switchVariableConditionList[2].intField("switchId"), 12);
    // The variant's type is checked because toInt or toBool would convert silently and hide a
    // wrong one. A field can be asked for by name or by number.
    EXPECT_EQ(model.getConditionValue("swtch", 0).type(), QVariant::Bool);
    EXPECT_EQ(model.getConditionValue(10, 0).type(), QVariant::Double);

    const int stepsBefore = steps();
    step([&] { model.setConditionValue("switchId", 1, 11); });
    EXPECT_EQ(steps(), stepsBefore) << "an unchanged value makes no edit";

    // Ids here are positions, so deleting id 0 renumbers the rest: the condition with switch 11
    // moves from id 1 to id 0, and id 2 no longer exists.
    step([&] { model.deleteById(0); });
    EXPECT_EQ(ids(model), (QList<int> { 0, 1 }));
    EXPECT_EQ(model.getConditionValue("switchId", 0).toInt(), 11);
    MessageCapture messages;
    // A bad id and an unknown field name both give an invalid variant, but each is reported with
    // its own message.
    EXPECT_FALSE(model.getConditionValue("switchId", 2).isValid());
    EXPECT_FALSE(model.getConditionValue("nothing", 0).isValid());
    EXPECT_EQ(messages.count("bad id"), 1);
    EXPECT_EQ(messages.count("invalid property value"), 1);
    undoRedo.undo();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(TransitionListModelTest, AssignmentsAlwaysWriteAndPortalSidesNameTheirScenes)
{
    auto *portal = new TransitionPortalData();
    portal->setId(1);
    portal->areaSettingList[0].setField("sceneId", 10);
    portal->areaSettingList[1].setField("sceneId", 11);
    project.collection<TransitionPortalData>().appendData(portal);

    TransitionMoveChangeSwitchVariableListModel model;
    model.setType(TransitionMoveChangeSwitchVariableListModel::TypePostMove);
    // The portal alone is not enough: the index must also pick one of its move settings. Until
    // then appendNew returns -1 and adds nothing.
    model.setPortalId(1);
    EXPECT_EQ(model.appendNew(), -1) << "no move setting is addressed yet";
    model.setIdx(0);
    int id = -1;
    step([&] { id = model.appendNew(); });
    ASSERT_EQ(id, 0);
    EXPECT_EQ(portal->moveSettingList[0].postMoveSwitchVariableAssignList.size(), 1);
    const int stepsBefore = steps();
    // Unlike the condition model, this one does not compare with the old value, so writing 0 over
    // 0 still costs an undo step.
    step([&] { model.setAssignValue("randomMin", id, 0); });
    EXPECT_EQ(steps(), stepsBefore + 1) << "an assignment field is written even when unchanged";
    EXPECT_EQ(model.getAssignValue("randomMin", id).toInt(), 0);
    EXPECT_FALSE(model.getAssignValue("switchId", 5).isValid());

    // A portal has move settings 0 and 1, so -1 and 2 are the nearest indexes outside the range.
    // Both must empty the list, not keep the former rows.
    for (int idx : { -1, 2 }) {
        model.setIdx(idx);
        EXPECT_EQ(model.rowCount(), 0) << idx;
    }
}

TEST_F(TransitionListModelTest, ObjectActionsAndInputConditionsEditTheirLink)
{
    const int link = flow().appendNewLink(0, 2, 0, 3);
    TransitionPostMoveObjectActionListModel actions;
    actions.setLinkId(link);
    int id = -1;
    step([&] {
        id = actions.appendNew();
        actions.setValue("actionBox", id, false);
        actions.setValue("commonActionId", id, 4);
    });
    // This refers to the entry inside the link's list, so it is read before any later edit can
    // change that list.
    const TransitionObjectAction &action = flow().findLinkById(link)->postMoveObjectActionList.at(0);
    EXPECT_FALSE(action.boolField("actionBox"));
    EXPECT_EQ(actions.getValue("commonActionId", id).toInt(), 4);
    const int stepsBefore = steps();
    step([&] { actions.setValue("commonActionId", id, 4); });
    EXPECT_EQ(steps(), stepsBefore);

    TransitionFlowLinkInputConditionListModel inputs;
    inputs.setLinkId(link);
    step([&] {
        // Input conditions carry ids of their own, starting at 1. They are not positions: after id
        // 1 is deleted below, the remaining row still answers to id 2.
        inputs.appendNew(true, 3, 1, -1, 0, true);
        inputs.appendNew(false, -1, 0, 0, 1 << 8, true);
    });
    ASSERT_EQ(ids(inputs), (QList<int> { 1, 2 }));
    const QString text = inputs.index(0, 0).data().toString();
    // Changes only how the condition is joined to the others, which the row's text does not show.
    // The later applyTo rewrites the remaining fields and must leave this false value alone.
    step([&] { inputs.applyCondAndTo(1, false); });
    EXPECT_EQ(inputs.index(0, 0).data().toString(), text);
    step([&] { inputs.applyTo(1, true, 3, 2, -1, 0); });
    const LinkInputCondition &first = flow().findLinkById(link)->inputConditionList.at(0);
    EXPECT_EQ(first.intField("triggerType"), 2);
    EXPECT_FALSE(first.boolField("condAnd")) << "applyTo keeps condAnd";
    step([&] { inputs.deleteById(1); });
    EXPECT_EQ(flow().findLinkById(link)->inputConditionList.size(), 1);
    EXPECT_EQ(ids(inputs), QList<int> { 2 });
}

} // namespace
