/*
 * Checks when a project's plug-ins may run: after the user's word, without asking for the editor's
 * own auto-tile script, and not at all when Shift is held or nobody can be asked. The fixture
 * writes a small project with one enabled plug-in to disk, and a test then sets the window, the
 * Shift state or the files and calls open() to go through a real load. Results are read from the
 * trust and alert signals, from a counter the script raises in the engine's global object, and
 * from the saved JSON. What runPlugins() accepts carries over to later loads as long as the files
 * keep their content.
 */
#include "EmptyProjectWriter.h"
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "ProjectJsonWriter.h"
#include "UndoRedo.h"
#include "quick/TreeListModel.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Counts its own evaluations in a global, so a test sees whether the engine ran it at all.
const char *const kCountingPlugin = R"JS(
(function () {
    evaluations = (typeof evaluations === "number" ? evaluations : 0) + 1;
    return {
        getInfo: function (name) { return name === "name" ? "Counting" : null; },
        initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
    };
})()
)JS";

// Stands in for the shell's window.
class Window : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets it be called by name through the meta-object system. It returns at once, so
    // a message shown during a test does not wait for an answer.
    Q_INVOKABLE QVariant alert(const QVariant &, const QVariant &, const QVariant &) { return QVariant(); }
};

// SetUp only writes the project; each test calls open() itself, because the window, Shift and
// extra files have to be in place before the load.
class PluginTrustTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.pluginScriptEngine().setTimeout(300);
        writeProject(kCountingPlugin);
    }
    void TearDown() override
    {
        // The window is declared after the project and so is destroyed before it; the project has
        // to let go of the pointer first.
        project.setApplicationMain(nullptr);
        holdShift(false);
    }

    // Replaces the script and the project file on disk, with the plug-in under id 1 and enabled. A
    // loaded project does not notice this until the next open().
    void writeProject(const QByteArray &script, const QString &source = QString(), const QString &name = "Counting")
    {
        QJsonObject json = ProjectFolder::minimalJson();
        folder.write("plugins/001.js", script);
        json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", name },
                                                             { "filename", "plugins/001.js" }, { "enabled", true },
                                                             { "srcFilename", source } } });
        folder.writeJson(json);
    }

    void open()
    {
        // Unloading first lets a test open the same folder repeatedly with one ProjectData, each
        // time deciding anew whether the plug-ins may run. A failed ASSERT leaves only this
        // helper, not the calling test.
        project.unloadProject();
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }

    int evaluations()
    {
        // The property is undefined until the script has run once, which counts as 0. The count
        // goes on across loads, so tests that open the project again compare it with an earlier
        // value.
        const QJSValue count = project.lockAndGetScriptEngine()->globalObject().property("evaluations");
        return count.isUndefined() ? 0 : count.toInt();
    }

    bool loaded() { return project.isPluginLoaded(1); }

    // Sets the modifiers on the project itself, so no key event is needed.
    void holdShift(bool held) { project.setKeyboardModifiers(held ? Qt::ShiftModifier : Qt::NoModifier); }

    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    Window window;
};

} // namespace

// Nothing of an unknown project's plug-ins runs until the user says so; the word holds for
// the scripts as they were.
TEST_F(PluginTrustTest, PluginsRunOnlyWhenTheUserTrustsTheirScripts)
{
    project.setApplicationMain(&window);
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);

    open();
    EXPECT_EQ(evaluations(), 0) << "first open";
    // Idle means that enabled plug-ins are waiting for the user's word. It ends when they run, and
    // also holds false when none is enabled or no project is loaded.
    EXPECT_TRUE(project.pluginsIdle());
    ASSERT_EQ(asked.count(), 1);
    // takeFirst() also empties the spy, so the later counts start again from 0.
    EXPECT_EQ(asked.takeFirst().at(0).toStringList(), QStringList("Counting"));
    EXPECT_TRUE(project.collection<PluginData>().getData(1)->enabled) << "declining keeps the record enabled";
    ASSERT_TRUE(project.saveProject());
    EXPECT_TRUE(folder.readJson().value("pluginList").toArray().at(0).toObject().value("enabled").toBool())
            << "and the save writes it so";

    // Plays the user's yes: it runs the waiting plug-ins and makes the next open() load them
    // without a question.
    project.runPlugins();
    EXPECT_FALSE(project.pluginsIdle());
    EXPECT_TRUE(loaded()) << "accepted";
    const int afterAccept = evaluations();
    EXPECT_GT(afterAccept, 0);

    open();
    EXPECT_TRUE(loaded()) << "trusted and unchanged";
    EXPECT_EQ(asked.count(), 0);

    const int beforeChange = evaluations();
    // The added line is a script comment, so the behaviour stays the same and only the content
    // differs. That alone has to withdraw the earlier yes.
    writeProject(QByteArray(kCountingPlugin) + "\n// changed");
    open();
    EXPECT_FALSE(loaded()) << "a changed script";
    EXPECT_EQ(evaluations(), beforeChange);
    EXPECT_EQ(asked.count(), 1);
}

// The question names each plug-in with the file it was loaded from, which tells a plug-in
// still under the name it was added with apart without running it; one with no such file is
// named as the list names it.
TEST_F(PluginTrustTest, TheQuestionNamesEachPluginWithTheFileItCameFrom)
{
    struct Case {
        const char *what;
        QString name;
        QString source;
        QString asked;
    };
    const Case cases[] = {
        { "a loaded file", "Counting", "/home/maker/plugins/counter.js", "Counting (counter.js)" },
        { "no stored file under the added name", "plugin_001", "", "plugin_001" },
    };
    project.setApplicationMain(&window);
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);
    for (const Case &c : cases) {
        writeProject(kCountingPlugin, c.source, c.name);
        // No round calls runPlugins(), so every open asks again and the evaluation count can be
        // compared with 0 each time.
        open();
        ASSERT_EQ(asked.count(), 1) << c.what;
        EXPECT_EQ(asked.takeFirst().at(0).toStringList(), QStringList(c.asked)) << c.what;
        EXPECT_EQ(evaluations(), 0) << c.what;
        // The file name belongs to the question only; the plug-in list still shows the bare name,
        // such as "Counting" and not "Counting (counter.js)".
        TreeListModel list;
        list.setDataType(ProjectData::DataTypePlugin);
        EXPECT_EQ(list.getItemName(list.getModelIndexById(1)), c.name) << c.what;
    }
}

// Shift opens a project whose plug-ins keep it from working: they are switched off and the
// user is told so once; a project with none enabled says nothing.
TEST_F(PluginTrustTest, ShiftAtLoadSwitchesEveryPluginOffAndSaysSo)
{
    project.setApplicationMain(&window);
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);
    QSignalSpy alerts(&project, &ProjectData::invokeAlertRequested);
    // Has to come before open(), since the modifiers are looked at during the load.
    holdShift(true);
    open();
    EXPECT_EQ(evaluations(), 0);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(asked.count(), 0) << "nothing to trust";
    EXPECT_FALSE(project.pluginsIdle()) << "no plug-in waits to run";
    EXPECT_FALSE(project.collection<PluginData>().getData(1)->enabled);
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts.takeFirst().at(0).toString(), QCoreApplication::translate("ProjectDataWorker", "All plugins are disabled."));
    EXPECT_EQ(undoRedo.undoStack()->count(), 0) << "switched off without an undo step";
    ASSERT_TRUE(project.saveProject());
    // The default of true makes a missing "enabled" member fail the check, so the save must have
    // written false explicitly.
    EXPECT_FALSE(folder.readJson().value("pluginList").toArray().at(0).toObject().value("enabled").toBool(true));

    // Shift is still held, but the file saved above already has the plug-in switched off, so there
    // is nothing left to report.
    open();
    EXPECT_EQ(alerts.count(), 0) << "no plug-in was enabled";
}

TEST_F(PluginTrustTest, WithoutAWindowNobodyIsAskedAndNothingRuns)
{
    // No window is set in this test, so the load leaves the plug-ins idle instead of asking.
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);
    open();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(evaluations(), 0);
    EXPECT_TRUE(project.pluginsIdle());
    // The record itself stays enabled; it is the pluginsDisabled option that makes the written
    // copy say false. As above, the default of true catches a missing member.
    const QJsonObject testPlay = QJsonDocument::fromJson(
            ProjectJsonWriter(&project, { { "pluginsDisabled", true } }).writeUtf8()).object();
    EXPECT_FALSE(testPlay.value("pluginList").toArray().at(0).toObject().value("enabled").toBool(true))
            << "a test play of an idle project runs none of its plug-ins";
    // With the project gone no plug-in is waiting any more, so the idle state must not outlive it.
    project.unloadProject();
    EXPECT_FALSE(project.pluginsIdle());
}

TEST_F(PluginTrustTest, TheEditorsOwnAutoTilePluginRunsWithoutAsking)
{
    QByteArray builtIn;
    ASSERT_TRUE(DataSupport::readFile(EmptyProjectWriter::autoTilePluginResource(), builtIn));
    // The record keeps the name "Counting" and an empty source, so only the script's content can
    // tell that it is the editor's own.
    writeProject(builtIn);
    project.setApplicationMain(&window);
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);
    open();
    EXPECT_TRUE(loaded());
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(PluginTrustTest, UndoingADeletionInAnIdleProjectRunsNothing)
{
    open();
    ASSERT_TRUE(project.pluginsIdle());
    TreeListModel model;
    model.setDataType(ProjectData::DataTypePlugin);
    undoRedo.beginSequence("deletePlugin");
    model.deleteIdList({ 1 });
    undoRedo.endSequence();
    // Undo brings the record back as enabled as it was, and putting it back must not load the
    // script while the project still waits for the user's word.
    undoRedo.undo();
    ASSERT_TRUE(project.collection<PluginData>().getData(1));
    EXPECT_FALSE(loaded());
    EXPECT_EQ(evaluations(), 0);
}

// A native plug-in is covered by the same word: the test play's game gets a list of the
// project's libraries with their digests only while the word covers them as they are now.
TEST_F(PluginTrustTest, TheTestPlayListsTheNativePluginsOnlyWhileTheUserTrustsThem)
{
    project.setApplicationMain(&window);
    QSignalSpy asked(&project, &ProjectData::pluginTrustRequested);
    // Written before the first open() so that the question already includes the library, under its
    // path within the project.
    folder.write("plugins/linux/marker.so", "first build");
    const QString list = folder.file("data/nativePlugins.json");
    // A missing file gives an empty object, so the lookups below end in empty strings and fail
    // their comparison.
    const auto listed = [&] {
        QFile file(list);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    };

    open();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.takeFirst().at(0).toStringList(), QStringList({ "Counting", "plugins/linux/marker.so" }));
    project.startPlayer({ { "startScene", true } });
    EXPECT_FALSE(QFile::exists(list)) << "listed before the user said yes";

    project.runPlugins();
    project.startPlayer({ { "startScene", true } });
    const QJsonObject entry = listed().value("nativePluginList").toArray().at(0).toObject();
    EXPECT_EQ(entry.value("filename").toString(), "marker.so");
    EXPECT_EQ(entry.value("sha256").toString(),
              QString::fromLatin1(QCryptographicHash::hash("first build", QCryptographicHash::Sha256).toHex()));

    open();
    EXPECT_EQ(asked.count(), 0) << "trusted and unchanged";
    // The yes was given for the digest of "first build". The list written by the earlier play must
    // be gone too, or the game would still find marker.so in it.
    folder.write("plugins/linux/marker.so", "another build");
    project.startPlayer({ { "startScene", true } });
    EXPECT_FALSE(QFile::exists(list)) << "a library changed since the word was given was listed";
}

#include "PluginTrustTest.moc"
