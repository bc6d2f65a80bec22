/*
 * Checks what the user is told when a project file or a tileset picture cannot be read. Each test
 * gets its own temporary game folder, writes damaged or odd files into it, loads them through the
 * game manager and compares the error stream with the action log. The load itself stays silent and
 * only keeps its reason, so the launch message is checked by starting the real player program on
 * the same file. The tileset test loads a good project and provokes the reports by creating the
 * tilesets.
 */
#include "FileReadReport.h"
#include "AppDelegate.h"
#include "../FileContents.h"
#include "GameManager.h"

#include "data/ProjectData.h"
#include "scene/Tileset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string kScriptGameProject = std::string(PLAYER_TESTS_DIR) + "app/ScriptGame/data/project.json";

// The first eight characters, "player: ", appear on the error stream only; the tests cut them off
// with substr(8) before they look for the same text elsewhere.
const std::string kReportPrefix = "player: Could not read \"";

std::string deepArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Nests one object per level around a 0: a depth of 2 gives {"a":{"a":0}}.
std::string deepObjects(size_t depth)
{
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "0" + std::string(depth, '}');
}

/** A game folder of its own per test, with its action log beside its save folder. */
class UnreadableGameFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's final name over the X characters, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/tessal-unreadable-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "/data' '" + folder + "/img'").c_str()), 0);
        projectFile = folder + "/data/project.json";
        GameManager::getInstance()->setSaveFolderPath(folder + "/save/");
    }
    void TearDown() override
    {
        // The manager goes first, while the folder that its save path points into still exists.
        GameManager::purge();
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    /** What loading the project file tells, on the error stream and in the action log. */
    std::string loadTold(bool expectLoaded)
    {
        // Captures the error stream only around the load. The result is the first report without
        // its line end, or an empty string when nothing was reported; a report found must also
        // stand in the action log.
        testing::internal::CaptureStderr();
        EXPECT_EQ(GameManager::getInstance()->loadJsonFile(projectFile), expectLoaded);
        const std::string output = testing::internal::GetCapturedStderr();
        const size_t start = output.find(kReportPrefix);
        if (start == std::string::npos)
            return "";
        const std::string told = output.substr(start, output.find('\n', start) - start);
        EXPECT_NE(test_support::readFile(folder + "/action_log.txt").find(told.substr(8)), std::string::npos)
            << "the action log tells the same: " << told;
        return told;
    }

    std::string folder;
    std::string projectFile;
};

} // namespace

// The load keeps why it read no project and tells nothing itself; the program's launch tells it.
TEST_F(UnreadableGameFiles, AProjectFileThatCannotBeReadIsToldWithItsReasonByTheLaunch)
{
    const std::string game = test_support::readFile(kScriptGameProject);
    ASSERT_FALSE(game.empty());
    // The reason is searched as a part of the message, so it may be just the stable beginning, as
    // for the syntax error, whose details follow the colon. The "missing" case is never written to
    // disk; its contents are unused.
    const struct {
        const char* name;
        std::string contents;
        const char* reason;
    } cases[] = {
        {"missing", "", "the file does not exist"},
        {"empty", "", "the file is empty or cannot be read"},
        {"syntax", "{\"screenWidth\": 640,", "not valid JSON: "},
        {"deep arrays", deepArrays(1000000), "nested deeper than 512 levels"},
        {"deep objects", deepObjects(1000000), "nested deeper than 512 levels"},
        {"not an object", "[1, 2]", "the project data is not a JSON object"},
        {"no flow", "{\"screenWidth\": 640}", "\"transitionFlow\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        projectFile = folder + "/data/" + c.name + ".json";
        if (std::string(c.name) != "missing")
            test_support::writeFile(projectFile, c.contents);
        EXPECT_EQ(loadTold(false), "") << "the load tells nothing itself";
        EXPECT_NE(GameManager::getInstance()->getProjectLoadProblem().find(c.reason), std::string::npos)
            << GameManager::getInstance()->getProjectLoadProblem();
        EXPECT_EQ(GameManager::getInstance()->getProjectData(), nullptr);
        // rfind with position 0 matches only at the start of the name, so both "deep" cases skip
        // the launch and are checked through the load alone.
        if (std::string(c.name).rfind("deep", 0) != 0) {
            // The program started on the file ends, telling the file and the reason.
            const std::string errors = folder + "/errors.txt";
            const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                        std::string(PLAYER_PROGRAM) + "' 0 '" + projectFile + "' en_US 2>'" + errors +
                                        "' >/dev/null";
            // std::system gives back the program's exit status, which is 0 only when it ended
            // well.
            EXPECT_NE(std::system(command.c_str()), 0) << "the program ends badly";
            const std::string told = test_support::readFile(errors);
            const size_t line = told.find(kReportPrefix + projectFile + "\": ");
            EXPECT_NE(line, std::string::npos) << told;
            // The search starts at the report found above, so the reason has to come after the
            // file's name and not from earlier output.
            EXPECT_NE(told.find(c.reason, line), std::string::npos) << told;
        }
        std::remove(projectFile.c_str());
    }
    // Just inside the depth the readers follow, a project still loads.
    projectFile = folder + "/data/project.json";
    std::string deepMemo = game;
    // The project's outer object is one level and the inserted arrays are 511 more, together
    // exactly the 512 that may still be read. The text replaces the opening brace, so the rest of
    // the project follows as before.
    deepMemo.replace(deepMemo.find('{'), 1, "{\"deepMemo\": " + deepArrays(511) + ",");
    test_support::writeFile(projectFile, deepMemo);
    EXPECT_EQ(loadTold(true), "");
    EXPECT_EQ(GameManager::getInstance()->getProjectLoadProblem(), "");
}

TEST_F(UnreadableGameFiles, ALoadRepeatsOnlyWhatItselfTold)
{
    // Reports a failure for the same file before the load, so that a load which kept old reports
    // would repeat this one when the log header is written.
    vexa::FileReadReport::report(projectFile, "a file an earlier load could not read");
    // The game loads at last: the log begun anew holds nothing of the failed load before.
    test_support::writeFile(projectFile, test_support::readFile(kScriptGameProject));
    EXPECT_EQ(loadTold(true), "");
    AppDelegate::writeActionLogHeader(1);
    const std::string log = test_support::readFile(folder + "/action_log.txt");
    EXPECT_EQ(log.find("Could not read"), std::string::npos) << log;
}

TEST_F(UnreadableGameFiles, ATilesetWithoutAPictureIsToldInsteadOfShowingNothing)
{
    std::string game = test_support::readFile(kScriptGameProject);
    const std::string noTilesets = "\"tilesetList\": []";
    const std::string noImages = "\"imageList\": []";
    ASSERT_NE(game.find(noTilesets), std::string::npos);
    ASSERT_NE(game.find(noImages), std::string::npos);
    const auto tileset = [](int id, int imageId) {
        return "{\"id\": " + std::to_string(id) + ", \"name\": \"Ground\", \"folder\": false, \"tilesetType\": 0, \"imageId\": "
            + std::to_string(imageId) + ", \"horzTileCount\": 1, \"vertTileCount\": 1, \"wallSetting\": [15], \"tileData\": {}}";
    };
    const auto image = [](int id, const char* file) {
        return "{\"id\": " + std::to_string(id) + ", \"name\": \"Tiles\", \"filename\": \"" + file
            + "\", \"srcFilename\": \"\", \"horzDivCount\": 1, \"vertDivCount\": 1, \"folder\": false}";
    };
    // The first three tilesets name images whose files are missing, not a picture and cut short.
    // The fourth names an image id that the list lacks, and the fifth, with -1, names none.
    game.replace(game.find(noTilesets), noTilesets.size(),
                 "\"tilesetList\": [" + tileset(1, 1) + ", " + tileset(2, 2) + ", " + tileset(3, 3) + ", " + tileset(4, 9)
                     + ", " + tileset(5, -1) + "]");
    game.replace(game.find(noImages), noImages.size(),
                 "\"imageList\": [" + image(1, "img/missing.png") + ", " + image(2, "img/text.png") + ", "
                     + image(3, "img/broken.png") + "]");
    test_support::writeFile(projectFile, game);
    test_support::writeFile(folder + "/img/text.png", "these are no pixels");
    // These eight bytes are the standard PNG signature, so the file is recognised as a picture by
    // its head and fails only when it is decoded. The text file before it fails the recognition
    // already.
    test_support::writeFile(folder + "/img/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
    ASSERT_EQ(loadTold(true), "");
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // For the last two cases the report names the project file, as the mistake lies in its data
    // and there is no picture file to name.
    const struct {
        int tilesetId;
        std::string file;
        const char* reason;
    } cases[] = {
        {1, folder + "/img/missing.png", "the picture of the tileset 1: the file does not exist"},
        {2, folder + "/img/text.png", "the picture of the tileset 2: not a picture"},
        {3, folder + "/img/broken.png", "the picture of the tileset 3: the picture cannot be decoded"},
        {4, projectFile, "the tileset 4 shows the image 9, which the project does not have"},
        {5, projectFile, "the tileset 5 has no image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilesetId);
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexa::Tileset::create(project->getTilesetData(c.tilesetId), nullptr), nullptr);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(kReportPrefix.substr(8) + c.file + "\": " + c.reason), std::string::npos) << told;
        EXPECT_NE(test_support::readFile(folder + "/action_log.txt").find(c.reason), std::string::npos);
        // Every tile of the tileset asks again: the user is told once.
        testing::internal::CaptureStderr();
        vexa::Tileset::create(project->getTilesetData(c.tilesetId), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}
