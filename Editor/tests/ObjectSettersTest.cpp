/*
 * Checks the setters of an object's fields, links, conditions, settings and actions, and above all
 * what each edit drags along with it. One fixture gives the object an animation whose motions are
 * matched by name when the animation changes; the other does the same for connection points and
 * adds records that refer to each other by id. The usual path is to edit, often inside a sequence,
 * check the field and its dependents, undo, and check again. Several tests then read the project's
 * pending jump link, which tells the page an undo or redo leads to. Edits through setField or
 * directly on the lists bypass the undo stack and serve to prepare the state.
 */
#include "ActionGraphFixture.h"
#include "GraphChangeRecorder.h"
#include "MessageCapture.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjActionLinkCondition.h"
#include "ProjectData/ObjAdditionalDisplay.h"
#include "ProjectData/ObjCommonActionSetting.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/SwitchData.h"
#include "UndoStepTexts.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/PropertyHash.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

using namespace actiongraph;

// The direction list is empty because the motion tests need only id and name;
// animationWithTimelines replaces it where directions matter.
QJsonObject motionJson(int id, const char *name)
{
    return { { "id", id }, { "name", name }, { "directionList", QJsonArray() } };
}

// All animations get the same name, so nothing can be told apart by it; only the ids and the
// motions differ.
QJsonObject animation(int id, const QJsonArray &motions)
{
    return { { "id", id }, { "name", "anim" }, { "type", 0 }, { "resourceInfoList", QJsonArray() }, { "motionList", motions } };
}

// Object 5 starts on animation 7, with action 1 on motion 4 ("Walk") and action 2 on motion 3
// ("Idle"). Animation 8 has a "Walk" under id 1 and no "Idle", so a change to it shows both a
// match by name and a miss. Action 3 is given no motion here.
class ObjectSettersTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject first = action(1, 0, 0, 64, 64);
        first.insert("animMotionId", 4);
        QJsonObject second = action(2, 100, 0, 64, 64);
        second.insert("animMotionId", 3);
        QJsonObject third = action(3, 200, 0, 64, 64);
        QJsonObject json = objectJson({ first, second, third }, { link(1, end(A, 1), end(A, 2), 0) }, {});
        json.insert("animationId", 7);
        load(json);
        for (const QJsonObject &anim : { animation(7, { motionJson(3, "Idle"), motionJson(4, "Walk") }),
                                         animation(8, { motionJson(1, "Walk"), motionJson(2, "Run") }) })
        {
            AnimationData *data = AnimationData::fromJson(JsonWrapper(anim));
            ASSERT_TRUE(data);
            project.collection<AnimationData>().appendData(data);
        }
    }

    // Expects the action to exist: the result of getAction is used without a check.
    int motionOf(int actionId) { return object->getAction(actionId)->intField("animMotionId"); }
    // Common action setting 2, whose action box 9 plays motion 4 ("Walk"), then the object's
    // change to the animation; one undo step.
    void changeAnimationWithACommonWalk(int animationId)
    {
        ObjCommonActionSetting setting;
        setting.setField("id", 2);
        setting.objAction.setField("id", 9);
        setting.objAction.setField("animMotionId", 4);
        // Appended straight to the list, outside the sequence, so the undo takes back only the
        // animation change and the setting itself stays.
        object->commonActionSettingList.append(setting);
        undoRedo.beginSequence("setObjectValue");
        project.setObjectDataValue(5, "animationId", animationId);
        undoRedo.endSequence();
    }
};

} // namespace

TEST_F(ObjectSettersTest, ANewAnimationTakesTheActionsToMotionsOfTheSameNameInOneStep)
{
    undoRedo.beginSequence("setObjectValue");
    // Motions are carried over by name, not by id: action 1 goes from 4 through "Walk" to 1, and
    // action 2 goes from 3 through "Idle" to -1. Keeping the old numbers would point at motions
    // that animation 8 does not have.
    project.setObjectDataValue(5, "animationId", 8);
    undoRedo.endSequence();
    EXPECT_EQ(object->field("animationId").toInt(), 8);
    EXPECT_EQ(motionOf(1), 1) << "Walk is found by name";
    EXPECT_EQ(motionOf(2), -1) << "Idle has no namesake";
    EXPECT_EQ(motionOf(3), -1);

    undoRedo.undo();
    EXPECT_EQ(object->field("animationId").toInt(), 7);
    EXPECT_EQ(motionOf(1), 4);
    EXPECT_EQ(motionOf(2), 3);

    const int steps = undoRedo.undoStack()->count();
    project.setObjectDataValue(5, "animationId", 7);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "the current animation changes nothing";
}

TEST_F(ObjectSettersTest, UndoingANewAnimationShowsTheCommonActionWhoseMotionItTookBack)
{
    // With no motion left on the graph's actions, the common action's box is the only one whose
    // motion the change edits, so the jump link has to come from it.
    for (ObjAction &action : object->actionList)
        action.setField("animMotionId", -1);
    changeAnimationWithACommonWalk(8);
    ASSERT_EQ(object->getCommonActionSetting(2)->objAction.intField("animMotionId"), 1);
    undoRedo.undo();
    EXPECT_EQ(object->getCommonActionSetting(2)->objAction.intField("animMotionId"), 4);
    // The pending link is JSON text. The checks below read it with a default of -1, so that a
    // missing key cannot pass for a real id or index.
    const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_TRUE(link.value("CommonAction").toBool()) << project.getPendingJumpLink().toStdString();
    EXPECT_EQ(link.value("commonActionId").toInt(-1), 2);
    EXPECT_EQ(link.value("index").toInt(-1), 1) << "the common action's action box";
    EXPECT_FALSE(link.contains("objectActionProgram")) << "no action of the graph holds that id";
}

// An action whose motion keeps its id under the new animation is not edited: the undo shows
// the one action that changed.
TEST_F(ObjectSettersTest, ANewAnimationEditsOnlyTheActionsWhoseMotionChanges)
{
    // Animation 9 keeps "Idle" at id 3 but has "Walk" at 1 instead of 4. Action 2 therefore needs
    // no edit, action 1 is put to -1 beforehand, and only the common action moves from 4 to 1.
    AnimationData *same = AnimationData::fromJson(JsonWrapper(animation(9, { motionJson(3, "Idle"), motionJson(1, "Walk") })));
    ASSERT_TRUE(same);
    project.collection<AnimationData>().appendData(same);
    object->getAction(1)->setField("animMotionId", -1);
    changeAnimationWithACommonWalk(9);
    EXPECT_EQ(motionOf(2), 3) << "Idle keeps its id";
    ASSERT_EQ(object->getCommonActionSetting(2)->objAction.intField("animMotionId"), 1);
    undoRedo.undo();
    const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_TRUE(link.value("CommonAction").toBool()) << project.getPendingJumpLink().toStdString();
    EXPECT_FALSE(link.contains("objectActionProgram")) << project.getPendingJumpLink().toStdString();
}

TEST_F(ObjectSettersTest, LinksAreReplacedWholeAndTheirElementsOneByOne)
{
    // A copy is changed and handed in whole, so the fields it does not touch keep the values of
    // the link it replaces.
    ObjActionLink replacement = *object->getActionLink(1);
    replacement.setField("memo", "new");
    replacement.setField("priority", 3);
    undoRedo.beginSequence("setLink");
    object->setLink(1, replacement);
    undoRedo.endSequence();
    EXPECT_EQ(object->getActionLink(1)->textField("memo"), "new");
    {
        // An open graph redraws the replaced link on undo and on redo.
        GraphChangeRecorder changes;
        // The recorder is created after the edit, so it hears only the undo and redo that follow.
        // Each of them has to report link 1.
        const ActionGraphChanges::Item replaced { Gui::TypeActionLink, 1, -1 };
        undoRedo.undo();
        EXPECT_TRUE(changes.take().contains(replaced));
        undoRedo.redo();
        EXPECT_TRUE(changes.take().contains(replaced));
        // Leaves the link in its old state, which the check of the empty memo below depends on.
        undoRedo.undo();
    }
    EXPECT_EQ(object->getActionLink(1)->textField("memo"), "");
    object->setLink(99, replacement);

    // The conditions are put into the link directly, with no undo step. Their positions matter
    // below: input condition 0 is the only one, link condition 0 is of type 0 and link condition 1
    // of type 7.
    ObjActionLink *link = object->getActionLink(1);
    LinkInputCondition input;
    input.setField("id", 4);
    link->inputConditionList.append(input);
    ObjActionLinkCondition wall;
    wall.setField("id", 2);
    wall.setField("type", 0);
    ObjActionLinkCondition near;
    near.setField("id", 3);
    near.setField("type", 7);
    link->linkConditionList = { wall, near };

    undoRedo.beginSequence("setItem");
    // The key of the edit and the field of the record differ here: "keyId" is stored as
    // "operationKeyId". "condAnd" has the same name on both sides.
    project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, "keyId", 12);
    project.setObjectActionLinkItemArrayItemValue(5, 1, "linkConditionList", 0, "condAnd", false);
    undoRedo.endSequence();
    EXPECT_EQ(link->inputConditionList.at(0).intField("operationKeyId"), 12);
    EXPECT_FALSE(link->linkConditionList.at(0).boolField("condAnd"));
    undoRedo.undo();
    EXPECT_NE(link->inputConditionList.at(0).intField("operationKeyId"), 12);

    // Only the wall-touched kind is set element by element; a condition's own switches go through
    // the condition itself.
    const struct {
        const char *list;
        int index;
        const char *key;
        const char *warning;
    } refused[] = { { "linkConditionList", 1, "wallBit", "Unimplemented type" },
                    { "linkConditionList", 1, "notFlag", "Unimplemented type" },
                    { "inputConditionList", 1, "condAnd", "out of index" },
                    { "linkConditionList", -1, "condAnd", "out of index" },
                    { "coordList", 0, "condAnd", "unknown propertyName" } };
    // Each row gets a capture of its own, so the warning of one cannot satisfy the next. The first
    // two rows fail on the kind, as condition 1 is of type 7; the next two on the index, as the
    // input list has one entry and -1 is below the range; the last on a list name the setter does
    // not know.
    for (const auto &r : refused) {
        MessageCapture capture;
        project.setObjectActionLinkItemArrayItemValue(5, 1, r.list, r.index, r.key, false);
        EXPECT_TRUE(capture.hasWarning(r.warning)) << r.list << r.index;
    }
    EXPECT_FALSE(link->linkConditionList.at(1).boolField("notFlag"));

    // A condition's value set to what it holds is a step all the same, in both lists.
    for (const char *list : { "inputConditionList", "linkConditionList" }) {
        const char *key = QString(list) == "inputConditionList" ? "keyId" : "wallBit";
        // The current value is read from where each list keeps it: the input condition holds it
        // itself, while wallBit lies in the payload of the link condition.
        const int stored = QString(list) == "inputConditionList" ? link->inputConditionList.at(0).intField("operationKeyId")
                                                                 : link->linkConditionList.at(0).payload()->intField("wallBit");
        const int before = undoRedo.undoStack()->index();
        undoRedo.beginSequence("same");
        project.setObjectActionLinkItemArrayItemValue(5, 1, list, 0, key, stored);
        undoRedo.endSequence();
        EXPECT_EQ(undoRedo.undoStack()->index(), before + 1) << list;
    }
}

// A condition outside any recorded object takes a kind member at once, in the payload of the
// kind named, whichever kind the condition has; a key the kind lacks is told under the kind's
// own setter and changes nothing.
TEST_F(ObjectSettersTest, AKindEditOutsideTheProjectNamesTheKindsSetter)
{
    // Each key is one that the kind named beside it lacks: "ignored" is a member of the condition
    // and not of the type 0 payload, and wallBit belongs to type 0 and not to type 7.
    const struct {
        int type;
        const char *key;
        const char *setter;
    } cases[] = { { 0, "ignored", "ObjActionLinkConditionWallTouched::setValue" },
                  { 7, "wallBit", "ObjActionLinkConditionObjectNear::setValue" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setter);
        ObjActionLinkCondition condition;
        condition.setField("type", c.type);
        MessageCapture capture;
        condition.setPayloadValue(c.type, -1, -1, 1, c.key, true);
        EXPECT_TRUE(capture.hasWarning(QString(c.setter) + " unknown propertyName")) << capture.warningText().toStdString();
        // The condition has a common member called "ignored" too. A kind edit with that key must
        // not fall through to it, so it has to stay false.
        EXPECT_FALSE(condition.boolField("ignored"));
    }
    ObjActionLinkCondition wall;
    wall.setField("type", 0);
    wall.setPayloadValue(0, -1, -1, 1, "wallBit", 4);
    ASSERT_TRUE(wall.payload());
    EXPECT_EQ(wall.payload()->intField("wallBit"), 4);

    // The object-near payload of a wall condition is a record of its own.
    wall.setPayloadValue(7, -1, -1, 1, "distance", 48);
    EXPECT_EQ(wall.payloadOfKind(7).intField("distance"), 48);
    // Writing to the payload of another kind does not switch the condition over: it remains of
    // type 0 although its type 7 record now holds a distance.
    EXPECT_EQ(wall.intField("type"), 0);
}

// Outside a recorded object the common setter assigns its five members and nothing else.
TEST_F(ObjectSettersTest, TheCommonSetterOutsideTheProjectSetsOnlyItsOwnMembers)
{
    ObjActionLinkCondition condition;
    condition.setField("type", 0);
    const QString before = condition.toJson();
    MessageCapture capture;
    // Unlike the kind setters, the common setter passes over a key it does not handle without a
    // warning. Even "wallBit", which the type 0 payload does have, is not forwarded to it.
    condition.setValue(-1, -1, 1, "payload", QVariantMap { { "wallBit", 4 } });
    condition.setValue(-1, -1, 1, "wallBit", 4);
    EXPECT_EQ(condition.toJson(), before);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
    const struct {
        const char *key;
        QVariant value;
    } members[] = { { "id", 6 }, { "ignored", true }, { "type", 7 }, { "condAnd", false }, { "notFlag", true } };
    for (const auto &m : members) {
        condition.setValue(-1, -1, 1, m.key, m.value);
        EXPECT_EQ(condition.field(m.key), m.value) << m.key;
    }
}

TEST_F(ObjectSettersTest, TheInitialActionJumpsToTheAction)
{
    undoRedo.beginSequence("initial");
    project.setObjectDataValue(5, "initialActionId", 2);
    undoRedo.endSequence();
    EXPECT_EQ(object->field("initialActionId").toInt(), 2);
    undoRedo.undo();
    EXPECT_NE(object->field("initialActionId").toInt(), 2);
}

namespace {

QJsonObject timeline(int id, const char *name, int type)
{
    return { { "id", id }, { "name", name }, { "timelineType", type } };
}

// An animation whose first motion's first direction holds the given timelines.
QJsonObject animationWithTimelines(int id, const QJsonArray &timelines)
{
    QJsonObject direction { { "id", 1 }, { "name", "right" }, { "frameList", QJsonArray() },
                            { "timelineInfoList", timelines } };
    QJsonObject first = motionJson(1, "Walk");
    // Replaces the empty direction list that motionJson put in.
    first.insert("directionList", QJsonArray { direction });
    return animation(id, { first });
}

// One shape serves the effect, connect and viewport light lists, since all three refer to a
// connection point through "connectionId". The name carries the id, so "setting 3" shows which
// record a check is looking at.
QJsonObject connectionRecord(int id, int connectionId)
{
    return { { "id", id }, { "name", QString("setting %1").arg(id) }, { "connectionId", connectionId } };
}

// Object 5 starts on animation 20 and refers to its points 11 and 12 from two commands and from
// three settings lists. The same data holds references by record id, from a command to a fire
// bullet setting and from a link condition to a viewport light setting, so that removing a record
// can be seen to clean up after itself.
class ObjectSettingsForwardTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject first = action(1, 0, 0, 64, 64);
        // Both commands name a connection point, 11 and 12, but only the first also names a fire
        // bullet setting, number 2, which is the one record in that list.
        first.insert("objCommandList",
                     QJsonArray { QJsonObject { { "id", 1 }, { "commandType", 9 },
                                                { "bulletFire", QJsonObject { { "bulletId", 2 }, { "connectId", 11 } } } },
                                  QJsonObject { { "id", 2 }, { "commandType", 9 },
                                                { "bulletFire", QJsonObject { { "bulletId", -1 }, { "connectId", 12 } } } } });
        QJsonObject found = link(1, end(A, 1), end(A, 2), 0);
        // Condition 1 names viewport light setting 2, which exists. Condition 2 names 6, which no
        // record has, and serves as the control that must not be reset along with it.
        found.insert("linkConditionList",
                     QJsonArray { QJsonObject { { "id", 1 }, { "type", 10 }, { "objectFound", QJsonObject { { "viewportId", 2 } } } },
                                  QJsonObject { { "id", 2 }, { "type", 10 }, { "objectFound", QJsonObject { { "viewportId", 6 } } } } });
        QJsonObject json = objectJson({ first, action(2, 200, 0, 64, 64) }, { found }, {});
        json.insert("animationId", 20);
        json.insert("fireBulletSettingList", QJsonArray { QJsonObject { { "id", 2 }, { "name", "shot" } } });
        json.insert("effectSettingList", QJsonArray { connectionRecord(1, 11) });
        // The second record's point 5 is no timeline of animation 20. It shows what becomes of an
        // id that the old animation cannot translate.
        json.insert("connectSettingList", QJsonArray { connectionRecord(3, 12), connectionRecord(4, 5) });
        json.insert("viewportLightSettingList", QJsonArray { connectionRecord(2, 11) });
        load(json);
        // Going from animation 20 to 21, point 11 ("Hand") becomes 32 and point 12 ("Foot") finds
        // no match and becomes -1. "Hand" stands second in the new list, so matching by position
        // would give 31 instead. Timeline 13 repeats the name "Hand" under another type, and no
        // reference uses it.
        for (const QJsonObject &anim :
             { animationWithTimelines(20, { timeline(11, "Hand", 3), timeline(12, "Foot", 3), timeline(13, "Hand", 1) }),
               animationWithTimelines(21, { timeline(31, "Head", 3), timeline(32, "Hand", 3) }) }) {
            AnimationData *data = AnimationData::fromJson(JsonWrapper(anim));
            ASSERT_TRUE(data);
            project.collection<AnimationData>().appendData(data);
        }
    }

    int commandConnection(int index) const
    {
        return object->actionList.at(0).objCommandList.at(index).getValue("connectId").toInt();
    }
    int connection(const QList<ObjConnectSetting> &list, int index) const { return list.at(index).intField("connectionId"); }
};

} // namespace

TEST_F(ObjectSettingsForwardTest, ConnectionPointsFollowANewAnimationByNameEverywhereInTheObjectInOneStep)
{
    undoRedo.beginSequence("setObjectValue");
    project.setObjectDataValue(5, "animationId", 21);
    undoRedo.endSequence();
    EXPECT_EQ(commandConnection(0), 32) << "Hand goes to the new Hand";
    EXPECT_EQ(commandConnection(1), -1) << "Foot has no namesake";
    EXPECT_EQ(object->effectSettingList.at(0).intField("connectionId"), 32);
    EXPECT_EQ(object->viewportLightSettingList.at(0).intField("connectionId"), 32);
    EXPECT_EQ(connection(object->connectSettingList, 0), -1);
    EXPECT_EQ(connection(object->connectSettingList, 1), 5) << "an id the old animation did not have is left alone";

    undoRedo.undo();
    EXPECT_EQ(commandConnection(0), 11);
    EXPECT_EQ(commandConnection(1), 12);
    EXPECT_EQ(object->effectSettingList.at(0).intField("connectionId"), 11);
    EXPECT_EQ(object->viewportLightSettingList.at(0).intField("connectionId"), 11);
    EXPECT_EQ(connection(object->connectSettingList, 0), 12);
    // The redo has to bring back both outcomes, the new id 32 and the cleared -1, as part of the
    // same step.
    undoRedo.redo();
    EXPECT_EQ(commandConnection(0), 32);
    EXPECT_EQ(connection(object->connectSettingList, 0), -1);
}

// One undo of an edit that cleans up after itself shows the edit's own page, not a place that
// the clean-up reset (a command, a link condition or a setting of the object).
TEST_F(ObjectSettingsForwardTest, UndoingAnEditThatCleansUpShowsItsOwnPage)
{
    // Each row runs an edit that resets something else in the object, with a test that the reset
    // took place. A null panel means that no settings list is expected in the link.
    const struct {
        const char *edit;
        const char *panel; // the settings list that the edit's own page opens
        std::function<void()> run;
        std::function<bool()> cleaned;
    } rows[] = {
        { "deleteFireBullet", "FireBullet", [this] { object->deleteFireBullet(0); }, [this] {
              return object->actionList.at(0).objCommandList.at(0).getValue("bulletId").toInt() == -1; } },
        { "deleteViewportLight", "ViewportLight", [this] { object->deleteViewportLight(0); }, [this] {
              return object->actionLinkList.at(0).linkConditionList.at(0).payload()->intField("viewportId") == -1; } },
        // Without motions the actions keep theirs, and only the clean-up edits anything else.
        { "setObjectValue", nullptr, [this] {
              for (ObjAction &action : object->actionList)
                  action.setField("animMotionId", -1);
              project.setObjectDataValue(5, "animationId", 21);
          }, [this] { return commandConnection(0) == 32; } },
    };
    // The rows share one object, and the undo in each puts back what the next one needs. The last
    // row also sets the actions' motions to -1 directly, which no undo reverts, so it should stay
    // last or be given its own fixture.
    for (const auto &row : rows) {
        undoRedo.beginSequence(row.edit);
        row.run();
        undoRedo.endSequence();
        // If the clean-up had not happened, the absence of its place from the link would prove
        // nothing, so the row stops here.
        ASSERT_TRUE(row.cleaned()) << row.edit;
        project.jumpLinkJson(QString());
        undoRedo.undo();
        const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
        EXPECT_EQ(link.value("region").toInt(-1), int(Gui::RegionObject)) << row.edit;
        // These keys would lead to the command, link condition or setting that the clean-up
        // touched instead of to the page of the edit itself.
        for (const char *place : { "actionId", "commandId", "linkId", "linkConditionId", "effectSettingId",
                                   "connectSettingId" })
            EXPECT_FALSE(link.contains(place)) << row.edit << " shows " << place;
        if (row.panel)
            EXPECT_TRUE(link.value(row.panel).toBool()) << row.edit;
    }
}

// A new animation whose points keep their ids still writes each reference again, in the one
// step of the animation change.
TEST_F(ObjectSettingsForwardTest, PointsThatKeepTheirIdsAreWrittenInTheAnimationsStep)
{
    AnimationData *same = AnimationData::fromJson(
            JsonWrapper(animationWithTimelines(22, { timeline(11, "Hand", 3), timeline(12, "Foot", 3) })));
    ASSERT_TRUE(same);
    project.collection<AnimationData>().appendData(same);
    const int steps = undoRedo.undoStack()->count();
    undoRedo.beginSequence("setObjectValue");
    project.setObjectDataValue(5, "animationId", 22);
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->count(), steps + 1);
    // The stack had "steps" entries before the edit, so the new one sits at exactly that index.
    // Its inner edits are listed as texts to count them, since equal old and new ids cannot show
    // in the values.
    const QStringList edits = editTexts(undoRedo.undoStack()->command(steps));
    // Points 11 and 12 keep their ids, yet each reference to them is written. The second
    // connection's point 5 is not among the old animation's points and gets no edit, which makes
    // five and not six.
    EXPECT_EQ(edits.filter("connectionPointId").size(), 5) << "two commands, the effect, the first connection and the light";
    EXPECT_EQ(commandConnection(0), 11);
    EXPECT_EQ(commandConnection(1), 12);
    EXPECT_EQ(connection(object->connectSettingList, 1), 5);
    undoRedo.undo();
    EXPECT_EQ(object->field("animationId").toInt(), 20);
    EXPECT_EQ(commandConnection(0), 11);
    EXPECT_EQ(connection(object->connectSettingList, 0), 12);
}

// An animation that cannot be found has none of the old points: each of them is cleared, and
// an id that named none of them is left as it is.
TEST_F(ObjectSettingsForwardTest, AnAnimationThatCannotBeFoundClearsTheOldPoints)
{
    undoRedo.beginSequence("setObjectValue");
    // The old animation 20 can still be found, and that is what separates the two outcomes: 11 and
    // 12 are known as its points and go to -1, while 5 is not and stays.
    project.setObjectDataValue(5, "animationId", 99);
    undoRedo.endSequence();
    EXPECT_EQ(commandConnection(0), -1);
    EXPECT_EQ(commandConnection(1), -1);
    EXPECT_EQ(object->effectSettingList.at(0).intField("connectionId"), -1);
    EXPECT_EQ(connection(object->connectSettingList, 0), -1);
    EXPECT_EQ(connection(object->connectSettingList, 1), 5);
    undoRedo.undo();
    EXPECT_EQ(commandConnection(0), 11);
    EXPECT_EQ(connection(object->connectSettingList, 0), 12);
}

// The connection point ids of an object without an animation name no animation's points: a
// remap and a new animation that cannot be found leave them as they are.
TEST_F(ObjectSettingsForwardTest, AnObjectWithoutAnimationKeepsItsConnectionPoints)
{
    // The id is set through modify and not through setObjectDataValue, which would treat it as a
    // change of animation and carry the connection points along before the test begins.
    object->modify(PropertyHash("target", "animationId"), -1);
    ASSERT_EQ(object->field("animationId").toInt(), -1);
    const auto unchanged = [this](const char *step) {
        EXPECT_EQ(commandConnection(0), 11) << step;
        EXPECT_EQ(commandConnection(1), 12) << step;
        EXPECT_EQ(object->effectSettingList.at(0).intField("connectionId"), 11) << step;
        EXPECT_EQ(object->viewportLightSettingList.at(0).intField("connectionId"), 11) << step;
        EXPECT_EQ(connection(object->connectSettingList, 0), 12) << step;
    };
    undoRedo.beginSequence("remap");
    // The map pairs old ids with new ones and names both 11 and 12, so a remap that went by the
    // numbers alone would change four records here.
    ReferrerListModel::removeObjectConnectionPointReference(5, { { 11, 32 }, { 12, -1 } });
    undoRedo.endSequence();
    unchanged("a remap");
    undoRedo.beginSequence("setObjectValue");
    project.setObjectDataValue(5, "animationId", 99);
    undoRedo.endSequence();
    unchanged("an animation the project lacks");
    EXPECT_EQ(object->field("animationId").toInt(), 99);
}

TEST_F(ObjectSettingsForwardTest, SettingsRecordsAreEditedByIdAsUndoableStepsAndMissingOnesAreReported)
{
    // Records are addressed by their id and not by position: id 3 is the first entry of the
    // connect list and id 4 the second, which has to keep its name.
    project.setObjectConnectValue(5, 3, "name", "grip");
    EXPECT_EQ(object->connectSettingList.at(0).textField("name"), "grip");
    EXPECT_EQ(object->connectSettingList.at(1).textField("name"), "setting 4");
    project.setObjectEffectValue(5, 1, "adjustX", 7);
    EXPECT_EQ(object->effectSettingList.at(0).intField("adjustX"), 7);
    project.setObjectDisappearValue(5, "decrement", 3);
    EXPECT_EQ(object->disappearSetting.intField("decrement"), 3);
    project.setObjectMoveDispDirectionValue(5, "upOperationKeyId", 4);
    EXPECT_EQ(object->moveDispDirectionSetting.intField("upOperationKeyId"), 4);

    // No sequence was opened, so each of the four edits above is a step of its own and takes its
    // own undo.
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(object->connectSettingList.at(0).textField("name"), "setting 3");
    EXPECT_EQ(object->effectSettingList.at(0).intField("adjustX"), 0);
    EXPECT_EQ(object->disappearSetting.intField("decrement"), 0);

    // The undone steps are still counted, and a push would first drop all four of them and then
    // add one. An unchanged count therefore shows that nothing was pushed.
    const int steps = undoRedo.undoStack()->count();
    MessageCapture capture;
    project.setObjectConnectValue(5, 99, "name", "none");
    project.setObjectFireBulletValue(5, 7, "name", "none");
    // Object 77 does not exist, so this is reported as a missing object although record 3 would be
    // found in object 5.
    project.setObjectConnectValue(77, 3, "name", "none");
    EXPECT_TRUE(capture.hasWarning("connectData not found"));
    EXPECT_TRUE(capture.hasWarning("fireBulletData not found"));
    EXPECT_TRUE(capture.hasWarning("object not found"));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "a missing record changes nothing";
}

// An object outside the project, as while it is being built, takes a settings edit at once; a
// name its record does not know is reported by that record, and the object is marked either way.
TEST_F(ObjectSettingsForwardTest, AnObjectOutsideTheProjectTakesSettingsEditsAtOnceAndReportsUnknownNames)
{
    QJsonObject json = objectJson({}, {}, {});
    // Replaces the id that objectJson gives, so that the dirty marks below belong to this object
    // and not to object 5.
    json.insert("id", 6);
    json.insert("connectSettingList", QJsonArray { connectionRecord(3, 12) });
    json.insert("effectSettingList", QJsonArray { connectionRecord(1, 11) });
    json.insert("additionalDisplayList", QJsonArray { QJsonObject { { "id", 1 } } });
    // The object is not put into the project's collection, so the test owns it and the unique_ptr
    // frees it.
    std::unique_ptr<ObjectData> detached(ObjectData::fromJson(JsonWrapper(json)));
    ASSERT_TRUE(detached);
    const struct {
        const char *label;
        std::function<void()> edit;
        // Null where no warning is expected: the additional display passes over an unknown name
        // silently, while the other records report it.
        const char *warning;
    } cases[] = {
        { "connect", [&] { detached->setConnectValue(3, "noSuchKey", 1); }, "unknown propertyName" },
        { "wrong case", [&] { detached->setConnectValue(3, "Name", "x"); }, "unknown propertyName" },
        { "the id", [&] { detached->setConnectValue(3, "id", 9); }, "unknown propertyName" },
        { "effect", [&] { detached->setEffectValue(1, "noSuchKey", 1); }, "unknown attributeName" },
        { "disappear", [&] { detached->setDisappearValue("noSuchKey", 1); }, "unknown attributeName" },
        { "physics", [&] { detached->setPhysicsValue("noSuchKey", 1); }, "unknown propertyName" },
        { "additional display", [&] { detached->setAdditionalDisplayValue(1, "noSuchKey", 1); }, nullptr },
    };
    const QString before = detached->toJson(QString(), QString(), false, false, false);
    for (const auto &c : cases) {
        // Taking the set before the edit clears out earlier marks, so the set taken after it shows
        // what this one case marked.
        project.takePlayerObjectDirtySet();
        MessageCapture capture;
        c.edit();
        if (c.warning)
            EXPECT_TRUE(capture.hasWarning(c.warning)) << c.label << capture.warningText().toStdString();
        else
            EXPECT_TRUE(capture.warningText().isEmpty()) << c.label << capture.warningText().toStdString();
        // The object is marked even though the edit was refused, and the next check shows that its
        // JSON did not change. The mark thus says that a setter was called, not that a value
        // differs.
        EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 6 }) << c.label;
        EXPECT_EQ(detached->toJson(QString(), QString(), false, false, false), before) << c.label;
    }
    // A known name takes effect at once, with no sequence and no undo step, and leaves the same
    // mark.
    detached->setConnectValue(3, "name", "grip");
    EXPECT_EQ(detached->connectSettingList.at(0).textField("name"), "grip");
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { 6 });
}

// The additional displays' tab is not brought forward by an undo: the jump names no tab.
TEST_F(ObjectSettingsForwardTest, AnAdditionalDisplayEditJumpsToTheObjectOnly)
{
    // The display is added directly to the list, so hiding it is the only edit that the undo below
    // can take back.
    object->additionalDisplayList.append(ObjAdditionalDisplay());
    object->additionalDisplayList[0].setField("id", 1);
    undoRedo.beginSequence("setHide");
    object->setAdditionalDisplayValue(1, "hide", true);
    undoRedo.endSequence();
    ASSERT_TRUE(object->additionalDisplayList.at(0).boolField("hide"));
    undoRedo.undo();
    EXPECT_FALSE(object->additionalDisplayList.at(0).boolField("hide"));
    const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_EQ(link.value("objectId").toInt(), 5) << project.getPendingJumpLink().toStdString();
    // QJsonObject returns its keys sorted, so the whole list can be compared. The exact match
    // shuts out a key for a tab, whatever its name.
    EXPECT_EQ(link.keys(), QStringList({ "objectId", "refresh", "region" })) << project.getPendingJumpLink().toStdString();
}

TEST_F(ObjectSettingsForwardTest, APhysicsFlagSetsItsSwitchTwinInTheSameStep)
{
    // Switch 8 is the twin of the affectPhysics flag. It has to exist in the loaded object, or the
    // comparisons of its initial value below would mean nothing.
    ASSERT_TRUE(object->switchList.getData(8));
    const bool before = object->physicsSetting.boolField("affectPhysics");
    // Made without a sequence, and still a single undo has to revert both the flag and the switch,
    // so the setter itself has to join the two edits.
    project.setObjectPhysicsValue(5, "affectPhysics", !before);
    EXPECT_EQ(object->physicsSetting.boolField("affectPhysics"), !before);
    EXPECT_EQ(object->getSwitchDataValue(8, "initialValue").toBool(), !before);
    undoRedo.undo();
    EXPECT_EQ(object->physicsSetting.boolField("affectPhysics"), before);
    EXPECT_EQ(object->getSwitchDataValue(8, "initialValue").toBool(), before);
}

// The switch is set first and the physics setting after it: an undo ends on the switch's page,
// a redo on the physics page.
TEST_F(ObjectSettingsForwardTest, APhysicsSwitchSetOnItsPageIsUndoneThereAndRedoneOnThePhysicsPage)
{
    const bool before = object->physicsSetting.boolField("physicsAffected");
    undoRedo.beginSequence("switchInitialValue");
    // The edit comes from the other side here: setting the initial value of switch 9 has to carry
    // the physicsAffected flag with it.
    project.setSwitchDataValue(5, 9, "initialValue", !before);
    undoRedo.endSequence();
    EXPECT_EQ(object->physicsSetting.boolField("physicsAffected"), !before);
    undoRedo.undo();
    EXPECT_EQ(object->physicsSetting.boolField("physicsAffected"), before);
    // An undo runs the edits of a step backwards, so the switch, which was set first, is the last
    // place it visits.
    const QJsonObject undone = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_EQ(undone.value("switchId").toInt(), 9) << project.getPendingJumpLink().toStdString();
    undoRedo.redo();
    // A redo runs them forwards and ends on the physics setting, so the link now differs from the
    // one read after the undo.
    const QJsonObject redone = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_TRUE(redone.value("Physics").toBool()) << project.getPendingJumpLink().toStdString();
    EXPECT_EQ(redone.value("objectId").toInt(), 5);
}

TEST_F(ObjectSettingsForwardTest, RenamingTheObjectRenamesItsOwnPhysicsPartInTheSameStep)
{
    const ScenePartData *self = object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->name, "object");
    // The object's name is held twice, in the object and in its own physics part. The one call has
    // to change both, and the one undo has to restore both.
    project.setObjectDataValue(5, "name", "hero");
    EXPECT_EQ(object->name, "hero");
    EXPECT_EQ(object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId)->name, "hero");
    undoRedo.undo();
    EXPECT_EQ(object->name, "object");
    EXPECT_EQ(object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId)->name, "object");
}

TEST_F(ObjectSettingsForwardTest, RemovingASettingsRecordClearsWhatNamesItInTheSameStep)
{
    // Looks the link up at each call, so the value is current after every removal and undo.
    auto viewportOf = [this](int conditionIndex) {
        return object->getActionLink(1)->linkConditionList.at(conditionIndex).payload()->intField("viewportId");
    };
    ObjectListEdit edit(*object);
    // The removal goes by position while the references go by id: entry 0 is fire bullet setting
    // 2, so it is the command with bulletId 2 that is reset to -1.
    edit.removeRecord(ObjectListEdit::FireBullet, 0);
    EXPECT_TRUE(object->fireBulletSettingList.isEmpty());
    EXPECT_EQ(object->actionList.at(0).objCommandList.at(0).getValue("bulletId").toInt(), -1);
    edit.removeRecord(ObjectListEdit::ViewportLight, 0);
    EXPECT_TRUE(object->viewportLightSettingList.isEmpty());
    EXPECT_EQ(viewportOf(0), -1);
    EXPECT_EQ(viewportOf(1), 6) << "another setting's reference stays";
    const int steps = undoRedo.undoStack()->count();
    edit.removeRecord(ObjectListEdit::Connect, 5);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "an index outside the list removes nothing";

    // The removals were two separate steps, so they come back in reverse: first the viewport light
    // with the condition's reference to it, then the fire bullet with the command's.
    undoRedo.undo();
    EXPECT_EQ(object->viewportLightSettingList.size(), 1);
    EXPECT_EQ(viewportOf(0), 2);
    undoRedo.undo();
    EXPECT_EQ(object->fireBulletSettingList.size(), 1);
    EXPECT_EQ(object->actionList.at(0).objCommandList.at(0).getValue("bulletId").toInt(), 2);
}

TEST_F(ObjectSettingsForwardTest, AnActionInfoIsRemovedUndoably)
{
    ObjMoveDispDirectionSetting::ActionInfo info;
    info.setField("id", 1);
    info.setField("actionId", 1);
    ObjectListEdit(*object).insertActionInfo(0, info);
    ASSERT_EQ(object->moveDispDirectionSetting.actionInfoList.size(), 1);
    object->moveDispDirectionSetting.deleteActionInfo(5, 0);
    EXPECT_TRUE(object->moveDispDirectionSetting.actionInfoList.isEmpty());
    // The list is already empty, so this call must not push a step. If it did, the single undo
    // below would take back that step and the list would stay empty.
    object->moveDispDirectionSetting.deleteActionInfo(5, 0);
    undoRedo.undo();
    EXPECT_EQ(object->moveDispDirectionSetting.actionInfoList.size(), 1);
}

TEST_F(ObjectSettingsForwardTest, RemovingAnActionClearsTheActionRunCommandsThatNameIt)
{
    ObjCommand run;
    run.setField("id", 9);
    run.setField("commandType", 40);
    // The command names its own object through SelfObject instead of id 5, so clearing its action
    // has to recognise that form of reference too.
    run.assignValue("objectId", Gui::SelfObject);
    run.assignValue("actionId", 2);
    undoRedo.beginSequence("addCommand");
    object->addCommand(ObjCommand::Action, 1, run);
    undoRedo.endSequence();
    ASSERT_EQ(object->actionList.at(0).objCommandList.last().getValue("actionId").toInt(), 2);
    // Called without a sequence, yet removing action 2 and resetting the command in action 1 that
    // runs it have to form one step: the single undo below brings back both.
    project.removeObjAction(5, 2, -1);
    EXPECT_EQ(object->actionList.size(), 1);
    EXPECT_EQ(object->actionList.at(0).objCommandList.last().getValue("actionId").toInt(), -1);
    undoRedo.undo();
    EXPECT_EQ(object->actionList.size(), 2);
    EXPECT_EQ(object->actionList.at(0).objCommandList.last().getValue("actionId").toInt(), 2);
}
