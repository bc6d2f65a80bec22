/*
 * Exercises the project's calls that read, edit and delete parts of an object by id, and then the
 * records themselves without a project. The fixture tests edit object 5 through the project, look
 * at the object directly, and undo to see the old values return. Calls with ids that do not exist
 * are checked by their answer, their message or an undo stack that has not grown. The plain tests
 * at the end build their own project, object or records and look at defaults, refused names and
 * rounding.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "CommandFixture.h"

#include <functional>
#include <memory>

namespace {

using namespace actiongraph;

// The box is taken by value, so the insert changes only this copy and the caller's object stays as
// it was.
QJsonObject withMotion(QJsonObject box, int motionId)
{
    box.insert("animMotionId", motionId);
    return box;
}

// Builds a link condition that names an action of an object. An objectId of -2 means the object
// that holds the condition, so the same actionId can name different actions.
QJsonObject actionChanged(int id, int objectId, int actionId)
{
    return { { "id", id }, { "type", 20 },
             { "objectActionChanged", QJsonObject { { "objectId", objectId }, { "actionId", actionId } } } };
}

// Object 5: actions 1 to 3 on motion 4 (3 inside the collapsed group 1), action 4 on motion 6,
// a common action 7 around action 8, and the disappear setting.
class ObjectValueAccessTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // Group 1 is collapsed and group 2 is open. Actions 2 and 3 share motion 4, so only the
        // state of their groups sets them apart in the motion test.
        QJsonObject json = objectJson({ withMotion(action(1, 0, 0, 64, 32), 4), withMotion(action(2, 100, 0, 64, 32), 4),
                                        withMotion(action(3, 200, 0, 64, 32), 4), withMotion(action(4, 300, 0, 64, 32), 6) },
                                      {}, { group(1, { 3 }, true), group(2, { 2 }) });
        // A motion belongs to an animation: the motion queries find these actions under animation
        // 9 and nothing under 10.
        json.insert("animationId", 9);
        // A common action is a link in, an action and a link out. The calls that edit it pick
        // these parts as index 0, 1 and 2, in this order.
        json.insert("commonActionSettingList",
                    QJsonArray { QJsonObject { { "id", 7 }, { "objActionLink", link(1, end(A, -1), end(A, 8), 0) },
                                               { "objAction", action(8, 0, 200, 64, 32) },
                                               { "objActionLink2", link(2, end(A, 8), end(A, -1), 0) } } });
        load(json);
    }

    // Puts everything the edit does into one sequence, so a single undo takes all of it back.
    void inStep(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }
};

} // namespace

TEST_F(ObjectValueAccessTest, ActionsOfAMotionLeaveOutCollapsedGroupsAndOtherAnimations)
{
    // Actions 1, 2 and 3 all use motion 4, but 3 sits in the collapsed group. Opening group 1
    // below adds it to the same query's answer.
    EXPECT_EQ(project.getActionIdListByMotionInfo(5, 9, 4, true), (QList<int> { 1, 2 }));
    EXPECT_EQ(project.getActionIdListByMotionInfo(5, 9, 6, true), (QList<int> { 4 }));
    EXPECT_TRUE(project.getActionIdListByMotionInfo(5, 10, 4, true).isEmpty());
    project.setObjectActionGroupCollapsed(5, 1, false);
    EXPECT_EQ(project.getActionIdListByMotionInfo(5, 9, 4, true), (QList<int> { 1, 2, 3 }));
    MessageCapture messages;
    // There is no object 8: the answer is an empty list together with exactly one message.
    EXPECT_TRUE(project.getActionIdListByMotionInfo(8, 9, 4, true).isEmpty());
    EXPECT_EQ(messages.count("sceneData not found"), 1);
}

TEST_F(ObjectValueAccessTest, GroupsAndTheThreePartsOfACommonActionAreSetUndoably)
{
    // Five edits of different records share one step, so the single undo below must bring back the
    // group and the common action's parts together.
    inStep([&] {
        project.setObjectActionGroupValue(5, 2, "name", "air");
        // This id leads to the object's commonActionGroup member, for writing here and for reading
        // below.
        project.setObjectActionGroupValue(5, ObjectData::kCommonActionGroupId, "name", "shared");
        project.setObjectCommonActionValue2(5, 7, 0, "priority", 3);
        project.setObjectCommonActionValue2(5, 7, 1, "name", "Dash");
        project.setObjectCommonActionValue2(5, 7, 2, "memo", "back");
    });
    // A reference into a QList does not survive its records being replaced, so it is used only
    // before the undo; the later checks fetch the record again.
    const ObjCommonActionSetting &setting = object->commonActionSettingList.at(0);
    EXPECT_EQ(object->getActionGroup(2)->textField("name"), "air");
    EXPECT_EQ(object->commonActionGroup.textField("name"), "shared");
    // The group page reads what it wrote, the common actions' group included.
    EXPECT_EQ(project.getObjectActionGroupValue(5, 2, "name").toString(), "air");
    EXPECT_EQ(project.getObjectActionGroupValue(5, ObjectData::kCommonActionGroupId, "name").toString(), "shared");
    EXPECT_EQ(project.getObjectActionGroupValue(5, ObjectData::kCommonActionGroupId, "g").toInt(), 255);
    // Reading a group that does not exist answers what a newly made group would.
    EXPECT_EQ(project.getObjectActionGroupValue(5, 9, "name"), ObjActionGroup().getValue("name"));
    EXPECT_EQ(setting.objActionLink.intField("priority"), 3);
    EXPECT_EQ(setting.objAction.textField("name"), "Dash");
    EXPECT_EQ(setting.objActionLink2.textField("memo"), "back");
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(2)->textField("name"), "group");
    EXPECT_EQ(object->commonActionSettingList.at(0).objActionLink.intField("priority"), 0);
    EXPECT_EQ(object->commonActionSettingList.at(0).objAction.textField("name"), "action 8");

    MessageCapture messages;
    // Taken before the refused calls, so that any step pushed by one of them would show.
    const int steps = undoRedo.undoStack()->count();
    // In turn these name a missing group, an invalid object, a part index past 2, a missing common
    // action and a missing object. Only two messages are counted for the five, so some of them are
    // refused without either text.
    project.setObjectActionGroupValue(5, 9, "name", "none");
    project.setObjectActionGroupValue(-1, 2, "name", "none");
    project.setObjectCommonActionValue2(5, 7, 3, "name", "none");
    project.setObjectCommonActionValue2(5, 6, 1, "name", "none");
    project.setObjectCommonActionValue2(4, 7, 1, "name", "none");
    EXPECT_EQ(undoRedo.undoStack()->count(), steps);
    EXPECT_EQ(messages.count("commonActionSetting nof found"), 1);
    EXPECT_EQ(messages.count("object not found"), 1);
}

// After an undo and a redo the common action page shows the edited part again; a group's
// collapsing is a step even when it changes nothing.
TEST_F(ObjectValueAccessTest, ACommonActionsPartsJumpToTheirPlaceAndCollapsingIsNeverSkipped)
{
    for (int index : { 0, 1, 2 }) {
        SCOPED_TRACE(index);
        // The text differs for each part (m0, m1, m2), so each turn is a real change that can be
        // undone and redone.
        inStep([&] { project.setObjectCommonActionValue2(5, 7, index, "memo", QString("m%1").arg(index)); });
        undoRedo.undo();
        undoRedo.redo();
        // The link is left pending by the redo. It carries the part's index as well as the common
        // action's id, which is how the page finds the right part.
        EXPECT_EQ(project.getPendingJumpLink(),
                  ObjectData::getObjectLinkJson(5, { { "CommonAction", true }, { "commonActionId", 7 }, { "index", index } }));
    }
    // The current value is written back unchanged, so the step counted below cannot come from a
    // change of value.
    const bool collapsed = object->getActionGroup(2)->boolField("collapsed");
    // The position in the stack is compared, not its length. The loop ended with a redo, so the
    // stack stands at its end and one more step raises the position by one.
    const int steps = undoRedo.undoStack()->index();
    inStep([&] { project.setObjectActionGroupValue(5, 2, "collapsed", collapsed); });
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1);
}

TEST_F(ObjectValueAccessTest, TheDisappearSettingIsReadThroughTheProject)
{
    project.setObjectDisappearValue(5, "decrement", 4);
    EXPECT_EQ(project.getObjectDisappearValue(5, "decrement").toInt(), 4);
    MessageCapture messages;
    // A missing object still gives a usable value, so a caller can tell the failure only by the
    // message.
    EXPECT_EQ(project.getObjectDisappearValue(8, "targetObjectId").toInt(), -3) << "the default record answers";
    EXPECT_EQ(messages.count("object not found"), 1);
}

TEST_F(ObjectValueAccessTest, SettingsRecordsAreRemovedThroughTheProjectInOneStep)
{
    object->connectSettingList.append(ObjConnectSetting());
    object->connectSettingList.last().setField("id", 3);
    object->fireBulletSettingList.append(ObjFireBulletSetting());
    object->fireBulletSettingList.last().setField("id", 2);
    // Names the bullet with id 2 from action 1, so that deleting that bullet has a reference to
    // clear.
    ObjCommand fire;
    fire.setField("id", 1);
    fire.setField("commandType", 9);
    fire.assignValue("bulletId", 2);
    object->getAction(1)->objCommandList.append(fire);

    // The second argument is the position in the list and not the id: the connect record at
    // position 0 has id 3.
    project.deleteObjectConnect(5, 0);
    EXPECT_TRUE(object->connectSettingList.isEmpty());
    // The bullet at position 0 has id 2. The clean-up must go by that id, since the command holds
    // 2 and not 0.
    project.deleteObjectFireBullet(5, 0);
    EXPECT_TRUE(object->fireBulletSettingList.isEmpty());
    EXPECT_EQ(object->getAction(1)->objCommandList.at(0).getValue("bulletId").toInt(), -1);
    project.deleteObjectCommonAction(5, 0);
    EXPECT_TRUE(object->commonActionSettingList.isEmpty());
    // Taken after the three deletes that do something. The next two find an empty effect list and
    // a missing object, and must add no step.
    const int steps = undoRedo.undoStack()->count();
    project.deleteObjectEffect(5, 0);
    MessageCapture messages;
    project.deleteObjectDamaged(8, 0);
    EXPECT_EQ(messages.count("object not found"), 1);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps);

    // The undos run backwards through the deletes: common action, bullet, connect. The second one
    // brings back the bullet and the command's reference to it together, so both were in the same
    // step.
    undoRedo.undo();
    EXPECT_EQ(object->commonActionSettingList.size(), 1);
    undoRedo.undo();
    EXPECT_EQ(object->fireBulletSettingList.size(), 1);
    EXPECT_EQ(object->getAction(1)->objCommandList.at(0).getValue("bulletId").toInt(), 2);
    undoRedo.undo();
    EXPECT_EQ(object->connectSettingList.size(), 1);
}

// Object 5 loses its action 2; object 6 names it in link conditions, a common action's link and
// commands; instances of both objects in a scene keep command copies that name it.
TEST_F(ObjectValueAccessTest, RemovingAnActionClearsConditionsCommonActionLinksAndInstanceCopiesInOneStep)
{
    // Link 1 of this object holds three conditions: action 2 of object 5, action 3 of object 5,
    // and its own action 2 through -2. Only the first names the action to be removed. Its own
    // action 2 has the same number on purpose, so that matching by action id alone would be
    // caught.
    QJsonObject other = objectJson({ action(1, 0, 0, 64, 32), action(2, 100, 0, 64, 32) },
                                   { withConditions(link(1, end(A, 1), end(A, 2), 0),
                                                    { actionChanged(1, 5, 2), actionChanged(2, 5, 3),
                                                      actionChanged(3, -2, 2) }),
                                     withConditions(link(2, end(A, 1), end(G, 1), 0), { actionChanged(1, 5, 2) }) },
                                   { group(1, {}) });
    other.insert("id", 6);
    // Both links of the common action carry the condition, so a clean-up that handled just one of
    // them would fail.
    other.insert("commonActionSettingList",
                 QJsonArray { QJsonObject { { "id", 4 },
                                            { "objActionLink", withConditions(link(1, end(A, -1), end(A, 9), 0),
                                                                              { actionChanged(1, 5, 2) }) },
                                            { "objAction", action(9, 0, 200, 64, 32) },
                                            { "objActionLink2", withConditions(link(2, end(A, 9), end(A, -1), 0),
                                                                               { actionChanged(1, 5, 2) }) } } });
    ObjectData *referrer = ObjectData::fromJson(JsonWrapper(other));
    // Stops the test here if the JSON gave no object, before the pointer is used.
    ASSERT_TRUE(referrer);
    project.collection<ObjectData>().appendData(referrer);

    auto *scene = new SceneData();
    scene->setId(1);
    project.collection<SceneData>().appendData(scene);
    // Each instance gets the id of its object, so instanceTarget(5) reads the instance of object 5
    // and instanceTarget(6) that of object 6.
    for (int objectId : { 5, 6 }) {
        auto *part = new ScenePartData();
        part->setId(objectId);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setField("objectId", objectId);
        // fromJson gives a pointer that the unique_ptr deletes at the end of the turn; the scene
        // object's list keeps its own copy of the command.
        std::unique_ptr<ObjCommand> copy(ObjCommand::fromJson(JsonWrapper(runAction(1, -2, 2))));
        part->sceneObject.actionCommandListObject.insert(1, { *copy });
        scene->scenePartList.items.append(part);
    }
    // Looks the command up again on each call, so the same helper serves before and after the
    // undo.
    auto instanceTarget = [&](int partId) {
        return scene->scenePartList.getData(partId)->sceneObject.actionCommandListObject.value(1).at(0)
                .getValue("actionId").toInt();
    };
    auto conditionTarget = [](const ObjActionLink &link, int index) {
        return link.linkConditionList.at(index).payload()->intField("actionId");
    };

    // The test opens no sequence around this call. The removal has to group its own edits to
    // object 5, object 6 and the scene, since one undo must restore them all.
    project.removeObjAction(5, 2, -1);
    EXPECT_FALSE(object->getAction(2));
    // Used only until the undo; after it the link is fetched again from the object.
    const ObjActionLink &between = *referrer->getActionLink(1);
    EXPECT_EQ(conditionTarget(between, 0), -1);
    EXPECT_EQ(conditionTarget(between, 1), 3) << "another action of the object stays";
    EXPECT_EQ(conditionTarget(between, 2), 2) << "self names object 6 here";
    EXPECT_EQ(conditionTarget(*referrer->getActionLink(2), 0), -1) << "a link to a group is cleared too";
    EXPECT_EQ(conditionTarget(referrer->commonActionSettingList.at(0).objActionLink, 0), -1);
    EXPECT_EQ(conditionTarget(referrer->commonActionSettingList.at(0).objActionLink2, 0), -1);
    EXPECT_EQ(instanceTarget(5), -1) << "the copy in an instance of the object itself";
    EXPECT_EQ(instanceTarget(6), 2) << "self in an instance of object 6 names object 6";

    undoRedo.undo();
    // The action must be back before its references are worth checking, so a failure here ends the
    // test.
    ASSERT_TRUE(object->getAction(2));
    EXPECT_EQ(conditionTarget(*referrer->getActionLink(1), 0), 2);
    EXPECT_EQ(conditionTarget(referrer->commonActionSettingList.at(0).objActionLink, 0), 2);
    EXPECT_EQ(conditionTarget(referrer->commonActionSettingList.at(0).objActionLink2, 0), 2);
    EXPECT_EQ(instanceTarget(5), 2);
}

// A settings record that is not there reads as a new record's value, and says so.
TEST(ObjectSettingValueTest, AMissingRecordAnswersTheDefaultWithItsWarning)
{
    ProjectData project;
    auto *object = new ObjectData();
    // The object exists and its lists are empty, so the reads below fail on record 3 and not on
    // the object.
    object->setId(5);
    project.collection<ObjectData>().appendData(object);
    struct Case {
        // The read is kept as a function, so that it runs inside the loop, where the messages are
        // being captured.
        std::function<QVariant()> read;
        QVariant expected;
        const char *warning;
    };
    // The expected texts follow the way QDebug writes: a space between items and quotes around a
    // QString. Object 5, record 3 and the name radius therefore come out as 5 3 "radius".
    const QList<Case> cases = {
        { [&] { return project.getObjectFireBulletValue(5, 3, "bulletInterval300"); }, 300,
          "ObjectData::getFireBulletValue fireBulletData not found 5 3 \"bulletInterval300\"" },
        { [&] { return project.getObjectEffectValue(5, 3, "effectId"); }, -1,
          "ObjectData::getEffectValue effectData not found 5 3 \"effectId\"" },
        { [&] { return project.getObjectConnectValue(5, 3, "childObject"); }, true,
          "ObjectData::getConnectValue connectData not found 5 3 \"childObject\"" },
        { [&] { return project.getObjectViewportLightValue(5, 3, "rotation"); }, 270.0,
          "ObjectData::getViewportLightValue data not found 5 3 \"rotation\"" },
        { [&] { return project.getObjectViewportLightValue(5, 3, "radius"); }, 64,
          "ObjectData::getViewportLightValue data not found 5 3 \"radius\"" },
        { [&] { return project.getObjectInvincibleValue(5, 3, "duration300"); }, 300,
          "ObjectData::getInvincibleValue data not found 5 3 \"duration300\"" },
        { [&] { return project.getObjectDamagedValue(5, 3, "damagedRate"); }, 100,
          "ObjectData::getDamagedValue data not found 5 3 \"damagedRate\"" },
        { [&] { return project.getObjectCommonActionValue(5, 3, "actionId"); }, -1,
          "ObjectData::getCommonActionValue data not found 5 3 \"actionId\"" },
    };
    for (const Case &c : cases) {
        // A new capture for each case, so a warning from an earlier read cannot satisfy a later
        // one.
        MessageCapture messages;
        EXPECT_EQ(c.read(), c.expected) << c.warning;
        EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
    }
}

// The settings kept in lists by their ids do not answer their id as one of their values; the
// filter effect and the records that are no list entries do.
TEST(ObjectSettingValueTest, ListedSettingsDoNotAnswerTheirIdAsAValue)
{
    struct Case {
        QVariant value;
        const char *warning;
    };
    // Must exist before the list below, because the values are read while the list is being built.
    MessageCapture messages;
    // The texts start after the opening quote of the method name, so they match a part of the
    // message. Bullets and effects say attributeName, the other four propertyName.
    const QList<Case> refused = {
        { ObjFireBulletSetting().getValue("id"), "ObjFireBulletSetting::getValue\" unknown attributeName \"id\"" },
        { ObjEffectSetting().getValue("id"), "ObjEffectSetting::getValue\" unknown attributeName \"id\"" },
        { ObjConnectSetting().getValue("id"), "ObjConnectSetting::getValue\" unknown propertyName \"id\"" },
        { ObjViewportLightSetting().getValue("id"), "ObjViewportLightSetting::getValue\" unknown propertyName \"id\"" },
        { ObjInvincibleSetting().getValue("id"), "ObjInvincibleSetting::getValue\" unknown propertyName \"id\"" },
        { ObjDamagedSetting().getValue("id"), "ObjDamagedSetting::getValue\" unknown propertyName \"id\"" },
    };
    for (const Case &c : refused) {
        // An invalid QVariant is a refusal, and cannot be mistaken for a stored or default value
        // such as 0 or -1.
        EXPECT_FALSE(c.value.isValid()) << c.warning;
        EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
    }
    EXPECT_EQ(ObjViewportLightSetting().getValue("rotation"), 270.0) << "the other values are answered";
}

TEST(ObjectImageTest, TheInitialActionStandsForTheObject)
{
    ObjectData object;
    // The starting values are ones the call should not leave behind, so a 0 afterwards shows that
    // it wrote its outputs even though the image is null.
    int kind = -1;
    double x = 5, y = 5;
    EXPECT_TRUE(object.getObjectImage(&kind, &x, &y).isNull());
    EXPECT_EQ(kind, 0) << "no initial action";
    EXPECT_EQ(x, 0);
    ObjAction action;
    action.setField("id", 3);
    object.actionList.append(action);
    // The action counts as the initial one only through this field, which must hold its id. The
    // object still has no animation, so the image stays null.
    object.assignField("initialActionId", 3);
    EXPECT_TRUE(object.getObjectImage(&kind, &x, &y).isNull());
    EXPECT_EQ(kind, 0) << "no animation";
}

// An object outside the project places and sizes its action and group boxes in whole numbers;
// other numbers of an action are kept as given.
TEST(ObjectOutsideTheProjectTest, ItsBoxesArePlacedAndSizedInWholeNumbers)
{
    ObjectData object;
    ObjAction action;
    action.setField("id", 3);
    object.actionList.append(action);
    ObjActionGroup group;
    group.setField("id", 4);
    object.actionGroupList.append(group);
    // The target carries the name of the value and the id of its owner; the owner key, actionId or
    // groupId, decides whether an action or a group is changed.
    const auto set = [&object](const char *key, const char *owner, int ownerId, double value) {
        PropertyHash target("target", QString(key));
        target.insert(owner, ownerId);
        object.modify(target, value, {});
    };
    set("x", "actionId", 3, 12.6);
    set("height", "actionId", 3, 40.4);
    set("moveSpeed", "actionId", 3, 50.5);
    set("width", "groupId", 4, 99.5);
    // The boxes are rounded to the nearest whole number and not cut off: 12.6 becomes 13, 40.4
    // becomes 40 and 99.5 becomes 100. The speed keeps its 50.5 because it is no part of the box.
    EXPECT_EQ(object.getAction(3)->doubleField("x"), 13.0);
    EXPECT_EQ(object.getAction(3)->doubleField("height"), 40.0);
    EXPECT_EQ(object.getAction(3)->doubleField("moveSpeed"), 50.5);
    EXPECT_EQ(object.getActionGroup(4)->doubleField("width"), 100.0);
}

// A group answers its stored members by name, but not whether it is collapsed.
TEST(ObjectOutsideTheProjectTest, AGroupDoesNotAnswerWhetherItIsCollapsedByName)
{
    ObjActionGroup group;
    // The member is really set, so the invalid answer below comes from the name being refused and
    // not from a value that is absent.
    group.setField("collapsed", true);
    group.setField("name", "Moves");
    const MessageCapture messages;
    EXPECT_EQ(group.getValue("name").toString(), "Moves");
    EXPECT_FALSE(group.getValue("collapsed").isValid());
    EXPECT_TRUE(messages.hasWarning("\"ObjActionGroup::getValue\" unknown propertyName \"collapsed\""))
            << messages.warningText().toStdString();
    // A count of one also shows that reading "name" raised no such message.
    EXPECT_EQ(messages.count("unknown propertyName"), 1);
}

// The records of the action graph name their own source file when asked for a name they do not answer.
TEST(ObjectOutsideTheProjectTest, GraphRecordsNameTheirSourceFileForAnUnknownName)
{
    struct Case {
        std::function<QVariant()> read;
        const char *warning;
    };
    // The expected text begins with the source path, so a record that reported another record's
    // path would fail even with its own class name right.
    const Case cases[] = {
        { [] { return ObjAction().getValue("objCommandList"); },
          "\"cpp/ProjectData/ObjAction\" \"ObjAction::getValue\" unknown propertyName \"objCommandList\"" },
        { [] { return ObjActionGroup().getValue("actionIdList"); },
          "\"cpp/ProjectData/ObjActionGroup\" \"ObjActionGroup::getValue\" unknown propertyName \"actionIdList\"" },
        { [] { return ObjActionLink().getValue("coordList"); },
          "\"cpp/ProjectData/ObjActionLink\" \"ObjActionLink::getValue\" unknown propertyName \"coordList\"" },
    };
    for (const Case &c : cases) {
        // Captured anew for each record, and created before the read so that its warning is
        // caught.
        const MessageCapture messages;
        EXPECT_FALSE(c.read().isValid()) << c.warning;
        EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
    }
}
