/*
 * Checks the project loader and writer by building project folders on disk, mostly from minimal
 * JSON with a few members changed, loading them into a ProjectData and comparing what it holds,
 * saves or logs. The usual path is writeJson, loadProject, checks on the collections or settings,
 * and sometimes saveAndRead to see the file written back. One UndoRedo and one ProjectData serve a
 * whole test, so a test that loops over cases loads each project on top of the last. Counters and
 * message captures count only from their creation, so where they are created decides what a check
 * covers.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/AnimResourceInfo.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "ProjectFolder.h"
#include "StarterSample.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/SwitchVariableSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {


// GoogleTest builds a new fixture for each test, so project and undo history start fresh per test
// but not per table row. Inside a loop, the settings left by one row are still in place when the
// next row loads.
class ProjectDataLoadSaveTest : public ::testing::Test
{
protected:
    // The call is static, so what it clears belongs to the class and not to this fixture's
    // undoRedo. Without it the state would outlive the test and reach the next one in the same
    // process.
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // Saves to the folder the project was loaded from and returns the JSON then found on disk. The
    // save is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. After a failed save the caller therefore still goes on, and compares whatever file
    // was there before.
    QJsonObject saveAndRead(const ProjectFolder &folder)
    {
        EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
        return folder.readJson();
    }

    // Members are built in this order and destroyed in reverse, so the undo history exists before
    // the project and outlasts it. The tests read project edits through this object's stack, so
    // keep it declared first.
    UndoRedo undoRedo;
    ProjectData project;
};

// Members of every kind the editor does not model yet, with nesting, to be kept as read.
QJsonObject keptKindsJson()
{
    QJsonObject json = ProjectFolder::minimalJson();
    // Carries a nested array, a bool, a fraction and text with quotes, so that a copy which
    // flattens, rounds or fails to escape a value shows up as a difference.
    const QJsonObject nested = { { "layers", QJsonArray { QJsonObject { { "tiles", QJsonArray { 1, 2, 3 } } } } },
                                 { "flag", true }, { "ratio", 0.25 }, { "text", "a \"quoted\" name" } };
    // Each call starts from a copy of nested and adds the three members that identify a record.
    // The lambda captures by reference, so it must not be used after this function returns.
    auto record = [&](int id, const char *name) {
        QJsonObject object = nested;
        object.insert("id", id);
        object.insert("name", name);
        object.insert("folder", false);
        return object;
    };
    json.insert("sceneList", QJsonArray { record(1, "Stage") });
    json.insert("tilesetList", QJsonArray { record(1, "Ground") });
    json.insert("transitionPortalList", QJsonArray { record(1, "Door") });
    QJsonObject animOnly = record(4, "Spark");
    animOnly.insert("filename", "animations/004/spark.ssbp");
    json.insert("animationOnlyList", QJsonArray { animOnly });
    // Id 2000 keeps this switch apart from the built-in ones, which have ids 1 and 6 to 12 in a
    // project for three players. The saved list holds both sorts, so a test has to look for this
    // record and not rely on its position.
    json.insert("switchList", QJsonArray { QJsonObject { { "id", 2000 }, { "name", "Open" }, { "initialValue", true },
                                                         { "toBeSaved", false }, { "folder", false } } });
    json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Weather" }, { "filename", "plugins/001.js" },
                                                         { "enabled", false }, { "internalJson", QJsonObject { { "rain", 3 } } },
                                                         { "paramValueJson", QJsonArray { 1, 2 } }, { "srcFilename", "w.js" },
                                                         { "folder", false } } });
    json.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray { QJsonObject {
                                                  { "id", 1 }, { "system", false }, { "keyId", 3 }, { "custom1Input", -1 },
                                                  { "custom2Input", -1 }, { "diInput", -1 }, { "pcInput", -1 } } } },
                                              { "operationKeyList", QJsonArray() } });
    json.insert("gameInformation", QJsonObject { { "title", "Quest" }, { "author", "" }, { "genre", "" },
                                                  { "description", "" }, { "mainLanguage", "ja_JP" },
                                                  { "language", QJsonArray { "en_US", "ja_JP" } } });
    json.insert("soundSetting", QJsonObject { { "bgmVolume", 80 }, { "seVolume", 70 }, { "voiceVolume", 60 } });
    json.insert("playerCharacter", QJsonArray { QJsonArray { 5 }, QJsonArray(), QJsonArray(), QJsonArray() });
    // The setting knows no gridSize, and its known keys are all left out here. A load and save
    // therefore drops this key and writes the known ones with the values they read as when absent.
    json.insert("actionProgramSetting", QJsonObject { { "gridSize", 8 } });
    json.insert("transitionFlow", QJsonObject {
            { "flowScreenList", QJsonArray { QJsonObject { { "id", 1 }, { "scene", true }, { "sceneMenuId", -1 },
                                                           { "x", 24 }, { "y", 24 }, { "width", 144 }, { "height", 48 } } } },
            { "flowLinkList", QJsonArray() }, { "flowGroupList", QJsonArray() } });
    json.insert("animParticleImageList", QJsonArray { QJsonObject { { "id", 1 }, { "filename", "x.png" } } });
    // A top-level member under a name that the project has no use for, to show that unknown
    // members survive at this level, unlike unknown keys inside actionProgramSetting.
    json.insert("futureMember", QJsonObject { { "kept", true } });
    return json;
}

// A list that is absent, empty or no array yields an empty object and no failure, because Qt's
// JSON accessors fall back to empty values. Two such results compare equal, so a check with this
// helper means something only if the expected side really has the list.
QJsonObject firstEntry(const QJsonObject &json, const char *list)
{
    return json.value(list).toArray().first().toObject();
}

} // namespace

TEST_F(ProjectDataLoadSaveTest, SampleSurvivesLoadSaveLoadWithItsFilesUntouched)
{
    ProjectFolder folder("Starter");
    folder.copyFrom(starterSampleFolder());
    const QStringList mediaFiles = { "img/001.png", "img/002.png", "img/003.png", "img/004.png", "img/gameIcon.png",
                                     "audio/bgm001.wav", "audio/se001.wav" };
    // Taken before the first load, since the save later overwrites the same file. The media bytes
    // are kept for the same reason: the load and save must leave them as they are, and only a copy
    // from before can prove it.
    const QJsonObject stored = folder.readJson();
    QHash<QString, QByteArray> before;
    for (const QString &file : mediaFiles)
        before.insert(file, folder.read(file));

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_TRUE(project.isProjectLoaded());
    EXPECT_EQ(project.getProjectName(), "Starter");
    EXPECT_EQ(project.getScreenWidth(), 640);
    EXPECT_EQ(project.getGameIcon(), folder.file("img/gameIcon.png"));
    // The ids come in the order of the tree, not sorted, so this also checks that the order of the
    // stored list is kept.
    EXPECT_EQ(project.getImageIdList(), QList<int>({ 1, 5, 3, 4, 6, 2 }));
    const QJsonObject first = saveAndRead(folder);
    EXPECT_EQ(first, stored) << "the sample is stored as the editor writes it";

    // Loads over the project that is still open. If entries of the first load stayed behind or
    // were added twice, the second save would differ from the first.
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_TRUE(project.saveProject());
    EXPECT_EQ(folder.readJson(), first) << "a second round changes nothing";
    EXPECT_EQ(first.value("gameIcon").toString(), "img/gameIcon.png") << "paths inside the project stay relative";
    EXPECT_EQ(folder.read("Game.tslproject"), QByteArray("TESAL 0.8.0"));
    for (const QString &file : mediaFiles)
        EXPECT_EQ(folder.read(file), before.value(file)) << file.toStdString();
}

TEST_F(ProjectDataLoadSaveTest, OpeningTheSampleLeavesNoUndoStepAndNoChange)
{
    ProjectFolder folder("Starter");
    folder.copyFrom(starterSampleFolder());
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // The stack is expected to be empty, and then text(0) is just an empty string. If a step was
    // pushed, its text in the failure message tells which edit the load made.
    EXPECT_EQ(undoRedo.undoStack()->count(), 0) << undoRedo.undoStack()->text(0).toStdString();
    EXPECT_FALSE(undoRedo.canUndo());
    EXPECT_FALSE(project.isModified());
    EXPECT_EQ(project.gameInformationData().title(), "Starter");
}

// The sample's links as an older file stores them, every one at [[0, 0], [1, 1]]: read, each
// starts and ends on its boxes.
TEST_F(ProjectDataLoadSaveTest, LinksStoredOffTheirBoxesStartAndEndOnThemWhenRead)
{
    ProjectFolder folder("Starter");
    folder.copyFrom(starterSampleFolder());
    QJsonObject json = folder.readJson();
    QJsonArray objects = json.value("objectList").toArray();
    // Qt's JSON classes hand out copies, so a changed link has to be put back at each level: into
    // its list, the list into its object, the object into the object list and that into the root.
    // Leaving out one of these steps would write the file with the old coordinates.
    for (int i = 0; i < objects.size(); i++) {
        QJsonObject object = objects[i].toObject();
        QJsonArray links = object.value("actionLinkList").toArray();
        for (int j = 0; j < links.size(); j++) {
            QJsonObject link = links[j].toObject();
            link.insert("coordList", QJsonArray { QJsonArray { 0, 0 }, QJsonArray { 1, 1 } });
            links[j] = link;
        }
        object.insert("actionLinkList", links);
        objects[i] = object;
    }
    json.insert("objectList", objects);
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

    // Counts the link ends looked at. The checks sit inside nested loops and would pass without
    // running if no links had been read, so the total is compared afterwards.
    int checked = 0;
    for (ObjectData *object : project.collection<ObjectData>().items) {
        for (const ObjActionLink &link : object->actionLinkList) {
            for (int end = 0; end < 2; end++) {
                // End 0 is where the link starts and is compared with the first point of the path,
                // end 1 with the last. The points between them are not looked at.
                const ObjActionLink::End &box = link.ends[end];
                const QRect rect = object->getActionGroupCoord(box.type, box.id, box.shortcutIndex).rect;
                const QPoint point = end == 0 ? link.coordList.first() : link.coordList.last();
                // The box is widened by two pixels on each side, so a point on the border or just
                // outside it still counts as being on the box. The stored points (0, 0) and (1, 1)
                // should have been replaced by then.
                EXPECT_TRUE(rect.adjusted(-2, -2, 2, 2).contains(point))
                        << object->getName().toStdString() << " link " << link.id() << " end " << end;
                checked++;
            }
        }
    }
    // Nine, eight and one make 18 links with two ends each, so 36 checks. Adding a link to the
    // sample or removing one changes this number.
    EXPECT_EQ(checked, 2 * 18) << "the Hero's 9, the Walker's 8 and the Goal's 1";
    EXPECT_EQ(undoRedo.undoStack()->count(), 0);
}

// The part lists ask for the parts of no scene until one is chosen: only a scene that is not
// there is worth a warning.
TEST_F(ProjectDataLoadSaveTest, PartsOfNoChosenSceneAreNoFaultButOfAMissingSceneAre)
{
    ProjectFolder folder("Starter");
    folder.copyFrom(starterSampleFolder());
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // Created after the load, so that only the two name requests below can add to it. The count
    // runs on from one request to the next: 0 after scene -1, then 1 after scene 777.
    MessageCapture messages;
    EXPECT_EQ(project.getValidScenePartName(true, -1, "part"), QString());
    EXPECT_EQ(messages.count("sceneData not found"), 0);
    EXPECT_EQ(project.getValidScenePartName(true, 777, "part"), QString());
    EXPECT_EQ(messages.count("sceneData not found"), 1);
}

// Loads one record or setting of many kinds and compares the saved members with those read. Most
// are compared as whole JSON values, so an added, lost or changed key fails. The action program's
// settings and the switch are compared with an adjusted expectation, because the editor writes a
// fixed set of keys for them.
TEST_F(ProjectDataLoadSaveTest, RecordsOfUnmodelledKindsAndSettingsAreWrittenBackAsRead)
{
    ProjectFolder folder;
    const QJsonObject original = keptKindsJson();
    folder.writeJson(original);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const QJsonObject saved = saveAndRead(folder);

    for (const char *list : { "pluginList" })
        EXPECT_EQ(firstEntry(saved, list), firstEntry(original, list)) << list;
    for (const char *member : { "inputMapping", "gameInformation", "soundSetting", "playerCharacter",
                                "transitionFlow", "animParticleImageList", "futureMember" })
        EXPECT_EQ(saved.value(member), original.value(member)) << member;
    // The action program's view settings are a record: what it does not know is not kept, and
    // its missing keys read as false.
    const QJsonObject read { { "autoApart", false }, { "gridShow", false }, { "gridMagnet", false },
                             { "actionIconHide", false }, { "memo", "" } };
    EXPECT_EQ(saved.value("actionProgramSetting"), read);
    const QJsonArray switches = saved.value("switchList").toArray();
    QJsonObject userSwitch = firstEntry(original, "switchList");
    // The file has no memo for the switch, while the saved record always writes one. The expected
    // record gets the empty text, and everything else in it must match what was read.
    userSwitch.insert("memo", "");
    // The built-in switches are written to the same list, so the user's switch is searched for by
    // comparing whole objects and may stand at any position.
    EXPECT_TRUE(std::any_of(switches.begin(), switches.end(), [&](const QJsonValue &node) {
        return node.toObject() == userSwitch;
    })) << "the user switch keeps every member";
}

TEST_F(ProjectDataLoadSaveTest, SettingsAreReadWithTheirDefaultsAndTileSizesAreKeptUsable)
{
    // Each row gives members to lay over the minimal project and the check to run after the load.
    // An absent game type reads -1 but text that is no number reads 0, so the two cases are told
    // apart. A tile size of 0 or below is replaced by the default.
    const struct {
        const char *name;
        QJsonObject members;
        std::function<void(const ProjectData &)> check;
    } cases[] = {
        { "absent optional settings", {}, [](const ProjectData &p) {
              EXPECT_FALSE(p.getDisplayMenuBar());
              EXPECT_FALSE(p.getDisplayMousePointer());
              EXPECT_EQ(p.getScreenSettings(), 1);
              EXPECT_EQ(p.getWindowMagnification(), 2);
              EXPECT_EQ(p.getGameType(), -1);
              EXPECT_EQ(p.getPlayerCount(), 1);
              EXPECT_FALSE(p.initialLocale().isEmpty()) << "the editor's locale";
          } },
        { "game type as text", { { "gameType", "1" } }, [](const ProjectData &p) { EXPECT_EQ(p.getGameType(), 1); } },
        { "game type as bad text", { { "gameType", "x" } }, [](const ProjectData &p) { EXPECT_EQ(p.getGameType(), 0); } },
        { "tile size 0", { { "tileWidth", 0 }, { "tileHeight", -3 } }, [](const ProjectData &p) {
              EXPECT_EQ(p.getTileWidth(), ProjectData::kDefaultTileSize);
              EXPECT_EQ(p.getTileHeight(), ProjectData::kDefaultTileSize);
          } },
        { "screen effects", { { "screenEffectFlagList", QJsonArray { false, true } }, { "screenEffectValueList", QJsonArray { 0.5 } } },
          [](const ProjectData &p) {
              // Flags are counted from 0, so flag 1 is the second entry, true. Flag 2 lies past
              // the end of the two-entry list and reads false, and the value list with its single
              // 0.5 leaves the second effect at 0.0. Short lists are thus valid input.
              EXPECT_TRUE(p.getScreenEffectFlag(1));
              EXPECT_FALSE(p.getScreenEffectFlag(2));
              EXPECT_DOUBLE_EQ(p.getScreenEffectAnalogTv(), 0.5);
              EXPECT_DOUBLE_EQ(p.getScreenEffectRetroGameMachine(), 0.0);
          } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        // Insert replaces a member that the minimal project already has, so a row can change a
        // required setting as well as add an optional one.
        for (auto it = c.members.begin(); it != c.members.end(); ++it)
            json.insert(it.key(), it.value());
        folder.writeJson(json);
        // The same project takes each row in turn. A setting absent from a row's file must go back
        // to its default and not keep the value of the row before.
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        c.check(project);
    }
}

// Two settings have a wrong JSON type, a number where a list belongs and text where a record
// belongs, and others are absent altogether. The load accepts both, and the following save writes
// complete default records in their place.
TEST_F(ProjectDataLoadSaveTest, SettingsRecordsOfTheWrongKindOrAbsentGiveTheirDefaults)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCharacter", 5);
    json.insert("soundSetting", "loud");
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const QJsonObject saved = saveAndRead(folder);

    const QJsonArray screens = saved.value("transitionFlow").toObject().value("flowScreenList").toArray();
    // ASSERT ends the test here if the size is wrong, because the lines below read the first
    // entry. The default flow holds one scene screen, with -1 as its sceneMenuId.
    ASSERT_EQ(screens.size(), 1) << "the game starts from the start screen";
    EXPECT_EQ(screens.first().toObject().value("sceneMenuId").toInt(), -1);
    EXPECT_TRUE(screens.first().toObject().value("scene").toBool());
    EXPECT_EQ(saved.value("playerCharacter").toArray().size(), 4);
    EXPECT_EQ(saved.value("soundSetting").toObject().value("bgmVolume").toInt(), 100);

    // Absent records are written in their default state, never as null.
    const QJsonObject actionProgram { { "autoApart", true }, { "gridShow", true }, { "gridMagnet", true },
                                      { "actionIconHide", true }, { "memo", "" } };
    EXPECT_EQ(saved.value("actionProgramSetting"), actionProgram);
    EXPECT_EQ(saved.value("objectActionProgramSettings"), actionProgram);
    EXPECT_EQ(saved.value("animParticleImageList"), QJsonArray());
    const QJsonObject input = saved.value("inputMapping").toObject();
    EXPECT_EQ(input.value("operationKeyList"), QJsonArray());
    const QJsonArray mappings = input.value("inputMappingList").toArray();
    // The entries 0, 8 and 21 are read below, so the length has to be right first. In the entries
    // compared, the id is the position plus one: entry 0 has id 1 and entry 21 has id 22.
    ASSERT_EQ(mappings.size(), 22) << "the system mappings of a new project";
    // Qt::Key_Z is 90, so the stored value is 122, and for X in the last entry it is 88 + 32 =
    // 120. The sum is spelled out to show that the file does not hold the plain Qt key value.
    EXPECT_EQ(mappings[0].toObject(), (QJsonObject { { "id", 1 }, { "system", true }, { "keyId", 1 }, { "custom1Input", 0 },
                                                     { "custom2Input", 1 }, { "diInput", 0 }, { "pcInput", 32 + Qt::Key_Z } }));
    EXPECT_EQ(mappings[21].toObject(), (QJsonObject { { "id", 22 }, { "system", true }, { "keyId", 27 }, { "custom1Input", 1 },
                                                      { "custom2Input", 2 }, { "diInput", 7 }, { "pcInput", 32 + Qt::Key_X } }));
    EXPECT_EQ(mappings[8].toObject().value("pcInput").toInt(), 10) << "Up on the keyboard";
}

TEST_F(ProjectDataLoadSaveTest, TheLoadProgressCountsEveryEntry)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    auto record = [](int id) { return QJsonObject { { "id", id }, { "name", QString("r%1").arg(id) } }; };
    json.insert("imageList", QJsonArray { record(1), record(2), record(3) });
    json.insert("tilesetList", QJsonArray { record(1), record(2) });
    json.insert("sceneList", QJsonArray { record(1) });
    folder.writeJson(json);
    QList<double> steps;
    // Connected before the load so that the first step is caught. Each signal stores the progress
    // at that moment, which makes both the size of the first step and the order of the values
    // checkable.
    QObject::connect(&project, &ProjectData::progressChanged, [&] { steps.append(project.getProgress()); });

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    ASSERT_FALSE(steps.isEmpty());
    // Three images, two tilesets and one scene make six entries, and 6 + 7 = 13 steps in total. A
    // new fixed step in the load, or a list that is no longer counted, changes this fraction.
    EXPECT_DOUBLE_EQ(steps.first(), 1.0 / 13) << "six entries and the seven fixed steps";
    // Equal neighbours pass the sort check, so the same progress may be reported twice, but it may
    // not go back.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

// Animations count once more for their preview icons and plug-ins for their start: each
// plug-in that is on, or with Shift held every plug-in as it is switched off.
TEST_F(ProjectDataLoadSaveTest, TheLoadProgressEndsFullWithAnimationsAndPlugins)
{
    // The record is written by AnimationData itself and parsed back, so the file holds the form
    // the editor writes without the test spelling it out. The folder member is handed in as
    // ready-made JSON text.
    auto animation = [](int id) {
        AnimationData record;
        record.setId(id);
        record.setName(QString("a%1").arg(id));
        return QJsonDocument::fromJson(record.toJson(QString(), "\"folder\": false", false, false).toUtf8()).object();
    };
    auto plugin = [](int id, bool enabled) {
        // The id is padded with zeros to three digits, so plug-in 1 gets plugins/001.js.
        return QJsonObject { { "id", id }, { "name", QString("p%1").arg(id) },
                             { "filename", QString("plugins/%1.js").arg(id, 3, 10, QChar('0')) }, { "enabled", enabled } };
    };
    const struct {
        const char *what;
        bool shift;
        QJsonArray plugins;
    } cases[] = {
        { "plug-ins on", false, { plugin(1, true), plugin(2, true) } },
        { "Shift held, one plug-in off", true, { plugin(1, true), plugin(2, false), plugin(3, true) } },
        { "Shift held, every plug-in off", true, { plugin(1, false), plugin(2, false) } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("animationList", QJsonArray { animation(1), animation(2) });
        json.insert("pluginList", c.plugins);
        folder.writeJson(json);
        // Set before the load, because loading is when the modifier decides what happens to the
        // plug-ins. Each row sets it anew, since the project is shared and would otherwise keep
        // the Shift state of the row before.
        project.setKeyboardModifiers(c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        // The full value is reached only if the total worked out beforehand matches the steps
        // really made. If a plug-in were counted but never reported, the bar would stop below 1.0,
        // so the rows mix plug-ins that are on and off.
        EXPECT_DOUBLE_EQ(project.getProgress(), 1.0);
    }
    project.setKeyboardModifiers(Qt::NoModifier);
}

TEST_F(ProjectDataLoadSaveTest, BuiltInSwitchesAndVariablesHeadTheirTreesAndFollowThePlayerCount)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCount", 3);
    // The list holds one variable of the user and one built-in under an outdated name, and the
    // other built-ins are absent. The load has to add those, rename id 7 and leave id 2000 alone.
    json.insert("variableList", QJsonArray { QJsonObject { { "id", 2000 }, { "name", "Score" } },
                                             QJsonObject { { "id", 7 }, { "name", "old name" } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

    const auto &variables = project.collection<VariableData>();
    EXPECT_EQ(variables.root.children.first().id, 6) << "missing built-ins come first";
    // The built-ins have the ids 6 to 23, which makes 18, and the user's variable is the
    // nineteenth. The loops below cover these same ids, 15 read-only and 4 writable.
    EXPECT_EQ(variables.root.children.size(), 19);
    EXPECT_EQ(variables.getData(7)->getName(), "1P object ID") << "an existing built-in takes the current name";
    EXPECT_EQ(variables.getData(7)->preset, 7);
    EXPECT_EQ(variables.getData(2000)->preset, 0);
    // The game sets the players' and the mouse's variables itself; the others are the user's.
    for (int id : { 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 })
        EXPECT_TRUE(variables.getData(id)->readOnly()) << id;
    for (int id : { 11, 12, 13, 2000 })
        EXPECT_FALSE(variables.getData(id)->readOnly()) << id;
    const auto &switches = project.collection<SwitchData>();
    // The file has no switch list, so these ids all come from the load itself.
    EXPECT_EQ(switches.getIdList(), QList<int>({ 1, 6, 7, 8, 9, 10, 11, 12 }));
    EXPECT_TRUE(switches.getData(10)->initialValue());
    EXPECT_EQ(project.variableSupport().getRegisteredId("Score"), 2000) << "the name table is built";
}

TEST_F(ProjectDataLoadSaveTest, AFailedLoadLeavesNoProjectAndLogsWhy)
{
    const QJsonObject minimal = ProjectFolder::minimalJson();
    // Works on a new copy of the minimal project at each call, so each row lacks just the one
    // member named.
    auto without = [&](const char *member) {
        QJsonObject json = minimal;
        json.remove(member);
        return QJsonDocument(json).toJson();
    };
    QJsonObject badEntry = minimal;
    badEntry.insert("imageList", QJsonArray { 5 });
    QJsonObject badList = minimal;
    badList.insert("fontList", QJsonObject { { "id", 1 } });
    // A null byte array and an empty one mean different things here. Null stands for a file that
    // should not exist, while "" gives a file without content, which isNull() does not report as
    // null. The reason is the piece of text that the log must contain once.
    const struct {
        const char *name;
        QByteArray projectFile;
        QByteArray projectJson;
        const char *reason;
    } cases[] = {
        { "missing project file", QByteArray(), QJsonDocument(minimal).toJson(), "project file cannot be read" },
        { "foreign project file", "TESA", QJsonDocument(minimal).toJson(), "no project file" },
        { "empty project file", "", QJsonDocument(minimal).toJson(), "no project file" },
        { "missing project data", "TESAL 0.8.0", QByteArray(), "cannot be read" },
        { "broken JSON", "TESAL 0.8.0", "{ \"imageList\": [", "no valid JSON" },
        { "JSON array", "TESAL 0.8.0", "[1, 2]", "no JSON object" },
        { "no image list", "TESAL 0.8.0", without("imageList"), "\"imageList\"" },
        { "no tileset list", "TESAL 0.8.0", without("tilesetList"), "\"tilesetList\"" },
        { "no scene list", "TESAL 0.8.0", without("sceneList"), "\"sceneList\"" },
        { "entry that is no record", "TESAL 0.8.0", QJsonDocument(badEntry).toJson(), "unreadable entry in \"imageList\"" },
        { "optional list that is no list", "TESAL 0.8.0", QJsonDocument(badList).toJson(), "unreadable entry in \"fontList\"" },
    };
    ProjectFolder good("Good");
    QJsonObject goodJson = minimal;
    // Gives the good project a text, so that the empty text list after a failed load proves that
    // the earlier project is gone and not merely that there was nothing to find.
    goodJson.insert("textList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hello" }, { "text", QJsonObject() } } });
    good.writeJson(goodJson);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each row, because the failed load of the row before has emptied the
        // project.
        ASSERT_TRUE(project.loadProject(good.projectFile()));
        ProjectFolder folder;
        // A new ProjectFolder brings its own project file, so the row without one has to remove
        // it. The data file is simply not written when the row has none.
        if (c.projectFile.isNull())
            QFile::remove(folder.projectFile());
        else
            folder.write("Game.tslproject", c.projectFile);
        if (!c.projectJson.isNull())
            folder.write("data/project.json", c.projectJson);
        // Created after the good project has loaded, so that only the failing load could raise the
        // count. It stays at 0 because a failure is not announced through finished.
        SignalCounter loaded(&project, &ProjectData::finished);

        MessageCapture messages;
        project.loadProjectAsync(folder.projectFile());
        EXPECT_EQ(loaded.count(), 0);
        EXPECT_FALSE(project.isProjectLoaded());
        EXPECT_EQ(project.getError(), "Failed to load a project") << "the reason goes to the log only";
        EXPECT_EQ(messages.count(c.reason), 1) << "the log says why";
        EXPECT_TRUE(project.getTextIdList().isEmpty()) << "nothing of the earlier project is left";
        EXPECT_TRUE(project.getProjectFilename().isEmpty());
    }
}

TEST_F(ProjectDataLoadSaveTest, OlderProjectFilesAreAcceptedAndReplaced)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    // Only the file with the older name may be in the folder, so that the new one found later must
    // have been written by the load.
    QFile::remove(folder.projectFile());
    folder.write("Game.zuvproject", "Pelvrin 0.3.0");
    SignalCounter finished(&project, &ProjectData::finished);

    project.loadProjectAsync(folder.file("Game.zuvproject"));
    ASSERT_EQ(finished.count(), 1) << project.getError().toStdString();
    // The project continues under the new file name although it was opened by the old one. The new
    // file has the current content and the old file is removed, so the folder does not end up with
    // both.
    EXPECT_EQ(project.getProjectFilename(), folder.projectFile());
    EXPECT_EQ(folder.read("Game.tslproject"), QByteArray("TESAL 0.8.0"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("Game.zuvproject")));
}

// Puts absolute paths and paths with ".." into several members. The project still opens: a refused
// path reads as empty or is left out of its list, while the record that named it stays.
TEST_F(ProjectDataLoadSaveTest, ResourcePathsThatLeaveTheProjectFolderAreRefused)
{
    ProjectFolder folder;
    // Lies beside the project folder, where the first plug-in's path points. Its content is
    // compared after the save to show that the save did not write there either.
    folder.write("../outside.png", "secret");
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("gameIcon", "/etc/hostname");
    json.insert("pluginList", QJsonArray {
        QJsonObject { { "id", 1 }, { "name", "Up" }, { "filename", "../outside.png" } },
        QJsonObject { { "id", 2 }, { "name", "Abs" }, { "filename", "/etc/hostname" } },
        QJsonObject { { "id", 3 }, { "name", "In" }, { "filename", "plugins/../plugins/003.js" } } });
    json.insert("animationOnlyList", QJsonArray { QJsonObject {
        { "id", 1 }, { "name", "A" }, { "filename", "animations/001/a.ssbp" },
        { "assetFilenameList", QJsonArray { "ok.png", "../../../x.png" } } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

    const auto &plugins = project.collection<PluginData>();
    EXPECT_TRUE(project.getGameIcon().isEmpty());
    EXPECT_TRUE(plugins.getData(1)->filename.isEmpty());
    EXPECT_TRUE(plugins.getData(2)->filename.isEmpty());
    EXPECT_EQ(plugins.getData(3)->filename, folder.file("plugins/003.js"));
    EXPECT_EQ(project.collection<AnimOnlyData>().getData(1)->assetFilenameList, QStringList({ "ok.png" }));
    EXPECT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("../outside.png"), QByteArray("secret"));
}

TEST_F(ProjectDataLoadSaveTest, FolderNamesWithQuotesGiveValidProjectData)
{
    // The name has quotes and a backslash at its end. Both have a meaning in JSON text, so a path
    // written without escaping would break the file or end a string in the wrong place.
    ProjectFolder folder("My \"best\" game\\");
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("gameIcon", "img/gameIcon.png");
    folder.write("img/gameIcon.png", "icon");
    json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "P" }, { "filename", "plugins/001.js" } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    project.setGameIconSrcFilename("C:\\icons\\\"new\".png");
    // Asks for the icon's digest before the save, since data/digest.json is parsed at the end and
    // must be valid JSON with such a folder name too.
    project.getDigest(project.getGameIcon());
    const QString imported = folder.base() + "/elsewhere \"x\"/weather.js";
    QDir().mkpath(QFileInfo(imported).path());
    QFile script(imported);
    script.open(QIODevice::WriteOnly);
    script.write("({})");
    // Closed before the save, because QFile buffers what is written and the save reads the script
    // from disk to copy it.
    script.close();
    // Stands for a script the user has picked from another place. Saving copies it into the
    // project under the plug-in's numbered name, and the file then stores plugins/001.js and not
    // the absolute path.
    project.collection<PluginData>().getData(1)->filename = imported;

    ASSERT_TRUE(project.saveProject());
    QJsonParseError error;
    // Parsed here with an error object in place of saveAndRead, so that invalid JSON is reported
    // as such and not just seen as missing members.
    const QJsonObject saved = QJsonDocument::fromJson(folder.read("data/project.json"), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(saved.value("gameIconSrcFilename").toString(), "C:\\icons\\\"new\".png");
    EXPECT_EQ(firstEntry(saved, "pluginList").value("filename").toString(), "plugins/001.js");
    EXPECT_EQ(folder.read("plugins/001.js"), QByteArray("({})")) << "an imported script is copied in";
    QJsonDocument::fromJson(folder.read("data/digest.json"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
}

// Unloading empties the project; the player count, the input mappings and the action program's
// view settings keep their values until the next load replaces them.
TEST_F(ProjectDataLoadSaveTest, UnloadingEmptiesTheProject)
{
    ProjectFolder folder;
    QJsonObject json = keptKindsJson();
    // The count 3 and gridShow false differ from the defaults 1 and true. Only so can the checks
    // tell a value that was kept from one that was reset.
    json.insert("playerCount", 3);
    json.insert("actionProgramSetting", QJsonObject { { "gridShow", false } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    const QVariantList mappings = project.getInputMappingIdList();
    // Both counters start after the load, so they see only what unloading sends. The file has one
    // tileset, and its removal is reported once.
    SignalCounter loadedChanged(&project, &ProjectData::projectLoadedChanged);
    SignalCounter tilesetDeleted(&project, &ProjectData::tilesetDataDeleted);

    project.unloadProject();
    EXPECT_EQ(loadedChanged.count(), 1);
    EXPECT_EQ(tilesetDeleted.count(), 1);
    EXPECT_TRUE(project.getSceneIdList().isEmpty());
    EXPECT_TRUE(project.getObjectIdList().isEmpty());
    EXPECT_TRUE(project.getProjectFilename().isEmpty());
    EXPECT_EQ(project.getTileWidth(), 24);
    EXPECT_EQ(project.getScreenHeight(), 480);
    EXPECT_TRUE(project.gameInformationData().title().isEmpty());
    EXPECT_EQ(project.getPlayerCount(), 3);
    EXPECT_EQ(project.getActionProgramSettingValue("gridShow"), false);
    EXPECT_EQ(project.getInputMappingIdList(), mappings);

    ProjectFolder plain;
    plain.writeJson(ProjectFolder::minimalJson());
    // The second project mentions neither setting, so both go back to their defaults. This shows
    // that the kept values last only until a load and do not leak into the next project.
    ASSERT_TRUE(project.loadProject(plain.projectFile()));
    EXPECT_EQ(project.getPlayerCount(), 1);
    EXPECT_EQ(project.getActionProgramSettingValue("gridShow"), true);
}

namespace {

// A chain of folders, each the only child of the one before, the innermost holding one image.
QJsonObject deepFolderChainJson(int depth)
{
    // The chain is built from the inside out: each pass wraps the node so far in a new folder,
    // ending with level 1 outside. With a depth of 2 the image gets id 3, folder 2 holds it and
    // folder 1 holds folder 2, so ids rise by one per level.
    QJsonObject node = { { "id", depth + 1 }, { "name", "Leaf" }, { "folder", false }, { "filename", "" },
                         { "horzDivCount", 1 }, { "vertDivCount", 1 } };
    for (int level = depth; level >= 1; level--) {
        node = QJsonObject { { "id", level }, { "name", QString("Level %1").arg(level) }, { "folder", true },
                             { "children", QJsonArray { node } } };
    }
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("imageList", QJsonArray { node });
    return json;
}

} // namespace

TEST_F(ProjectDataLoadSaveTest, DeepFolderChainsAreWrittenOnceAtEveryLevel)
{
    const int depth = 400;
    ProjectFolder folder;
    folder.writeJson(deepFolderChainJson(depth));
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

    // Each level's record is written once.
    const QString text = project.collection<ImageData>().root.children.first().toJson(QVariantMap());
    // The 400 folders and the image make 401 ids. If each level wrote its child twice, the text
    // would double at every step down, which at this depth could never finish.
    EXPECT_EQ(text.count("\"id\":"), depth + 1);

    const QJsonObject saved = saveAndRead(folder);
    QJsonObject node = saved.value("imageList").toArray().first().toObject();
    int level = 1;
    // Walks down the saved chain until it meets a node that is no folder. A lost child would end
    // the test at the size check, and a chain cut short would leave level below 401.
    for (; node.value("folder").toBool(); level++) {
        ASSERT_EQ(node.value("id").toInt(), level);
        const QJsonArray children = node.value("children").toArray();
        ASSERT_EQ(children.size(), 1) << "level " << level << " holds its one child once";
        node = children.first().toObject();
    }
    EXPECT_EQ(level, depth + 1) << "every folder of the chain is saved";
    EXPECT_EQ(node.value("name").toString(), "Leaf");

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // The collection counts folders as items too, hence one more than the depth.
    EXPECT_EQ(project.collection<ImageData>().items.size(), depth + 1) << "the saved chain reads back whole";
}

// Reading a project is not an edit: the tile sizes read after the scenes reach their layers
// without a step in the undo history (the load runs on a worker thread).
TEST_F(ProjectDataLoadSaveTest, LoadingRecordsNoUndoStep)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("tileWidth", 24);
    json.insert("tileHeight", 40);
    // The scene has one layer without tiles, so there is a layer for the tile sizes to reach.
    // Without a scene the test would pass whatever the load did.
    json.insert("sceneList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "Stage" }, { "folder", false },
            { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject() } } } } });
    folder.writeJson(json);
    // Attached before the load and counting changes of the stack's index, so a step that was
    // pushed and then cleared again would still be seen. The length of the stack afterwards would
    // not show that.
    SignalCounter steps(undoRedo.undoStack(), &QUndoStack::indexChanged);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(steps.count(), 0) << "the load pushed an edit";
    EXPECT_EQ(project.getTileWidth(), 24);
}

// A project for several players is read as it was saved: its count is set as reading, not as
// an edit, so no step is pushed (a background load would push it from its own thread).
TEST_F(ProjectDataLoadSaveTest, APlayerCountIsReadWithoutAnUndoStep)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCount", 2);
    folder.writeJson(json);
    SignalCounter steps(undoRedo.undoStack(), &QUndoStack::indexChanged);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(steps.count(), 0) << "the load pushed an edit";
    EXPECT_EQ(project.getPlayerCount(), 2);
    // The file has no variable list, so variable 6 is added by the load and takes its value from
    // the player count.
    EXPECT_EQ(project.collection<VariableData>().getData(6)->initialValue(), 2.0);
}

// A file whose player count variable or start points disagree with its count is brought into
// step with the count when it is read, whatever count the project before it had, and as reading:
// no step is pushed.
TEST_F(ProjectDataLoadSaveTest, AReadPlayerCountBringsItsVariableAndStartPointsIntoStep)
{
    // Serves only to write the part list: the start point is set up as an object and partListJson
    // gives its JSON, so the test need not know the stored form. The part is entered in the items
    // and, by its id, in the tree.
    SceneData holder;
    auto *start = new ScenePartData();
    start->setId(4);
    start->name = "Start";
    start->partType = Gui::PartTypeObject;
    start->sceneObject.setObjectId(-1, -1, Gui::StartPointObjectId);
    start->sceneObject.setStartPointPlayerBit(-1, -1, 0b1111);
    holder.scenePartList.items.append(start);
    TreeItem<ScenePartData> node;
    node.id = start->getId();
    holder.scenePartList.root.addChild(node);
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCount", 2);
    json.insert("variableList", QJsonArray { QJsonObject {
            { "id", 6 }, { "name", "Players" }, { "initialValue", 4 }, { "folder", false } } });
    json.insert("sceneList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "Stage" }, { "folder", false },
            { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject() } } },
            { "scenePartList", holder.partListJson() } } });
    ProjectFolder folder;
    folder.writeJson(json);
    // With 2 the count does not change during the load. A load that adjusts the variable and start
    // points only when the count changes would pass for 1 and fail for 2.
    for (int before : { 1, 2 }) {
        SCOPED_TRACE(before);
        project.setPlayerCount(before);
        // Setting the count above counts as an edit, so the history is emptied before the counter
        // starts. Only steps made by the load can then be counted.
        undoRedo.clear();
        SignalCounter steps(undoRedo.undoStack(), &QUndoStack::indexChanged);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        EXPECT_EQ(steps.count(), 0) << "the load pushed an edit";
        EXPECT_EQ(project.getPlayerCount(), 2);
        EXPECT_EQ(project.collection<VariableData>().getData(6)->initialValue(), 2.0);
        const SceneData *scene = project.collection<SceneData>().getData(1);
        ASSERT_TRUE(scene && scene->scenePartList.getData(4));
        // The part was stored with four player bits set. For two players the lowest two remain, so
        // 0b1111 becomes 0b0011.
        EXPECT_EQ(scene->scenePartList.getData(4)->sceneObject.intField("startPointPlayerBit"), 0b0011);
    }
}

// An effect whose frames no longer match the animation of the resource it draws from is
// rebuilt from it when the project opens, as part of reading it: no step is pushed.
TEST_F(ProjectDataLoadSaveTest, FramesRebuiltFromAnAnimationResourceAtLoadAreNoUndoStep)
{
    AnimationData effect;
    effect.setId(1);
    effect.setName("Spark");
    effect.type = AnimationData::Effect;
    effect.animationName = "run";
    // Image false with imageId 1 makes the effect draw from the animation resource with id 1, the
    // "Hero" record below, where it uses the animation named "run". The effect itself is saved
    // without frames.
    AnimResourceInfo info;
    info.setField("id", 0);
    info.setField("image", false);
    info.setField("imageId", 1);
    effect.resourceInfoList.append(info);
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("animationOnlyList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "Hero" }, { "folder", false }, { "filename", "" },
            { "animationInfoList", QJsonArray { QJsonObject {
                    { "name", "run" }, { "totalFrameCount", 90 }, { "keyframeList", QJsonArray { 0, 30 } } } } } } });
    json.insert("animationList", QJsonArray {
            QJsonDocument::fromJson(effect.toJson(QString(), "\"folder\": false", false, false).toUtf8()).object() });
    folder.writeJson(json);
    SignalCounter steps(undoRedo.undoStack(), &QUndoStack::indexChanged);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(steps.count(), 0) << "the load pushed an edit";
    const AnimationData *loaded = project.collection<AnimationData>().getData(1);
    ASSERT_TRUE(loaded);
    // The resource has keyframes at 0 and 30, so two frames are expected, although the animation
    // is 90 frames long.
    EXPECT_EQ(loaded->frameList.size(), 2) << "the frames follow the resource's keyframes";
}

// Layers are read at the project's own screen size, whatever size the editor had before: a
// tile beyond the last project's screen is kept, and the load still pushes no edit.
TEST_F(ProjectDataLoadSaveTest, TilesBeyondThePreviousScreenSizeAreKept)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("screenWidth", 1280);
    json.insert("screenHeight", 720);
    const QJsonObject tile { { "tilesetId", 1 }, { "x", 2 }, { "y", 0 } };
    json.insert("sceneList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "Wide" }, { "folder", false }, { "horzScreenCount", 1 }, { "vertScreenCount", 1 },
            { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject { { "79,44", tile }, { "3,1", tile } } } } } } });
    folder.writeJson(json);
    // Gives the editor a smaller screen before the load. If the layers were sized before the
    // project's own screen size was taken over, the far tile would find no cell. The counter is
    // created afterwards, so these two calls are not counted.
    project.setScreenWidth(320);
    project.setScreenHeight(240);
    SignalCounter steps(undoRedo.undoStack(), &QUndoStack::indexChanged);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(steps.count(), 0) << "the load pushed an edit";
    const SceneData *scene = project.collection<SceneData>().getData(1);
    ASSERT_TRUE(scene && scene->layerList.size() == 1);
    const LayerData *layer = scene->layerList.first();
    ASSERT_TRUE(layer->tileData(79, 44)) << "the layer covers the project's screen";
    EXPECT_EQ(layer->tileData(79, 44)->tilesetId, 1) << "the far corner's tile was dropped";
    EXPECT_EQ(layer->tileData(79, 44)->tileX, 2);
    EXPECT_EQ(layer->tileData(3, 1)->tilesetId, 1);
}

// A file without the game icon or one of the four sizes still opens: the icon reads empty, and a
// size it lacks is taken as one of no pixels would be, the default (with a word to the user for
// the screen's).
TEST_F(ProjectDataLoadSaveTest, AFileWithoutTheIconOrASizeOpensWithTheDefaults)
{
    // An undefined value means that the member is left out of the file, any other is written in
    // its place. A size given as text is treated like an absent one, even "480", whereas a game
    // type given as text is converted.
    const struct {
        const char *name;
        const char *member;
        QJsonValue value;
        int alerts;
    } cases[] = {
        { "no game icon", "gameIcon", QJsonValue(QJsonValue::Undefined), 0 },
        { "game icon no text", "gameIcon", 7, 0 },
        { "no tile width", "tileWidth", QJsonValue(QJsonValue::Undefined), 0 },
        { "no tile height", "tileHeight", QJsonValue(QJsonValue::Undefined), 0 },
        { "tile width as text", "tileWidth", "x", 0 },
        { "no screen width", "screenWidth", QJsonValue(QJsonValue::Undefined), 1 },
        { "screen height as text", "screenHeight", "480", 1 },
    };
    QJsonObject stored = ProjectFolder::minimalJson();
    stored.insert("gameIcon", "icon.png");
    stored.insert("tileWidth", 32);
    stored.insert("tileHeight", 24);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder folder;
        QJsonObject json = stored;
        json.remove(c.member);
        if (!c.value.isUndefined())
            json.insert(c.member, c.value);
        folder.writeJson(json);
        // Leaves an icon from before the load, so that an empty result proves that the load
        // cleared it.
        project.setGameIcon("stale.png");
        QStringList alerts;
        const QMetaObject::Connection told = QObject::connect(
                &project, &ProjectData::invokeAlertRequested, [&](const QString &text) { alerts.append(text); });
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        // The lambda refers to the alerts list of this pass, which is gone when the next pass
        // begins, so the connection must not last longer.
        QObject::disconnect(told);
        // Counts the phrase in the joined text and not the number of alerts, so other alerts do
        // not disturb the check.
        EXPECT_EQ(alerts.join('\n').count("is taken"), c.alerts) << alerts.join('\n').toStdString();
        const bool iconKept = QString(c.member) != "gameIcon";
        EXPECT_EQ(project.getGameIcon(), iconKept ? folder.path() + "/icon.png" : QString());
        // Gives the default for the member that the row spoils and the stored value for the
        // others, so each row also checks that one bad size leaves the rest alone.
        const auto expected = [&](const char *member, int fallback) {
            return QString(c.member) == member ? fallback : stored.value(member).toInt();
        };
        EXPECT_EQ(project.getTileWidth(), expected("tileWidth", ProjectData::kDefaultTileSize));
        EXPECT_EQ(project.getTileHeight(), expected("tileHeight", ProjectData::kDefaultTileSize));
        EXPECT_EQ(project.getScreenWidth(), expected("screenWidth", ProjectData::kDefaultScreenWidth));
        EXPECT_EQ(project.getScreenHeight(), expected("screenHeight", ProjectData::kDefaultScreenHeight));
    }
}

// A screen size of no pixels would leave the layers no cells: the default size is taken, the user
// is told, and the tiles outlive two rounds of open and save.
TEST_F(ProjectDataLoadSaveTest, AScreenSizeOfNoPixelsTakesTheDefaultAndKeepsTheTiles)
{
    const struct {
        const char *name;
        QJsonValue width;
        QJsonValue height;
        int alerts;
    } cases[] = {
        { "width zero", 0, 480, 1 },
        { "both zero", 0, 0, 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        json.remove("screenWidth");
        json.remove("screenHeight");
        if (!c.width.isUndefined())
            json.insert("screenWidth", c.width);
        json.insert("screenHeight", c.height);
        const QJsonObject tile { { "tilesetId", 1 }, { "x", 2 }, { "y", 0 } };
        json.insert("sceneList", QJsonArray { QJsonObject {
                { "id", 1 }, { "name", "S" }, { "folder", false }, { "horzScreenCount", 1 }, { "vertScreenCount", 1 },
                { "layer1", QJsonObject { { "name", "Ground" }, { "tile", QJsonObject { { "3,1", tile } } } } } } });
        folder.writeJson(json);
        // The first round reads the zero size and tells the user once per replaced value. Its save
        // writes a usable size, so the second round must open without an alert and still find the
        // tile.
        for (int round = 0; round < 2; round++) {
            QStringList alerts;
            const QMetaObject::Connection told = QObject::connect(
                    &project, &ProjectData::invokeAlertRequested, [&](const QString &text) { alerts.append(text); });
            ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
            QObject::disconnect(told);
            EXPECT_EQ(alerts.join('\n').count("is taken"), round == 0 ? c.alerts : 0) << alerts.join('\n').toStdString();
            const LayerData *layer = project.collection<SceneData>().getData(1)->layerList.first();
            ASSERT_TRUE(layer->tileData(3, 1)) << "round " << round;
            EXPECT_EQ(layer->tileData(3, 1)->tilesetId, 1);
            const QJsonObject saved = saveAndRead(folder);
            EXPECT_GE(saved.value("screenWidth").toInt(), 1);
            EXPECT_GE(saved.value("screenHeight").toInt(), 1);
        }
        // A positive size in the file is kept and anything else gives the default. In the first
        // row the width 0 becomes the default while the height stays 480, so one bad size does not
        // replace the other.
        EXPECT_EQ(project.getScreenWidth(), c.width.isDouble() && c.width.toInt() > 0 ? c.width.toInt()
                                                                                       : ProjectData::kDefaultScreenWidth);
        EXPECT_EQ(project.getScreenHeight(), c.height.isDouble() && c.height.toInt() > 0
                          ? c.height.toInt() : ProjectData::kDefaultScreenHeight);
    }
}

// The action program's view settings: read over the defaults, set at once, written the same
// under both of their keys.
TEST_F(ProjectDataLoadSaveTest, TheActionProgramSettingIsReadSetAndWrittenUnderBothKeys)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("actionProgramSetting", QJsonObject { { "gridShow", false }, { "memo", "layout" } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(project.getActionProgramSettingValue("gridShow"), false);
    EXPECT_EQ(project.getActionProgramSettingValue("autoApart"), false) << "a missing key reads false, as in every record";
    EXPECT_EQ(project.getActionProgramSettingValue("memo"), "layout");
    {
        MessageCapture messages;
        // An unknown name gives an invalid value when read and is not stored when set, and each of
        // the two calls logs one warning. The saved record below has no gridSize, which confirms
        // the second.
        EXPECT_FALSE(project.getActionProgramSettingValue("gridSize").isValid());
        project.setActionProgramSettingValue("gridSize", 8);
        EXPECT_EQ(messages.count("unknown attributeName"), 2);
    }
    project.setActionProgramSettingValue("gridMagnet", false);
    EXPECT_FALSE(undoRedo.canUndo()) << "view settings are no undoable edit";
    // The file had only actionProgramSetting, yet the save writes the same five keys under both
    // names, including the memo that was read.
    const QJsonObject saved = saveAndRead(folder);
    const QJsonObject expected { { "autoApart", false }, { "gridShow", false }, { "gridMagnet", false },
                                 { "actionIconHide", false }, { "memo", "layout" } };
    EXPECT_EQ(saved.value("actionProgramSetting"), expected);
    EXPECT_EQ(saved.value("objectActionProgramSettings"), expected);
}
