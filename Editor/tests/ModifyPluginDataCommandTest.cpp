/*
 * Edits the records of plug-ins and checks that undo and redo bring back both the data and the
 * script that runs. The fixture loads a small project with one enabled plug-in that has a script
 * and one disabled plug-in that has none. Edits made between beginSequence and endSequence become
 * one step on the undo stack. The generated scripts write their version into a global of the
 * script engine, and the tests read it to learn which script was initialized last.
 */
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/ModifyPluginDataCommand.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/TreeItem.h"
#include "MessageCapture.h"
#include "ProjectFolder.h"
#include "UndoRedo.h"
#include "quick/TreeListModel.h"
#include "tool/JsonWrapper.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A plug-in that names its version in a global when it loads and declares one command.
QByteArray versionPlugin(const char *version)
{
    // arg() replaces all three %1 marks. The assignment in initialize has no declaration, so
    // outside strict mode it creates a global, which survives the function and can be read from
    // C++.
    return QString(R"JS(
(function () {
    return {
        getInfo: function (name) {
            if (name === "name") return "Version %1";
            if (name === "actionCommand") return [{ id: 1, name: "Command %1" }];
            return null;
        },
        initialize: function () { loadedVersion = "%1"; },
        finalize: function () {}, setLocale: function () {}, call: function () {}
    };
})()
)JS").arg(version).toUtf8();
}

class ModifyPluginDataCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.pluginScriptEngine().setTimeout(300);
        QJsonObject json = ProjectFolder::minimalJson();
        // The script has to be on disk before the project is loaded and its plug-ins are run.
        folder.write("plugins/001.js", versionPlugin("saved"));
        json.insert("pluginList",
                    QJsonArray { QJsonObject { { "id", 1 }, { "name", "One" }, { "filename", "plugins/001.js" },
                                               { "enabled", true }, { "paramValueJson", QJsonArray() } },
                                 QJsonObject { { "id", 2 }, { "name", "Two" }, { "enabled", false } } });
        folder.writeJson(json);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        project.runPlugins();
    }

    PluginData *plugin(int id) { return project.collection<PluginData>().getData(id); }
    // Tells the version whose initialize ran last in the engine, which need not belong to a
    // plug-in that is still loaded.
    QString loadedVersion()
    {
        return project.lockAndGetScriptEngine()->globalObject().property("loadedVersion").toString();
    }
    // Undone steps that can be redone count too, so steps() - 1 is the newest step, but the
    // current one only while nothing is undone.
    int steps() const { return undoRedo.undoStack()->count(); }

    // Members are destroyed in reverse order: the project goes first, then the undo stack, and the
    // folder with their files last.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

// Two edits of one property in one transaction are one step that goes back to the value
// before the first and forward to the second.
TEST_F(ModifyPluginDataCommandTest, EachPropertyMergesWithinATransaction)
{
    // Enabled starts as true, so its second value equals the one before the transaction; the two
    // edits still leave one command. The JSON properties are passed as text.
    const struct {
        const char *target;
        QVariant first;
        QVariant second;
    } cases[] = {
        { "filename", "/a/x.js", "/a/y.js" },
        { "srcFilename", "/src/x.js", "/src/y.js" },
        { "internalJson", "{\"a\":1}", "{\"a\":2}" },
        { "enabled", false, true },
        { "paramValueJson", "[{\"id\":1,\"value\":1}]", "[{\"id\":1,\"value\":2}]" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        const QVariant before = plugin(1)->getValue(c.target);
        undoRedo.beginSequence("setPlugin");
        project.setPluginDataValue(1, c.target, c.first);
        project.setPluginDataValue(1, c.target, c.second);
        undoRedo.endSequence();
        // The children of the step are its commands, so two edits that did not merge would count
        // 2.
        EXPECT_EQ(undoRedo.undoStack()->command(steps() - 1)->childCount(), 1) << "one command";
        EXPECT_EQ(plugin(1)->getValue(c.target), c.second);
        undoRedo.undo();
        EXPECT_EQ(plugin(1)->getValue(c.target), before);
        undoRedo.redo();
        EXPECT_EQ(plugin(1)->getValue(c.target), c.second);
    }
}

// A name that is none of the record's properties is told once, in a read and in a write inside
// or outside a transaction, and changes nothing.
TEST_F(ModifyPluginDataCommandTest, AnUnknownPropertyIsToldAndChangesNothing)
{
    for (const bool inTransaction : { false, true }) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside");
        // Created anew in each pass, which empties the list. The count of 2 below is thus one
        // message for the read and one for the write.
        MessageCapture messages;
        EXPECT_FALSE(plugin(1)->getValue("colour").isValid());
        if (inTransaction)
            undoRedo.beginSequence("setPlugin colour");
        plugin(1)->setValue("colour", "red");
        if (inTransaction) {
            undoRedo.endSequence();
            // The sequence itself still leaves a step on the stack, but an empty one.
            EXPECT_EQ(undoRedo.undoStack()->command(steps() - 1)->childCount(), 0) << "nothing pushed";
        }
        EXPECT_EQ(messages.count("invalid propertyName"), 2);
    }
}

TEST_F(ModifyPluginDataCommandTest, EditsOfTwoPluginsAreOneStepAndAnEqualValuePushesNothing)
{
    undoRedo.beginSequence("setPlugin enabled");
    // Plug-in 1 is already enabled in the loaded project, so this edit pushes no command into the
    // step.
    project.setPluginDataValue(1, "enabled", true);
    undoRedo.endSequence();
    EXPECT_EQ(undoRedo.undoStack()->command(steps() - 1)->childCount(), 0) << "the same value";

    undoRedo.beginSequence("setPlugin enabled");
    project.setPluginDataValue(1, "enabled", false);
    project.setPluginDataValue(2, "enabled", true);
    undoRedo.endSequence();
    // A single undo has to take back the edits of both plug-ins.
    undoRedo.undo();
    EXPECT_TRUE(plugin(1)->enabled);
    EXPECT_FALSE(plugin(2)->enabled);
}

TEST_F(ModifyPluginDataCommandTest, ThePushDoesNotJumpUndoAndLaterRedosDo)
{
    const QString link = plugin(1)->getPluginLinkJson();
    EXPECT_EQ(link, "{\"region\": 6, \"pluginId\": 1, \"refresh\": true}");
    undoRedo.beginSequence("setPlugin srcFilename");
    project.setPluginDataValue(1, "srcFilename", "/src/a.js");
    undoRedo.endSequence();
    // Pushing a command on a Qt undo stack also calls its redo. That first call must not ask for a
    // jump, because the user is already at the place of the edit.
    EXPECT_TRUE(project.getPendingJumpLink().isEmpty());
    undoRedo.undo();
    EXPECT_EQ(project.getPendingJumpLink(), link);
    // Resets the pending link, so that the check after the redo does not pass on the link left by
    // the undo.
    project.jumpLinkJson(QString());
    undoRedo.redo();
    EXPECT_EQ(project.getPendingJumpLink(), link);
}

// Loading a script from a picked file runs the plug-in from a copy; undo puts back the copy of
// the script it ran before, and the save copies whatever runs into the project.
TEST_F(ModifyPluginDataCommandTest, AScriptSwapIsUndoneAndSaved)
{
    ASSERT_EQ(loadedVersion(), "saved");
    ProjectFolder outside("Outside");
    outside.write("next.js", versionPlugin("next"));
    const QString source = outside.file("next.js");

    undoRedo.beginSequence("setPlugin updatePlugin");
    // The call takes the path of the picked file and also its text. The result is compared with
    // true because it is a QVariant.
    EXPECT_EQ(project.updatePlugin(1, source, QString::fromUtf8(versionPlugin("next"))), true);
    undoRedo.endSequence();
    EXPECT_EQ(loadedVersion(), "next");
    EXPECT_EQ(plugin(1)->srcFilename, source);
    // The plug-in runs from the copy new.js, while srcFilename keeps the path the user picked.
    EXPECT_TRUE(plugin(1)->filename.endsWith("/new.js")) << plugin(1)->filename.toStdString();
    EXPECT_EQ(plugin(1)->pluginInfo().name, "Version next");
    EXPECT_EQ(plugin(1)->findPluginActionCommandById(1)->name, "Command next");

    undoRedo.undo();
    EXPECT_EQ(loadedVersion(), "saved");
    // The earlier script also comes back from a copy, last.js, and not from plugins/001.js, which
    // a save may have overwritten with the newer script.
    EXPECT_TRUE(plugin(1)->filename.endsWith("/last.js"));
    EXPECT_EQ(plugin(1)->srcFilename, "");
    EXPECT_EQ(plugin(1)->pluginInfo().name, "Version saved");

    undoRedo.redo();
    EXPECT_EQ(loadedVersion(), "next");
    // Saved after the redo, so the running script is the new one. The save writes it over
    // plugins/001.js and makes the record's filename point there again instead of to the undo
    // copy.
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(folder.read("plugins/001.js"), versionPlugin("next"));
    EXPECT_EQ(plugin(1)->filename, folder.file("plugins/001.js"));
}

TEST_F(ModifyPluginDataCommandTest, UndoingTheFirstScriptOfAPluginUnloadsIt)
{
    ProjectFolder outside("Outside");
    outside.write("first.js", versionPlugin("first"));
    undoRedo.beginSequence("setPlugin updatePlugin");
    // Plug-in 2 had no script, so there is no earlier one to put back, and the undo has to leave
    // it unloaded with an empty filename.
    EXPECT_EQ(project.updatePlugin(2, outside.file("first.js"), QString::fromUtf8(versionPlugin("first"))), true);
    undoRedo.endSequence();
    EXPECT_TRUE(project.isPluginLoaded(2));
    undoRedo.undo();
    EXPECT_FALSE(project.isPluginLoaded(2));
    EXPECT_EQ(plugin(2)->filename, "");
    // What the script had declared must be gone as well, not just the filename.
    EXPECT_FALSE(plugin(2)->hasAutoTile());
}

// A plug-in whose script was chosen since the last save comes back from that script when its
// deletion is undone: the undo work copy inside a transaction, the chosen file outside one.
TEST_F(ModifyPluginDataCommandTest, UndoingTheDeletionOfAnUnsavedPluginLoadsItsChosenScript)
{
    const struct {
        int id;
        bool inTransaction;
    } cases[] = { { 2, true }, { 1, false } };
    ProjectFolder outside("Outside");
    outside.write("chosen.js", versionPlugin("chosen"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inTransaction ? "in a transaction" : "outside a transaction");
        if (c.inTransaction)
            undoRedo.beginSequence("setPlugin updatePlugin");
        ASSERT_EQ(project.updatePlugin(c.id, outside.file("chosen.js"), QString::fromUtf8(versionPlugin("chosen"))),
                  true);
        if (c.inTransaction)
            undoRedo.endSequence();
        // Makes sure the script does not yet run from the project's plugins folder, as it would
        // after a save; otherwise the test would not cover an unsaved plug-in.
        ASSERT_FALSE(plugin(c.id)->filename.contains("/plugins/")) << plugin(c.id)->filename.toStdString();
        TreeListModel model;
        model.setDataType(ProjectData::DataTypePlugin);

        undoRedo.beginSequence("deletePlugin");
        model.deleteIdList({ c.id });
        undoRedo.endSequence();
        ASSERT_FALSE(project.isPluginLoaded(c.id));
        // The global still says "chosen" from the first load. Clearing it makes the check below
        // prove that the script was initialized again.
        project.lockAndGetScriptEngine()->globalObject().setProperty("loadedVersion", QJSValue());

        undoRedo.undo();
        ASSERT_TRUE(plugin(c.id));
        EXPECT_TRUE(project.isPluginLoaded(c.id));
        EXPECT_EQ(loadedVersion(), "chosen");
        // Asserted before the next line uses the pointer, since a command that is not found would
        // be dereferenced there.
        ASSERT_TRUE(plugin(c.id)->findPluginActionCommandById(1));
        EXPECT_EQ(plugin(c.id)->findPluginActionCommandById(1)->name, "Command chosen");
    }
}

// Reading keeps both paths as they are, turns the parameter array into compact text, [1,2], and
// stands the text null for internalJson, which the entry does not have.
TEST_F(ModifyPluginDataCommandTest, EntriesKeepAnAbsoluteScriptPathAndTheSourcePath)
{
    std::unique_ptr<PluginData> read(PluginData::fromJson(JsonWrapper(QString(
            R"({"id": 7, "name": "Far", "filename": "/elsewhere/plugins/x.js", "srcFilename": "/src/x.js",
                "enabled": true, "paramValueJson": [ 1, 2 ]})"))));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->filename, "/elsewhere/plugins/x.js");
    EXPECT_EQ(read->srcFilename, "/src/x.js");
    EXPECT_EQ(read->paramValueJson, "[1,2]");
    EXPECT_EQ(read->internalJson, "null");
    // With these options the entry is written with an empty source path and with a filename made
    // from the number, padded to three digits: 7 becomes plugins/007.js.
    const QString written = read->toJson("", "", false, { { "excludeUnused", true }, { "useRegularFilename", true } });
    EXPECT_TRUE(written.contains("\"srcFilename\": \"\"")) << written.toStdString();
    EXPECT_TRUE(written.contains(",\n\"filename\":\"plugins/007.js\",\n")) << "a line of its own, flush left: "
                                                                         << written.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(written.toUtf8()).isObject()) << written.toStdString();
}
