/*
 * Checks how a game gets from its folder on disk to a loaded project: the build key is taken from
 * info.json, the project file is read through the file utilities, decrypted if need be, and parsed
 * by the game manager, which also writes to the action log. The key, the file utilities and the
 * manager are global state, so the fixture sets them up and resets them around each test. The key
 * has to be installed before an encrypted project is loaded. The remaining tests cover launch
 * helpers that turn arguments, language, environment and project into plain values.
 */
#include "AppDelegate.h"
#include "../FileContents.h"
#include "DataCipher.h"
#include "FileUtilsRuntime.h"
#include "GameManager.h"
#include "Random.h"

#include "base/base64.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "platform/CCGLViewImpl.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace {

// Used both to encrypt the project and to fill info.json, so that the two match. The log is
// searched for it as well, since the key must not show up there.
const std::string BUILD_KEY = "7310592846173";

/** A game folder as the game build leaves it: data files encrypted, the key in "info.json". */
class BuiltGameFolder : public ::testing::Test {
protected:
    // Starts each test with no key and with its own file utilities, and leaves an empty data
    // folder: the tests write the project and info.json themselves, in the form they need.
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's final name
        // over the X's.
        char pattern[] = "/tmp/built-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "/data'").c_str()), 0);
        projectFile = folder + "/data/project.json";
        // An empty result means the sample could not be read. Stopping here keeps the log checks
        // from passing by searching for an empty text.
        plainProject = test_support::readFile(std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json");
        ASSERT_FALSE(plainProject.empty());
        FileUtilsRuntime::setKey("");
        // Put in place by hand, so init must be called here; getInstance does that only for an
        // instance it makes itself. The delegate belongs to FileUtils from then on, and
        // destroyInstance deletes it in TearDown.
        auto* files = new FileUtilsRuntime();
        files->init();
        FileUtils::setDelegate(files);
    }
    // Clears the global state in turn: the manager with its loaded project, the key, then the file
    // utilities. A project left in the manager would break the tests that expect none after a
    // failed load.
    void TearDown() override
    {
        GameManager::purge();
        FileUtilsRuntime::setKey("");
        FileUtils::destroyInstance();
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    // Replaces the project file with its encrypted form. The text comes from memory, so this works
    // whatever the file held before.
    void writeEncryptedProject()
    {
        std::vector<uint8_t> file;
        ASSERT_TRUE(tessal::DataCipher::encryptFile(BUILD_KEY, {plainProject.begin(), plainProject.end()}, true, file));
        test_support::writeFile(projectFile, std::string(file.begin(), file.end()));
    }
    void writeInfo(const std::string& key)
    {
        std::vector<uint8_t> file;
        ASSERT_TRUE(tessal::DataCipher::encryptBuildKey(key, file));
        // As the game build writes it: the cipher text without the file header.
        const std::vector<uint8_t> stored(file.begin() + tessal::DataCipher::HEADER_SIZE, file.end());
        // base64Encode allocates the text and leaves it to the caller, hence the free below. The
        // base64 alphabet has no quotes or backslashes, so the text can go into the JSON
        // unescaped.
        char* text = nullptr;
        base64Encode(stored.data(), static_cast<unsigned>(stored.size()), &text);
        test_support::writeFile(folder + "/data/info.json", std::string("{\"key\":\"") + text + "\"}");
        std::free(text);
    }

    std::string folder;
    std::string projectFile;
    std::string plainProject;
};

} // namespace

TEST_F(BuiltGameFolder, EncryptedProjectLoadsWithTheKeyFromInfoJson)
{
    writeEncryptedProject();
    writeInfo(BUILD_KEY);
    // Takes the project file's path, not the folder: info.json is looked for beside the project.
    ASSERT_TRUE(AppDelegate::installBuildKey(projectFile));
    GameManager* manager = GameManager::getInstance();
    // Points saves into the temporary folder, so they are removed with it.
    manager->setSaveFolderPath(folder + "/save/");
    ASSERT_TRUE(manager->loadJsonFile(projectFile));
    const std::string log = test_support::readFile(folder + "/action_log.txt");
    EXPECT_NE(log.find("projectFilePath:\n" + projectFile + "\nproject.json: jsonData:\n"), std::string::npos);
    // "screenWidth" is a member name in the project's JSON and stands for its text here. The
    // heading "jsonData:" is still written, with the text left out.
    EXPECT_EQ(log.find("screenWidth"), std::string::npos) << "a built game's project stays out of the log";
    EXPECT_EQ(log.find(BUILD_KEY), std::string::npos);
    ASSERT_NE(manager->getProjectData(), nullptr);
    EXPECT_NE(manager->getPlayData(), nullptr);
    EXPECT_GT(manager->getProjectData()->getScreenWidth(), 0);
    EXPECT_EQ(manager->getProjectFilePath(), projectFile);
}

// With a build key set, a plain project's text goes to the action log, an encrypted one's does not.
TEST_F(BuiltGameFolder, TheProjectTextIsLoggedUnlessTheFileIsStoredEncrypted)
{
    writeInfo(BUILD_KEY);
    ASSERT_TRUE(AppDelegate::installBuildKey(projectFile));
    GameManager::getInstance()->setSaveFolderPath(folder + "/save/");
    // One manager loads both forms with the same key set, so what decides about logging is how the
    // file is stored, not whether there is a key.
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        if (encrypted)
            writeEncryptedProject();
        else
            test_support::writeFile(projectFile, plainProject);
        // Removed so that each pass reads its own log; the plain text of the first pass would
        // otherwise spoil the second.
        std::remove((folder + "/action_log.txt").c_str());
        ASSERT_TRUE(GameManager::getInstance()->loadJsonFile(projectFile));
        const std::string log = test_support::readFile(folder + "/action_log.txt");
        EXPECT_NE(log.find("projectFilePath:\n" + projectFile + "\nproject.json: jsonData:\n"), std::string::npos);
        EXPECT_EQ(log.find("jsonData:\n" + plainProject) != std::string::npos, !encrypted);
        // The line above looks for the whole text. This one also notices a part of it, or the text
        // in another layout.
        EXPECT_EQ(log.find("screenWidth") != std::string::npos, !encrypted);
    }
}

TEST_F(BuiltGameFolder, WithoutAUsableKeyFilesReadAsStored)
{
    writeEncryptedProject();
    // The empty entry comes first and writes no file, so it covers a missing info.json; each later
    // entry overwrites the one before. They go from text that is no JSON, through a key of the
    // wrong type or under another name, to strings that yield no key.
    const std::vector<std::string> infos = {"", "not json", "{\"key\":3}", "{\"other\":\"x\"}", "{\"key\":\"!!!\"}",
                                            "{\"key\":\"ZW5j\"}"};
    for (const auto& info : infos) {
        SCOPED_TRACE(info);
        if (!info.empty())
            test_support::writeFile(folder + "/data/info.json", info);
        EXPECT_FALSE(AppDelegate::installBuildKey(projectFile));
        EXPECT_FALSE(FileUtilsRuntime::hasKey());
        // Without a key the bytes come back undecrypted, beginning with the marker "enc" of an
        // encrypted file. That is no JSON, so the load below fails and no project is set.
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(projectFile).substr(0, 3), "enc");
        EXPECT_FALSE(GameManager::getInstance()->loadJsonFile(projectFile));
        EXPECT_EQ(GameManager::getInstance()->getProjectData(), nullptr);
    }
}

TEST_F(BuiltGameFolder, PlainProjectLoadsWithoutInfoJson)
{
    test_support::writeFile(projectFile, plainProject);
    // False means that no key was installed, not that the launch failed: a plain project still
    // loads.
    EXPECT_FALSE(AppDelegate::installBuildKey(projectFile));
    GameManager::getInstance()->setSaveFolderPath(folder + "/save/");
    EXPECT_TRUE(GameManager::getInstance()->loadJsonFile(projectFile));
    EXPECT_NE(test_support::readFile(folder + "/action_log.txt").find("jsonData:\n" + plainProject), std::string::npos);

    // Launch then starts the log anew with its header.
    AppDelegate::writeActionLogHeader(1);
    const std::string rule(92, '#');
    const std::string log = test_support::readFile(folder + "/action_log.txt");
    // The 15 characters after the rule are the two line breaks and the 13 of "# Action log " with
    // its trailing space. The check at the end counts 14 in the same way: "# Language", the "1"
    // passed in, and three line breaks.
    EXPECT_EQ(log.substr(0, rule.size() + 15), rule + "\n# Action log \n");
    EXPECT_NE(log.find("\n# OpenGL\nVender :"), std::string::npos);
    // The windowing section names the library that stands in the window's place, with its version.
    SDL_version linked;
    // Asks the library in use at run time, which may be another version than the headers the test
    // was built with.
    SDL_GetVersion(&linked);
    const std::string sdl = "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
                            std::to_string(linked.patch);
    EXPECT_NE(log.find("\n" + rule + "\n# GLFW\n" + sdl + "\n" + rule + "\n"), std::string::npos);
    EXPECT_NE(log.find("\n# cocos2d Configuration\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - rule.size() - 14), "# Language\n1\n" + rule + "\n");
    EXPECT_EQ(log.find("jsonData"), std::string::npos);
    // A later file that does not parse keeps what was loaded.
    test_support::writeFile(projectFile, "{broken");
    auto* project = GameManager::getInstance()->getProjectData();
    // The result is true although the text does not parse, so with a project already loaded it
    // does not prove that this file was taken in. The unchanged pointer shows that the earlier
    // project stays.
    EXPECT_TRUE(GameManager::getInstance()->loadJsonFile(projectFile));
    EXPECT_EQ(GameManager::getInstance()->getProjectData(), project);
}

TEST(AppLaunch, TheRandomNumbersAreSeededFromTheClockUnlessASeedIsGiven)
{
    const auto micros = [] {
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
    };
    unsetenv("TESSAL_PLAYER_SEED");
    const uint32_t before = micros();
    const uint32_t seed = AppDelegate::seedRandom();
    // Unsigned differences stay right when the 32-bit count wraps: from 4294967290 to 4 they give
    // 10, where comparing the values directly would fail.
    EXPECT_LE(seed - before, micros() - before) << "the low 32 bits of the time in microseconds";

    const struct {
        const char* value;
        bool fixed;
        uint32_t seed;
    } cases[] = {{"12345", true, 12345}, {"", false, 0}, {"12x", false, 0}};
    // A value counts as a seed if the whole of it is a number; "12x" and an empty one fall back to
    // the clock. Either way the returned seed must be the one in use, so a second generator
    // started from it has to draw the same first number.
    for (const auto& c : cases) {
        setenv("TESSAL_PLAYER_SEED", c.value, 1);
        const uint32_t given = AppDelegate::seedRandom();
        if (c.fixed)
            EXPECT_EQ(given, c.seed) << c.value;
        cocos2d::RandomGenerator replay(given);
        EXPECT_EQ(vexa::Random::randomInt(0, 1 << 30), replay.randomInt(0, 1 << 30)) << "the generator has that seed";
    }
    unsetenv("TESSAL_PLAYER_SEED");
    // Puts the shared generator back to the standard default seed, so later tests do not depend on
    // the clock.
    vexa::Random::seed(std::mt19937::default_seed);
}

// A preview opens on the editor's empty project: loading the game then titles the window after it.
TEST_F(BuiltGameFolder, TheWindowTakesTheTitleOfTheGameLoaded)
{
    test_support::writeFile(projectFile, plainProject);
    ASSERT_TRUE(GameManager::getInstance()->loadJsonFile(projectFile));
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    EXPECT_EQ(AppDelegate::windowTitle(project), "Starter");
    EXPECT_EQ(AppDelegate::windowTitle(nullptr), "");

    // Opened under another title, so that the check below proves setViewName changed it. The title
    // checks above need no window and run even where this one cannot be opened.
    GLViewImpl* view = GLViewImpl::createWithRect("Title", Rect(0, 0, 64, 64));
    if (!view)
        GTEST_SKIP() << "no window through SDL (set SDL_VIDEODRIVER=offscreen)";
    view->retain(); // the view is autoreleased: the release below must not leave the pool a freed view
    view->setViewName(AppDelegate::windowTitle(project));
    EXPECT_STREQ(SDL_GetWindowTitle(view->getWindow()), "Starter");
    // A game without a title has a window without one.
    project->getGameInformation()->setTitle(cocos2d::__String::create(""));
    EXPECT_EQ(AppDelegate::windowTitle(project), "");
    view->setViewName(AppDelegate::windowTitle(project));
    EXPECT_STREQ(SDL_GetWindowTitle(view->getWindow()), "");
    view->end();
    view->release();
}

TEST(AppLaunch, CommandLineNamesTheProjectFileInItsSecondArgument)
{
    const std::string fallback = "/games/x/data/project.json";
    EXPECT_EQ(AppDelegate::projectFileFromArguments({"player"}, fallback), fallback);
    EXPECT_EQ(AppDelegate::projectFileFromArguments({"player", "123"}, fallback), fallback);
    EXPECT_EQ(AppDelegate::projectFileFromArguments({"player", "123", "/g/data/project.json", "en_US"}, fallback),
              "/g/data/project.json");
    // An argument that is present but empty is used as it is; the fallback is for one that is
    // absent.
    EXPECT_EQ(AppDelegate::projectFileFromArguments({"player", "123", ""}, fallback), "");
    EXPECT_EQ(AppDelegate::playLocale(LanguageType::JAPANESE), "ja_JP");
    EXPECT_EQ(AppDelegate::playLocale(LanguageType::ENGLISH), "en_US");
    // German has no locale of its own here and gets the English one.
    EXPECT_EQ(AppDelegate::playLocale(LanguageType::GERMAN), "en_US");
}

TEST(AppLaunch, OnlyAnEditorsProcessIdMarksATestPlay)
{
    // An id has to be a whole positive number that fits: 0, a sign, trailing letters, an empty
    // text and 23 digits, more than 64 bits can hold, are all refused. The project path plays no
    // part.
    const struct {
        std::vector<std::string> arguments;
        bool editor;
    } cases[] = {
        { {"player"}, false }, { {"player", "0", "p.json"}, false }, { {"player", "4711", "p.json"}, true },
        { {"player", "-5"}, false }, { {"player", "12x"}, false }, { {"player", ""}, false },
        { {"player", "99999999999999999999999"}, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppDelegate::startedByEditor(c.arguments), c.editor) << c.arguments.size();
}

TEST(AppLaunch, ProjectFolderIsTheParentOfTheDataFolder)
{
    EXPECT_EQ(GameManager::getProjectPathFromProjectFile("/games/x/data/project.json"), "/games/x/");
    // Two levels are cut, the file and the folder around it, whatever that folder is called. The
    // slash at the end stays, and with fewer than two folders above the file the result is empty.
    EXPECT_EQ(GameManager::getProjectPathFromProjectFile("a/b/c.json"), "a/");
    EXPECT_EQ(GameManager::getProjectPathFromProjectFile("project.json"), "");
    EXPECT_EQ(GameManager::getProjectPathFromProjectFile("data/project.json"), "");
}
