/*
 * Checks the command lists of an object's actions and the conditions of its links by calling the
 * data classes directly, without a list model. Object 5 belongs to the project, so its edits go
 * onto the undo stack, while a second object outside the project is changed in place. Further
 * tests cover the renumbering of plug-in kinds after a plug-in's lists have changed, and the
 * replacing of a command's settings from JSON text, with text that cannot be read and with a kind
 * that has no settings.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/PluginData.h"

#include <memory>

namespace {

using namespace actiongraph;

// Sets the kind before it calls payload(), so the custom id is written to what payload() gives for
// that kind.
ObjCommand pluginCommand(int id, int type, int customId)
{
    ObjCommand command;
    command.setField("id", id);
    command.setField("commandType", type);
    command.payload()->setField("customId", customId);
    return command;
}

ObjActionLinkCondition pluginCondition(int id, int type, int customId)
{
    ObjActionLinkCondition condition;
    condition.setField("id", id);
    condition.setField("type", type);
    condition.payload()->setField("customId", customId);
    return condition;
}

class ObjectCommandListTest : public ActionGraphTestBase
{
protected:
    void SetUp() override { load(objectJson({ action(1, 0, 0, 64, 64), action(2, 100, 0, 64, 64) },
                                            { link(1, end(A, 1), end(A, 2), 0) }, {})); }

    // Finds the live list anew on each call. Tests can therefore assign it as a whole and still
    // read the current state after an undo.
    QList<ObjCommand> &commands() { return object->getAction(1)->objCommandList; }
};

} // namespace

TEST_F(ObjectCommandListTest, CommandsAreAddedAndDeletedUndoably)
{
    ObjCommand wait;
    wait.setField("id", 7);
    wait.setField("commandType", 34);
    undoRedo.beginSequence("addCommand");
    // The command keeps the id it brings, 7, although the list is empty.
    object->addCommand(ObjCommand::Action, 1, wait);
    undoRedo.endSequence();
    ASSERT_EQ(commands().size(), 1);
    EXPECT_EQ(commands().first().id(), 7);
    undoRedo.beginSequence("deleteCommand");
    // The last argument is a position, not an id: 0 removes the command with id 7.
    object->deleteCommand(ObjCommand::Action, 1, 0);
    undoRedo.endSequence();
    EXPECT_TRUE(commands().isEmpty());
    undoRedo.undo();
    EXPECT_EQ(commands().size(), 1);
    undoRedo.undo();
    EXPECT_TRUE(commands().isEmpty());

    // An object outside the project changes in place and names the list it cannot find.
    std::unique_ptr<ObjectData> loose(ObjectData::fromJson(JsonWrapper(objectJson({ action(1, 0, 0, 64, 64) }, {}, {}))));
    loose->addCommand(ObjCommand::Action, 1, wait);
    // The list has one command, at position 0, so position 1 is out of range and nothing is
    // removed.
    loose->deleteCommand(ObjCommand::Action, 1, 1);
    EXPECT_EQ(loose->getAction(1)->objCommandList.size(), 1);
    // The common action and the disappearance have no list while they are switched off.
    MessageCapture capture;
    // While the settings are switched off, nothing is added and nothing is logged. With the flags
    // on, the same call for common action 5 warns, because there is no such setting, and the one
    // for the disappearance adds its command.
    loose->addCommand(ObjCommand::CommonAction, 5, wait);
    loose->addCommand(ObjCommand::Disappear, -1, wait);
    EXPECT_TRUE(capture.warnings().isEmpty());
    EXPECT_TRUE(loose->disappearSetting.objCommandList.isEmpty());
    loose->setValue("commonActionSettingFlag", true);
    loose->setValue("disappearSettingFlag", true);
    loose->addCommand(ObjCommand::CommonAction, 5, wait);
    EXPECT_TRUE(capture.hasWarning("commonActionSetting not found"));
    loose->addCommand(ObjCommand::Disappear, -1, wait);
    EXPECT_EQ(loose->disappearSetting.objCommandList.size(), 1);
    loose->addCommand(ObjCommand::Action, 9, wait);
    EXPECT_TRUE(capture.hasWarning("ObjectData::getCommandListDataById actionData not found 9"))
            << capture.warningText().toStdString();
    // A setting id below 0 names no setting either.
    MessageCapture negative;
    loose->addCommand(ObjCommand::CommonAction, -1, wait);
    // The two numbers are the object's id, 5, and the setting id that was asked for, -1.
    EXPECT_TRUE(negative.hasWarning("commonActionSetting not found 5 -1")) << negative.warningText().toStdString();
    // Any other container holds no commands, even with the id of an action.
    MessageCapture quiet;
    for (int containerType : { 3, -1 }) {
        EXPECT_FALSE(loose->commandList(containerType, 1)) << containerType;
        loose->addCommand(containerType, 1, wait);
    }
    EXPECT_EQ(loose->getAction(1)->objCommandList.size(), 1);
    EXPECT_TRUE(quiet.warnings().isEmpty()) << quiet.warningText().toStdString();
}

TEST_F(ObjectCommandListTest, LinkConditionsTakeTheSmallestFreeIdAndStayInRange)
{
    ObjActionLink *link = object->getActionLink(1);
    // Puts the conditions in by hand, without an undo step, and leaves a gap at 3.
    for (int id : { 1, 2, 4 })
        link->linkConditionList.append(pluginCondition(id, 3, -1));
    undoRedo.beginSequence("addLinkCondition");
    // The new condition fills the gap in the ids but goes to the end of the list, so the ids then
    // read 1, 2, 4, 3.
    EXPECT_EQ(link->appendNewLinkCondition(5, -1, 12), 3);
    undoRedo.endSequence();
    ASSERT_EQ(link->linkConditionList.size(), 4);
    EXPECT_EQ(link->linkConditionList.last().intField("type"), 12);

    undoRedo.beginSequence("deleteLinkCondition");
    link->deleteLinkCondition(5, -1, 4);
    link->deleteInputCondition(5, -1, 0);
    link->deleteLinkCondition(5, -1, 0);
    undoRedo.endSequence();
    // Just one of the three deletes takes a condition away, and the one for input conditions meets
    // an empty list. They share a sequence, so a single undo brings the fourth condition back.
    EXPECT_EQ(link->linkConditionList.size(), 3);
    undoRedo.undo();
    EXPECT_EQ(link->linkConditionList.size(), 4);

    MessageCapture capture;
    link->applyLinkConditionJson(5, -1, 3, "{}");
    EXPECT_TRUE(capture.hasWarning("Invalid call"));
}

TEST_F(ObjectCommandListTest, PluginKindsFollowTheirCustomIds)
{
    auto *plugin = new PluginData;
    plugin->setId(2);
    // A plug-in kind is 1000 plus 100 times the plug-in's id plus the place in its list. Custom id
    // 9 is at place 1 of the commands, so 1203 has to become 1201. Custom id 4 is at place 0 of
    // the conditions, so 1207 has to become 1200.
    plugin->setPluginInfo(R"({ "actionCommand": [ { "id": 5 }, { "id": 9 } ], "linkCondition": [ { "id": 4 } ] })");
    project.collection<PluginData>().appendData(plugin);
    commands() = { pluginCommand(1, 1203, 9), pluginCommand(2, 1203, 6), pluginCommand(3, 1303, 9) };
    ObjActionLink *link = object->getActionLink(1);
    link->linkConditionList = { pluginCondition(1, 1203, 6), pluginCondition(2, 1050, 4), pluginCondition(3, 1207, 4) };

    // Restricts the run to plug-in 3, so the kinds from 1200 on are left as they are.
    object->adjustPluginReference(3);
    EXPECT_EQ(commands().at(0).commandType(), 1203) << "another plug-in's kinds stay";

    undoRedo.beginSequence("adjustPluginReference");
    // With -1 the run covers the kinds of more than one plug-in.
    project.adjustPluginReference(-1);
    undoRedo.endSequence();
    EXPECT_EQ(commands().at(0).commandType(), 1201);
    EXPECT_EQ(commands().at(1).commandType(), 1203) << "a lost command keeps its kind";
    EXPECT_EQ(commands().at(2).commandType(), 1303) << "an absent plug-in changes nothing";
    EXPECT_EQ(link->linkConditionList.at(0).intField("type"), 1299) << "a lost condition goes to the last kind";
    // 1050 belongs to plug-in 0, which is not there. A condition still goes to the last kind of
    // that hundred, 1099, whereas the command 1303 of an absent plug-in keeps its number.
    EXPECT_EQ(link->linkConditionList.at(1).intField("type"), 1099);
    EXPECT_EQ(link->linkConditionList.at(2).intField("type"), 1200);
    undoRedo.undo();
    EXPECT_EQ(commands().at(0).commandType(), 1203);
    EXPECT_EQ(link->linkConditionList.at(2).intField("type"), 1207);
}

TEST_F(ObjectCommandListTest, PayloadsAreReplacedFromListsAndObjectsAndUnreadableTextChangesNothing)
{
    ObjCommand reset;
    reset.setField("id", 1);
    reset.setField("commandType", 32);
    // The 5 in the middle is the object id that the undo has to bring back.
    reset.payload()->resetList = { { true, 5, 1 } };
    ObjCommand wait;
    wait.setField("id", 2);
    wait.setField("commandType", 34);
    commands() = { reset, wait };

    undoRedo.beginSequence("applyJson");
    // Kind 32 takes a list as its whole settings. The new list replaces the old one, so the size
    // stays 1 and does not grow to 2.
    ObjectData::applyJson(5, ObjCommand::Action, 1, commands()[0],
                          JsonWrapper(QString(R"([ { "swtch": false, "objectId": 6, "itemId": 3 } ])")));
    ObjectData::applyJson(5, ObjCommand::Action, 1, commands()[1], JsonWrapper(QString("not json")));
    undoRedo.endSequence();
    ASSERT_EQ(commands()[0].payload()->resetList.size(), 1);
    EXPECT_EQ(commands()[0].payload()->resetList[0].objectId, 6);
    EXPECT_EQ(commands()[1].toJson(), wait.toJson());
    // Both calls ran in one sequence, so one undo is enough.
    undoRedo.undo();
    EXPECT_EQ(commands()[0].payload()->resetList[0].objectId, 5);
}

// A kind without settings still takes the step that carries the text, and says so.
TEST_F(ObjectCommandListTest, PayloadTextForAKindWithoutSettingsIsPushedAndToldAsNotImplemented)
{
    ObjCommand unused;
    unused.setField("id", 1);
    unused.setField("commandType", 22);
    commands() = { unused };
    MessageCapture capture;
    undoRedo.beginSequence("applyJson");
    ObjectData::applyJson(5, ObjCommand::Action, 1, commands()[0], JsonWrapper(QString(R"({ "duration300": 300 })")));
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->count(), 1);
    // The sequence is the outer command on the stack and the edit is its one child, so the step
    // was pushed even though it changes nothing.
    EXPECT_EQ(undoRedo.undoStack()->command(0)->childCount(), 1);
    EXPECT_TRUE(capture.hasWarning("ObjectData::applyJson not implemented 22")) << capture.warningText().toStdString();
    EXPECT_TRUE(capture.hasWarning("..\\Editor\\cpp\\ProjectData\\ObjectData ModifyObjectDataCommand::apply")) << capture.warningText().toStdString();
    EXPECT_EQ(commands()[0].toJson(), unused.toJson());
}
