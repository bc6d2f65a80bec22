#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "quick/ObjectActionGroupActionListModel.h"
#include "quick/ObjectCommonActionListModel.h"

#include <algorithm>

namespace {

using namespace actiongraph;

class ObjectActionGroupActionListModelTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonArray actions;
        for (int id = 1; id <= 4; id++) {
            QJsonObject entry = action(id, id * 200, 0, 96, 48);
            entry.insert("name", QStringList({ "Walk", "Run", "Jump", "Fall" }).at(id - 1));
            actions.append(entry);
        }
        load(objectJson(actions, {}, { group(7, { 1, 2 }), group(8, { 3 }), group(9, {}) }));
        model.setItemId(5);
        model.setGroupId(7);
        undoRedo.clear();
    }

    QList<int> ids() const
    {
        QList<int> result;
        for (int row = 0; row < model.rowCount(); row++)
            result.append(model.index(row, 0).data(ObjectActionGroupActionListModel::RoleId).toInt());
        return result;
    }

    int state(int row) const { return model.index(row, 0).data(ObjectActionGroupActionListModel::RoleNewState).toInt(); }

    ObjectActionGroupActionListModel model;
};

} // namespace

TEST_F(ObjectActionGroupActionListModelTest, TheGroupsMembersLeaveOneByOneInOneStepEach)
{
    EXPECT_EQ(ids(), QList<int>({ 1, 2 }));
    undoRedo.beginSequence("objectActionGroupActionListModel.deleteById");
    model.deleteById(1);
    undoRedo.endSequence();
    EXPECT_EQ(ids(), QList<int>({ 2 }));
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 2 }));
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));

    // An action that is no member leaves the group as it is, but its box is measured again.
    object->getActionGroup(7)->setField("width", 1.0);
    model.deleteById(3);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
    EXPECT_GT(object->getActionGroup(7)->doubleField("width"), 96.0) << "the box spans its members again";

    // A missing object or group is named and nothing changes.
    const struct {
        int item;
        int group;
        const char *warning;
    } missing[] = { { 99, 7, "object id not found" }, { 5, 99, "group id not found" } };
    for (const auto &c : missing) {
        ObjectActionGroupActionListModel other;
        other.setItemId(c.item);
        other.setGroupId(c.group);
        MessageCapture messages;
        other.deleteById(2);
        EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
    }
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));

    // Nothing comes from an image here.
    undoRedo.clear();
    const QList<int> rows = ids();
    model.appendNew(true, 5, 1, 1);
    model.applyTo(1, true, 5, 1, 1);
    EXPECT_EQ(ids(), rows);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
    EXPECT_EQ(undoRedo.undoStack()->count(), 0);
}

TEST_F(ObjectActionGroupActionListModelTest, ChoicesOnHiddenRowsCountUntilTheDialogIsOpenedAgain)
{
    model.setAll(true);
    EXPECT_EQ(ids(), QList<int>({ 1, 2, 3, 4 }));
    EXPECT_EQ(state(0), Qt::Checked);
    EXPECT_EQ(state(2), Qt::PartiallyChecked) << "a member of another group";
    EXPECT_EQ(state(3), Qt::Unchecked);
    model.setNewState(4, Qt::Checked);
    model.setSearchText("u");
    EXPECT_EQ(ids(), QList<int>({ 2, 3 })) << "Run and Jump";
    const QVariantList checked = model.getCheckedActionIdList();
    EXPECT_EQ(checked.first().toInt(), 2) << "the shown rows come first";
    EXPECT_TRUE(checked.contains(4) && checked.contains(1) && checked.size() == 3) << "hidden rows keep their check";
    model.setSearchText("");
    EXPECT_EQ(ids(), QList<int>({ 1, 2, 3, 4 }));
    EXPECT_EQ(state(3), Qt::Checked);

    // A change of mode keeps the choices on hidden rows as well.
    model.setSearchText("u");
    model.setAll(false);
    model.setAll(true);
    EXPECT_TRUE(model.getCheckedActionIdList().contains(4)) << "Fall, hidden and chosen, still counts";
    model.setSearchText("");
    EXPECT_EQ(state(3), Qt::Checked);

    // Cancel, then the dialog opens again: what was chosen and not applied is gone.
    model.setSearchText("u");
    model.refresh();
    model.setSearchText("");
    EXPECT_EQ(state(3), Qt::Unchecked);
    EXPECT_EQ(model.getCheckedActionIdList(), QVariantList({ 1, 2 }));

    // Opened again with the search text kept, the members the text hides still count.
    model.setSearchText("u");
    model.refresh();
    QVariantList kept = model.getCheckedActionIdList();
    std::sort(kept.begin(), kept.end(), [](const QVariant &a, const QVariant &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(kept, QVariantList({ 1, 2 })) << "Walk, hidden by the search, stays a member";
}

TEST_F(ObjectActionGroupActionListModelTest, OkMovesTheChosenActionsInAndTheUncheckedOnesOutInOneUndoStep)
{
    model.setAll(true);
    model.setNewState(1, Qt::Unchecked);
    model.setNewState(3, Qt::Unchecked);
    model.setNewState(4, Qt::Checked);
    undoRedo.beginSequence("objectActionGroupActionListModel.setActionIdList");
    model.applyMoveOutOfGroup();
    model.setActionIdList(model.getCheckedActionIdList());
    undoRedo.endSequence();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 2, 4 }));
    EXPECT_TRUE(object->getActionGroup(8)->actionIdList.isEmpty()) << "Jump left its group";
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
    EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 3 })) << "leaving the other group is undone too";
}

// The group ends up listing its members in the order given: new ones take their places among
// the members that stay, before, between and after them; an undo gives the old list back.
TEST_F(ObjectActionGroupActionListModelTest, NewMembersTakeTheirPlacesInTheListGiven)
{
    const struct {
        QVariantList given;
        QList<int> listed;
    } cases[] = {
        { { 4, 1, 3, 2 }, { 4, 1, 3, 2 } },
        { { 3, 2 }, { 3, 2 } },
        { { 1, 2, 4 }, { 1, 2, 4 } },
        { { 1, 99, 4, 2 }, { 1, 4, 2 } },
    };
    for (const auto &each : cases) {
        undoRedo.beginSequence("objectActionGroupActionListModel.setActionIdList");
        model.setActionIdList(each.given);
        undoRedo.endSequence();
        EXPECT_EQ(object->getActionGroup(7)->actionIdList, each.listed) << "given " << each.given.size() << " ids";
        EXPECT_EQ(ids(), each.listed) << "the rows show the list";
        undoRedo.undo();
        EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
        EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 3 }));
    }
}

// The same members given again still fit the group's box around them.
TEST_F(ObjectActionGroupActionListModelTest, TheGroupIsFittedAgainWhenItsMembersStayTheSame)
{
    object->getActionGroup(7)->setField("width", 1.0);
    model.setActionIdList(QVariantList { 1, 2 });
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
    EXPECT_GT(object->getActionGroup(7)->doubleField("width"), 200.0) << "the box spans Walk and Run";
}

// The page reads the role numbers from the model's own properties.
TEST_F(ObjectActionGroupActionListModelTest, TheRoleNumbersAreConstantProperties)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    const struct {
        const char *property;
        int role;
        const char *name;
    } cases[] = { { "RoleName", 0, "name" }, { "RoleId", 257, "id" }, { "RoleState", 258, "iniState" },
                  { "RoleNewState", 259, "newState" } };
    for (const auto &c : cases) {
        EXPECT_EQ(model.property(c.property), QVariant(c.role)) << c.property;
        EXPECT_EQ(roles.value(c.role), QByteArray(c.name)) << c.property;
    }
}

// An id the group lists without an action of its own leaves the group like any member.
TEST_F(ObjectActionGroupActionListModelTest, AnIdThatNamesNoActionLeavesTheGroup)
{
    const struct {
        const char *call;
        void (*apply)(ObjectActionGroupActionListModel &);
    } cases[] = {
        { "deleteById", [](ObjectActionGroupActionListModel &m) { m.deleteById(42); } },
        { "setActionIdList", [](ObjectActionGroupActionListModel &m) { m.setActionIdList(QVariantList { 1, 2 }); } },
    };
    for (const auto &c : cases) {
        object->getActionGroup(7)->actionIdList.append(42);
        model.refresh();
        c.apply(model);
        EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 })) << c.call;
        EXPECT_EQ(ids(), QList<int>({ 1, 2 })) << c.call;
    }
}

// The common actions' group lists every common action: one it lost would be a free action id,
// and the next common action would take it a second time.
TEST_F(ObjectActionGroupActionListModelTest, TheCommonActionsGroupKeepsItsMembers)
{
    ObjectCommonActionListModel commonActions;
    commonActions.setItemId(5);
    commonActions.appendNew();
    const int commonActionId = object->commonActionSettingList.first().objAction.id();
    model.setGroupId(ObjectData::kCommonActionGroupId);
    EXPECT_EQ(ids(), QList<int>({ commonActionId }));

    model.deleteById(commonActionId);
    model.setActionIdList(QVariantList { 4 });
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ commonActionId }));
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1, 2 }));
    commonActions.appendNew();
    EXPECT_NE(object->commonActionSettingList.at(1).objAction.id(), commonActionId);
}

// Of two groups that list one action, the later one is the group the action is taken out of.
TEST_F(ObjectActionGroupActionListModelTest, AnActionListedInTwoGroupsLeavesTheLaterOne)
{
    object->getActionGroup(9)->actionIdList.append(3);
    const struct {
        const char *call;
        void (*apply)(ObjectActionGroupActionListModel &);
        QList<int> own;
    } cases[] = {
        { "applyMoveOutOfGroup",
          [](ObjectActionGroupActionListModel &m) {
              m.setAll(true);
              m.setNewState(3, Qt::Unchecked);
              m.applyMoveOutOfGroup();
          },
          { 1, 2 } },
        { "setActionIdList", [](ObjectActionGroupActionListModel &m) { m.setActionIdList(QVariantList { 1, 2, 3 }); },
          { 1, 2, 3 } },
    };
    for (const auto &c : cases) {
        undoRedo.beginSequence("objectActionGroupActionListModel.setActionIdList");
        c.apply(model);
        undoRedo.endSequence();
        EXPECT_EQ(object->getActionGroup(7)->actionIdList, c.own) << c.call;
        EXPECT_EQ(object->getActionGroup(8)->actionIdList, QList<int>({ 3 })) << c.call;
        EXPECT_TRUE(object->getActionGroup(9)->actionIdList.isEmpty()) << c.call;
        undoRedo.undo();
        model.setAll(false);
    }
}
