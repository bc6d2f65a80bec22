/*
 * Checks that plug-in parameter values which refer to an item by id follow when that id is
 * replaced, for example by -1 after a deletion. The first test passes JSON strings straight to the
 * rewrite, while the other two put records into a ProjectData, rewrite them inside one UndoRedo
 * sequence and expect a single undo to restore the JSON. All of them rely on the same parameter
 * definitions, since a bare number in the values does not tell what it refers to.
 */
#include "ProjectData.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/PluginParameterReferences.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>

namespace {

// Two parameters are switches and two are not, so a rewrite for switches has something to follow
// and something to leave alone although all hold plain integers.
const char *const kDefinitions = R"([{"id": 1, "name": "Switch", "type": "SwitchId"},
                                     {"id": 2, "name": "Other switch", "type": "SwitchId"},
                                     {"id": 3, "name": "Count", "type": "Number"},
                                     {"id": 4, "name": "Image", "type": "ImageId"}])";

} // namespace

TEST(PluginParameterReferencesTest, OnlyTheFirstEntryOfEachParameterOfTheTypeFollows)
{
    // An empty expected string means that nothing was rewritten. In the first case parameter 1
    // goes from 5 to -1, parameter 2 keeps 6 because that is not the old id, and parameter 3 keeps
    // 5 because it is a Number. In the second case id 2 occurs twice: the first entry becomes 9
    // and loses its "extra" member, the repeated one keeps 5.
    const struct {
        int type;
        int oldId;
        int newId;
        const char *values;
        const char *expected;
    } cases[] = {
        { 15, 5, -1, R"([{"id":1,"value":5},{"id":2,"value":6},{"id":3,"value":5}])",
          R"([{"id":1,"value":-1},{"id":2,"value":6},{"id":3,"value":5}])" },
        { 15, 5, 9, R"([{"id":2,"value":5,"extra":true},{"id":2,"value":5}])",
          R"([{"id":2,"value":9},{"id":2,"value":5}])" },
        { 7, 5, -1, R"([{"id":1,"value":5}])", "" },
        { 2, 5, -1, R"([{"id":3,"value":5}])", "" },
        { 15, 5, -1, "not json", "" },
        { 15, 5, -1, "[]", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(PluginParameterReferences::rewriteValueJson(c.type, c.oldId, c.newId, kDefinitions, c.values),
                  c.expected) << c.values;
    // Without definitions nothing marks the 5 as a switch, so even a matching value gives the
    // empty result.
    EXPECT_EQ(PluginParameterReferences::rewriteValueJson(15, 5, -1, QString(), R"([{"id":1,"value":5}])"), "");
}

TEST(PluginParameterReferencesTest, EnabledPluginsFollowInOneUndoStep)
{
    UndoRedo undoRedo;
    ProjectData project;
    const QString info = QString("{\"parameter\": %1}").arg(kDefinitions);
    for (int id : { 1, 2 }) {
        auto *plugin = new PluginData();
        plugin->setId(id);
        // Both plug-ins hold the same values and definitions; only the enabled flag decides which
        // of them is rewritten.
        plugin->enabled = id == 1;
        plugin->paramValueJson = R"([{"id":1,"value":5}])";
        plugin->setPluginInfo(info);
        project.collection<PluginData>().appendData(plugin);
    }
    undoRedo.beginSequence("deleteSwitch");
    PluginParameterReferences::rewritePlugins(15, 5, -1);
    undoRedo.endSequence();
    EXPECT_EQ(project.collection<PluginData>().getData(1)->paramValueJson, R"([{"id":1,"value":-1}])");
    EXPECT_EQ(project.collection<PluginData>().getData(2)->paramValueJson, R"([{"id":1,"value":5}])")
            << "a disabled plug-in's values stay";
    undoRedo.undo();
    EXPECT_EQ(project.collection<PluginData>().getData(1)->paramValueJson, R"([{"id":1,"value":5}])");
}

// A plug-in command of an object follows through the definitions of its plug-in's command.
TEST(PluginParameterReferencesTest, ObjectCommandsOfEnabledPluginsFollow)
{
    UndoRedo undoRedo;
    ProjectData project;
    auto *plugin = new PluginData();
    plugin->setId(2);
    plugin->enabled = true;
    // The definitions belong to command 8 here and not to the plug-in itself, so the rewrite has
    // to find the command before it can tell that parameter 1 is a switch.
    plugin->setPluginInfo(QString("{\"actionCommand\": [{\"id\": 8, \"name\": \"Toggle\", \"parameter\": %1}]}")
                                  .arg(kDefinitions));
    project.collection<PluginData>().appendData(plugin);
    auto *object = new ObjectData();
    object->setId(4);
    project.collection<ObjectData>().appendData(object);
    ObjCommand command;
    command.setField("id", 1);
    command.setField("commandType", 1200);
    // Matches the id of the Toggle entry above; a customId without such an entry would leave the
    // value without a definition.
    command.payload()->setField("customId", 8);
    command.payload()->setField("valueJson", "[{\"id\":1,\"value\":5}]");
    ObjCommand builtIn;
    builtIn.setField("id", 2);
    builtIn.setField("commandType", 25);
    ObjAction action;
    action.objCommandList = { command, builtIn };
    object->actionList.append(action);

    undoRedo.beginSequence("deleteSwitch");
    PluginParameterReferences::rewriteObjectCommands(15, 5, -1);
    undoRedo.endSequence();
    // Reads through the object at each call, so the same expression sees the list as it stands
    // after the rewrite and again after the undo.
    const auto value = [object] { return object->actionList[0].objCommandList[0].getValue("valueJson").toString(); };
    EXPECT_EQ(value(), "[{\"id\":1,\"value\":-1}]");
    undoRedo.undo();
    EXPECT_EQ(value(), "[{\"id\":1,\"value\":5}]");
}
