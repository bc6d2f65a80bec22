/*
 * Drives the input conditions of an action link through their list model and compares the links'
 * own lists, the model's rows and the log. Link 1 is again a bunch over links 2 and 3, and an edit
 * of it has to reach the members under one shared id. The later tests take away more and more of
 * what an edit needs: the condition in the edited link, the condition behind a row that is still
 * shown, and at last the link or the object itself. They show that the rows can change although
 * the link does not.
 */
#include "MessageCapture.h"
#include "ActionGraphFixture.h"
#include "quick/ObjectActionLinkInputConditionListModel.h"

namespace {

using namespace actiongraph;

// Conditions made here differ in id and key alone, so a key id that is read back tells which
// condition was touched.
QJsonObject inputCondition(int id, int operationKeyId)
{
    return { { "id", id }, { "useKey", true }, { "operationKeyId", operationKeyId }, { "triggerType", 0 },
             { "condAnd", true } };
}

// Works on its own copy of the link, and insert replaces an input list that is already there.
QJsonObject withInputs(QJsonObject link, const QJsonArray &inputs)
{
    link.insert("inputConditionList", inputs);
    return link;
}

// A bunch link 1 that stands for links 2 and 3; link 2 has a condition of its own with id 2.
class ObjectActionLinkInputConditionListModelTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // Key 9 belongs to link 2's own condition alone. The edits write key 6, so one that went
        // astray would show as 6 in its place.
        load(objectJson({ action(1, 0, 0, 96, 48), action(2, 200, 0, 96, 48), action(3, 200, 200, 96, 48) },
                        { withInputs(link(1, end(G, 7), end(A, 2), 0, { 2, 3 }), { inputCondition(1, 5) }),
                          withInputs(link(2, end(A, 1), end(A, 2), 0), { inputCondition(1, 5), inputCondition(2, 9) }),
                          link(3, end(A, 3), end(A, 2), 0) },
                        { group(7, { 1, 3 }) }));
        model.setItemId(5);
        model.setLinkId(1);
        undoRedo.clear();
    }

    QList<int> ids(int linkId) const
    {
        QList<int> result;
        for (const LinkInputCondition &condition : object->getActionLink(linkId)->inputConditionList)
            result.append(condition.intField("id"));
        return result;
    }

    ObjectActionLinkInputConditionListModel model;
};

} // namespace

TEST_F(ObjectActionLinkInputConditionListModelTest, ANewConditionTakesOneIdFreeInTheBunchAndEveryMember)
{
    ASSERT_EQ(model.rowCount(), 1);
    undoRedo.beginSequence("objectActionLinkInputConditionListModel.appendNew");
    model.appendNew(true, 4, 3, -1, 0, true);
    undoRedo.endSequence();
    EXPECT_EQ(ids(1), QList<int>({ 1, 3 })) << "2 is taken in a member";
    EXPECT_EQ(ids(2), QList<int>({ 1, 2, 3 }));
    // Link 3 was empty and still starts at 3, because the edits and the delete below find the
    // condition in all three links by this one id.
    EXPECT_EQ(ids(3), QList<int>({ 3 }));
    EXPECT_EQ(model.rowCount(), 2);

    undoRedo.beginSequence("objectActionLinkInputConditionListModel.applyTo");
    // After the id, this sets key id 6 and trigger type 2. The first is read back from the links
    // and the second from the model's row.
    model.applyTo(3, true, 6, 2, -1, 0);
    undoRedo.endSequence();
    for (int linkId : { 1, 2, 3 })
        EXPECT_EQ(object->getActionLink(linkId)->getInputCondition(3)->intField("operationKeyId"), 6) << linkId;
    EXPECT_EQ(object->getActionLink(2)->getInputCondition(2)->intField("operationKeyId"), 9)
            << "the member's own condition is left alone";
    EXPECT_EQ(model.index(1, 0).data(ObjectActionLinkInputConditionListModel::RoleTriggerType).toInt(), 2);

    undoRedo.beginSequence("objectActionLinkInputConditionListModel.applyCondAndTo");
    model.applyCondAndTo(3, false);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getActionLink(3)->getInputCondition(3)->boolField("condAnd"));

    undoRedo.beginSequence("objectActionLinkInputConditionListModel.deleteById");
    model.deleteById(3);
    undoRedo.endSequence();
    EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
    EXPECT_TRUE(ids(3).isEmpty());
    // One undo for each of the four sequences: append, settings, AND/OR choice and delete.
    for (int step = 0; step < 4; step++)
        undoRedo.undo();
    EXPECT_EQ(ids(1), QList<int>({ 1 }));
    EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
    EXPECT_TRUE(ids(3).isEmpty());
}

// A condition the edited link lacks is changed nowhere, not even in a member that has one of
// that id; the AND/OR edit and the model's end are logged.
TEST_F(ObjectActionLinkInputConditionListModelTest, AnIdTheEditedLinkLacksChangesNoMember)
{
    MessageCapture messages;
    model.applyTo(2, true, 6, 2, -1, 0);
    model.applyCondAndTo(2, false);
    EXPECT_EQ(object->getActionLink(2)->getInputCondition(2)->intField("operationKeyId"), 9);
    EXPECT_TRUE(object->getActionLink(2)->getInputCondition(2)->boolField("condAnd"));
    // One warning comes from each of the two edits, since both look for condition 2 in link 1,
    // which holds condition 1 alone.
    EXPECT_EQ(messages.count("inputCondition not found"), 2);
    EXPECT_EQ(messages.count("ObjectActionLinkInputConditionListModel::applyCondAndTo 2 false"), 1);
    {
        // The block ends this model while the capture is still open, so its destructor is heard.
        // The fixture's own model outlives the test body and is not counted.
        ObjectActionLinkInputConditionListModel other;
    }
    EXPECT_EQ(messages.count("ObjectActionLinkInputConditionListModel::~ObjectActionLinkInputConditionListModel"), 1);
}

// The rows take the values before the link is looked at: a row whose condition the link has
// lost since still shows the edit.
TEST_F(ObjectActionLinkInputConditionListModelTest, TheRowsShowAnEditBeforeTheLinkIsFound)
{
    ASSERT_EQ(model.rowCount(), 1);
    const int id = model.index(0, 0).data(ObjectActionLinkInputConditionListModel::RoleId).toInt();
    // Empties the list without telling the model, so the row stays although its condition is gone.
    object->getActionLink(1)->inputConditionList.clear();
    MessageCapture messages;
    model.applyTo(id, true, 6, 2, -1, 0);
    model.applyCondAndTo(id, false);
    EXPECT_EQ(messages.count("inputCondition not found"), 2);
    const QModelIndex row = model.index(0, 0);
    // The link has no condition left to read from, so 6 can come from nowhere but the row.
    EXPECT_EQ(row.data(ObjectActionLinkInputConditionListModel::RoleOperationKeyId).toInt(), 6);
    EXPECT_EQ(row.data(ObjectActionLinkInputConditionListModel::RoleTriggerType).toInt(), 2);
    EXPECT_FALSE(row.data(ObjectActionLinkInputConditionListModel::RoleCondAnd).toBool());
}

// A model with nothing to edit (no object, no such link or common action) changes nothing and
// tells what it missed: the edits the link, a delete the first of object, setting and link.
TEST_F(ObjectActionLinkInputConditionListModelTest, AModelWithNothingToEditTellsWhatIsMissing)
{
    struct Case {
        const char *what;
        int itemId;
        bool commonAction;
        int linkId;
        const char *edit;
        const char *deletion;
    };
    const Case cases[] = {
        { "no object", -1, false, -1, "linkData not found", "object id not found" },
        { "an object that is not there", 99, false, 1, "linkData not found", "object id not found" },
        { "no link", 5, false, -1, "linkData not found", "link id not found" },
        { "no common action", 5, true, 4, "commonActionSetting not found", "commonActionSetting not found" },
    };
    for (const Case &c : cases) {
        ObjectActionLinkInputConditionListModel empty;
        empty.setItemId(c.itemId);
        empty.setCommonAction(c.commonAction);
        empty.setLinkId(c.linkId);
        ASSERT_EQ(empty.rowCount(), 0) << c.what;
        // Opened after the setters, so that what they log is not counted with the three edits.
        MessageCapture messages;
        empty.applyTo(1, true, 6, 2, -1, 0);
        empty.applyCondAndTo(1, false);
        empty.appendNew(true, 6, 2, -1, 0, true);
        EXPECT_EQ(messages.count(c.edit), 3) << c.what << messages.warningText().toStdString();
        // In the last case the edits and the delete log the same text. A capture of its own keeps
        // the delete's single message apart from the three before it.
        MessageCapture deletion;
        empty.deleteById(1);
        EXPECT_EQ(deletion.count(c.deletion), 1) << c.what << deletion.warningText().toStdString();
        EXPECT_EQ(empty.rowCount(), 0) << c.what;
    }
    EXPECT_EQ(ids(1), QList<int>({ 1 })) << "the object's links were changed";
    EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
    EXPECT_EQ(object->getActionLink(1)->getInputCondition(1)->intField("operationKeyId"), 5);
    // SetUp cleared the stack, so an undo step here would mean that one of the failed edits had
    // still been pushed.
    EXPECT_FALSE(undoRedo.canUndo());
}
