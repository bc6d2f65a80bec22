/*
 * Checks that when an operation key goes away, the fields that name its id are set to -1, and that
 * one undo brings them back. The first fixture plants references in an object, a scene's physics
 * part and a portal, and keys() reads them as one list to compare before the change, after it and
 * after the undo. The second fixture builds on the first with a common action, disappear commands
 * and a placed instance. It calls OperationKeyReferences::clear inside an undo sequence of its own
 * and also checks the order of the resets from that step's texts.
 */
#include "ActionGraphFixture.h"
#include "UndoStepTexts.h"

#include "ProjectData/InputMappingData.h"
#include "ProjectData/OperationKeyReferences.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"

#include <QRegularExpression>

namespace {

using namespace actiongraph;

// References in the fixtures use this id or the next one, 1001, which stands for another key that
// must keep its references when 1000 is removed.
const int kOperationKeyId = 1000;

// An operation key used by an object's jump key, a link's key-input condition, a message
// command, a display-direction key, a scene's axis part and a portal.
class OperationKeyReferencesTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject json = objectJson({ action(1, 0, 0, 64, 32), action(2, 100, 0, 64, 32) },
                                      { link(1, end(A, 1), end(A, 2), 0) }, {});
        // One object holds a reference to be cleared, the jump key with 1000, beside one to be
        // kept, the up key with 1001.
        json.insert("jumpInputOperationKeyId", kOperationKeyId);
        json.insert("upMoveKeyId", kOperationKeyId + 1);
        // The object has to be loaded with its link and actions before the lines below, which
        // index actionLinkList[0] and actionList[0].
        load(json);
        LinkInputCondition condition;
        condition.setField("id", 4);
        condition.setField("operationKeyId", kOperationKeyId);
        object->actionLinkList[0].inputConditionList.append(condition);
        ObjCommand message;
        message.setField("id", 1);
        message.setField("commandType", 26);
        message.assignValue("keyId", kOperationKeyId);
        object->actionList[0].objCommandList.append(message);
        object->moveDispDirectionSetting.setField("leftOperationKeyId", kOperationKeyId);

        auto *scene = new SceneData();
        scene->setId(3);
        project.collection<SceneData>().appendData(scene);
        axis = new ScenePartData();
        axis->setId(8);
        axis->partType = Gui::PartTypePhysics;
        axis->physics.type = 5;
        scene->scenePartList.items.append(axis);
        // The arguments 3 and 8 repeat the ids given to the scene and the part above, so they have
        // to change together. A part of an object's own layout, further down, passes false and the
        // object's id instead.
        axis->physics.setValue(true, 3, 8, "leftRotationKeyId", kOperationKeyId);
        axis->physics.setValue(true, 3, 8, "brakeKeyId", kOperationKeyId);
        axis->physics.setValue(true, 3, 8, "rightRotationKeyId", kOperationKeyId + 1);

        portal = new TransitionPortalData();
        portal->setId(2);
        // Both entries get the key, because keys() reads both and the reset has to reach entry 1
        // as well as entry 0.
        portal->moveSettingList[0].setField("preMoveOperationKeyId", kOperationKeyId);
        portal->moveSettingList[1].setField("preMoveOperationKeyId", kOperationKeyId);
        portal->reverseMoveSettingSame = true;
        project.collection<TransitionPortalData>().appendData(portal);

        // With two keys listed, removing 1000 leaves one entry, and the undo has to bring the size
        // back to two.
        project.inputMappingData().operationKeyList = { OperationKey { kOperationKeyId, "Dash" }, OperationKey { kOperationKeyId + 1, "Up" } };
    }

    // Every place that may name a key, in one list.
    QList<int> keys() const
    {
        // The position in this list matters, since the tests compare it whole: places 1 and 7,
        // counted from 0, hold 1001 and the other eight hold 1000. The fields are read afresh on
        // each call, so a list taken earlier stays as a snapshot.
        return { object->field("jumpInputOperationKeyId").toInt(), object->field("upMoveKeyId").toInt(),
                 object->actionLinkList[0].inputConditionList[0].intField("operationKeyId"),
                 object->actionList[0].objCommandList.last().getValue("keyId").toInt(),
                 object->moveDispDirectionSetting.intField("leftOperationKeyId"),
                 axis->physics.fieldValue("leftRotationKeyId").toInt(), axis->physics.fieldValue("brakeKeyId").toInt(),
                 axis->physics.fieldValue("rightRotationKeyId").toInt(),
                 portal->moveSettingList[0].intField("preMoveOperationKeyId"),
                 portal->moveSettingList[1].intField("preMoveOperationKeyId") };
    }

    // Both pointers are set in SetUp, and keys() goes on reading through them, so it depends on
    // the part and the portal staying the same objects through a removal and its undo.
    ScenePartData *axis = nullptr;
    TransitionPortalData *portal = nullptr;
};

TEST_F(OperationKeyReferencesTest, RemovingAKeyClearsEveryReferenceToItAndOneUndoBringsAllBack)
{
    const QList<int> before = keys();
    // The planted values are confirmed first, so that a -1 further down is known to come from the
    // removal.
    ASSERT_EQ(before, QList<int>({ kOperationKeyId, kOperationKeyId + 1, kOperationKeyId, kOperationKeyId, kOperationKeyId, kOperationKeyId, kOperationKeyId, kOperationKeyId + 1, kOperationKeyId, kOperationKeyId }));
    project.inputMappingData().removeOperationKey(kOperationKeyId);

    // Another key stays; the portal's way back follows its way there.
    EXPECT_EQ(keys(), QList<int>({ -1, kOperationKeyId + 1, -1, -1, -1, -1, -1, kOperationKeyId + 1, -1, -1 }));
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 1);
    // One undo has to restore the list entry and the eight cleared references together, so the
    // removal must record them as a single step.
    undoRedo.undo();
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 2);
}

TEST_F(OperationKeyReferencesTest, ReplacingAKeyClearsOnlyWhenItsIdChanges)
{
    InputMappingData &data = project.inputMappingData();
    data.setOperationKey(0, OperationKey { kOperationKeyId, "Run" });
    EXPECT_EQ(keys().first(), kOperationKeyId) << "the same id renamed keeps its references";
    // Entry 1 changes from id 1001 to 1005. The fields that named 1001 become -1; they are not
    // moved on to 1005.
    data.setOperationKey(1, OperationKey { kOperationKeyId + 5, "Down" });
    EXPECT_EQ(object->field("upMoveKeyId").toInt(), -1);
    EXPECT_EQ(axis->physics.fieldValue("rightRotationKeyId").toInt(), -1);
    undoRedo.undo();
    EXPECT_EQ(object->field("upMoveKeyId").toInt(), kOperationKeyId + 1);
    EXPECT_EQ(data.operationKeyList.at(1).name, "Up");
}

TEST_F(OperationKeyReferencesTest, ClearingTheKeysClearsTheReferencesOfEach)
{
    project.inputMappingData().clearOperationKeyList();
    EXPECT_EQ(keys(), QList<int>({ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }));
    undoRedo.undo();
    // Place 1 named the second key, 1001, so its return shows that the undo covers more than the
    // first key in the list.
    EXPECT_EQ(keys().at(1), kOperationKeyId + 1);
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 2);
}

// The next key takes the smallest free id, so a reference left to a removed key would wait on
// whatever key comes next.
TEST_F(OperationKeyReferencesTest, AFlowLinksKeyInputAndAnObjectsOwnPhysicsPartLetGoOfARemovedKey)
{
    // A flow link holds the same condition type as an object's link but lives in the project's
    // transition flow data, outside the scenes and objects, so the clean-up has to visit it
    // separately.
    TransitionFlowLink flowLink;
    flowLink.setField("id", 5);
    flowLink.endType[0] = flowLink.endType[1] = 0;
    flowLink.endId[0] = 1;
    flowLink.endId[1] = 2;
    LinkInputCondition press;
    press.setField("id", 1);
    press.setField("operationKeyId", kOperationKeyId);
    flowLink.inputConditionList = { press };
    project.transitionFlowData().flowLinkList.append(flowLink);
    auto *ownAxis = new ScenePartData();
    ownAxis->setId(9);
    ownAxis->partType = Gui::PartTypePhysics;
    ownAxis->physics.type = 5;
    ownAxis->physics.setValue(false, object->getId(), 9, "brakeKeyId", kOperationKeyId);
    object->physicsPartList.items.append(ownAxis);
    // A placed instance's copy of the layout, which is made again from the layout.
    auto *placed = new ScenePartData();
    placed->setId(10);
    placed->partType = Gui::PartTypeObject;
    placed->sceneObject.setField("objectId", object->getId());
    // The copy goes in under the part's id, 9, with key 1000 already set, so it would still name
    // the removed key if it were left alone.
    placed->sceneObject.physicsPartList.insert(9, *ownAxis);
    project.collection<SceneData>().getData(3)->scenePartList.items.append(placed);
    // The lambda captures by reference and reads the fields on each call, so it serves before the
    // removal, after it and after the undo.
    const auto held = [&] {
        return QList<int> { project.transitionFlowData().flowLinkList.last().inputConditionList[0].intField("operationKeyId"),
                            ownAxis->physics.fieldValue("brakeKeyId").toInt() };
    };
    ASSERT_EQ(held(), QList<int>({ kOperationKeyId, kOperationKeyId }));

    project.inputMappingData().removeOperationKey(kOperationKeyId);
    EXPECT_EQ(held(), QList<int>({ -1, -1 }));
    // The instance's copies are dropped as a whole, not reset to -1 one by one, so the undo has to
    // put entry 9 back together with its key.
    EXPECT_TRUE(placed->sceneObject.physicsPartList.isEmpty());
    EXPECT_EQ(keys().first(), -1);
    undoRedo.undo();
    EXPECT_EQ(held(), QList<int>({ kOperationKeyId, kOperationKeyId }));
    // When entry 9 is absent, value(9) gives a default-built part, so this line checks both that
    // the entry is back and that it names the key.
    EXPECT_EQ(placed->sceneObject.physicsPartList.value(9).physics.fieldValue("brakeKeyId").toInt(), kOperationKeyId);
    EXPECT_EQ(keys().first(), kOperationKeyId);
}

// A common action, a disappear command and a placed instance with its copies of the commands,
// put before the axis part in its scene; the clean-up runs in a step of its own.
class OperationKeyWalkTest : public OperationKeyReferencesTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines below use its object and look up its
        // scene 3.
        OperationKeyReferencesTest::SetUp();
        ObjCommonActionSetting common;
        common.setField("id", 6);
        common.objActionLink.inputConditionList = { press(1) };
        common.objAction.objCommandList = { message(2) };
        common.objActionLink2.inputConditionList = { press(3) };
        object->commonActionSettingList = { common };
        object->disappearSetting.objCommandList = { message(7) };
        placed = new ScenePartData();
        placed->setId(10);
        placed->partType = Gui::PartTypeObject;
        placed->sceneObject.setField("objectId", object->getId());
        // The copies are taken only once the common action and the disappear commands are in the
        // object. Together with the message of action 1 that makes three copied commands, the
        // number that copiedKeys() is expected to return.
        placed->sceneObject.copyFromBaseObject(-1, -1);
        project.collection<SceneData>().getData(3)->scenePartList.items.prepend(placed);
    }

    static LinkInputCondition press(int id)
    {
        LinkInputCondition condition;
        condition.setField("id", id);
        condition.setField("operationKeyId", kOperationKeyId);
        return condition;
    }
    static ObjCommand message(int id)
    {
        // The key is stored with assignValue and read back with getValue, while the id and the
        // type go through setField, as for the message in the base fixture.
        ObjCommand command;
        command.setField("id", id);
        command.setField("commandType", 26);
        command.assignValue("keyId", kOperationKeyId);
        return command;
    }

    // The key of every command copy of the placed instance, containers in order.
    QList<int> copiedKeys() const
    {
        QList<int> found;
        const SceneObjectData &copy = placed->sceneObject;
        // The first two containers give a list of command lists each. The disappear commands are a
        // single list, so they are wrapped in one more list before being joined on.
        for (const QList<ObjCommand> &commands : copy.commonActionCommandListObject.values()
                                                     + copy.actionCommandListObject.values()
                                                     + QList<QList<ObjCommand>> { copy.disappearActionCommandList }) {
            for (const ObjCommand &command : commands)
                found.append(command.getValue("keyId").toInt());
        }
        return found;
    }
    QList<int> commonKeys() const
    {
        // The first three values belong to the common action; the fourth comes from the object's
        // disappear setting.
        const ObjCommonActionSetting &common = object->commonActionSettingList.at(0);
        return { common.objActionLink.inputConditionList.at(0).intField("operationKeyId"),
                 common.objAction.objCommandList.at(0).getValue("keyId").toInt(),
                 common.objActionLink2.inputConditionList.at(0).intField("operationKeyId"),
                 object->disappearSetting.objCommandList.at(0).getValue("keyId").toInt() };
    }

    // Calls the clean-up directly, not through removeOperationKey, and returns the texts of the
    // edits it recorded. The sequence gathers all resets into one undo step, so a single undo
    // takes them back and a single command holds their texts.
    QStringList clear()
    {
        undoRedo.beginSequence("removeOperationKey");
        OperationKeyReferences::clear(kOperationKeyId);
        undoRedo.endSequence();
        const QUndoStack *stack = undoRedo.undoStack();
        // The stack's index is the place of the next command to redo, so the one just done sits
        // right before it: with one command done the index is 1 and the command is at 0.
        return editTexts(stack->command(stack->index() - 1));
    }

    ScenePartData *placed = nullptr;
};

// The clean-up's edits show no place of their own on undo: the edit that caused them does.
TEST_F(OperationKeyWalkTest, TheResetsCarryNoJumpLinkAndOneUndoRestoresEveryField)
{
    const QList<int> before = keys();
    ASSERT_EQ(copiedKeys(), QList<int>({ kOperationKeyId, kOperationKeyId, kOperationKeyId }));
    clear();
    EXPECT_EQ(keys(), QList<int>({ -1, kOperationKeyId + 1, -1, -1, -1, -1, -1, kOperationKeyId + 1, -1, -1 }));
    EXPECT_EQ(copiedKeys(), QList<int>({ -1, -1, -1 }));
    EXPECT_EQ(commonKeys(), QList<int>({ -1, -1, -1, -1 }));

    project.jumpLinkJson(QString());
    undoRedo.undo();
    // An undone edit with a place of its own would leave a link here, so an empty one means that
    // none of the resets carried a place.
    EXPECT_EQ(project.getPendingJumpLink(), QString());
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(copiedKeys(), QList<int>({ kOperationKeyId, kOperationKeyId, kOperationKeyId }));
    EXPECT_EQ(commonKeys(), QList<int>({ kOperationKeyId, kOperationKeyId, kOperationKeyId, kOperationKeyId }));
}

// Scene by scene and part by part, then object by object: its own keys, each common action
// (its first link, its commands, its second link), the actions' commands, the links, the
// disappear commands and the display-direction keys; the portals last.
TEST_F(OperationKeyWalkTest, TheResetsFollowThePartsAndTheObjectsAreasInOrder)
{
    // The patterns are tried from the top and the first match wins, so this order is one of
    // precedence, not the expected sequence. They are unanchored regular expressions, in which a
    // dot matches whatever single character separates the parts. A text that fits none of them
    // adds nothing to the result.
    const QList<QPair<QString, QString>> places = {
        { "portalId", "portal" },
        { "scenePartId.10", "placed" },
        { "scenePhysics", "axis" },
        { "target.jumpInputOperationKeyId", "own key" },
        { "commonActionId.6.index.0", "common link 0" },
        { "commonActionId.6.index.1", "common commands" },
        { "commonActionId.6.index.2", "common link 2" },
        { "actionId.1.commandId", "action commands" },
        { "linkId.1.inputConditionId", "link" },
        { "subRegion.16", "disappear" },
        { "subRegion.20", "display direction" },
    };
    QStringList order;
    for (const QString &text : clear()) {
        for (const auto &place : places) {
            if (!text.contains(QRegularExpression(place.first)))
                continue;
            // Neighbouring edits of one place are folded together: the two cleared keys of the
            // axis part give a single "axis". A place visited again after another one would be
            // added twice and fail the comparison.
            if (order.isEmpty() || order.last() != place.second)
                order.append(place.second);
            break;
        }
    }
    EXPECT_EQ(order, QStringList({ "placed", "axis", "own key", "common link 0", "common commands", "common link 2",
                                   "action commands", "link", "disappear", "display direction", "portal" }));
}

} // namespace
