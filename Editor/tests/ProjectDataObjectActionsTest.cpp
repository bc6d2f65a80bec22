/*
 * Exercises the reads and edits of an object's actions, groups, links and common action settings
 * made through the project, and checks them by stored value, undo stack, warnings and test-play
 * marks. Most tests load a small graph, address its object as 5, edit it and compare it with what
 * was read before. An edit between beginSequence and endSequence runs as part of a transaction,
 * one made outside runs on its own, and the last fixture has no undo service at all. Tables of
 * lambdas share one loop per test, so what a row leaves behind is what the next row starts from.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjCommonActionSetting.h"
#include "ProjectData/RecordEdit.h"
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

// The object actions that the pickers of other pages offer.
class ProjectDataObjectActionsTest : public actiongraph::ActionGraphTestBase
{
protected:
    // The jump link left by undoing the edit made in a sequence of its own.
    QJsonObject jumpAfterUndoing(const std::function<void()> &edit)
    {
        // The sequence makes the edit one undo step, so the single undo takes back just that edit
        // and the pending link read afterwards is the one it left. Text that is no JSON object
        // gives an empty object here, in which every lookup falls to its default, so a caller
        // should check for at least one key that has to be present.
        undoRedo.beginSequence("setValue");
        edit();
        undoRedo.endSequence();
        undoRedo.undo();
        return QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    }

    // Link 1 from action 1 to action 2 with a key-input condition, group 3 holding action 2, and
    // common action setting 4.
    void loadLinkGroupAndCommonSetting()
    {
        using namespace actiongraph;
        // Action 1 stays outside group 3, so the link runs from a free action to a grouped one.
        load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) },
                        { group(3, { 2 }) }));
        // The setting goes straight into the list and not through an undoable edit, so it adds no
        // undo step and no undo takes it away again.
        ObjCommonActionSetting setting;
        setting.setField("id", 4);
        object->commonActionSettingList.append(setting);
        // Edits of the inputConditionList name an item by index, and this gives them an item at
        // index 0. A default-constructed condition is enough, because the tests that load this
        // graph edit it with a key it does not know.
        object->getActionLink(1)->inputConditionList.append(LinkInputCondition());
    }

    // Links 1 and 2, hidden, from the members of group 7 to action 3, drawn as bunch link 9.
    void loadBunchOfTwoLinks()
    {
        using namespace actiongraph;
        // Both plain links end at action 3 and start in group 7, and link 9 runs from that group
        // to the same action with 1 and 2 as its members. An edit of link 9 therefore concerns
        // three records.
        load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64), action(3, 300, 0, 64, 64) },
                        { link(1, end(A, 1), end(A, 3), 0), link(2, end(A, 2), end(A, 3), 0),
                          link(9, end(G, 7), end(A, 3), 1, { 1, 2 }) },
                        { group(7, { 1, 2 }) }));
        // Being hidden is the mark of a bunched member that a later test relies on: when a bunch
        // is dissolved, its members turn visible again.
        object->getActionLink(1)->setField("visible", false);
        object->getActionLink(2)->setField("visible", false);
    }
};

TEST_F(ProjectDataObjectActionsTest, ActionsAreListedInOrderWithTheirNames)
{
    using namespace actiongraph;
    // The ids are given as 4 and then 2 so that list order and numeric order differ; a result
    // sorted by id would be 2, 4 and fail.
    load(objectJson({ action(4, 0, 0, 32, 32), action(2, 64, 0, 32, 32) }, {}, { group(1, { 2 }) }));
    EXPECT_EQ(project.getObjectActionIdList(5), QList<int>({ 4, 2 }));
    EXPECT_TRUE(project.getObjectCommonActionIdList(5).isEmpty());
    EXPECT_EQ(project.getObjectActionValue(5, 2, "name").toString(), "action 2");
    EXPECT_EQ(project.getObjectActionValue(5, 2, "groupId").toInt(), 1);
    // Group 1 lists action 2 alone, so action 4 is in no group and reads as -1. An unknown object
    // gives the same -1 further down, so the value by itself does not tell the two cases apart.
    EXPECT_EQ(project.getObjectActionValue(5, 4, "groupId").toInt(), -1);

    EXPECT_TRUE(project.getObjectActionIdList(99).isEmpty()) << "an unknown object has no actions";
    EXPECT_TRUE(project.getObjectActionIdList(-1).isEmpty());
    // For an unknown action id the answer is what a default-constructed action holds for the key,
    // so callers get a value of the usual kind and have to find out by other means whether the
    // action exists.
    EXPECT_EQ(project.getObjectActionValue(5, 77, "name"), ObjAction().getValue("name"));
    EXPECT_EQ(project.getObjectActionValue(99, 2, "groupId").toInt(), -1);
}

TEST_F(ProjectDataObjectActionsTest, ActionValuesAreOneUndoStepAndUnknownNamesChangeNothing)
{
    using namespace actiongraph;
    load(objectJson({ action(4, 0, 0, 32, 32) }, {}, {}));
    // The sequence joins five edits of different value types, text, numbers and a flag, into one
    // step. Without it each edit would be a step of its own and the one undo below would take back
    // the last of them only.
    undoRedo.beginSequence("setActions");
    project.setObjectActionValue(5, 4, "name", "Walk");
    project.setObjectActionValue(5, 4, "r", 12);
    project.setObjectActionValue(5, 4, "jumpable", true);
    project.setObjectActionValue(5, 4, "width", 168);
    project.setObjectActionValue(5, 4, "animMotionId", 3);
    undoRedo.endSequence();
    EXPECT_EQ(project.getObjectActionValue(5, 4, "name").toString(), "Walk");
    EXPECT_EQ(project.getObjectActionValue(5, 4, "r").toInt(), 12);
    EXPECT_TRUE(project.getObjectActionValue(5, 4, "jumpable").toBool());
    EXPECT_EQ(project.getObjectActionValue(5, 4, "width").toInt(), 168);
    EXPECT_EQ(project.getObjectActionValue(5, 4, "animMotionId").toInt(), 3);

    undoRedo.undo();
    // One undo brings back all five values: the width returns to the 32 passed to load, and the
    // others to what the action held once it was loaded.
    EXPECT_EQ(project.getObjectActionValue(5, 4, "name").toString(), "action 4");
    EXPECT_EQ(project.getObjectActionValue(5, 4, "r").toInt(), 166);
    EXPECT_FALSE(project.getObjectActionValue(5, 4, "jumpable").toBool());
    EXPECT_EQ(project.getObjectActionValue(5, 4, "width").toInt(), 32);
    EXPECT_EQ(project.getObjectActionValue(5, 4, "animMotionId").toInt(), -1);
    undoRedo.redo();
    EXPECT_EQ(project.getObjectActionValue(5, 4, "name").toString(), "Walk");

    // The capture starts after the valid edits, so the count of two belongs to the next two calls
    // alone. One key is unknown to the action; the other is its id, by which groups and links
    // refer to it and which an edit may not change.
    MessageCapture messages;
    project.setObjectActionValue(5, 4, "noSuchKey", 1);
    project.setObjectActionValue(5, 4, "id", 9);
    EXPECT_EQ(messages.count("ObjAction::setValue"), 2);
    EXPECT_TRUE(messages.hasWarning("ObjAction::setValue")) << "told under the record's own edit";
    EXPECT_TRUE(object->getAction(4)) << "the id stays";
    // Neither an unknown action nor an unknown object diverts the edit to an existing action:
    // action 4 still has the name that the redo gave it.
    project.setObjectActionValue(5, 77, "name", "x");
    project.setObjectActionValue(99, 4, "name", "x");
    EXPECT_EQ(project.getObjectActionValue(5, 4, "name").toString(), "Walk");
}

// Outside a transaction a box is placed and sized in whole numbers, still as a step of its
// own; inside one the edit carries the number as given, and other values are never rounded.
TEST_F(ProjectDataObjectActionsTest, BoxesOutsideATransactionTakeWholeNumbers)
{
    using namespace actiongraph;
    load(objectJson({ action(4, 0, 0, 32, 32) }, {}, { group(1, {}) }));
    // Counted after loading, so that the three edits alone make up the difference checked below.
    const int steps = undoRedo.undoStack()->count();
    // The two box values are chosen to tell rounding to the nearest number from cutting off or
    // rounding up: 10.6 becomes 11 and 20.4 becomes 20. Gravity is not part of the box and keeps
    // its 10.6.
    project.setObjectActionValue(5, 4, "x", 10.6);
    project.setObjectActionGroupValue(5, 1, "width", 20.4);
    project.setObjectActionValue(5, 4, "gravity", 10.6);
    EXPECT_EQ(object->getAction(4)->doubleField("x"), 11.0);
    EXPECT_EQ(object->getActionGroup(1)->doubleField("width"), 20.0);
    EXPECT_EQ(object->getAction(4)->doubleField("gravity"), 10.6);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 3);

    // The same 10.6 is a real change here because the edit above stored 11. Within the sequence it
    // is kept as it is, so a value that must be whole at the end of a transaction has to be
    // rounded by the caller.
    undoRedo.beginSequence("drag");
    project.setObjectActionValue(5, 4, "x", 10.6);
    undoRedo.endSequence();
    EXPECT_EQ(object->getAction(4)->doubleField("x"), 10.6);
}

// The lists a box or link holds, its ends and its kind are no values of these edits.
TEST_F(ProjectDataObjectActionsTest, ListsEndsAndKindsAreNoEditableValues)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) },
                    { group(3, { 2 }) }));
    // The whole object as text is the reference for the end of the test, where it shows that none
    // of the edits in the table touched anything, not even a record other than the one addressed.
    const QString before = object->toJson(QString(), QString(), false, false, false);
    const char *const action = "ObjAction::setValue";
    const char *const group = "ObjActionGroup::setValue";
    const char *const link = "ObjActionLink::setValue";
    // The record names the function expected to give the warning. The key serves the failure text
    // only, as each lambda spells out its own key, so both have to be changed together.
    const struct {
        const char *record;
        const char *key;
        std::function<void()> edit;
    } cases[] = {
        { action, "objCommandList", [&] { project.setObjectActionValue(5, 1, "objCommandList", QVariantList()); } },
        { action, "shortcutList", [&] { project.setObjectActionValue(5, 1, "shortcutList", QVariantList()); } },
        { group, "actionIdList", [&] { project.setObjectActionGroupValue(5, 3, "actionIdList", QVariantList()); } },
        { group, "id", [&] { project.setObjectActionGroupValue(5, 3, "id", 8); } },
        { link, "linkType", [&] { project.setObjectActionLinkValue(5, 1, "linkType", 2); } },
        { link, "typeIdPair", [&] { project.setObjectActionLinkValue(5, 1, "typeIdPair", QVariantList()); } },
        { link, "actionLinkIdList", [&] { project.setObjectActionLinkValue(5, 1, "actionLinkIdList", QVariantList { 1 }); } },
        { link, "inputConditionList", [&] { project.setObjectActionLinkValue(5, 1, "inputConditionList", QVariantList()); } },
    };
    const int steps = undoRedo.undoStack()->count();
    for (const auto &c : cases) {
        // A fresh capture for each row keeps the count at one for each refused edit instead of
        // adding up over the table.
        MessageCapture messages;
        c.edit();
        EXPECT_EQ(messages.count(c.record), 1) << c.record << " " << c.key;
        // These edits run outside a sequence, where a refused key leaves no undo step. Inside a
        // sequence the stack would grow by one even for a key the record does not know.
        EXPECT_EQ(undoRedo.undoStack()->count(), steps) << c.record << " " << c.key;
    }
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
}

// An edit of an action or of a link's end-point factors leads back to the action program.
TEST_F(ProjectDataObjectActionsTest, ActionAndFactorEditsJumpToTheActionProgram)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) }, {}));
    const struct {
        const char *edit;
        std::function<void()> run;
    } cases[] = {
        { "action", [&] { project.setObjectActionValue(5, 1, "memo", "moved"); } },
        { "factors", [&] { project.setObjectActionLinkValue(5, 1, "endPointFactor", QVariantList { 10, 20 }); } },
    };
    // The rows can share one graph because the helper undoes each edit before the next one is
    // made.
    for (const auto &c : cases) {
        const QJsonObject link = jumpAfterUndoing(c.run);
        EXPECT_TRUE(link.value("objectActionProgram").toBool()) << c.edit;
        // The ids have to be absent, not merely -1, for the jump to mean the program as a whole; a
        // lookup with a default value would not show the difference.
        EXPECT_FALSE(link.contains("actionId")) << c.edit;
        EXPECT_FALSE(link.contains("linkId")) << c.edit;
    }
}

// A link's own settings, set or copied from another link, lead back to that link.
TEST_F(ProjectDataObjectActionsTest, LinkSettingEditsJumpToTheLink)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) },
                    { link(1, end(A, 1), end(A, 2), 0), link(2, end(A, 2), end(A, 1), 0) }, {}));
    // This is a copy of link 2, so the condition added to it does not reach the object. It gives
    // the source something that link 1 lacks; without a difference, copying the settings could
    // leave nothing to undo.
    ObjActionLink source = *object->getActionLink(2);
    source.linkConditionList.append(ObjActionLinkCondition());
    const struct {
        const char *edit;
        std::function<void()> run;
    } cases[] = {
        { "priority", [&] { project.setObjectActionLinkValue(5, 1, "priority", 2); } },
        { "copied conditions", [&] { ActionGraphUpkeep(*object).copyFrom(1, source); } },
    };
    for (const auto &c : cases) {
        const QJsonObject link = jumpAfterUndoing(c.run);
        EXPECT_TRUE(link.value("objectActionProgram").toBool()) << c.edit;
        // A missing linkId reads as -1 here and so cannot be taken for link 1.
        EXPECT_EQ(link.value("linkId").toInt(-1), 1) << c.edit << " " << project.getPendingJumpLink().toStdString();
    }
}

TEST_F(ProjectDataObjectActionsTest, LinkListValuesSetPointsFactorsAndConditionsUndoably)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) }, {}));
    // The points are kept by value before the first edit, as both the undo of the sequence and the
    // undos in the loop at the end have to lead back to them.
    const QList<QPoint> read = object->getActionLink(1)->coordList;
    undoRedo.beginSequence("setLinks");
    // A point is passed as a list of two numbers, x and then y, and the whole value is a list of
    // such pairs. Negative coordinates are stored as they are.
    project.setObjectActionLinkValue(5, 1, "coordList", QVariantList { QVariantList { -165, -24 }, QVariantList { -163, 24 } });
    project.setObjectActionLinkValue(5, 1, "endPointFactor", QVariantList { -1, 1155 });
    // For this key the value is a number of conditions to append: 2 adds two of them. It has to
    // come before the next call, which sets a key of the item at index 1.
    project.setObjectActionLinkValue(5, 1, "appendInputConditionList", 2);
    project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 1, "operationKeyId", 12);
    // For this key the value is the type of the one condition to append, not a number of
    // conditions. On a link without link conditions the new one lands at index 0, which the next
    // call addresses.
    project.setObjectActionLinkValue(5, 1, "appendLinkConditionList", ProjectData::LinkConditionWallTouched);
    project.setObjectActionLinkItemArrayItemValue(5, 1, "linkConditionList", 0, "wallBit", 8);
    undoRedo.endSequence();

    const ObjActionLink *link = object->getActionLink(1);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->coordList, QList<QPoint>({ QPoint(-165, -24), QPoint(-163, 24) }));
    EXPECT_EQ(link->endPointFactor[0], -1);
    EXPECT_EQ(link->endPointFactor[1], 1155);
    ASSERT_EQ(link->inputConditionList.size(), 2);
    // Conditions appended by one call still get ids that differ from each other.
    EXPECT_NE(link->inputConditionList.at(0).intField("id"), link->inputConditionList.at(1).intField("id"));
    // Only the item at index 1 was given 12, so a -1 at index 0 shows that the item edit did not
    // reach its neighbour.
    EXPECT_EQ(link->inputConditionList.at(0).intField("operationKeyId"), -1);
    EXPECT_EQ(link->inputConditionList.at(1).intField("operationKeyId"), 12);
    ASSERT_EQ(link->linkConditionList.size(), 1);
    EXPECT_EQ(link->linkConditionList.at(0).intField("type"), int(ProjectData::LinkConditionWallTouched));

    undoRedo.undo();
    // The link is looked up again, so that the checks read the object's link as it stands after
    // the undo. The second factor, for one, went from -1 to 1155 and has to be -1 again.
    link = object->getActionLink(1);
    EXPECT_EQ(link->coordList, read);
    EXPECT_EQ(link->endPointFactor[1], -1);
    EXPECT_TRUE(link->inputConditionList.isEmpty());
    EXPECT_TRUE(link->linkConditionList.isEmpty());

    // The points replace the link's own, whatever their number, in one undo step.
    const QList<QList<QPoint>> lists { { QPoint(1, 2), QPoint(3, 4), QPoint(5, 6) }, { QPoint(7, 8) }, {} };
    // Three points, one point and none: whatever number the link had, the list afterwards has
    // exactly the length passed, so old points are neither merged by index nor left at the end,
    // and an empty value clears the list.
    for (const QList<QPoint> &points : lists) {
        // Each pair is wrapped in a QVariant of its own before it is appended. Appending a
        // QVariantList directly would add its two numbers as separate elements, and the value
        // would be a flat list of numbers instead of a list of points.
        QVariantList value;
        for (const QPoint &point : points)
            value.append(QVariant(QVariantList { point.x(), point.y() }));
        undoRedo.beginSequence("setCoords");
        project.setObjectActionLinkValue(5, 1, "coordList", value);
        undoRedo.endSequence();
        EXPECT_EQ(object->getActionLink(1)->coordList, points) << points.size() << " points";
        // Undoing in each round puts the link's own points back, so every list is set on the same
        // starting state.
        undoRedo.undo();
        EXPECT_EQ(object->getActionLink(1)->coordList, read) << points.size() << " points";
    }
}

// The action box of a common action setting is edited through its setting, and its undo shows
// that setting's box on the common action page.
TEST_F(ProjectDataObjectActionsTest, ACommonActionsBoxIsEditedThroughItsSetting)
{
    using namespace actiongraph;
    load(objectJson({ action(4, 0, 0, 32, 32) }, {}, {}));
    ObjCommonActionSetting setting;
    setting.setField("id", 3);
    // The setting has id 3 and its box has action id 7, while the object's own action list holds
    // only 4. An edit of action 7 can therefore be met by the setting's box alone.
    setting.objAction.setField("id", 7);
    object->commonActionSettingList.append(setting);

    undoRedo.beginSequence("setActions");
    // The call names the box by its action id like any other action; the caller does not need to
    // know that a common action setting holds it.
    project.setObjectActionValue(5, 7, "name", "shared");
    undoRedo.endSequence();
    EXPECT_EQ(object->getCommonActionSetting(3)->objAction.field("name").toString(), "shared");
    undoRedo.undo();
    EXPECT_NE(object->getCommonActionSetting(3)->objAction.field("name").toString(), "shared");
    const QJsonObject jump = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_EQ(jump.value("CommonAction"), true) << project.getPendingJumpLink().toStdString();
    EXPECT_EQ(jump.value("commonActionId").toInt(), 3);
    // The index says which part of the setting is meant. It is the same 1 that
    // setObjectCommonActionValue2 takes for the box in the tests below, where 0 and 2 stand for
    // links of the setting.
    EXPECT_EQ(jump.value("index").toInt(), 1);
}

// A group's edit, made by a page or by the graph's upkeep, leads back to where the group is
// shown: the common actions' group to the common actions, any other to the action program.
TEST_F(ProjectDataObjectActionsTest, GroupEditsJumpToThePageThatShowsTheGroup)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64) }, {}, { group(8, { 1 }) }));
    // Only group 8 is passed to load, yet the group with this id is edited and dereferenced below,
    // so these rows depend on the object having it without being told.
    const int common = ObjectData::kCommonActionGroupId;
    const struct {
        const char *edit;
        int groupId;
        std::function<void()> run;
    } cases[] = {
        { "page, group", 8, [&] { project.setObjectActionGroupValue(5, 8, "name", "moved"); } },
        { "page, common actions", common, [&] { project.setObjectActionGroupValue(5, common, "name", "moved"); } },
        { "upkeep, group", 8, [&] { ActionGraphUpkeep(*object).setGroupValue(*object->getActionGroup(8), "x", 40); } },
        { "upkeep, common actions", common,
          [&] { ActionGraphUpkeep(*object).setGroupValue(*object->getActionGroup(common), "x", 40); } },
    };
    for (const auto &c : cases) {
        const QJsonObject link = jumpAfterUndoing(c.run);
        // Both keys are checked in each row, since a jump link that named both pages, or neither,
        // would otherwise pass half of the test.
        const bool toCommon = c.groupId == common;
        EXPECT_EQ(link.value("CommonAction").toBool(), toCommon) << c.edit << " " << project.getPendingJumpLink().toStdString();
        EXPECT_EQ(link.value("objectActionProgram").toBool(), !toCommon) << c.edit;
    }
}

// Inside a page's transaction an edit is pushed whatever its key; the key is told only by the
// command, and the record stays as it was.
TEST_F(ProjectDataObjectActionsTest, InsideATransactionAnyKeyIsPushed)
{
    loadLinkGroupAndCommonSetting();
    const QString before = object->toJson(QString(), QString(), false, false, false);
    const struct {
        const char *edit;
        std::function<void()> run;
    } cases[] = {
        { "action", [&] { project.setObjectActionValue(5, 1, "noSuchKey", 1); } },
        { "key-input condition",
          [&] { project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, "noSuchKey", 1); } },
        { "group", [&] { project.setObjectActionGroupValue(5, 3, "noSuchKey", 1); } },
        { "link", [&] { project.setObjectActionLinkValue(5, 1, "noSuchKey", 1); } },
        { "common action's link", [&] { project.setObjectCommonActionValue2(5, 4, 0, "noSuchKey", 1); } },
        { "common action's box", [&] { project.setObjectCommonActionValue2(5, 4, 1, "noSuchKey", 1); } },
    };
    for (const auto &c : cases) {
        // Nothing is undone in this loop, so the stack grows with every row and the count has to
        // be taken anew each time.
        const int steps = undoRedo.undoStack()->count();
        MessageCapture messages;
        undoRedo.beginSequence("setValue");
        c.run();
        undoRedo.endSequence();
        // The step is there although the object does not change, so within a transaction the
        // number of steps says nothing about whether an edit had an effect.
        EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << c.edit;
        // The search is for the name of a record's own setValue, so a message that words the
        // unknown key differently does not count here.
        EXPECT_FALSE(messages.hasWarning("::setValue")) << c.edit;
    }
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
}

// The comparison with the stored value tells each key the record does not report: the keys
// outside its fields, a link's and a group's list operations and the group's "collapsed". A
// key-input condition is never compared.
TEST_F(ProjectDataObjectActionsTest, TheComparisonTellsTheKeysTheRecordDoesNotReport)
{
    loadLinkGroupAndCommonSetting();
    const char *const action = "ObjAction::getValue";
    const char *const group = "ObjActionGroup::getValue";
    const char *const link = "ObjActionLink::getValue";
    const QVariantList points { QVariantList { 3, 4 } };
    const int wallTouched = ProjectData::LinkConditionWallTouched;
    // The key is handed to the lambda, so the edit made and the key looked for in the warning
    // cannot drift apart. The same key may appear in several rows because pages, common actions
    // and the upkeep reach the record in different ways.
    const struct {
        const char *key;
        const char *told; // the getValue that tells the key, or none
        std::function<void(const char *)> run;
    } cases[] = {
        { "name", nullptr, [&](const char *key) { project.setObjectActionValue(5, 1, key, "Walk"); } },
        { "noSuchKey", action, [&](const char *key) { project.setObjectActionValue(5, 1, key, 1); } },
        { "noSuchKey", action, [&](const char *key) { project.setObjectCommonActionValue2(5, 4, 1, key, 1); } },
        { "collapsed", group, [&](const char *key) { project.setObjectActionGroupValue(5, 3, key, true); } },
        { "addActionId", group, [&](const char *key) { project.setObjectActionGroupValue(5, 3, key, 1); } },
        { "deleteActionId", group, [&](const char *key) { project.setObjectActionGroupValue(5, 3, key, 0); } },
        { "collapsed", group,
          [&](const char *key) { ActionGraphUpkeep(*object).setGroupValue(*object->getActionGroup(3), key, true); } },
        { "num", nullptr, [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, 3); } },
        { "addLinkId", link, [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, 4); } },
        { "deleteLinkId", link, [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, 4); } },
        { "coordList", link, [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, points); } },
        { "endPointFactor", link,
          [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, QVariantList { 1, 2 }); } },
        { "appendInputConditionList", link, [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, 1); } },
        { "appendLinkConditionList", link,
          [&](const char *key) { project.setObjectActionLinkValue(5, 1, key, wallTouched); } },
        { "coordList", link, [&](const char *key) { project.setObjectCommonActionValue2(5, 4, 0, key, points); } },
        { "addLinkId", link, [&](const char *key) { ActionGraphUpkeep(*object).setLinkValue(1, key, 4); } },
        { "noSuchKey", nullptr,
          [&](const char *key) { project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, key, 1); } },
    };
    for (const auto &c : cases) {
        // The index is used and not the count, because an undone step stays on the stack until the
        // next one is pushed. After the first row the index is back at 0 while the count is 1, so
        // in the second row the count would be 1 both before and after the edit.
        const int step = undoRedo.undoStack()->index();
        MessageCapture messages;
        undoRedo.beginSequence("setValue");
        c.run(c.key);
        undoRedo.endSequence();
        // A key whose stored value cannot be reported is taken as changed and still gives a step.
        // Treating it as unchanged would lose list operations such as addActionId without a trace.
        EXPECT_EQ(undoRedo.undoStack()->index(), step + 1) << c.key << " is no unchanged value";
        // The text matches the getValue of any record, so a count of one also rules out a second
        // record telling the same key. Rows without an expected teller have to stay silent.
        EXPECT_EQ(messages.count("::getValue"), c.told ? 1 : 0) << c.key << "\n" << messages.warningText().toStdString();
        if (c.told)
            EXPECT_TRUE(messages.hasWarning(c.told) && messages.hasWarning(c.key)) << c.key << " " << c.told;
        // Each row starts from the loaded graph again. Link id 4, for example, is added in two
        // rows, and without the undo the second would meet a link that already holds it.
        undoRedo.undo();
    }
}

// Outside a transaction a key the record does not know is told, by every link of a bunch, and
// nothing is recorded; the object is marked for the test play all the same.
TEST_F(ProjectDataObjectActionsTest, OutsideATransactionAnUnknownKeyIsToldAndNothingIsRecorded)
{
    loadBunchOfTwoLinks();
    ObjCommonActionSetting setting;
    setting.setField("id", 4);
    object->commonActionSettingList.append(setting);
    // The members stay alike, so that the bunch keeps standing for them.
    for (int id : { 1, 2 })
        object->getActionLink(id)->inputConditionList.append(LinkInputCondition());
    const QString before = object->toJson(QString(), QString(), false, false, false);
    const struct {
        const char *edit;
        std::function<void()> run;
        // One warning is expected for each record the edit tries. A bunch hands the edit on to its
        // members, so link 9 with members 1 and 2 gives 1 + 2 = 3, and every other row gives 1.
        int warnings;
    } cases[] = {
        { "action", [&] { project.setObjectActionValue(5, 1, "noSuchKey", 1); }, 1 },
        { "group", [&] { project.setObjectActionGroupValue(5, 7, "noSuchKey", 1); }, 1 },
        { "plain link", [&] { project.setObjectActionLinkValue(5, 1, "noSuchKey", 1); }, 1 },
        { "bunch link and its two members", [&] { project.setObjectActionLinkValue(5, 9, "noSuchKey", 1); }, 3 },
        { "key-input condition",
          [&] { project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, "noSuchKey", 1); }, 1 },
        { "common action's link", [&] { project.setObjectCommonActionValue2(5, 4, 0, "noSuchKey", 1); }, 1 },
        { "common action's box", [&] { project.setObjectCommonActionValue2(5, 4, 1, "noSuchKey", 1); }, 1 },
    };
    for (const auto &c : cases) {
        // Taking the set empties it. Without this, the mark left by an earlier edit would let the
        // check below pass even if the row marked nothing.
        project.takePlayerObjectDirtySet();
        MessageCapture messages;
        c.run();
        EXPECT_EQ(messages.count("::setValue"), c.warnings) << c.edit;
        // The stack is still empty, as neither loading, nor the direct appends above, nor any row
        // so far has added a step.
        EXPECT_EQ(undoRedo.undoStack()->count(), 0) << c.edit;
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int>({ 5 })) << c.edit;
    }
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
}

// The list keys of a common action's link change that link, named with its setting, and never
// the link of the action program that has the same id.
TEST_F(ProjectDataObjectActionsTest, ACommonActionsLinkTakesTheListKeys)
{
    using namespace actiongraph;
    load(objectJson({ action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(2, end(A, 1), end(A, 2), 0) }, {}));
    ObjCommonActionSetting setting;
    setting.setField("id", 3);
    // The setting's second link gets the id that the action program's link already has. An edit
    // that looked for the link by id alone could land on the wrong one, which the comparison with
    // the program's link would show.
    setting.objActionLink2.setField("id", 2);
    object->commonActionSettingList.append(setting);
    // The link is looked up at each call, so the checks read it as it stands after the edit and
    // again after the undo.
    const auto common = [this] { return object->getCommonActionSetting(3)->link(2); };
    const QString program = object->getActionLink(2)->toJson();
    const struct {
        const char *key;
        QVariant value;
        std::function<bool(const ObjActionLink &)> done;
    } cases[] = {
        { "coordList", QVariantList { QVariantList { 7, 8 }, QVariantList { 9, 10 } },
          [](const ObjActionLink &l) { return l.coordList == QList<QPoint>({ QPoint(7, 8), QPoint(9, 10) }); } },
        { "endPointFactor", QVariantList { 5, 6 },
          [](const ObjActionLink &l) { return l.endPointFactor[0] == 5 && l.endPointFactor[1] == 6; } },
        { "appendInputConditionList", 2, [](const ObjActionLink &l) { return l.inputConditionList.size() == 2; } },
        { "appendLinkConditionList", int(ProjectData::LinkConditionWallTouched),
          [](const ObjActionLink &l) { return l.linkConditionList.size() == 1; } },
    };
    for (const auto &c : cases) {
        const QString read = common()->toJson();
        MessageCapture messages;
        undoRedo.beginSequence("setCommonAction");
        // The arguments are the object, the setting and the part of the setting; 2 picks the
        // second link.
        project.setObjectCommonActionValue2(5, 3, 2, c.key, c.value);
        undoRedo.endSequence();
        EXPECT_TRUE(c.done(*common())) << c.key;
        EXPECT_EQ(messages.count("::setValue"), 0) << c.key;
        EXPECT_EQ(object->getActionLink(2)->toJson(), program) << c.key;
        // The undo empties the condition lists again, which keeps the sizes expected by the table,
        // 2 and 1, independent of the rows before.
        undoRedo.undo();
        EXPECT_EQ(common()->toJson(), read) << c.key;
    }
}

// A group's member list takes an action id at its end, or loses the entry at a position.
TEST_F(ProjectDataObjectActionsTest, GroupMembersAreAddedByIdAndDeletedByPosition)
{
    using namespace actiongraph;
    load(objectJson({ action(3, 0, 0, 64, 64), action(5, 0, 100, 64, 64) }, {}, { group(1, { 3, 5 }) }));
    const QList<int> read { 3, 5 };
    // The steps build on each other, and members is the whole list after each. Id 12 is taken
    // although the object has no such action. Deleting 0 removes the entry at position 0, which is
    // action 3, and position 7 lies beyond the two entries left, so the list stays as it is and no
    // warning is given.
    const struct {
        const char *key;
        int value;
        QList<int> members;
    } steps[] = {
        { "addActionId", 12, { 3, 5, 12 } },
        { "deleteActionId", 0, { 5, 12 } },
        { "deleteActionId", 7, { 5, 12 } },
    };
    for (const auto &step : steps) {
        MessageCapture messages;
        project.setObjectActionGroupValue(5, 1, step.key, step.value);
        EXPECT_EQ(object->getActionGroup(1)->actionIdList, step.members) << step.key << " " << step.value;
        EXPECT_EQ(messages.count("::setValue"), 0) << step.key;
    }
    // The edits were made outside a sequence, so each is undone by itself until the list is 3, 5
    // again.
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(1)->actionIdList, read);
}

// A bunch link's members take a list value as well as the link itself, and a member whose
// conditions no longer match the others leaves its open bunch.
TEST_F(ProjectDataObjectActionsTest, ListValuesReachABunchsMembersAndTheBunchKeepsUp)
{
    loadBunchOfTwoLinks();

    undoRedo.beginSequence("setObjectActionLink");
    // Addressing link 9 gives all three links one condition each. As links 1 and 2 still match,
    // the bunch stays and its members stay hidden.
    project.setObjectActionLinkValue(5, 9, "appendInputConditionList", 1);
    undoRedo.endSequence();
    for (int id : { 1, 2, 9 })
        EXPECT_EQ(object->getActionLink(id)->inputConditionList.size(), 1) << "link " << id;
    EXPECT_FALSE(object->getActionLink(1)->boolField("visible")) << "the members stay alike and bunched";

    undoRedo.beginSequence("setObjectActionLink");
    // This edit goes to member 1 alone, which then has two conditions against the one of link 2.
    // Taking one link out of a bunch of two leaves nothing to bundle, so link 9 is removed and
    // both links are shown again.
    project.setObjectActionLinkValue(5, 1, "appendInputConditionList", 1);
    undoRedo.endSequence();
    EXPECT_FALSE(object->getActionLink(9)) << "the bunch no longer stands for alike links";
    EXPECT_TRUE(object->getActionLink(1)->boolField("visible"));
    EXPECT_TRUE(object->getActionLink(2)->boolField("visible"));
}

// Without an undo service the edits are assigned at once, and the object is marked for a
// running test play, before the key is looked at; an unchanged value marks nothing.
class DirectActionEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace actiongraph;
        object = ObjectData::fromJson(JsonWrapper(objectJson(
                { action(1, 0, 0, 64, 64), action(2, 0, 100, 64, 64) }, { link(1, end(A, 1), end(A, 2), 0) },
                { group(3, { 2 }) })));
        // A fatal failure here ends SetUp and keeps the test body from running, so neither the
        // lines below nor the tests meet a null object.
        ASSERT_TRUE(object);
        // The edits find the object through the project by its id, so it has to be in the
        // collection before any of them runs. The fixture keeps a plain pointer for reading
        // results and deletes nothing itself.
        project.collection<ObjectData>().appendData(object);
        // This gives the item edits an index 0, and it is why appending one condition below is
        // expected to make two.
        object->getActionLink(1)->inputConditionList.append(LinkInputCondition());
    }

    ProjectData project;
    ObjectData *object = nullptr;
};

TEST_F(DirectActionEditTest, EditsAreAssignedAtOnceAndMarkTheObjectForTheTestPlay)
{
    const auto link = [this] { return object->getActionLink(1); };
    // Each row pairs an edit with a check that runs straight after it, without a sequence or an
    // undo. The x row shows that a box value becomes whole here too, 10.6 being stored as 11.
    const struct {
        const char *edit;
        std::function<void()> run;
        std::function<bool()> done;
    } cases[] = {
        { "action name", [&] { project.setObjectActionValue(5, 1, "name", "Walk"); },
          [&] { return object->getAction(1)->field("name") == "Walk"; } },
        { "action x", [&] { project.setObjectActionValue(5, 1, "x", 10.6); },
          [&] { return object->getAction(1)->doubleField("x") == 11.0; } },
        { "group name", [&] { project.setObjectActionGroupValue(5, 3, "name", "Moves"); },
          [&] { return object->getActionGroup(3)->field("name") == "Moves"; } },
        { "group member", [&] { project.setObjectActionGroupValue(5, 3, "addActionId", 1); },
          [&] { return object->getActionGroup(3)->actionIdList == QList<int>({ 2, 1 }); } },
        { "link priority", [&] { project.setObjectActionLinkValue(5, 1, "priority", 2); },
          [&] { return link()->intField("priority") == 2; } },
        { "link member", [&] { project.setObjectActionLinkValue(5, 1, "addLinkId", 4); },
          [&] { return link()->actionLinkIdList.contains(4); } },
        { "bend points", [&] { project.setObjectActionLinkValue(5, 1, "coordList", QVariantList { QVariantList { 3, 4 } }); },
          [&] { return link()->coordList == QList<QPoint>({ QPoint(3, 4) }); } },
        { "end factors", [&] { project.setObjectActionLinkValue(5, 1, "endPointFactor", QVariantList { 10, 20 }); },
          [&] { return link()->endPointFactor[0] == 10 && link()->endPointFactor[1] == 20; } },
        { "new input condition", [&] { project.setObjectActionLinkValue(5, 1, "appendInputConditionList", 1); },
          [&] { return link()->inputConditionList.size() == 2; } },
        { "new link condition",
          [&] { project.setObjectActionLinkValue(5, 1, "appendLinkConditionList", ProjectData::LinkConditionWallTouched); },
          [&] { return link()->linkConditionList.size() == 1; } },
        { "input condition key", [&] { project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0,
                                                                                      "operationKeyId", 7); },
          [&] { return link()->inputConditionList.at(0).intField("operationKeyId") == 7; } },
    };
    // No row is undone, so the object gathers all the edits. The rows and the checks after the
    // loop depend on this order.
    for (const auto &c : cases) {
        project.takePlayerObjectDirtySet();
        c.run();
        EXPECT_TRUE(c.done()) << c.edit;
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int>({ 5 })) << c.edit;
    }

    // The loop above already stored this name and this priority, so both calls meet equal values.
    // Moved before the loop, they would be real changes and would mark the object.
    project.setObjectActionValue(5, 1, "name", "Walk");
    project.setObjectActionLinkValue(5, 1, "priority", 2);
    EXPECT_TRUE(project.takePlayerObjectDirtySet().isEmpty()) << "unchanged values";
    // Read after the valid edits, so the comparison at the end covers the unknown keys alone.
    const QString before = object->toJson(QString(), QString(), false, false, false);
    const struct {
        const char *edit;
        std::function<void()> run;
    } unknown[] = {
        { "action", [&] { project.setObjectActionValue(5, 1, "noSuchKey", 1); } },
        { "group", [&] { project.setObjectActionGroupValue(5, 3, "noSuchKey", 1); } },
        { "link", [&] { project.setObjectActionLinkValue(5, 1, "noSuchKey", 1); } },
        { "key-input condition",
          [&] { project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, "noSuchKey", 1); } },
    };
    // The set needs no emptying at the start of a row: it was taken just before this loop, and
    // each row takes it again at its end.
    for (const auto &c : unknown) {
        MessageCapture messages;
        c.run();
        EXPECT_EQ(messages.count("::setValue"), 1) << c.edit;
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int>({ 5 })) << "an unknown key, " << c.edit;
    }
    EXPECT_EQ(object->toJson(QString(), QString(), false, false, false), before);
}

// The graph's upkeep sizes and collapses group boxes in place as well: the object is marked, but
// not while a project is being read, when no play runs on it yet.
TEST_F(DirectActionEditTest, TheUpkeepsGroupChangesMarkTheObjectOutsideAProjectsReading)
{
    ObjActionGroup &group = *object->getActionGroup(3);
    const struct {
        const char *edit;
        const char *key;
        QVariant value;
        bool reading;
        // The expected marks depend on the order of the rows. Width 200 is unchanged the second
        // time because the first row stored it. Setting collapsed to true twice marks the object
        // both times, as getValue does not report that key and the comparison cannot find it
        // equal.
        QSet<int> marked;
    } cases[] = {
        { "size", "width", 200, false, { 5 } },
        { "unchanged size", "width", 200, false, {} },
        { "collapsed", "collapsed", true, false, { 5 } },
        { "collapsed again", "collapsed", true, false, { 5 } },
        { "size while reading", "height", 90, true, {} },
    };
    for (const auto &c : cases) {
        project.takePlayerObjectDirtySet();
        {
            // The guard exists only for the row that reads, and a null pointer stands for no
            // guard. The inner block ends its life right after the edit, so it covers neither the
            // checks below nor the next row.
            std::unique_ptr<RecordEdit::Reading> reading(c.reading ? new RecordEdit::Reading : nullptr);
            ActionGraphUpkeep(*object).setGroupValue(group, c.key, c.value);
        }
        // The value is stored in every row, also while reading; only the mark is left out there.
        EXPECT_EQ(group.field(c.key), c.value) << c.edit;
        EXPECT_EQ(project.takePlayerObjectDirtySet(), c.marked) << c.edit;
    }
}

// A key-input condition of a link that belongs to no object (a transition-flow link's) is
// assigned at once, even inside a transaction, and the test-play mark is given the id as passed.
TEST_F(ProjectDataObjectActionsTest, AConditionOfNoObjectIsAssignedAtOnce)
{
    // The link lives on the stack and is never added to the object, so no lookup through the
    // project can find it. The edit has to work on the record it is called on.
    ObjActionLink loose;
    loose.inputConditionList.append(LinkInputCondition());
    project.takePlayerObjectDirtySet();
    undoRedo.beginSequence("setTransitionFlowLink");
    // The first -1 stands where an object's id would be passed. The edit runs inside a sequence
    // and still takes effect at once, without a command that could be undone.
    loose.setItemArrayItemValue(-1, -1, "inputConditionList", 0, "operationKeyId", 7);
    undoRedo.endSequence();
    EXPECT_EQ(loose.inputConditionList.at(0).intField("operationKeyId"), 7);
    // The -1 is put into the set unfiltered, so code that takes the set can meet an id to which no
    // object belongs.
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int>({ -1 }));
    // The undo comes after the sequence has ended and finds nothing that concerns this link, so
    // the 7 stays. A caller that needs such an edit to be undoable has to record it by other
    // means.
    undoRedo.undo();
    EXPECT_EQ(loose.inputConditionList.at(0).intField("operationKeyId"), 7) << "nothing was recorded";
}
