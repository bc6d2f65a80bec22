/*
 * Runs plug-in scripts through a project's script engine and checks what the editor makes of them,
 * from the contract check to loading, reloading, unloading, undo and saving. A test usually writes
 * scripts and a project file to a folder, loads the project and then runs its plug-ins as a
 * separate step. Results are read back from three sides: global variables the scripts set in the
 * engine, the project's own data and saved JSON, and the logs and alerts caught by recorders. The
 * engine and its registry of loaded plug-ins are shared by all steps of a test, so the order of
 * calls within a test matters.
 */
#include "MessageCapture.h"
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/ObjActionLink.h"
#include "ProjectData/ObjActionLinkCondition.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "tool/JsonWrapper.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "ScriptSupport.h"
#include "SettingsFolder.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "quick/TreeListModel.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJSEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A plug-in that keeps a counter as its private data and its parameters where tests can see them.
const char *const kCounterPlugin = R"JS(
(function () {
    var state = { count: 0, param: null };
    return {
        getInfo: function (name) { return name === "internal" ? state : "Counter " + name; },
        initialize: function (internal) { if (internal !== null && internal !== undefined) state = internal; state.count++; },
        finalize: function () { finalized = (typeof finalized === "number" ? finalized : 0) + 1; },
        setLocale: function (locale) {},
        call: function () {},
        setParamValue: function (param) { lastParam = param; }
    };
})()
)JS";

// Gives each test its own folder, undo stack and project, so globals and registry entries left by
// one test's scripts do not reach the next.
class ProjectDataPluginTest : public ::testing::Test
{
protected:
    // Set before any script runs, so that a script that never ends is cut off soon and does not
    // hold up the test run.
    void SetUp() override { project.pluginScriptEngine().setTimeout(300); }

    // A project with one plug-in record per script, each enabled, stored as plugins/00<id>.js,
    // whose plug-ins the user lets run.
    void loadWithPlugins(const QStringList &scripts, const QJsonValue &internal = QJsonValue())
    {
        QJsonObject json = ProjectFolder::minimalJson();
        QJsonArray plugins;
        // Ids start at 1 while the list index starts at 0, so the first script is plug-in 1 with
        // registry index 0; several tests below count on that.
        for (int i = 0; i < scripts.size(); i++) {
            // Pads the number to three decimal digits with zeros: i = 0 gives plugins/001.js and i
            // = 11 gives plugins/012.js.
            const QString file = QString("plugins/%1.js").arg(i + 1, 3, 10, QChar('0'));
            folder.write(file, scripts[i].toUtf8());
            plugins.append(QJsonObject { { "id", i + 1 }, { "name", QString("Plugin%1").arg(i + 1) }, { "filename", file },
                                         { "enabled", true }, { "internalJson", internal } });
        }
        json.insert("pluginList", plugins);
        folder.writeJson(json);
        // A failing ASSERT returns from this helper only, before the plug-ins run, and the calling
        // test goes on. That is why tests that need a running plug-in assert isPluginLoaded
        // themselves.
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        project.runPlugins();
    }

    // Scripts report to the tests by assigning to undeclared names, which makes them properties of
    // the global object. A name that was never assigned reads as undefined, so a test can also
    // prove that something did not run.
    QJSValue global(const char *name) { return project.lockAndGetScriptEngine()->globalObject().property(name); }

    // Members are destroyed in reverse order, so the project goes first, while its folder and the
    // undo stack still exist.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
};

// Stands in for the shell's window and records its alerts.
class AlertRecorder : public QObject
{
    Q_OBJECT
public:
    // Invokable so that it can be called by name through the meta-object, with QVariant arguments
    // and result as a QML function has. Only the message is kept.
    Q_INVOKABLE QVariant alert(const QVariant &message, const QVariant &, const QVariant &)
    {
        messages.append(message.toString());
        return QVariant();
    }
    QStringList messages;
};

// Stands in for the shell's window and records the script errors it is asked to show.
class ScriptErrorRecorder : public QObject
{
    Q_OBJECT
public:
    // Accepts alerts without recording them, so that shown holds nothing but script errors.
    Q_INVOKABLE QVariant alert(const QVariant &, const QVariant &, const QVariant &) { return QVariant(); }
    Q_INVOKABLE QVariant showPluginScriptError(const QVariant &message, const QVariant &script, const QVariant &line)
    {
        // Each call replaces the last one, so only the latest error is kept: message, script text
        // and line number, in that order. An empty list means that no error was shown, which is
        // why tests check for a size of 3 before they index it.
        shown = QStringList { message.toString(), script.toString(), QString::number(line.toInt()) };
        return QVariant();
    }
    QStringList shown;
};

} // namespace

// The error's line is one of the script that ran: for a CoffeeScript plug-in, the compiled one.
TEST_F(ProjectDataPluginTest, ARuntimeErrorOfACoffeeScriptPluginShowsTheCompiledScriptAtItsLine)
{
    const QByteArray compiled = "({\n"
                                "  getInfo: function (name) {\n"
                                "    if (name === 'boom')\n"
                                "      throw new Error('boom');\n"
                                "    return name;\n"
                                "  },\n"
                                "  initialize: function () {}, finalize: function () {}, setLocale: function () {},\n"
                                "  call: function () {}\n"
                                "})\n";
    folder.write("plugins/001.coffee", "getInfo: (name) ->\n  throw new Error('boom') if name is 'boom'\n  name\n");
    folder.write("plugins/001.js", compiled);
    QJsonObject json = ProjectFolder::minimalJson();
    // The record names the .coffee file although the .js file next to it is what runs; the error
    // message is expected to name the .js file.
    json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Coffee" },
                                                         { "filename", "plugins/001.coffee" }, { "enabled", true } } });
    folder.writeJson(json);
    ScriptErrorRecorder window;
    project.setApplicationMain(&window);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    project.runPlugins();
    ASSERT_TRUE(project.isPluginLoaded(1));
    project.getPluginText(1, "boom");
    // The window is a local that dies with this test body, while the project lives on in the
    // fixture, so the pointer is taken back before the checks.
    project.setApplicationMain(nullptr);
    ASSERT_EQ(window.shown.size(), 3);
    EXPECT_EQ(window.shown.at(1), QString::fromUtf8(compiled));
    EXPECT_EQ(window.shown.at(2), "4");
    EXPECT_TRUE(window.shown.at(0).contains("plugins/001.js")) << window.shown.at(0).toStdString();
}

// A plug-in that throws a plain value while it is asked for its info is shown as failing, as
// one that throws an Error is.
TEST_F(ProjectDataPluginTest, AThrownValueThatIsNoErrorIsShownToo)
{
    // Throws for "boom" only, a name the contract check does not ask for, so the plug-in passes
    // the check and loads before it fails.
    loadWithPlugins({ R"JS(
({
    getInfo: function (name) { if (name === "boom") throw "no boom here"; return name; },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS" });
    ASSERT_TRUE(project.isPluginLoaded(1));
    ScriptErrorRecorder window;
    project.setApplicationMain(&window);
    // An ordinary query first, to show that the recorder stays empty as long as nothing is thrown.
    EXPECT_EQ(project.getPluginText(1, "name"), "name");
    EXPECT_TRUE(window.shown.isEmpty());
    project.getPluginText(1, "boom");
    project.setApplicationMain(nullptr);
    ASSERT_EQ(window.shown.size(), 3);
    EXPECT_TRUE(window.shown.at(0).contains("no boom here")) << window.shown.at(0).toStdString();
}

// A plug-in whose private data cannot be read is dropped without its end: a reload starts the
// new instance from the private data it was given, and neither the reload nor the unload
// finalizes the old one.
TEST_F(ProjectDataPluginTest, APluginWhosePrivateDataThrowsIsDroppedWithoutItsEnd)
{
    // Leaves two traces: received holds the private data passed to the latest initialize, and
    // finalized counts the calls of finalize and stays undefined until the first one.
    const char *const thrower = R"JS(
({
    getInfo: function (name) { if (name === "internal") throw "no data"; return "Thrower " + name; },
    initialize: function (internal) { received = JSON.stringify(internal); },
    finalize: function () { finalized = (typeof finalized === "number" ? finalized : 0) + 1; },
    setLocale: function () {},
    call: function () {}
})
)JS";
    loadWithPlugins({ thrower }, QJsonObject { { "count", 4 } });
    ASSERT_TRUE(project.isPluginLoaded(1));
    // Kept as text so that the data handed to the second instance can be compared with what the
    // first one got.
    const QString given = global("received").toString();
    EXPECT_TRUE(project.loadPlugin(thrower, 1).value("success").toBool());
    EXPECT_EQ(global("received").toString(), given);
    EXPECT_TRUE(global("finalized").isUndefined());
    project.unloadPlugin(1);
    EXPECT_TRUE(global("finalized").isUndefined());
    EXPECT_FALSE(project.isPluginLoaded(1));
}

// The contract test runs the file apart from the plug-ins that run: a refused script's top level
// leaves them and the registry as they were.
TEST_F(ProjectDataPluginTest, ARefusedScriptsTopLevelTouchesNothing)
{
    loadWithPlugins({ kCounterPlugin });
    // The script sets a global, empties the plug-in list and replaces it with null, and only then
    // yields 42, which is no object and so is refused. Run in the shared engine, it would leave
    // touched set and the registry without its one entry.
    const QVariantMap result = project.isValidPlugin("touched = 1; Vexa.plugins.length = 0; Vexa.plugins = null; 42", 2);
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_TRUE(global("touched").isUndefined());
    EXPECT_EQ(global("Vexa").property("plugins").property("length").toInt(), 1);
    EXPECT_TRUE(project.isPluginLoaded(1));
}

// The checked script's value is logged.
TEST_F(ProjectDataPluginTest, TheCheckedScriptsValueIsLogged)
{
    MessageCapture messages;
    // The text is joined at run time from two pieces, so the full phrase appears nowhere in the
    // source. A log of the script itself could not match; only its evaluated value can.
    project.isValidPlugin("({ toString: function() { return 'a value ' + 'to be seen' } })", 1);
    EXPECT_EQ(messages.count("a value to be seen"), 1);
}

// The stray semicolon stands on the third line of the script, and that number is expected both in
// the line field and in the error text.
TEST_F(ProjectDataPluginTest, AScriptWithASyntaxErrorIsReportedWithItsLine)
{
    const QVariantMap result = project.isValidPlugin("({\n  getInfo: function() {\n    return 1 +;\n  }\n})", 1);
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_EQ(result.value("line").toInt(), 3);
    EXPECT_TRUE(result.value("error").toString().startsWith("Error at line 3\nSyntaxError")) << result.value("error").toString().toStdString();
}

// Each refused script breaks the contract in one place and must give the exact message for it; the
// accepted ones show how little the check asks for.
TEST_F(ProjectDataPluginTest, TheContractIsChecked)
{
    // The value 1 stands in for functions, since the check for a missing member looks at presence.
    // For a script that is no object, its value is appended to the message, hence the 42 after the
    // full stop. The last case has all five members, so it gets as far as the info calls and fails
    // at "author".
    const struct {
        const char *script;
        const char *error;
    } cases[] = {
        { "42", "The plugin is not a JavaScript object.42" },
        { "({ getInfo: 1, initialize: 1, finalize: 1, call: 1 })", "The plugin does not have \"setLocale\"." },
        // The first missing function in the order of the contract.
        { "({ initialize: 1, call: 1 })", "The plugin does not have \"getInfo\"." },
        { "({ getInfo: 1, setLocale: 1 })", "The plugin does not have \"initialize\"." },
        { "({ getInfo: function(n) { if (n === 'author') throw 'no author'; }, initialize: 1, finalize: 1, setLocale: function() {}, call: 1 })",
          "Error at calling \"author\": no author" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        const QVariantMap result = project.isValidPlugin(c.script, 1);
        EXPECT_FALSE(result.value("success").toBool());
        EXPECT_EQ(result.value("error").toString(), c.error);
    }
    // The refusals before it must not linger: the same project still accepts a complete plug-in.
    // In the two scripts after it, initialize, finalize and call are still 1 and could not be
    // called, so the check passes without running them.
    EXPECT_TRUE(project.isValidPlugin(kCounterPlugin, 1).value("success").toBool());
    // Whatever getInfo answers, a plug-in whose five info calls return is valid.
    for (const char *script : { "({ getInfo: function() {}, initialize: 1, finalize: 1, setLocale: function() {}, call: 1 })",
                                "({ getInfo: function() { return { name: 'Mover' }; }, initialize: 1, finalize: 1,"
                                " setLocale: function() {}, call: 1 })" }) {
        EXPECT_TRUE(project.isValidPlugin(script, 1).value("success").toBool()) << script;
    }
}

// Once the plug-ins are checked, a condition of a plug-in that did not load takes the lost code;
// a command of it keeps its kind.
TEST_F(ProjectDataPluginTest, ConditionsOfAPluginThatDidNotLoadTakeTheLostCode)
{
    // An object with none of the contract's functions: it parses and evaluates, but it fails the
    // check, so the plug-in is never loaded.
    folder.write("plugins/001.js", "({})");
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Broken" },
                                                         { "filename", "plugins/001.js" }, { "enabled", true } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    auto *object = new ObjectData();
    object->setId(5);
    ObjActionLink link;
    link.setField("id", 1);
    ObjActionLinkCondition condition;
    condition.setField("id", 1);
    // This type belongs to plug-in 1. As that plug-in does not load, 1100 is expected to become
    // 1199.
    condition.setField("type", 1100);
    condition.payload()->setField("customId", 4);
    link.linkConditionList.append(condition);
    object->actionLinkList.append(link);
    // Added after the project is loaded and before the plug-ins run, because the type is rewritten
    // by runPlugins and not while the file is read.
    project.collection<ObjectData>().appendData(object);

    project.runPlugins();

    EXPECT_FALSE(project.isPluginLoaded(1));
    EXPECT_EQ(object->actionLinkList[0].linkConditionList[0].intField("type"), 1199);
}

// One good and one broken plug-in are loaded together, to show that a failure disables only the
// plug-in it belongs to and does not stop the others.
TEST_F(ProjectDataPluginTest, BrokenPluginsAreDisabledAtLoadAndNamedInOneAlert)
{
    AlertRecorder window;
    project.setApplicationMain(&window);
    MessageCapture capture;
    loadWithPlugins({ kCounterPlugin, "({\n  getInfo: function() {\n    return 1 +;\n  }\n})" });
    project.setApplicationMain(nullptr);

    const auto &plugins = project.collection<PluginData>();
    EXPECT_TRUE(plugins.getData(1)->enabled);
    EXPECT_FALSE(plugins.getData(2)->enabled);
    // Comparing the whole list checks the number of alerts as well as the text. Plugin2 is the
    // name loadWithPlugins gives the second record.
    EXPECT_EQ(window.messages, QStringList("Plugin(s) disabled: Plugin2"));
    // The alert gives only the name; where the script failed is found in the logged warning.
    EXPECT_TRUE(capture.hasWarning("line 3")) << capture.warningText().toStdString();
    EXPECT_EQ(global("Vexa").property("plugins").property("length").toInt(), 1);
}

// The check runs a plug-in's top level and its info calls with the API objects a loaded
// plug-in has, so one that reads them there passes and stays enabled.
TEST_F(ProjectDataPluginTest, APluginThatReadsTheApiObjectsWhileCheckedIsLoaded)
{
    // Reads settings at its top level and scenes, tile sets, images and the ui inside getInfo, so
    // both stages of the check need the API objects. If one were absent, reading a property of
    // undefined would throw and the plug-in would be disabled.
    const QString script = R"JS(
(function () {
    var tileWidth = Vexa.settings.tileWidth;
    return {
        getInfo: function (name) {
            return name + " " + tileWidth + " " + Vexa.scenes.getCount() + " " + Vexa.tilesets.getCount() + " "
                    + Vexa.images.getCount() + " " + Vexa.ui.editSceneId;
        },
        initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
    };
})()
)JS";
    AlertRecorder window;
    project.setApplicationMain(&window);
    loadWithPlugins({ script });
    project.setApplicationMain(nullptr);

    EXPECT_TRUE(window.messages.isEmpty()) << window.messages.join("\n").toStdString();
    EXPECT_TRUE(project.collection<PluginData>().getData(1)->enabled);
    EXPECT_TRUE(project.isPluginLoaded(1));
    // Counts the settings objects the project owns, found by object name, before another check.
    // The same count afterwards shows that a check leaves none of its own behind, which would
    // otherwise pile up with each check.
    const int objects = project.findChildren<QObject *>("Vexa.settings").size();
    const QVariantMap result = project.isValidPlugin(script, 2);
    EXPECT_TRUE(result.value("success").toBool()) << result.value("error").toString().toStdString();
    EXPECT_EQ(project.findChildren<QObject *>("Vexa.settings").size(), objects) << "the check's objects go with it";
}

// The set-up logs the registry's Vexa, then Vexa.ui with the edited scene and layer.
TEST_F(ProjectDataPluginTest, TheSetUpLogsVexa)
{
    MessageCapture messages;
    // No project has been loaded, so the registry is logged with an empty plug-in list, and the
    // edited scene and layer are both 0.
    project.initScript();
    EXPECT_EQ(messages.count("init.js: Vexa {\"version\":\"TESAL 0.8.0\",\"plugins\":[]}"), 1);
    // Matches a line that starts with Vexa.ui, names it a second time and ends in the two zeros;
    // what stands between is left open.
    const QStringList lines = messages.debugLines().filter(QRegularExpression("^Vexa\\.ui .*Vexa\\.ui.* 0 0$"));
    EXPECT_EQ(lines.size(), 1) << messages.debugLines().join("\n").toStdString();
}

// The limit set in SetUp has to end the endless loop, and the check then returns a failure as for
// any other bad script.
TEST_F(ProjectDataPluginTest, AScriptThatLoopsIsInterrupted)
{
    QElapsedTimer timer;
    timer.start();
    const QVariantMap result = project.isValidPlugin("(function () { while (true) {} })()", 1);
    EXPECT_FALSE(result.value("success").toBool());
    // elapsed counts milliseconds. The bound is far above the limit of 300 from SetUp, so a slow
    // machine does not fail the test.
    EXPECT_LT(timer.elapsed(), 5000);
    // A QJSEngine that was interrupted stays so until the flag is cleared, so a second script has
    // to show that evaluation works again.
    EXPECT_TRUE(project.isValidPlugin(kCounterPlugin, 1).value("success").toBool()) << "the engine works on afterwards";
}

// Follows one counter through its life: the record holds 4, the first initialize makes it 5,
// saving writes 5, and the reloaded instance starts from 5 and makes it 6.
TEST_F(ProjectDataPluginTest, PrivateDataGoToThePluginAndBackIntoTheProjectData)
{
    loadWithPlugins({ kCounterPlugin }, QJsonObject { { "count", 4 } });
    // Nothing asks for the private data before this call, so saving itself has to fetch the state
    // from the running plug-in.
    ASSERT_TRUE(project.saveProject());
    const QJsonObject saved = folder.readJson().value("pluginList").toArray().first().toObject();
    EXPECT_EQ(saved.value("internalJson").toObject().value("count").toInt(), 5) << "initialized once more";

    const QVariantMap reload = project.loadPlugin(kCounterPlugin, 1);
    EXPECT_TRUE(reload.value("success").toBool());
    EXPECT_EQ(global("finalized").toInt(), 1) << "the old instance is finalized once";
    // The record's JSON text is brought up to date only on request, so this must come before the
    // comparison.
    project.updatePluginInternalJson();
    EXPECT_EQ(project.collection<PluginData>().getData(1)->internalJson, "{\"count\":6}")
            << "the new instance starts from the old one's data";
}

// Private data and parameters are JSON text from the project. If that text were pasted into a
// script, the strings used here would run and set hacked.
TEST_F(ProjectDataPluginTest, PluginTextsArePassedAsDataNeverRunAsCode)
{
    const QString code = "(function(){ hacked = true; return 1; })()";
    loadWithPlugins({ kCounterPlugin });
    PluginData *plugin = project.collection<PluginData>().getData(1);

    // A function call is valid JavaScript but not valid JSON, so parsing it as data fails and the
    // load is refused.
    plugin->internalJson = code;
    const QVariantMap result = project.loadPlugin(kCounterPlugin, 1);
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_EQ(result.value("error").toString(), "Internal data parse error.");

    plugin->paramValueJson = code;
    project.updatePluginSetting(1);
    // This one is valid JSON. Its decoded value holds a quote and a closing bracket that would end
    // a string argument early if pasted into a call; instead it has to reach setParamValue
    // character for character.
    plugin->paramValueJson = "[{\"id\": 1, \"value\": \"x\\\"); hacked = true; (\\\"\"}]";
    project.updatePluginSetting(1);
    EXPECT_TRUE(global("hacked").isUndefined());
    EXPECT_EQ(global("lastParam").property(0).property("value").toString(), "x\"); hacked = true; (\"");
}

// Tests the registry from the scripts' side, by expressions a plug-in could write itself.
TEST_F(ProjectDataPluginTest, TheRegistryAnswersLookupsById)
{
    // The list starts with null, so a lookup by id has to step over entries that are no objects
    // before it finds 3.
    const char *const commands = R"JS(
({
    getInfo: function (name) { return name === "actionCommand" ? [null, { id: 3, name: "Jump" }] : name; },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";
    loadWithPlugins({ kCounterPlugin, commands });
    QJSEngine *engine = project.lockAndGetScriptEngine();
    // The string '2' finds the numeric id 2 at index 1. A missing plug-in gives null from getById,
    // while a missing command, or a key that takes no id, gives undefined. The cases run in order
    // on one engine, so the length at the end also shows that unloading 9 removed nothing.
    const struct {
        const char *expression;
        const char *expected;
    } cases[] = {
        { "Vexa.plugins.getIndexById('2')", "1" },
        { "Vexa.plugins.getById(9)", "null" },
        { "Vexa.plugins.get(2, 'actionCommandName', 3)", "Jump" },
        { "Vexa.plugins.get(2, 'actionCommandName', 4)", "undefined" },
        { "Vexa.plugins.get(2, 'name', 3)", "undefined" },
        { "Vexa.plugins.unload(9)", "undefined" },
        { "Vexa.plugins.length", "2" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(engine->evaluate(c.expression).toString().toStdString(), c.expected) << c.expression;

    // Loaded again without an unload first, so the entry is replaced at index 0 and the length
    // stays 2.
    ASSERT_TRUE(project.loadPlugin(kCounterPlugin, 1).value("success").toBool());
    EXPECT_EQ(engine->evaluate("Vexa.plugins.getIndexById(1) + ',' + Vexa.plugins.length").toString(), "0,2")
            << "a reload takes the old entry's place";
}

// What a plug-in declares is known from a successful load until it is unloaded or a later load
// fails.
TEST_F(ProjectDataPluginTest, TheDeclaredCommandsAreKnownWhileThePluginIsLoaded)
{
    // The ids are deliberately not in list order, so an index cannot be mistaken for an id: id 2
    // is at index 1 and id 5 at index 0.
    const char *const commands = R"JS(
({
    getInfo: function (name) {
        if (name === "actionCommand") return [{ id: 5, name: "Jump" }, { id: 2, name: "Spin" }];
        if (name === "linkCondition") return [{ id: 4, name: "Is flying" }];
        return name;
    },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";
    loadWithPlugins({ commands });
    const PluginData *plugin = project.collection<PluginData>().getData(1);
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->getPluginActionCommandIndex(2), 1);
    EXPECT_EQ(plugin->getPluginActionCommandIndex(3), -1);
    EXPECT_EQ(project.getPluginData(1, "actionCommandNameById", 5), "Jump");
    EXPECT_EQ(project.getPluginData(1, "linkConditionNameByIndex", 0), "Is flying");
    EXPECT_EQ(project.getPluginData(1, "actionCommandAvailable", 2), true);
    EXPECT_EQ(project.getPluginData(1, "actionCommandName", 2), "Spin") << "other keys are the scripts' to answer";
    EXPECT_FALSE(project.getPluginData(1, "name", 2).isValid());

    project.unloadPlugin(1);
    // After the unload the answer is a plain false and not an invalid value, so callers can still
    // ask about a plug-in that is gone.
    EXPECT_EQ(project.getPluginData(1, "actionCommandAvailable", 2), false);

    ASSERT_TRUE(project.loadPlugin(commands, 1).value("success").toBool());
    // The script ends inside its object literal and cannot be parsed. The load just before it
    // succeeded, so the commands were known again until this call.
    EXPECT_FALSE(project.loadPlugin("({", 1).value("success").toBool());
    EXPECT_EQ(project.getPluginData(1, "actionCommandAvailable", 2), false) << "a failed load forgets the declarations";
}

// A malformed entry leaves a null in the result instead of being removed, so that positions still
// match the plug-in's own list.
TEST_F(ProjectDataPluginTest, OnlyWellFormedDeclarationsAreOfferedEachInItsPlace)
{
    // Entries 1 to 5 are each wrong in one way: a text id, a fractional id, no name, no object at
    // all, and a parameter row that is no object. Entry 6 is accepted: its numeric description is
    // left out and its missing parameter list becomes an empty one.
    const char *const conditions = R"JS(
({
    getInfo: function (name) {
        if (name === "linkCondition")
            return [{ id: 4, name: "Is flying", description: "Up", parameter: [{ id: 1, type: "Number" }] },
                    { id: "4", name: "Text id" }, { id: 1.5, name: "Half id" }, { id: 2 }, 7,
                    { id: 3, name: "Bad rows", parameter: [5] }, { id: 6, name: "No rows", description: 8 }];
        if (name === "actionCommand") return "not a list";
        return name;
    },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";
    loadWithPlugins({ conditions });
    const QVariantList found = project.getPluginDeclarations(1, "linkCondition");
    ASSERT_EQ(found.size(), 7);
    const QVariantMap first = found.at(0).toMap();
    EXPECT_EQ(first.value("id"), 4);
    EXPECT_EQ(first.value("description"), "Up");
    EXPECT_EQ(first.value("parameter").toList().size(), 1);
    for (int i = 1; i <= 5; i++)
        EXPECT_TRUE(found.at(i).isNull()) << i;
    const QVariantMap last = found.at(6).toMap();
    EXPECT_EQ(last.value("name"), "No rows");
    EXPECT_FALSE(last.contains("description"));
    EXPECT_EQ(last.value("parameter").toList(), QVariantList());
    EXPECT_TRUE(project.getPluginDeclarations(1, "actionCommand").isEmpty());
    EXPECT_TRUE(project.getPluginDeclarations(2, "linkCondition").isEmpty()) << "no such plug-in";
}

// Answers of the wrong type are not converted: a text must be a string and a parameter list must
// be an array.
TEST_F(ProjectDataPluginTest, TextsAndParameterListsAreTakenOnlyInTheirOwnShape)
{
    const char *const described = R"JS(
({
    getInfo: function (name) {
        if (name === "name") return "Walker";
        if (name === "author") return { first: "Ann" };
        if (name === "help") return 12;
        if (name === "parameter")
            return [{ id: 1, name: "Speed", type: "Number", defaultValue: 2 }, { id: "2", name: "Text id" },
                    { id: 2.5 }, "row", null, { id: 3, type: "Bool" }];
        if (name === "autoTile") return { id: 1 };
        return null;
    },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";
    loadWithPlugins({ described });
    EXPECT_EQ(project.getPluginText(1, "name"), "Walker");
    // In Qt a null string equals an empty one, so these checks only ask that no text comes back.
    EXPECT_EQ(project.getPluginText(1, "author"), QString()) << "an object is no text";
    EXPECT_EQ(project.getPluginText(1, "help"), QString()) << "a number is no text";
    EXPECT_EQ(project.getPluginText(1, "description"), QString());
    const QVariantList parameters = project.getPluginParameters(1, "parameter");
    // Of the six rows only those with ids 1 and 3 remain. Unlike the declarations, bad parameter
    // rows are dropped and leave no null behind.
    ASSERT_EQ(parameters.size(), 2);
    EXPECT_EQ(parameters.at(0).toMap().value("defaultValue"), 2) << "a descriptor keeps its fields";
    EXPECT_EQ(parameters.at(1).toMap().value("type"), "Bool");
    EXPECT_TRUE(project.getPluginParameters(1, "autoTile").isEmpty()) << "an object is no list";
    EXPECT_TRUE(project.getPluginParameters(2, "parameter").isEmpty()) << "no such plug-in";
}

// The preview offers auto tiles for any list a plug-in answers, an empty one too.
TEST_F(ProjectDataPluginTest, AnyListAnswerCountsAsAList)
{
    // Only the kind of the answer counts, not what is in it: ["row"] is a list although its row is
    // no descriptor, whereas the text "[]" is not one.
    const char *const answers = R"JS(
({
    getInfo: function (name) {
        if (name === "autoTile") return [];
        if (name === "parameter") return ["row"];
        if (name === "actionCommand") return { id: 1 };
        if (name === "linkCondition") return "[]";
        return null;
    },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";
    loadWithPlugins({ answers });
    const struct {
        int pluginId;
        const char *category;
        bool list;
    } cases[] = { { 1, "autoTile", true },       { 1, "parameter", true }, { 1, "actionCommand", false },
                  { 1, "linkCondition", false }, { 1, "help", false },     { 2, "autoTile", false } };
    for (const auto &c : cases)
        EXPECT_EQ(project.pluginAnswersList(c.pluginId, c.category), c.list) << c.pluginId << " " << c.category;
}

// No project is loaded, so id 9 has no record. Loading reports that, the other two calls have no
// effect, and the registry is there with its version and an empty list.
TEST_F(ProjectDataPluginTest, UnknownPluginsChangeNothing)
{
    EXPECT_EQ(project.loadPlugin(kCounterPlugin, 9).value("error").toString(), "Plugin data not found.");
    project.unloadPlugin(9);
    project.updatePluginSetting(9);
    EXPECT_EQ(global("Vexa").property("plugins").property("length").toInt(), 0);
    EXPECT_EQ(global("Vexa").property("version").toString(), "TESAL 0.8.0");
}

// A failing evaluation names what the editor was doing: a query or an unload.
TEST_F(ProjectDataPluginTest, ScriptErrorsNameTheEvaluationTheyCameFrom)
{
    PluginScriptEngine &engine = project.pluginScriptEngine();
    // A default QJSValue is undefined, so from here on any script that uses the plug-in list
    // throws. Both calls below fail for this reason, though neither is wrong in itself.
    global("Vexa").setProperty("plugins", QJSValue());
    MessageCapture messages;
    const QJSValue info = ScriptSupport::evaluateJavaScript(ScriptSupport::pluginInfoQuery(1), -1);
    EXPECT_TRUE(info.isError());
    EXPECT_TRUE(info.property("fileName").toString().endsWith("System.evaluate"))
            << info.property("fileName").toString().toStdString();
    // The unload hands no error back to this test, so the logged warning is the only place to see
    // it and the name of the evaluation.
    engine.unloadPlugin(1);
    EXPECT_TRUE(messages.hasWarning("Error")) << messages.warningText().toStdString();
    EXPECT_TRUE(messages.hasWarning("System.unloadPlugin")) << messages.warningText().toStdString();
}

// The loaded ids come in the registry's order: one unloaded and loaded again comes last; a
// registry made unreadable by a script gives none.
TEST_F(ProjectDataPluginTest, TheLoadedIdsFollowTheOrderOfLoading)
{
    loadWithPlugins({ kCounterPlugin, kCounterPlugin, kCounterPlugin });
    EXPECT_EQ(project.getLoadedPluginIds(), QList<int>({ 1, 2, 3 }));
    project.unloadPlugin(1);
    // Plug-in 1 was removed first, which left 2 and 3, so it is appended at the end. A reload
    // without an unload would have kept its place.
    ASSERT_TRUE(project.loadPlugin(kCounterPlugin, 1).value("success").toBool());
    EXPECT_EQ(project.getLoadedPluginIds(), QList<int>({ 2, 3, 1 }));

    // Evaluated in the shared engine, so it does reach the registry, unlike a script that is only
    // checked.
    project.lockAndGetScriptEngine()->evaluate("Vexa.plugins = null");
    EXPECT_EQ(project.getLoadedPluginIds(), QList<int>());
}

// Undoing a deletion brings a plug-in back from the script its record names; one whose script
// cannot be read comes back unloaded.
TEST_F(ProjectDataPluginTest, UndoingADeletionReloadsThePluginsThatCanBeRead)
{
    loadWithPlugins({ kCounterPlugin, kCounterPlugin });
    // Changed only after both plug-ins are running, so plug-in 2 stays loaded for now and the
    // missing file matters first when undo tries to read it.
    project.collection<PluginData>().getData(2)->filename = project.projectFilePath("plugins/missing.js");
    QJSEngine *engine = project.lockAndGetScriptEngine();
    ASSERT_EQ(engine->evaluate("Vexa.plugins.length").toInt(), 2);
    TreeListModel model;
    model.setDataType(ProjectData::DataTypePlugin);

    // The sequence joins both deletions into one step, so the single undo below brings back both
    // records.
    undoRedo.beginSequence("deletePlugin");
    model.deleteIdList({ 1, 2 });
    undoRedo.endSequence();
    EXPECT_EQ(engine->evaluate("Vexa.plugins.length").toInt(), 0);

    undoRedo.undo();
    // Plug-in 1 is the only one loaded again, so it takes index 0 and the length ends at 1.
    EXPECT_EQ(engine->evaluate("Vexa.plugins.getIndexById(1)").toInt(), 0) << "its own script is loaded again";
    EXPECT_TRUE(engine->evaluate("Vexa.plugins.getById(2)").isNull()) << "an unreadable script is not";
    EXPECT_EQ(engine->evaluate("Vexa.plugins.length").toInt(), 1);
}

#include "ProjectDataPluginTest.moc"

// The display locale is set to en_US while the plug-in must be told ja_JP, so passing on the wrong
// one of the two would show.
TEST_F(ProjectDataPluginTest, APluginIsToldTheEditorsLocaleWhateverTheDisplayLocale)
{
    // Declared before the settings folder that uses its path, so the directory is removed only
    // after that object is gone.
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    SystemService::setDebugLocale("en_US");
    QString script = kCounterPlugin;
    // Matches the text of kCounterPlugin exactly. If that line is reworded there, nothing is
    // replaced and toldLocale stays undefined, which makes the checks below fail.
    script.replace("setLocale: function (locale) {}", "setLocale: function (locale) { toldLocale = locale; }");
    loadWithPlugins({ script });
    EXPECT_EQ(global("toldLocale").toString(), SystemService::getLocale());
    EXPECT_EQ(global("toldLocale").toString(), "ja_JP");
}

// Evaluating for a plug-in shows its errors to the user with the plug-in's name and file; for
// no plug-in they are only logged. The info query leaves the cache of a plug-in that is not
// loaded as it was, and the clear flag empties it.
TEST_F(ProjectDataPluginTest, ScriptSupportEvaluatesForAPluginAndKeepsItsSelfDescription)
{
    // The plug-in is disabled, its file is never written and runPlugins is not called: there is a
    // record with a name and a file name, but no running plug-in.
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Idle" },
                                                         { "filename", "plugins/001.js" }, { "enabled", false } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    ScriptErrorRecorder window;
    project.setApplicationMain(&window);
    EXPECT_TRUE(ScriptSupport::evaluateJavaScript("throw new Error('boom')", -1).isError());
    EXPECT_TRUE(window.shown.isEmpty()) << "no plug-in: nothing shown";
    EXPECT_EQ(ScriptSupport::evaluateJavaScript("1 + 2", 1).toInt(), 3);
    ScriptSupport::evaluateJavaScript("\nthrow new Error('boom')", 1);
    project.setApplicationMain(nullptr);
    ASSERT_EQ(window.shown.size(), 3);
    EXPECT_TRUE(window.shown.at(0).startsWith("Error at line 2\nError: boom\nIdle\n(plugins/001.js)"))
            << window.shown.at(0).toStdString();

    PluginData *plugin = project.collection<PluginData>().getData(1);
    // Fills the cache directly, as no plug-in is running that could describe itself. The name then
    // tells whether the cache was kept or emptied.
    plugin->restorePluginInfo(PluginData::parsePluginInfo("{\"name\": \"Kept\"}"));
    ScriptSupport::updatePluginInfo(1, false);
    EXPECT_EQ(plugin->pluginInfo().name, "Kept") << "not loaded: the cache stays";
    ScriptSupport::updatePluginInfo(1, true);
    EXPECT_TRUE(plugin->pluginInfo().name.isEmpty());

    // Only single values are converted; a list gives undefined.
    EXPECT_TRUE(ScriptSupport::variantToJSValue(QVariantList { 1 }).isUndefined());
    const struct { QVariant value; QString shown; } values[] = {
        { true, "true" }, { 7, "7" }, { 7u, "7" }, { 2.5, "2.5" }, { QString("x"), "x" },
    };
    for (const auto &v : values)
        EXPECT_EQ(ScriptSupport::variantToJSValue(v.value).toString(), v.shown);
    // Whole structures go by way of JSON instead. The inner null has to arrive as null and not as
    // undefined, which a script would see as a missing property.
    const QJSValue object = ScriptSupport::jsonToJSValue(JsonWrapper(QString("{\"a\": [1, {\"b\": null}]}")));
    ASSERT_TRUE(object.property("a").isArray());
    EXPECT_EQ(object.property("a").property("length").toInt(), 2);
    EXPECT_TRUE(object.property("a").property(1).property("b").isNull());
}
