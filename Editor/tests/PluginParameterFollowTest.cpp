#include "ProjectData.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TreeItem.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/ReferrerListModel.h"
#include "tool/SwitchVariableSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kDefinitions = R"([{"id": 1, "name": "Switch", "type": "SwitchId"},
                                     {"id": 2, "name": "Count", "type": "VariableId"},
                                     {"id": 3, "name": "Number", "type": "Number"}])";
const char *const kValues = R"([{"id":1,"value":2000},{"id":2,"value":2000},{"id":3,"value":2000}])";

// A plug-in whose parameters and whose command 8's are kDefinitions.
void addPlugin(ProjectData &project, int id, bool enabled, const QString &values)
{
    auto *plugin = new PluginData();
    plugin->setId(id);
    plugin->enabled = enabled;
    plugin->paramValueJson = values;
    plugin->setPluginInfo(QString("{\"parameter\": %1, \"actionCommand\": [{\"id\": 8, \"name\": \"Toggle\", "
                                  "\"parameter\": %1}]}").arg(kDefinitions));
    project.collection<PluginData>().appendData(plugin);
}

// Two project switches named "Door", 2000 and 2003: the load moves the second onto the first.
TreeDataTemplate<SwitchData> *addTwoDoors(ProjectData &project)
{
    TreeDataTemplate<SwitchData> *switches = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    for (int id : { 2000, 2003 }) {
        auto *record = new SwitchData();
        record->setId(id);
        record->name = "Door";
        switches->appendData(record);
        TreeItem<SwitchData> node;
        node.id = id;
        switches->root.children.append(node);
    }
    return switches;
}

} // namespace

// A project switch or variable that takes another id (a rename onto a name the project knows
// under another id) takes along what enabled plug-ins' parameters say of it: the plug-ins' own
// values and their commands' values, and back again when the rename is undone.
TEST(PluginParameterFollowTest, EnabledPluginParametersFollowAReassignedSwitch)
{
    UndoRedo undoRedo;
    ProjectData project;
    for (int id : { 1, 2 })
        addPlugin(project, id, id == 1, kValues);
    auto *object = new ObjectData();
    object->setId(4);
    project.collection<ObjectData>().appendData(object);
    ObjAction action;
    action.setField("id", 1);
    for (int type : { 1100, 1200 }) {
        ObjCommand command;
        command.setField("id", type);
        command.setField("commandType", type);
        command.payload()->setField("customId", 8);
        command.payload()->setField("valueJson", kValues);
        action.objCommandList.append(command);
    }
    object->actionList.append(action);
    const auto switchValue = [](const QString &values) {
        return QJsonDocument::fromJson(values.toUtf8()).array().at(0).toObject().value("value").toInt();
    };
    const auto commandValues = [object](int index) {
        return object->actionList[0].objCommandList[index].getValue("valueJson").toString();
    };
    const PluginData *enabled = project.collection<PluginData>().getData(1);
    const PluginData *disabled = project.collection<PluginData>().getData(2);
    const auto moveSwitch = [&undoRedo](int owner, int oldId, int newId) {
        undoRedo.beginSequence("switchName");
        ReferrerListModel::reassignSwitchReference(owner, oldId, newId);
        undoRedo.endSequence();
    };

    moveSwitch(0, 2000, 2005);
    EXPECT_EQ(switchValue(enabled->paramValueJson), 2005);
    EXPECT_EQ(switchValue(commandValues(0)), 2005);
    EXPECT_EQ(enabled->paramValueJson.count("2000"), 2) << "the variable and the number stay";
    EXPECT_EQ(disabled->paramValueJson, kValues) << "a switched-off plug-in's values are not read";
    EXPECT_EQ(commandValues(1), kValues);
    // A parameter holds the id alone, and its picker offers objects' own switches too.
    moveSwitch(4, 2005, 2009);
    EXPECT_EQ(switchValue(enabled->paramValueJson), 2009);
    moveSwitch(4, 2009, 2005);

    moveSwitch(0, 2005, 2000);
    EXPECT_EQ(switchValue(enabled->paramValueJson), 2000);
    EXPECT_EQ(switchValue(commandValues(0)), 2000);
    undoRedo.beginSequence("variableName");
    ReferrerListModel::reassignVariableReference(0, 2000, 2003);
    undoRedo.endSequence();
    EXPECT_EQ(QJsonDocument::fromJson(enabled->paramValueJson.toUtf8()).array().at(1).toObject().value("value").toInt(),
              2003);
    EXPECT_EQ(switchValue(enabled->paramValueJson), 2000);
}

// The load's repair moves a project switch to the id its name is known by (two switches of
// one name); the plug-ins declare their parameters only once loaded, and then their values
// follow the move, once.
TEST(PluginParameterFollowTest, PluginParametersFollowTheLoadsRepairOnceThePluginsDeclareThem)
{
    UndoRedo undoRedo;
    ProjectData project;
    auto *plugin = new PluginData();
    plugin->setId(1);
    plugin->enabled = true;
    const QString values = R"([{"id":1,"value":2003},{"id":2,"value":2003},{"id":3,"value":2003}])";
    plugin->paramValueJson = values;
    project.collection<PluginData>().appendData(plugin);
    TreeDataTemplate<SwitchData> *switches = addTwoDoors(project);

    project.switchSupport().construct();
    EXPECT_EQ(switches->root.children[1].id, 2000) << "the second Door takes the first one's id";
    EXPECT_EQ(plugin->paramValueJson, values) << "nothing says yet which parameter holds a switch";

    plugin->setPluginInfo(QString("{\"parameter\": %1}").arg(kDefinitions));
    project.switchSupport().followPluginParameters();
    const QJsonArray followed = QJsonDocument::fromJson(plugin->paramValueJson.toUtf8()).array();
    EXPECT_EQ(followed.at(0).toObject().value("value").toInt(), 2000);
    EXPECT_EQ(followed.at(1).toObject().value("value").toInt(), 2003) << "a variable of that id is another item";
    EXPECT_EQ(followed.at(2).toObject().value("value").toInt(), 2003);

    // A later load of the plug-ins finds nothing left to move.
    plugin->paramValueJson = values;
    project.switchSupport().followPluginParameters();
    EXPECT_EQ(plugin->paramValueJson, values);
}

// A plug-in switched off when the project loaded gets the load's repair when it is switched on,
// its own values and its commands' alike, and only the first time.
TEST(PluginParameterFollowTest, APluginSwitchedOnLaterFollowsTheLoadsRepairOnce)
{
    UndoRedo undoRedo;
    ProjectData project;
    const QString values = R"([{"id":1,"value":2003},{"id":2,"value":2003},{"id":3,"value":2003}])";
    for (int id : { 1, 2 })
        addPlugin(project, id, id == 1, values);
    auto *object = new ObjectData();
    object->setId(4);
    project.collection<ObjectData>().appendData(object);
    ObjAction action;
    ObjCommand command;
    command.setField("commandType", ObjCommandPayload::kFirstPluginType + 2 * ObjCommandPayload::kPluginCommandRange);
    command.payload()->setField("customId", 8);
    command.payload()->setField("valueJson", values);
    action.objCommandList.append(command);
    object->actionList.append(action);
    addTwoDoors(project);
    PluginData *later = project.collection<PluginData>().getData(2);
    const auto switchValue = [](const QString &text) {
        return QJsonDocument::fromJson(text.toUtf8()).array().at(0).toObject().value("value").toInt();
    };
    const auto commandValues = [object] { return object->actionList[0].objCommandList[0].getValue("valueJson").toString(); };

    project.switchSupport().construct();
    project.switchSupport().followPluginParameters();
    EXPECT_EQ(switchValue(project.collection<PluginData>().getData(1)->paramValueJson), 2000);
    EXPECT_EQ(later->paramValueJson, values);
    EXPECT_EQ(commandValues(), values);

    undoRedo.beginSequence("setPlugin enabled");
    later->setValue("enabled", true);
    undoRedo.endSequence();
    ASSERT_TRUE(later->enabled);
    EXPECT_EQ(switchValue(later->paramValueJson), 2000);
    EXPECT_EQ(switchValue(commandValues()), 2000);
    EXPECT_EQ(later->paramValueJson.count("2003"), 2) << "the variable and the number stay";

    // Off and on again: the repair was made.
    later->paramValueJson = values;
    later->setValue("enabled", false);
    later->setValue("enabled", true);
    EXPECT_EQ(later->paramValueJson, values);
}

// Renaming a project switch so that its id changes is one undo step that takes the plug-in's
// switch parameter along, and back on undo.
TEST(PluginParameterFollowTest, ARenameThatMovesTheIdIsOneStepWithThePluginParameters)
{
    UndoRedo undoRedo;
    ProjectData project;
    auto *plugin = new PluginData();
    plugin->setId(1);
    plugin->enabled = true;
    plugin->paramValueJson = R"([{"id":1,"value":2005},{"id":2,"value":2005}])";
    plugin->setPluginInfo(QString("{\"parameter\": %1}").arg(kDefinitions));
    project.collection<PluginData>().appendData(plugin);
    TreeDataTemplate<SwitchData> *switches = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    auto *door = new SwitchData();
    door->setId(2005);
    door->name = "door";
    switches->appendData(door);
    TreeItem<SwitchData> node;
    node.id = 2005;
    switches->root.children.append(node);
    project.switchSupport().registerNameId("door", 2005);
    const auto values = [plugin] {
        const QJsonArray array = QJsonDocument::fromJson(plugin->paramValueJson.toUtf8()).array();
        return QList<int> { array.at(0).toObject().value("value").toInt(), array.at(1).toObject().value("value").toInt() };
    };

    undoRedo.beginSequence("switchName");
    EXPECT_EQ(door->setName(0, "fresh"), 2000) << "the smallest id no switch holds";
    undoRedo.endSequence();
    EXPECT_EQ(values(), QList<int>({ 2000, 2005 })) << "the variable parameter names another item";
    undoRedo.undo();
    EXPECT_EQ(door->getId(), 2005);
    EXPECT_EQ(values(), QList<int>({ 2005, 2005 }));
    undoRedo.redo();
    EXPECT_EQ(values(), QList<int>({ 2000, 2005 }));
}

// A rename onto a name another owner holds takes that id; its undo takes back only what the
// rename moved, and a parameter that held the taken id before keeps it. An object's own switch
// renamed takes the parameters that hold its id along as well.
TEST(PluginParameterFollowTest, UndoingARenameTakesBackOnlyTheParametersItMoved)
{
    UndoRedo undoRedo;
    ProjectData project;
    addPlugin(project, 1, true, R"([{"id":1,"value":2003}])");
    auto *object = new ObjectData();
    object->setId(4);
    project.collection<ObjectData>().appendData(object);
    ObjAction action;
    action.setField("id", 1);
    ObjCommand command;
    command.setField("id", 1);
    command.setField("commandType", 1100);
    command.payload()->setField("customId", 8);
    command.payload()->setField("valueJson", R"([{"id":1,"value":2001}])");
    action.objCommandList.append(command);
    object->actionList.append(action);
    const auto addSwitch = [&project](int owner, int id, const QString &name) {
        addTreeRecord(*project.treeData(static_cast<SwitchData *>(nullptr), owner), id, name);
        project.switchSupport().registerNameId(name, id);
    };
    addSwitch(0, 2001, "Score");
    addSwitch(4, 2003, "HP");
    const auto values = [&project, object] {
        const auto first = [](const QString &text) {
            return QJsonDocument::fromJson(text.toUtf8()).array().at(0).toObject().value("value").toInt();
        };
        return QList<int> { first(project.collection<PluginData>().getData(1)->paramValueJson),
                            first(object->actionList[0].objCommandList[0].getValue("valueJson").toString()) };
    };
    const auto rename = [&](int owner, int id, const QString &name) {
        undoRedo.beginSequence("switchName");
        const int newId = project.setSwitchName(owner, id, name);
        undoRedo.endSequence();
        return newId;
    };

    EXPECT_EQ(rename(0, 2001, "HP"), 2003);
    EXPECT_EQ(values(), QList<int>({ 2003, 2003 }));
    undoRedo.undo();
    EXPECT_EQ(project.getSwitchDataValue(0, 2001, "name").toString(), "Score");
    EXPECT_EQ(values(), QList<int>({ 2003, 2001 })) << "the plug-in's own value held 2003 before the rename";
    undoRedo.redo();
    EXPECT_EQ(values(), QList<int>({ 2003, 2003 }));
    undoRedo.undo();
    EXPECT_EQ(values(), QList<int>({ 2003, 2001 }));

    const int lives = rename(4, 2003, "Lives");
    EXPECT_NE(lives, 2003);
    EXPECT_EQ(values(), QList<int>({ lives, 2001 })) << "the object's own switch takes its parameter along";
    undoRedo.undo();
    EXPECT_EQ(values(), QList<int>({ 2003, 2001 }));
}
