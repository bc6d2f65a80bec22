/*
 * Checks how ProjectData behaves towards the user interface: its defaults, jump links, change
 * signals, undo steps, progress, game icon, translated texts and value comparison. The fixture
 * supplies a new project with nothing loaded; tests that need files create their own folder and
 * load it. Setters send their signals directly, so counters can be read right after a call, while
 * links and icon captures wait for the project's timer and arrive only when the test runs the
 * event loop.
 */
#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "UndoRedo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QTimer>
#include <QTranslator>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stands in for the shell's window: records the jump links and captures the timer delivers.
class ShellRecorder : public QObject
{
    Q_OBJECT
public:
    // ProjectData does not know this class and is handed it as a plain QObject, so the methods are
    // found by name through the meta-object. That is why they are Q_INVOKABLE and take QVariant
    // arguments; renaming one or changing its parameters would break the delivery.
    Q_INVOKABLE void jumpLinkJson(const QVariant &link) { links.append(link.toString()); }
    Q_INVOKABLE QVariant captureAnimationImage2(const QVariant &animationId, const QVariant &, const QVariant &,
                                                const QVariant &, const QVariant &, const QVariant &,
                                                const QVariant &, const QVariant &, const QVariant &)
    {
        // Only the first argument is kept. It is enough to check the number and order of the
        // captures.
        captures.append(animationId.toInt());
        return QVariant();
    }
    QStringList links;
    QList<int> captures;
};

// Runs the event loop until the condition holds; the deadline only stops a broken test.
template <typename Condition>
void runEventsUntil(Condition done)
{
    // Returns in the same way whether the condition was met or ten seconds have passed, so the
    // caller's own checks must decide the result.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QJsonObject linkObject(int dataType, int id, const QVariantMap &options)
{
    // Parsing makes the comparison independent of key order and spacing. Text that is not valid
    // JSON gives an empty object, which matches none of the expected ones because each of them has
    // "refresh".
    return QJsonDocument::fromJson(ProjectData::getLinkJson(dataType, id, options).toUtf8()).object();
}

class ProjectDataSettingsTest : public ::testing::Test
{
protected:
    // Declared before the project so that it is built first and destroyed last.
    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

TEST_F(ProjectDataSettingsTest, ANewProjectHasTheDocumentedDefaults)
{
    EXPECT_EQ(project.getTileWidth(), 16);
    EXPECT_EQ(project.getTileHeight(), 16);
    EXPECT_EQ(project.getScreenWidth(), 1280);
    EXPECT_EQ(project.getScreenHeight(), 720);
    EXPECT_EQ(project.getScreenSettings(), 1);
    EXPECT_EQ(project.getWindowMagnification(), 2);
    EXPECT_TRUE(project.getDisplayMenuBar());
    EXPECT_TRUE(project.getDisplayMousePointer());
    EXPECT_EQ(project.getGameType(), -1);
    EXPECT_EQ(project.getLoadingSceneId(), -1);
    EXPECT_EQ(project.getPlayerCount(), 1);
    EXPECT_FALSE(project.isModified());
    EXPECT_FALSE(project.isProjectLoaded());
    // Dividing 0.0 by 0.0 gives NaN, which is not equal even to itself, so only isnan can check
    // it.
    EXPECT_TRUE(std::isnan(project.getProgress())) << "no job has set a maximum: 0 of 0";
}

TEST_F(ProjectDataSettingsTest, LinksNameTheirPlace)
{
    // The options move a link to another place. Scene part 2 alone names no region; with an
    // objectId it goes to region 3, and with a sceneId to region 0. For a variable the objectId is
    // only added and the region stays 4. The type number 20 gets no place at all, just the refresh
    // flag.
    const struct {
        int dataType;
        int id;
        QVariantMap options;
        QJsonObject expected;
    } cases[] = {
        { ProjectData::DataTypeImage, 5, {}, { { "region", 4 }, { "subRegion", 0 }, { "imageId", 5 }, { "refresh", true } } },
        { ProjectData::DataTypeVariable, 3, {}, { { "region", 4 }, { "subRegion", 7 }, { "variableId", 3 }, { "refresh", true } } },
        { ProjectData::DataTypeVariable, 3, { { "objectId", 7 } },
          { { "region", 4 }, { "subRegion", 7 }, { "objectId", 7 }, { "variableId", 3 }, { "refresh", true } } },
        { ProjectData::DataTypeScenePart, 2, {}, { { "scenePartId", 2 }, { "refresh", true } } },
        { ProjectData::DataTypeScenePart, 2, { { "objectId", 4 }, { "partType", 1 } },
          { { "region", 3 }, { "subRegion", 21 }, { "objectId", 4 }, { "partType", 1 }, { "scenePartId", 2 }, { "refresh", true } } },
        { ProjectData::DataTypeScenePart, 2, { { "sceneId", 8 } },
          { { "region", 0 }, { "sceneId", 8 }, { "scenePartId", 2 }, { "refresh", true } } },
        { ProjectData::DataTypeTransitionPortal, 1, {}, { { "region", 5 }, { "subRegion", 11 }, { "portalId", 1 }, { "refresh", true } } },
        { 20, 1, {}, { { "refresh", true } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dataType);
        EXPECT_EQ(linkObject(c.dataType, c.id, c.options), c.expected);
    }
    // This overload is compared as exact text. An empty hash still gives region 0, unlike the type
    // without a place above.
    EXPECT_EQ(ProjectData::getLinkJson(QVariantHash()), "{\"region\": 0, \"refresh\": true}");
}

TEST_F(ProjectDataSettingsTest, TheTimerDeliversTheLastLinkOnceAndEveryCaptureInOrder)
{
    ShellRecorder shell;
    project.setApplicationMain(&shell);
    // Both links are set before any event is processed, so the second replaces the first and only
    // region 2 may arrive.
    project.jumpLinkJson("{\"region\": 1}");
    project.jumpLinkJson("{\"region\": 2}");
    QThread *worker = QThread::create([this] {
        for (int i = 0; i < 50; i++)
            project.captureIcon(i, 0, 0, 0, 0);
    });
    worker->start();
    // Waiting here blocks the main thread, so the timer cannot deliver anything yet. It also fixes
    // the order: 0 to 49 from the worker are in the queue before 50 to 59 are added. The thread
    // may be deleted only once it has finished.
    worker->wait();
    delete worker;
    for (int i = 50; i < 60; i++)
        project.captureIcon(i, 0, 0, 0, 0);
    runEventsUntil([&shell] { return shell.captures.size() >= 60 && !shell.links.isEmpty(); });
    // The recorder is a local object and dies before the fixture's project, so the project must
    // let go of it first.
    project.setApplicationMain(nullptr);

    EXPECT_EQ(shell.links, QStringList("{\"region\": 2}"));
    QList<int> expected;
    for (int i = 0; i < 60; i++)
        expected.append(i);
    // Comparing whole lists shows lost, doubled and reordered captures alike.
    EXPECT_EQ(shell.captures, expected);
}

// The project's one timer repeats every 10 ms from construction on and hands on what has come
// in; the modifiers come with the key events.
TEST_F(ProjectDataSettingsTest, ModifiersComeFromKeyEventsAndTheTimerHandsOnEachLink)
{
    // The search covers all descendants of the project, so a second timer added anywhere below it
    // would fail this test.
    const QList<QTimer *> timers = project.findChildren<QTimer *>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers[0]->isActive());
    EXPECT_FALSE(timers[0]->isSingleShot());
    EXPECT_EQ(timers[0]->interval(), 10);

    SignalCounter changed(&project, &ProjectData::keyboardModifiersChanged);
    // The events go to an object the project has no connection with. It must therefore pick up the
    // modifiers from the application's events, not from events sent to itself.
    QObject receiver;
    // As the window system reports them: a modifier's own press comes without its bit.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    EXPECT_EQ(project.getKeyboardModifiers(), int(Qt::ControlModifier));
    // The event carries Control only, as Shift is just going down, so the project has to add the
    // pressed key itself to reach Control and Shift.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    QCoreApplication::sendEvent(&receiver, &shift);
    EXPECT_EQ(project.getKeyboardModifiers(), int(Qt::ControlModifier | Qt::ShiftModifier));
    // On release the event still carries the bit of the key that goes up. The project has to take
    // Control out, which leaves Shift and makes this the third change.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(&receiver, &release);
    EXPECT_EQ(project.getKeyboardModifiers(), int(Qt::ShiftModifier));
    EXPECT_EQ(changed.count(), 3);

    ShellRecorder shell;
    project.setApplicationMain(&shell);
    for (const char *link : { "{\"region\": 3}", "{\"region\": 4}" }) {
        const int before = shell.links.size();
        // Each link is awaited before the next is set. Both therefore arrive, whereas two links
        // set in a row would leave only the last.
        project.jumpLinkJson(link);
        // Sleeps until an event comes. The repeating timer provides the wake-ups, and the limit of
        // 100 rounds ends the loop if no link is delivered.
        for (int i = 0; i < 100 && shell.links.size() == before; i++)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    project.setApplicationMain(nullptr);
    EXPECT_EQ(shell.links, QStringList({ "{\"region\": 3}", "{\"region\": 4}" }));
    EXPECT_TRUE(timers[0]->isActive()) << "the timer keeps running";
}

TEST_F(ProjectDataSettingsTest, SettersNotifyOnlyChangesAndUndoInsideTransactions)
{
    SignalCounter widthChanged(&project, &ProjectData::screenWidthChanged);
    SignalCounter flipChanged(&project, &ProjectData::flipScreenWidthChanged);
    SignalCounter heightChanged(&project, &ProjectData::screenHeightChanged);
    SignalCounter flagChanged(&project, &ProjectData::screenEffectFlagChanged);
    SignalCounter defocusChanged(&project, &ProjectData::screenEffectDefocusChanged);

    // The width is already 1280 by default, so only the height changes, from 720 to 480, and
    // neither width signal may be sent.
    project.setScreenWidthHeight(1280, 480);
    EXPECT_EQ(widthChanged.count(), 0);
    EXPECT_EQ(flipChanged.count(), 0);
    EXPECT_EQ(heightChanged.count(), 1);
    project.setScreenWidth(800);
    EXPECT_EQ(flipChanged.count(), 1);
    project.setScreenEffectFlag(1, true);
    // The flag already has this value, so the second call must stay silent.
    project.setScreenEffectFlag(1, true);
    EXPECT_EQ(flagChanged.count(), 1);
    project.setScreenEffectDefocus(0.5);
    EXPECT_EQ(defocusChanged.count(), 1);

    // Three setters inside one sequence form one step: the single undo below brings back 1, 1 and
    // -1 together.
    undoRedo.beginSequence("changeProjectSetting");
    project.setScreenSettings(0);
    project.setPlayerCount(3);
    project.setLoadingSceneId(4);
    undoRedo.endSequence();
    EXPECT_EQ(project.getScreenSettings(), 0);
    EXPECT_EQ(project.getPlayerCount(), 3);
    undoRedo.undo();
    EXPECT_EQ(project.getScreenSettings(), 1);
    EXPECT_EQ(project.getPlayerCount(), 1);
    EXPECT_EQ(project.getLoadingSceneId(), -1);
}

TEST_F(ProjectDataSettingsTest, BothScreenSizesChangeBeforeEitherFlipSignal)
{
    QStringList order;
    // The signals share one type, so one loop can connect them all. The loop variable is captured
    // by value because each handler runs after the loop has ended, and each entry records the
    // sizes as they are when the signal arrives.
    for (auto signal : { &ProjectData::screenWidthChanged, &ProjectData::screenHeightChanged,
                         &ProjectData::flipScreenWidthChanged, &ProjectData::flipScreenHeightChanged }) {
        QObject::connect(&project, signal, &project, [&, signal] {
            order.append(QMetaMethod::fromSignal(signal).name() + QString(" %1x%2").arg(project.getScreenWidth())
                                                                     .arg(project.getScreenHeight()));
        });
    }
    project.setScreenWidthHeight(800, 600);
    // At screenWidthChanged the height is still 720. Both flip signals come after the two plain
    // ones, so their receivers see 800x600 and not the mixed 800x720.
    EXPECT_EQ(order, QStringList({ "screenWidthChanged 800x720", "screenHeightChanged 800x600",
                                   "flipScreenWidthChanged 800x600", "flipScreenHeightChanged 800x600" }));
}

// The scenes have followed a new tile or screen size by the time its signal arrives.
TEST_F(ProjectDataSettingsTest, ScenesFollowASizeBeforeItsSignal)
{
    auto *scene = new SceneData();
    scene->setId(1);
    project.collection<SceneData>().appendData(scene);
    // 1000 lies within the default width of 1280 but beyond the new one of 800. The value expected
    // afterwards is 0, not the new edge.
    scene->setValue("limitAreaX", 1000);
    // Starting at -1, a value no handler should report, shows whether the signal arrived at all.
    int layerTileWidth = -1;
    int limitAreaX = -1;
    // The value is read inside the handler. Reading it after the setter would not show whether the
    // scene changed before or after the signal.
    QObject::connect(&project, &ProjectData::tileWidthChanged, &project,
                     [&] { layerTileWidth = scene->layerList[0]->tileWidth(); });
    QObject::connect(&project, &ProjectData::flipScreenWidthChanged, &project,
                     [&] { limitAreaX = scene->getValue("limitAreaX").toInt(); });

    project.setTileWidth(48);
    // The height stays at 720, so only the change of width can affect the scene.
    project.setScreenWidthHeight(800, 720);

    EXPECT_EQ(layerTileWidth, 48);
    EXPECT_EQ(limitAreaX, 0);
}

TEST_F(ProjectDataSettingsTest, ThePlayerCountAndItsCommonVariableChangeAndUndoTogether)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const auto &variables = project.collection<VariableData>();
    // The load provides variable 6 even though this test adds none. Its initialValue mirrors the
    // player count.
    ASSERT_NE(variables.getData(6), nullptr);
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 1.0);

    undoRedo.beginSequence("changeProjectSetting");
    project.setPlayerCount(4);
    undoRedo.endSequence();
    EXPECT_EQ(project.getPlayerCount(), 4);
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 4.0);
    undoRedo.undo();
    EXPECT_EQ(project.getPlayerCount(), 1);
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 1.0) << "one undo takes back both";

    // Called without a sequence, the setter must group its two changes itself, or the undo would
    // take back only one of them.
    project.setPlayerCount(2);
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 2.0);
    undoRedo.undo();
    EXPECT_EQ(project.getPlayerCount(), 1) << "outside a transaction both are one step as well";
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 1.0);

    // Sets the variable apart from the count, so that any rewrite becomes visible. The count is
    // already 1, so setting 1 again must return without touching the variable, and the 7 stays.
    variables.getData(6)->setValue(0, "initialValue", 7);
    project.setPlayerCount(1);
    EXPECT_EQ(variables.getDataValue(6, "initialValue").toDouble(), 7.0) << "the stored count again changes nothing";
}

TEST_F(ProjectDataSettingsTest, ProgressCountsOnlyChanges)
{
    SignalCounter progress(&project, &ProjectData::progressChanged);
    // With a maximum of 4000 one file is a step of 0.00025, so rounding or a threshold in the
    // notification would lose it. The repeated count of 1 sends nothing, and 2 of 4000 gives
    // 0.0005.
    project.setProcessFileMax(4000);
    EXPECT_EQ(progress.count(), 0);
    project.setProcessFileCount(1);
    project.setProcessFileCount(1);
    project.setProcessFileCount(2);
    EXPECT_EQ(progress.count(), 2) << "every change is told, however small";
    EXPECT_DOUBLE_EQ(project.getProgress(), 0.0005);
}

TEST_F(ProjectDataSettingsTest, TheGameIconIsCopiedIntoTheProject)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    // Written next to the project folder, so the icon has to be brought in from outside. The
    // content is no real picture: the file is copied byte for byte and its suffix decides the new
    // name, gameIcon.bmp.
    folder.write("../picked.bmp", "bitmap");
    SignalCounter iconChanged(&project, &ProjectData::gameIconChanged);

    project.updateGameIcon(folder.base() + "/picked.bmp");
    EXPECT_EQ(project.getGameIcon(), folder.file("img/gameIcon.bmp"));
    EXPECT_EQ(folder.read("img/gameIcon.bmp"), QByteArray("bitmap"));
    EXPECT_EQ(iconChanged.count(), 1);
    // Setting the path it already has, or only the source name, must not count as a new icon.
    project.setGameIcon(project.getGameIcon());
    project.setGameIconSrcFilename("picked.bmp");
    EXPECT_EQ(iconChanged.count(), 1);

    // A failure is returned as a translated message. Asking for the same translation here keeps
    // the test independent of the language.
    EXPECT_EQ(project.updateGameIcon(folder.base() + "/missing.png").toString(),
              QCoreApplication::translate("ImageData", "Failed to change gameIcon"));
    EXPECT_EQ(project.getGameIcon(), folder.file("img/gameIcon.bmp")) << "a failed copy keeps the icon";
    EXPECT_FALSE(QFileInfo::exists(folder.file("img/gameIcon.png")));

    // The icon of the other suffix stays in place, also through a save.
    folder.write("../picked.png", "portable");
    project.updateGameIcon(folder.base() + "/picked.png");
    EXPECT_EQ(project.getGameIcon(), folder.file("img/gameIcon.png"));
    ASSERT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("img/gameIcon.bmp"), QByteArray("bitmap"));
    EXPECT_EQ(folder.read("img/gameIcon.png"), QByteArray("portable"));
}

TEST_F(ProjectDataSettingsTest, AnIconPickedInsideATransactionWaitsInACopyUntilUndone)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    folder.write("../first.bmp", "bitmap");
    folder.write("../second.png", "portable");
    // Outside a transaction the icon goes straight into the project folder. This is the state the
    // undo has to return to.
    project.updateGameIcon(folder.base() + "/first.bmp");
    // Follows getGameIcon on each call, because the path itself changes: a waiting copy during the
    // transaction, the project's own file after the undo.
    auto iconBytes = [this] {
        QFile icon(project.getGameIcon());
        icon.open(QIODevice::ReadOnly);
        return icon.readAll();
    };

    undoRedo.beginSequence("changeProjectSetting");
    project.updateGameIcon(folder.base() + "/second.png");
    undoRedo.endSequence();
    EXPECT_FALSE(project.getGameIcon().startsWith(folder.path())) << "the project folder is changed by the save only";
    EXPECT_EQ(iconBytes(), QByteArray("portable"));
    undoRedo.undo();
    EXPECT_EQ(iconBytes(), QByteArray("bitmap"));

    // A picture that cannot be copied is told, not passed off as the new icon.
    SignalCounter iconChanged(&project, &ProjectData::gameIconChanged);
    undoRedo.beginSequence("changeProjectSetting");
    const QVariant failed = project.updateGameIcon(folder.base() + "/gone.png");
    undoRedo.endSequence();
    EXPECT_EQ(failed.toString(), QCoreApplication::translate("ImageData", "Failed to change gameIcon"));
    EXPECT_EQ(iconChanged.count(), 1) << "the views look again and find the icon as it was";
    EXPECT_EQ(iconBytes(), QByteArray("bitmap"));
}

TEST_F(ProjectDataSettingsTest, LanguagesAndNamesForTheUserInterface)
{
    EXPECT_EQ(ProjectData::getLanguageByLangCode("pt_PT"), 8);
    EXPECT_EQ(ProjectData::getLanguageByLangCode("zh_HK"), 7);
    // Unknown input falls back in both directions: an unknown code gives 0 and an unknown number
    // gives "en_US". A game type without a name gives an empty text instead of an error.
    EXPECT_EQ(ProjectData::getLanguageByLangCode("xx"), 0);
    EXPECT_EQ(ProjectData::getLangCodeByLanguage(6), "zh_CN");
    EXPECT_EQ(ProjectData::getLangCodeByLanguage(99), "en_US");
    EXPECT_EQ(ProjectData::getGameTypeName(2), "");
    EXPECT_EQ(ProjectData::getDamageAttributeList().toList().size(), 8);

    ProjectFolder folder("Demo");
    QDir().mkpath(folder.base() + "/Project1");
    QDir().mkpath(folder.base() + "/Project2");
    // With Project1 and Project2 taken, the next name offered is Project3.
    EXPECT_EQ(ProjectData::getCandidateName(folder.base()), "Project3");
    const QJsonObject tree = QJsonDocument::fromJson(project.getImageTreeJson(true).toUtf8()).object();
    EXPECT_EQ(tree.value("children").toArray().size(), 1) << "the default entry alone";
}

// The choice lists and the project's reports read as the shipped translations have them.
TEST_F(ProjectDataSettingsTest, ListsAndReportsReadInTheShippedTranslations)
{
    // One language with its expected texts. The entries of reports match reportSources by index,
    // so both must keep the same order and no list may be longer than the sources.
    struct Case {
        const char *language;
        QStringList attributes;
        QStringList directions;
        QString sideView;
        QString common;
        QStringList reports;
        QString pluginsOff;
    };
    const Case cases[] = {
        { "en_US", { "Fire", "Water", "Earth", "Wind", "Lightning", "Ice", "Light", "Dark" },
          { "↑↓←→", "Left Stick", "Right Stick" }, "Side View Action", "Common",
          { "Failed to save project.", "Plug-in Disabled: %1", "Plug-in data not found.", "Plug-in Loading Error",
            "Plug-in loading error.", "Internal data parsing error.", "Plug-in loading error." },
          "All plugins are disabled." },
        { "ja_JP", { "火", "水", "地", "風", "雷", "氷", "光", "闇" }, { "↑↓←→", "左スティック", "右スティック" },
          "サイドビューアクション", "共通", {}, "すべてのプラグインを無効にしました。" },
    };
    // Translations are looked up by the exact source text. The three spellings of the load error
    // differ only in capitals, yet each needs an entry of its own.
    const char *const reportSources[] = { "Failed to save the project", "Plugin(s) disabled: %1", "Plugin data not found.",
                                          "Plugin load error.", "Plugin Load error.", "Internal data parse error.",
                                          "Plugin Load Error." };
    for (const Case &c : cases) {
        // Lives for one round only. The assertion on loading comes before the installation, so a
        // missing translation file stops the test before anything is installed.
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.language, EDITOR_TRANSLATIONS_DIR)) << c.language;
        QCoreApplication::installTranslator(&translator);
        QStringList attributes;
        // Each attribute is a list whose second element is the text shown, so the names are taken
        // from index 1.
        for (const QVariant &pair : ProjectData::getDamageAttributeList().toList())
            attributes.append(pair.toList().value(1).toString());
        EXPECT_EQ(attributes, c.attributes) << c.language;
        EXPECT_EQ(ProjectData::getDirectionInputTypeNameList(), c.directions) << c.language;
        EXPECT_EQ(ProjectData::getGameTypeName(0), c.sideView) << c.language;
        EXPECT_EQ(project.getGlobalObjectName(), " " + c.common) << c.language << ": one blank after the project's name";
        // Runs over the expected reports: seven for English and none for Japanese, whose list is
        // empty.
        for (int i = 0; i < c.reports.size(); i++)
            EXPECT_EQ(ProjectData::tr(reportSources[i]), c.reports[i]) << c.language;
        EXPECT_EQ(QCoreApplication::translate("ProjectDataWorker", "All plugins are disabled."), c.pluginsOff)
                << c.language << ": the load job's report";
        // Without the removal this language would still answer in the next round or in later
        // tests.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(ProjectDataSettingsTest, ValuesOfSeveralItemsAreEqualOnlyWithTheirTypes)
{
    // The inner list forces the comparison to descend, as its elements have to be compared in the
    // same way as the outer ones.
    const QVariantList nested = { 1, QVariantList { 2, 3 } };
    EXPECT_TRUE(ProjectData::isVariantEqual(nested, QVariantList { 1, QVariantList { 2, 3 } }));
    EXPECT_FALSE(ProjectData::isVariantEqual(QVariantList { 1, 2 }, QVariantList { 1, 2, 3 }));
    // QVariant by itself treats the int 1 and the double 1.0 as equal, so the types have to be
    // checked separately.
    EXPECT_FALSE(ProjectData::isVariantEqual(1, 1.0));
    EXPECT_FALSE(ProjectData::isVariantEqual("1", 1));
    EXPECT_TRUE(ProjectData::isVariantEqual("a", "a"));
    // Values compare as QVariant compares them: doubles that differ by rounding are one value.
    EXPECT_TRUE(ProjectData::isVariantEqual(0.3, 0.1 + 0.2));
    // The tolerance must hold inside lists as well: 0.1 + 0.2 is slightly more than 0.3 in binary.
    // A real difference such as 0.31 still counts.
    EXPECT_TRUE(ProjectData::isVariantEqual(QVariantList { 1, 0.3 }, QVariantList { 1, 0.1 + 0.2 }));
    EXPECT_FALSE(ProjectData::isVariantEqual(0.3, 0.31));
}

#include "ProjectDataSettingsTest.moc"
