/*
 * Tests the undoable edits of a single object, made through its setters or as commands built by
 * hand. A command names its target by a property hash: "target" holds a field or an action such as
 * addLink, and further entries such as linkId pick the record inside the object, while the new
 * value travels beside it, for records as JSON text. The tests follow such edits through merging,
 * undo and redo, through the built-in variables and switches that mirror properties, and into the
 * set of objects marked for the running play. References by id and the rules for numbers are
 * covered too.
 */
#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ModifyObjectDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/VariableData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "MessageCapture.h"
#include <limits>
#include "ObjectRecordFixture.h"
#include "PropertyHashFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUndoStack>

#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty undo stack and
// a freshly read object 5.
class ObjectEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = ObjectData::fromJson(JsonWrapper(readableObjectJson(5, "object 5")));
        project.collection<ObjectData>().appendData(object);
    }

    // One edit as a step of its own, as the pages' transactions make it.
    void push(const PropertyHash &target, const QVariant &value)
    {
        // The sequence takes its name from the target, so structural edits and field edits can
        // share this helper.
        undoRedo.beginSequence(target.getString("target", QString()));
        // The command gets the object's id, 5, and not the pointer, so this has to match the id
        // the object was read with in SetUp.
        ModifyObjectDataCommand::Register(5, target, value, QString());
        undoRedo.endSequence();
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    UndoRedo undoRedo;
    ProjectData project;
    ObjectData *object = nullptr;
};

} // namespace

TEST_F(ObjectEditTest, ThreeEditsOfOneValueInOneTransactionAreOneUndoStep)
{
    // Sets hp and variable 2, which mirrors it, to the same start value without making an undo
    // step. The undo below has to bring both back to 80.
    object->assignField("hp", 80);
    object->variableList.getData(2)->assignValue(VariableData::indexOf("initialValue"), 80);
    MessageCapture messages;
    undoRedo.beginSingle("hp");
    object->setValue("hp", 100);
    object->setValue("hp", 110);
    object->setValue("hp", 120);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    // The first edit makes the step and the other two are absorbed by it. The step keeps the value
    // from before the first edit, so undo goes to 80 and not to 110, and redo goes to the last
    // value, 120.
    EXPECT_EQ(messages.count("merged(2)!"), 2) << "each absorbed edit is told in the log";
    undoRedo.undo();
    EXPECT_EQ(object->field("hp").toInt(), 80);
    EXPECT_EQ(object->getVariableDataValue(2, "initialValue").toInt(), 80) << "the built-in variable shows the value";
    EXPECT_EQ(object->variableList.getData(2)->initialValue(), 80.0) << "the mirrored variable is undone with it";
    undoRedo.redo();
    EXPECT_EQ(object->field("hp").toInt(), 120);
    EXPECT_EQ(object->variableList.getData(2)->initialValue(), 120.0);
}

TEST_F(ObjectEditTest, EditsOfOtherRecordsAndStructuralEditsDoNotMerge)
{
    // The index is one less than the id, so the two bullets are appended in order at 0 and 1.
    for (int id : { 1, 2 }) {
        QJsonObject bullet { { "id", id }, { "name", QString::number(id) } };
        push(hash({ { "target", "insertFireBullet" }, { "index", id - 1 } }), JsonWrapper(bullet).toJson(false));
    }
    undoRedo.clear();
    ModifyObjectDataCommand first(5, hash({ { "target", "name" }, { "fireBulletId", 1 } }), "a", QString());
    // The command is not pushed onto a stack, so nothing runs it unless the test does.
    first.redo();
    const ModifyObjectDataCommand other(5, hash({ { "target", "name" }, { "fireBulletId", 2 } }), "b", QString());
    EXPECT_FALSE(first.mergeWith(static_cast<const UndoMergeableCommand *>(&other))) << "another record";
    const ModifyObjectDataCommand same(5, hash({ { "target", "name" }, { "fireBulletId", 1 } }), "c", QString());
    // The absorbed command is never run by itself. The name still reads "c" afterwards, so the
    // merge has to write the new value as well as keep it for a redo.
    EXPECT_TRUE(first.mergeWith(static_cast<const UndoMergeableCommand *>(&same)));
    EXPECT_EQ(object->getFireBullet(1)->textField("name"), "c");

    ModifyObjectDataCommand insert(5, hash({ { "target", "insertEffect" }, { "index", 0 } }), "{\"id\": 3}", QString());
    insert.redo();
    const ModifyObjectDataCommand insertAgain(5, hash({ { "target", "insertEffect" }, { "index", 0 } }), "{\"id\": 4}",
                                              QString());
    EXPECT_FALSE(insert.acceptsMerge()) << "a structural edit blocks merging into itself";
    EXPECT_FALSE(insert.mergeWith(static_cast<const UndoMergeableCommand *>(&insertAgain)));
    // Effect 4 was not inserted, since a refused merge must leave the object alone.
    EXPECT_EQ(object->effectSettingList.size(), 1);
}

// The push's own redo jumps nowhere; for a common action it logs the link instead. A later
// redo jumps and logs nothing.
TEST_F(ObjectEditTest, TheUndoTextNamesTheObjectTheTargetsEntriesAndTheValue)
{
    const ModifyObjectDataCommand command(5, hash({ { "target", "name" }, { "actionId", 3 } }), "Walk", QString());
    // The entries of the hash are written in the order they were given, with the target first, and
    // then the value. The number at the end is checked to be digits and nothing more.
    const QRegularExpression text("^ModifyObjectDataCommand\\(5: target:name:actionId:3, Walk\\)\\d+$");
    EXPECT_TRUE(text.match(command.text()).hasMatch()) << command.text().toStdString();
    // clone() hands over a new command, which the unique_ptr deletes.
    const std::unique_ptr<UndoMergeableCommand> copy(command.clone());
    EXPECT_EQ(copy->text(), command.text() + "-copy");
}

TEST_F(ObjectEditTest, TheFirstRunOfACommonActionsEditLogsItsLinkAndJumpsNowhere)
{
    // The same text is looked for in the log after the push and in the pending jump after the
    // redo.
    const QString link = ObjectData::getObjectLinkJson(5, { { "CommonAction", true } });
    const QString insert = JsonWrapper(QJsonObject { { "id", 1 } }).toJson(false);
    {
        MessageCapture capture;
        // The edit runs as part of the push, so the capture has to be open by now to see the link
        // logged.
        undoRedo.beginSequence("insertCommonAction");
        ModifyObjectDataCommand::Register(5, hash({ { "target", "insertCommonAction" }, { "index", 0 } }), insert, link);
        undoRedo.endSequence();
        EXPECT_EQ(capture.warnings().filter(link).size(), 1) << capture.warnings().join('\n').toStdString();
        EXPECT_TRUE(project.getPendingJumpLink().isEmpty());
        undoRedo.undo();
        undoRedo.redo();
        EXPECT_EQ(capture.warnings().filter(link).size(), 1) << "only the push's run logs";
        EXPECT_EQ(project.getPendingJumpLink(), link);
    }
    // Starts an empty log of its own, since the one above already holds a warning.
    MessageCapture capture;
    push(hash({ { "target", "insertFireBullet" }, { "index", 0 } }), insert);
    EXPECT_TRUE(capture.warnings().isEmpty()) << "other edits log nothing";
}

TEST_F(ObjectEditTest, DeleteThenUndoRestoresTheIdenticalRecordAtItsIndex)
{
    // 0.1 has no exact binary form, so a number that was shortened on its way through delete and
    // undo would show in the text.
    QJsonObject link = QJsonObject { { "id", 1 }, { "inputConditionList", QJsonArray() }, { "coordList", QJsonArray() },
                                     { "linkConditionList", QJsonArray { QJsonObject { { "id", 4 }, { "type", 17 },
                                           { "switchVariableChanged", QJsonObject { { "swtch", false }, { "variableId", 2001 },
                                                                                    { "compareValue", 0.1 } } } } } } };
    for (int id : { 1, 2, 3 }) {
        link.insert("id", id);
        push(hash({ { "target", "addLink" } }), JsonWrapper(link).toJson(false));
    }
    // A payload of another kind that is never written survives too.
    object->actionLinkList[1].linkConditionList[0].payloadOfKind(0).setField("wallBit", 9);
    // Copies the whole link before the delete, including the settings of the kind that is not
    // written out.
    const ObjActionLink before = object->actionLinkList[1];
    const QString beforeText = before.toJson();

    // For links the value is a position: 1 takes out the link with id 2, so the link with id 3
    // moves up into its place.
    push(hash({ { "target", "deleteLink" } }), 1);
    ASSERT_EQ(object->actionLinkList.size(), 2);
    EXPECT_EQ(object->actionLinkList[1].id(), 3);
    undoRedo.undo();
    ASSERT_EQ(object->actionLinkList.size(), 3);
    EXPECT_EQ(object->actionLinkList[1].toJson(), beforeText);
    // The text cannot show the wallBit of 9, because that payload is not written. Comparing the
    // conditions themselves is what proves that it came back.
    EXPECT_TRUE(object->actionLinkList[1].linkConditionList[0] == before.linkConditionList[0]);

    QJsonObject damaged { { "id", 8 }, { "name", "d" }, { "filterEffect", QJsonObject { { "effectType", 3 } } } };
    push(hash({ { "target", "insertDamaged" }, { "index", 0 } }), JsonWrapper(damaged).toJson(false));
    // Taken from the inserted record and not from the JSON above, so that both sides of the
    // comparison are written by toJson.
    const QString damagedText = object->damagedSettingList[0].toJson();
    // Here the position is an entry of the hash and the value stays empty, unlike with deleteLink.
    push(hash({ { "target", "deleteDamaged" }, { "index", 0 } }), QVariant());
    EXPECT_TRUE(object->damagedSettingList.isEmpty());
    undoRedo.undo();
    ASSERT_EQ(object->damagedSettingList.size(), 1);
    EXPECT_EQ(object->damagedSettingList[0].toJson(), damagedText);
}

TEST_F(ObjectEditTest, MirroredSwitchesAndPropertiesUndoTogether)
{
    undoRedo.beginSequence("switch");
    // Switch 7 mirrors slipOnSlope on the object itself, while switch 8 mirrors affectPhysics in
    // its physics settings. Setting the switch has to change both sides in one step.
    object->setSwitchDataValue(7, "initialValue", true);
    undoRedo.endSequence();
    EXPECT_TRUE(object->field("slipOnSlope").toBool());
    EXPECT_TRUE(object->switchList.getData(7)->initialValue());
    undoRedo.beginSequence("switch");
    object->setSwitchDataValue(8, "initialValue", true);
    undoRedo.endSequence();
    EXPECT_TRUE(object->physicsSetting.boolField("affectPhysics"));
    EXPECT_TRUE(object->getSwitchDataValue(8, "initialValue").toBool());
    // The two sequences have the same name but stay two steps, so two undos are needed.
    ASSERT_EQ(stack()->count(), 2);
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_FALSE(object->field("slipOnSlope").toBool());
    EXPECT_FALSE(object->switchList.getData(7)->initialValue());
    EXPECT_FALSE(object->physicsSetting.boolField("affectPhysics"));

    // A setter outside any transaction is still one undoable step.
    const int before = object->field("invincibleDuration300").toInt();
    object->setVariableDataValue(17, "initialValue", 1.5);
    // The property holds 300 times the variable's value: 1.5 * 300 = 450.
    EXPECT_EQ(object->field("invincibleDuration300").toInt(), 450);
    // The two undone steps were still on the stack for a redo. Pushing a new one drops them, which
    // leaves a count of 1.
    EXPECT_EQ(stack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(object->field("invincibleDuration300").toInt(), before);
    EXPECT_EQ(object->variableList.getData(17)->initialValue(), 0.0);
}

TEST_F(ObjectEditTest, AVariablesFractionGoesToItsWholeNumberPropertyAsTheNearestNumberAndADurationIsCut)
{
    // Plain numbers go to the nearest whole number, so 2.7 gives 3 and -2.7 gives -3. The duration
    // is multiplied by 300 and then cut: 0.0017 * 300 = 0.51 gives 0 and 1.999 * 300 = 599.7 gives
    // 599, where rounding would give 1 and 600.
    const struct {
        int variableId;
        double value;
        const char *property;
        int expected;
    } cases[] = { { 2, 2.7, "hp", 3 }, { 3, -2.7, "maxHp", -3 }, { 34, 4.4, "dispPriority", 4 },
                  { 17, 0.0017, "invincibleDuration300", 0 }, { 17, 1.999, "invincibleDuration300", 599 } };
    for (const auto &c : cases) {
        object->setVariableDataValue(c.variableId, "initialValue", c.value);
        EXPECT_EQ(object->field(c.property).toInt(), c.expected) << c.property << " from " << c.value;
        EXPECT_EQ(object->variableList.getData(c.variableId)->initialValue(), c.value) << "the variable keeps its value";
    }
}

TEST_F(ObjectEditTest, BuiltInVariableBoundsAreWholeWhereTheirValuesAre)
{
    // Variables 16 and 18 are expected to give int bounds and variable 23 double ones. The lower
    // bound of 23 is lowest(), since min() of a float is its smallest positive normal value and
    // not its most negative one.
    const struct {
        int variableId;
        const char *key;
        QVariant expected;
    } cases[] = { { 16, "maximumValue", 100 }, { 16, "minimumValue", 0 }, { 18, "minimumValue", -1 },
                  { 23, "maximumValue", double(std::numeric_limits<float>::max()) },
                  { 23, "minimumValue", double(std::numeric_limits<float>::lowest()) } };
    for (const auto &c : cases) {
        const QVariant bound = object->getVariableDataValue(c.variableId, c.key);
        EXPECT_EQ(bound, c.expected) << c.variableId << " " << c.key;
        // A QVariant with the int 100 can equal one with the double 100.0, so the type needs a
        // check of its own.
        EXPECT_EQ(bound.type(), c.expected.type()) << c.variableId << " " << c.key;
    }
}

TEST_F(ObjectEditTest, LinkIdsAndGroupsUndoOnlyWhatTheEditDid)
{
    push(hash({ { "target", "addLink" } }),
         "{\"id\": 1, \"inputConditionList\": [], \"linkConditionList\": [], \"coordList\": [], \"actionLinkIdList\": [7]}");
    // The link was added with 7 in its set, so this step changes nothing when it runs, and its
    // undo has to know that.
    push(hash({ { "target", "addLinkId" }, { "linkId", 1 } }), 7);
    push(hash({ { "target", "addLinkId" }, { "linkId", 1 } }), 8);
    undoRedo.undo();
    undoRedo.undo();
    // The link is still there after two undos, so adding 7 did count as a step. Without one, the
    // second undo would have reached the addLink and removed the link.
    ASSERT_EQ(object->actionLinkList.size(), 1);
    EXPECT_EQ(object->actionLinkList[0].actionLinkIdList, QSet<int>({ 7 })) << "7 was there before; only 8 is taken out";

    // The group list can be given as text with commas or, as in the next push, as a list of
    // values. Either way it replaces the whole list, and two undos lead back to the group 1 the
    // object was read with.
    push(hash({ { "target", "nonCollisionGroup" }, { "physicsSetting", true } }), "2,5");
    EXPECT_EQ(object->physicsSetting.nonCollisionGroup, QList<int>({ 2, 5 }));
    push(hash({ { "target", "nonCollisionGroup" }, { "physicsSetting", true } }), QVariantList { 3 });
    EXPECT_EQ(object->physicsSetting.nonCollisionGroup, QList<int>({ 3 }));
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(object->physicsSetting.nonCollisionGroup, QList<int>({ 1 }));

    // A point is passed as a list of x and y and goes to the end of the link's points.
    push(hash({ { "target", "addCoord" }, { "linkId", 1 } }), QVariantList { 1, 2 });
    push(hash({ { "target", "addCoord" }, { "linkId", 1 } }), QVariantList { 3, 4 });
    push(hash({ { "target", "reverseLink" }, { "linkId", 1 } }), QVariant());
    ASSERT_EQ(object->actionLinkList.size(), 1);
    EXPECT_EQ(object->actionLinkList[0].coordList, QList<QPoint>({ QPoint(3, 4), QPoint(1, 2) }));
    // The reversal swaps the order of the points and leaves their x and y as they are, and its
    // undo gives back the first order.
    undoRedo.undo();
    EXPECT_EQ(object->actionLinkList[0].coordList, QList<QPoint>({ QPoint(1, 2), QPoint(3, 4) }));
}

TEST_F(ObjectEditTest, ConditionKindsWithoutFieldsInTheOldTablesAreEditable)
{
    QJsonObject link { { "id", 1 }, { "inputConditionList", QJsonArray() }, { "coordList", QJsonArray() },
                       { "linkConditionList", QJsonArray { QJsonObject { { "id", 1 }, { "type", 1 } },
                                                           QJsonObject { { "id", 2 }, { "type", 3 } },
                                                           QJsonObject { { "id", 3 }, { "type", 23 } } } } };
    push(hash({ { "target", "addLink" } }), JsonWrapper(link).toJson(false));
    // linkId and linkConditionId pick the record by id, and the target names a field in the
    // settings of that condition's kind. Conditions 1 to 3 are at positions 0 to 2 in the checks
    // below.
    push(hash({ { "target", "wallBit" }, { "linkId", 1 }, { "linkConditionId", 1 } }), 4);
    push(hash({ { "target", "any1DotNotTouched" }, { "linkId", 1 }, { "linkConditionId", 2 } }), true);
    push(hash({ { "target", "objectId" }, { "linkId", 1 }, { "linkConditionId", 3 } }), 12);
    const ObjActionLink &edited = object->actionLinkList[0];
    EXPECT_EQ(edited.linkConditionList[0].payload()->intField("wallBit"), 4);
    EXPECT_TRUE(edited.linkConditionList[1].payload()->boolField("any1DotNotTouched"));
    EXPECT_EQ(edited.linkConditionList[2].payload()->intField("objectId"), 12);
}

TEST_F(ObjectEditTest, NonFiniteNumbersAreRefused)
{
    object->assignField("gravity", 1.0);
    // NaN is unequal to every number, itself included, so a test for a changed value would let it
    // through. It has to be refused for not being finite.
    object->setValue("gravity", std::numeric_limits<double>::quiet_NaN());
    object->setValue("gravity", std::numeric_limits<double>::infinity());
    EXPECT_EQ(object->field("gravity").toDouble(), 1.0);
    // assignField makes no step, so a count of 0 shows that neither refused value was pushed.
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(ObjectEditTest, ADoubleThatDiffersInItsLastDigitIsAnEdit)
{
    object->assignField("gravity", 0.3);
    // As doubles, 0.1 + 0.2 is slightly more than 0.3. A comparison with a tolerance would take
    // the two for equal and drop the edit.
    object->setValue("gravity", 0.1 + 0.2);
    EXPECT_EQ(object->field("gravity").toDouble(), 0.1 + 0.2);
    EXPECT_EQ(stack()->count(), 1);
    object->setValue("gravity", 0.1 + 0.2);
    EXPECT_EQ(stack()->count(), 1) << "the same value again is no edit";
}

TEST_F(ObjectEditTest, RenamedSwitchesAndVariablesMoveTheReferencesObjectsHold)
{
    // Both fields hold 2001, but one names a switch of an object and the other a switch of the
    // project, so the number alone does not tell which one a rename means.
    QJsonObject connect { { "id", 1 }, { "objectSwitch", true }, { "objectSwitchId", 2001 }, { "systemSwitchId", 2001 } };
    push(hash({ { "target", "insertConnect" }, { "index", 0 } }), JsonWrapper(connect).toJson(false));
    // The ids stand beside the owner they belong to: -2 is the object itself, 0 the project and 5
    // this object by its number. 2001 appears with each of them, so a rewrite that ignored the
    // owner would change too much.
    QJsonObject link { { "id", 1 }, { "inputConditionList", QJsonArray() }, { "coordList", QJsonArray() },
                       { "linkConditionList", QJsonArray { QJsonObject {
                             { "id", 1 }, { "type", 17 },
                             { "switchVariableChanged", QJsonObject { { "switchObjectId", -2 }, { "switchId", 2001 },
                                                                      { "variableObjectId", 0 }, { "variableId", 2001 },
                                                                      { "compareVariableObjectId", 5 },
                                                                      { "compareVariableId", 2001 } } } } } } };
    push(hash({ { "target", "addLink" } }), JsonWrapper(link).toJson(false));

    // The first argument says whose ids have moved: 5 for this object's switches, and 0 in the
    // next call for the project's variables. The two calls give different new ids, 2002 and 2003,
    // so a result shows which of them changed it.
    object->rewriteSwitchIds(5, [](int id) { return id == 2001 ? 2002 : id; });
    object->rewriteVariableIds(0, [](int id) { return id == 2001 ? 2003 : id; });
    const ObjActionLinkConditionPayload *payload = object->actionLinkList[0].linkConditionList[0].payload();
    EXPECT_EQ(object->connectSettingList[0].intField("objectSwitchId"), 2002);
    EXPECT_EQ(object->connectSettingList[0].intField("systemSwitchId"), 2001) << "a project switch of that id is another";
    EXPECT_EQ(payload->intField("switchId"), 2002) << "the object's own switch, named through SelfObject";
    EXPECT_EQ(payload->intField("variableId"), 2003);
    EXPECT_EQ(payload->intField("compareVariableId"), 2001) << "the object's own variable is not the project's";
}

TEST_F(ObjectEditTest, EditsUndosAndNewGroupsMarkTheObjectForTheRunningPlay)
{
    // Takes out what the setup may have marked and drops it, so the next set holds the marks of
    // the edits below.
    project.takePlayerObjectDirtySet();
    undoRedo.beginSingle("hp");
    object->setValue("hp", 100);
    object->setValue("hp", 110);
    undoRedo.endSingle();
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 5 }) << "the edit and its merge mark it once";
    undoRedo.undo();
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 5 }) << "undo marks it too";
    EXPECT_TRUE(project.takePlayerObjectDirtySet().isEmpty()) << "taking the set empties it";
    // The set was emptied just before, so the 5 found next can come from nothing but the new
    // group.
    ActionGraphEdit(*object).appendNewGroup(0, 0);
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 5 }) << "a new group outside a transaction";
}
