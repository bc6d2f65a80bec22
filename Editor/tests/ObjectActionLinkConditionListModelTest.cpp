/*
 * Checks how edits of an action link's conditions, made through a list model, spread from a bunch
 * link to the links it stands for. The first fixture loads object 5 with bunch link 1 over links 2
 * and 3, points the model at the object and then at link 1, and empties the undo stack. The tests
 * then edit through the model and read the result from the links themselves, so a change that
 * stays in the rows would be noticed. A second fixture checks which link the editor is told to
 * show after an undo and a redo.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "quick/ObjectActionLinkConditionListModel.h"

#include <QJsonDocument>

namespace {

using namespace actiongraph;

const int kMotionFinished = 18;
const int kProbability = 15;

// Carries no settings, so a value read from a payload later was put there by the test's own edit.
QJsonObject condition(int id, int type)
{
    return { { "id", id }, { "type", type }, { "ignored", false }, { "condAnd", true }, { "notFlag", false } };
}

// A bunch link 1 that stands for links 2 and 3; link 2 has a condition of its own with id 2.
class ObjectActionLinkConditionListModelTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // The three links differ in which ids are taken: link 1 has 1, link 2 has 1 and 2, link 3
        // has none. The tests on shared ids and on conditions a member lacks rest on this.
        load(objectJson({ action(1, 0, 0, 96, 48), action(2, 200, 0, 96, 48), action(3, 200, 200, 96, 48) },
                        { withConditions(link(1, end(G, 7), end(A, 2), 0, { 2, 3 }), { condition(1, kMotionFinished) }),
                          withConditions(link(2, end(A, 1), end(A, 2), 0),
                                         { condition(1, kMotionFinished), condition(2, kProbability) }),
                          link(3, end(A, 3), end(A, 2), 0) },
                        { group(7, { 1, 3 }) }));
        model.setItemId(5);
        model.setLinkId(1);
        // The tests undo a fixed number of steps, so nothing of the setup may be left on the
        // stack.
        undoRedo.clear();
    }

    // Gives a position in the list, not an id, and -1 if no entry matches. The caller hands the
    // result straight to removeAt, so the id has to be in the list.
    static int indexOfCondition(const QList<ObjActionLinkCondition> &list, int id)
    {
        for (int index = 0; index < list.size(); index++) {
            if (list.at(index).intField("id") == id)
                return index;
        }
        return -1;
    }

    // Keeps the order of the list, so the comparisons check where a condition was put as well as
    // its id. The link is used without a null test, so linkId must exist.
    QList<int> ids(int linkId) const
    {
        QList<int> result;
        for (const ObjActionLinkCondition &entry : object->getActionLink(linkId)->linkConditionList)
            result.append(entry.intField("id"));
        return result;
    }

    ObjectActionLinkConditionListModel model;
};

} // namespace

TEST_F(ObjectActionLinkConditionListModelTest, EditsReachEveryMemberAndNewConditionsShareOneFreeId)
{
    ASSERT_EQ(model.rowCount(), 1);
    const QString settings = model.getJson(1);
    // Picked kinds are passed as an object with the kind's number as key and the settings as JSON
    // text inside it, here "15" with a text that holds probability 30. The list passed beside it
    // names the same kind.
    const QJsonObject picked { { QString::number(kProbability), QString("{ \"probability\": 30 }") } };
    undoRedo.beginSequence("objectActionLinkConditionListModel.appendNew");
    model.appendNew(QString::fromUtf8(QJsonDocument(picked).toJson()), QVariantList { kProbability }, true);
    undoRedo.endSequence();
    // Link 1 on its own would have 2 free, and link 3 would have 1. The new condition takes 3, the
    // smallest id free in all three links, so that one id finds it everywhere.
    EXPECT_EQ(ids(1), QList<int>({ 1, 3 })) << "2 is taken in a member";
    EXPECT_EQ(ids(2), QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(ids(3), QList<int>({ 3 }));
    EXPECT_EQ(object->getActionLink(3)->getLinkCondition(3)->payload()->intField("probability"), 30);
    EXPECT_EQ(model.rowCount(), 2);

    undoRedo.beginSequence("objectActionLinkConditionListModel.setNotFlag");
    model.setNotFlag(3, true);
    undoRedo.endSequence();
    undoRedo.beginSequence("objectActionLinkConditionListModel.setIgnored");
    // Links 1 and 2 both hold a condition 1 and link 3 does not, so this edit also meets a member
    // it has to pass over.
    model.setIgnored(1, true);
    undoRedo.endSequence();
    for (int linkId : { 1, 2, 3 })
        EXPECT_TRUE(object->getActionLink(linkId)->getLinkCondition(3)->boolField("notFlag")) << linkId;
    EXPECT_TRUE(object->getActionLink(2)->getLinkCondition(1)->boolField("ignored")) << "any kind is switched off";
    EXPECT_FALSE(object->getActionLink(2)->getLinkCondition(2)->boolField("notFlag")) << "the member's own is left alone";
    // Row 1 is the second row, which shows the appended condition 3.
    EXPECT_TRUE(model.index(1, 0).data(ObjectActionLinkConditionListModel::RoleNotFlag).toBool());

    undoRedo.beginSequence("objectActionLinkConditionListModel.applyTo");
    model.applyTo(3, "{ \"probability\": 70 }");
    undoRedo.endSequence();
    EXPECT_EQ(object->getActionLink(2)->getLinkCondition(3)->payload()->intField("probability"), 70);

    undoRedo.beginSequence("objectActionLinkConditionListModel.deleteById");
    model.deleteById(3);
    undoRedo.endSequence();
    EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
    // Five sequences were closed above: append, not flag, ignored, settings and delete. The first
    // undo brings condition 3 back and the fifth takes it out again, which leaves the lists as
    // they were loaded.
    for (int step = 0; step < 5; step++)
        undoRedo.undo();
    EXPECT_EQ(ids(1), QList<int>({ 1 }));
    EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
    EXPECT_TRUE(ids(3).isEmpty());
    EXPECT_FALSE(object->getActionLink(2)->getLinkCondition(1)->boolField("ignored"));
    EXPECT_FALSE(settings.isNull());
}

// A condition the edited link lacks is edited nowhere; a member link that lacks it is passed
// over, except by the AND/OR choice, which ends there.
TEST_F(ObjectActionLinkConditionListModelTest, AMissingConditionEndsOrSkipsTheEdit)
{
    model.setNotFlag(2, true);
    model.applyTo(2, "{ \"probability\": 70 }");
    const ObjActionLinkCondition *own = object->getActionLink(2)->getLinkCondition(2);
    EXPECT_FALSE(own->boolField("notFlag")) << "the bunch has no condition 2";
    EXPECT_NE(own->payload()->intField("probability"), 70);

    const QJsonObject picked { { QString::number(kMotionFinished), QString("{}") } };
    model.appendNew(QString::fromUtf8(QJsonDocument(picked).toJson()), QVariantList { kMotionFinished }, true);
    // The steps below look for condition 3 in each link, so the new id has to be 3 here too,
    // although the kind is another one.
    ASSERT_EQ(ids(3), QList<int>({ 3 }));
    // The members are edited in the order the bunch holds them: the first one lacks the condition.
    const QSet<int> &members = object->getActionLink(1)->actionLinkIdList;
    // A QSet has no fixed order, so the test asks the set which member comes first. Taking link 2
    // for granted could put the gap behind the member that is checked.
    const int first = *members.cbegin(), second = first == 2 ? 3 : 2;
    // Removes the condition straight from the member's list, past the model and the undo stack, so
    // the bunch and the second member still hold it.
    QList<ObjActionLinkCondition> &lacking = object->getActionLink(first)->linkConditionList;
    lacking.removeAt(indexOfCondition(lacking, 3));
    model.setIgnored(3, true);
    // Meets the same gap as the call before it. That one goes on to the second member, while this
    // one stops, so the second member ends up ignored but still joined by AND.
    model.applyCondAndTo(3, false);
    const ObjActionLinkCondition *other = object->getActionLink(second)->getLinkCondition(3);
    EXPECT_TRUE(other->boolField("ignored")) << "passed over the first member";
    EXPECT_TRUE(other->boolField("condAnd")) << "ended at the first member";
    // The bunch's own condition has changed even though the walk over the members ended early.
    EXPECT_FALSE(object->getActionLink(1)->getLinkCondition(3)->boolField("condAnd"));
}

// What a missing object or link is told as, and the roles read through an instance.
TEST_F(ObjectActionLinkConditionListModelTest, MissingPartsAreToldByNameAndRolesAreProperties)
{
    {
        // Has to exist before the model, because the warning comes from the model's constructor.
        MessageCapture messages;
        ObjectActionLinkConditionListModel fresh;
        EXPECT_TRUE(messages.hasWarning("linkData not found")) << "the constructor reads the link";
        // Qt::UserRole is 256, so RoleId is one above it and RoleNotFlag five above it.
        EXPECT_EQ(fresh.property("RoleId").toInt(), 257);
        EXPECT_EQ(fresh.property("RoleNotFlag").toInt(), 261);
        // Zero is also what toInt makes of the invalid variant that property() returns for a name
        // the object does not have.
        EXPECT_EQ(fresh.property("RoleName").toInt(), 0);
    }
    struct Case {
        int itemId, linkId;
        const char *warning;
    };
    const Case cases[] = { { 99, 1, "object id not found" }, { 5, 99, "link id not found" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning);
        ObjectActionLinkConditionListModel other;
        other.setItemId(c.itemId);
        other.setLinkId(c.linkId);
        // Starts after the constructor and the setters, so the count of 2 stands for getJson and
        // deleteById alone.
        MessageCapture messages;
        EXPECT_TRUE(other.getJson(1).isEmpty());
        other.deleteById(1);
        EXPECT_EQ(messages.count(c.warning), 2) << messages.warningText().toStdString();
        EXPECT_FALSE(messages.hasWarning("linkData not found"));
        EXPECT_FALSE(messages.hasWarning("condition id not found"));
    }
    EXPECT_EQ(ids(1), QList<int>({ 1 }));
}

// A built-in and a plug-in condition: an edit of its settings is undone alone and redone.
TEST_F(ObjectActionLinkConditionListModelTest, AnEditOfTheSettingsIsUndoneAloneAndRedone)
{
    struct Case {
        int type;
        const char *key;
        QString added, edited;
    };
    // In the plug-in case valueJson is a text that holds JSON itself. It goes from "[5]" to "[6]"
    // while customId stays 9, so the check rests on that one key.
    const Case cases[] = {
        { kProbability, "probability", "{\"probability\": 30}", "{\"probability\": 70}" },
        { 1100, "valueJson", "{\"customId\": 9, \"valueJson\": \"[5]\"}", "{\"customId\": 9, \"valueJson\": \"[6]\"}" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const QJsonObject picked { { QString::number(c.type), c.added } };
        undoRedo.beginSequence("objectActionLinkConditionListModel.appendNew");
        model.appendNew(QString::fromUtf8(QJsonDocument(picked).toJson()), QVariantList { c.type }, true);
        undoRedo.endSequence();
        // Looks the condition up anew on each call, since undoing the append removes it and
        // redoing puts it back, and a kept pointer would not survive that. It must not be called
        // while the append is undone.
        const auto value = [&] { return object->getActionLink(2)->getLinkCondition(3)->payload()->field(c.key); };
        const QVariant added = value();
        undoRedo.beginSequence("objectActionLinkConditionListModel.applyTo");
        model.applyTo(3, c.edited);
        undoRedo.endSequence();
        const QVariant edited = value();
        EXPECT_NE(edited, added);
        undoRedo.undo();
        EXPECT_EQ(value(), added);
        EXPECT_EQ(object->getActionLink(1)->getLinkCondition(3)->payload()->field(c.key), added) << "in the bunch too";
        undoRedo.undo();
        EXPECT_EQ(ids(2), QList<int>({ 1, 2 }));
        undoRedo.redo();
        undoRedo.redo();
        EXPECT_EQ(value(), edited);
        // Takes back the edit and the append, so the next case finds id 3 free again.
        undoRedo.undo();
        undoRedo.undo();
    }
}

// After an undo and a redo the editor shows the condition's link again: in the action program, or
// the link's place in its common action.
namespace {
class LinkConditionJumpTest : public ActionGraphTestBase
{
};
} // namespace

TEST_F(LinkConditionJumpTest, AnUndoneSwitchOfAConditionJumpsToItsLink)
{
    QJsonObject json = objectJson({ action(1, 0, 0, 96, 48) },
                                  { withConditions(link(2, end(A, 1), end(A, 1), 0), { condition(1, kProbability) }) },
                                  {});
    const QJsonObject commonLink = withConditions(link(0, end(A, 1), end(A, 1), 0), { condition(1, kProbability) });
    QJsonObject backLink = commonLink;
    // insert replaces the value under an existing key, so the two links of the common action
    // differ in their id alone.
    backLink.insert("id", 2);
    json.insert("commonActionSettingFlag", true);
    json.insert("commonActionSettingList",
                QJsonArray { QJsonObject { { "id", 4 }, { "objActionLink", commonLink },
                                           { "objAction", action(9, 0, 0, 96, 48) }, { "objActionLink2", backLink } } });
    load(json);
    struct Case {
        bool commonAction;
        int linkId, itemIndex;
        QVariantMap jump;
    };
    // With the common action on, linkId holds the common action's id 4 and itemIndex picks one of
    // its two links. The jump names those links 0 and 2, so item index 1 is expected as index 2.
    const Case cases[] = {
        { false, 2, -1, { { "objectActionProgram", true }, { "linkId", 2 } } },
        { true, 4, 0, { { "CommonAction", true }, { "commonActionId", 4 }, { "index", 0 } } },
        { true, 4, 1, { { "CommonAction", true }, { "commonActionId", 4 }, { "index", 2 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.itemIndex);
        ObjectActionLinkConditionListModel conditions;
        conditions.setItemId(5);
        conditions.setCommonAction(c.commonAction);
        conditions.setLinkId(c.linkId);
        conditions.setItemIndex(c.itemIndex);
        undoRedo.beginSequence("objectActionLinkConditionListModel.setIgnored");
        conditions.setIgnored(1, true);
        undoRedo.endSequence();
        // The run that comes with the push sets no jump, so the edit has to be undone and redone
        // to get one.
        undoRedo.undo();
        undoRedo.redo();
        EXPECT_EQ(project.getPendingJumpLink(), ObjectData::getObjectLinkJson(5, c.jump));
    }
    // The last case ended on a redo for item index 1, so the second link is left switched off.
    EXPECT_TRUE(object->commonActionSettingList[0].objActionLink2.getLinkCondition(1)->boolField("ignored"));
}
