// The player program itself plays games headless, with keys pressed from here, and writes frames
// in which known colours are looked for: the Starter sample's hero's shirt, and what the plug-in
// game's plug-in draws into its front layer.
#include "HeadlessRun.h"
#include "SsbpFile.h"
#include "debug/DebugManager.h"
#include "../FileContents.h"
#include "../Y4mWriter.h"
#include "../GifWriter.h"
#ifdef PLAYER_SS_BLENDS_DIR
#include "SsBlendTable.h"
#endif
#include "../PortalMoveJson.h"

#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A project or save as the text the player reads.
std::string jsonText(const rapidjson::Value& document)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    return text.GetString();
}

void writeJson(const std::string& file, const rapidjson::Value& document)
{
    test_support::writeFile(file, jsonText(document));
}

// The hero's shirt in "img/001.png", a colour nothing else in the sample has; the field's sky.
constexpr uint8_t kShirt[3] = {220, 40, 60};
constexpr uint8_t kSky[3] = {130, 190, 240};

bool skyAt(const std::string& file, int x, int y)
{
    cocos2d::Image image;
    uint8_t rgba[4];
    if (!image.initWithImageFile(file))
        return false;
    image.getPixel(x, y, rgba);
    return rgba[0] == kSky[0] && rgba[1] == kSky[1] && rgba[2] == kSky[2];
}

// The box around the pixels of a frame that match.
struct ColourBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
    int centerX() const { return (left + right) / 2; }
};

// Over the frame's top left width x height pixels.
ColourBox boxWhere(const cocos2d::Image& image, int width, int height,
                   const std::function<bool(const uint8_t (&rgba)[4])>& matches)
{
    ColourBox box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t rgba[4];
            image.getPixel(x, y, rgba);
            if (!matches(rgba))
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.pixels;
        }
    }
    return box;
}

ColourBox findColour(const std::string& file, const uint8_t (&colour)[3])
{
    cocos2d::Image image;
    if (!image.initWithImageFile(file))
        return ColourBox();
    return boxWhere(image, image.getWidth(), image.getHeight(), [&](const uint8_t (&rgba)[4]) {
        return rgba[0] == colour[0] && rgba[1] == colour[1] && rgba[2] == colour[2];
    });
}

int frameHeight(const std::string& file)
{
    cocos2d::Image image;
    return image.initWithImageFile(file) ? image.getHeight() : 0;
}

int frameWidth(const std::string& file)
{
    cocos2d::Image image;
    return image.initWithImageFile(file) ? image.getWidth() : 0;
}

// Runs the program with these variables added; its exit status, -1 when it did not end normally.
// Runs the command (its first word a path) with the variables added to the test's environment;
// its exit status, or -1 when it did not exit.
int runWithVariables(std::vector<std::string> command, const std::vector<std::string>& variables)
{
    std::vector<std::string> environment(variables);
    environment.emplace_back("TESSAL_PLAYER_SEED=1");
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int runPlayer(const std::vector<std::string>& variables, const std::string& projectFile)
{
    return runWithVariables({PLAYER_PROGRAM, "0", projectFile, "en_US"}, variables);
}

// The same within an address space of that many kilobytes (the shell's ulimit -v).
int runPlayerWithin(long long kilobytes, const std::vector<std::string>& variables, const std::string& projectFile)
{
    return runWithVariables({"/bin/sh", "-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
                             PLAYER_PROGRAM, "0", projectFile, "en_US"},
                            variables);
}

// The TESSAL_PLAYER_CAPTURE value for every step-th frame from first to last, written into folder;
// the files, in frame order, go to frames.
std::string everyFrame(const std::string& folder, int first, int last, int step, std::vector<std::string>& frames)
{
    std::string captures;
    for (int frame = first; frame <= last; frame += step) {
        frames.push_back(folder + "/frame" + std::to_string(frame) + ".png");
        captures += (captures.empty() ? "" : ",") + std::to_string(frame) + ":" + frames.back();
    }
    return captures;
}

// The scene position of the sample's first placed hero.
bool heroStart(const std::string& projectFile, int& x, int& y)
{
    rapidjson::Document document;
    const std::string text = test_support::readFile(projectFile);
    document.Parse(text.c_str());
    if (document.HasParseError() || !document.IsObject() || !document["sceneList"].IsArray())
        return false;
    for (const auto& part : document["sceneList"][0]["scenePartList"].GetArray()) {
        if (part["partType"].GetInt() == 0 && part["objectId"].GetInt() == 1) {
            x = part["x"].GetInt();
            y = part["y"].GetInt();
            return true;
        }
    }
    return false;
}

// A fresh copy of the Starter sample in a folder of its own, below which it stands as "Starter";
// answers that folder, or nothing when it could not be made.
std::string copyOfStarter(const std::string& label)
{
    std::string pattern = "/tmp/tessal-" + label + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    const std::string home = pattern;
    if (std::system(("cp -r '" + std::string(PLAYER_SAMPLES_DIR) + "/Starter' '" + home + "/'").c_str()) != 0)
        return {};
    return home;
}

// The grass on top of the Starter's ground tiles, a colour only the tileset has; the colour a
// second frame of the tileset's GIF gives it.
constexpr uint8_t kGrass[3] = {70, 170, 60};
constexpr uint8_t kWitheredGrass[3] = {200, 180, 40};

// The PNG picture written as a GIF of its own colours (fully clear pixels transparent); when
// animated, a second frame follows with the grass withered, each shown for half a second.
bool writeGifOfPicture(const std::string& png, const std::string& gif, bool animated = false)
{
    cocos2d::Image image;
    if (!image.initWithImageFile(png))
        return false;
    std::vector<GifColorType> palette {{0, 0, 0}};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            uint8_t rgba[4];
            image.getPixel(x, y, rgba);
            if (rgba[3] == 0) {
                pixels.push_back(0);
                continue;
            }
            auto known = std::find_if(palette.begin() + 1, palette.end(), [&rgba](const GifColorType& c) {
                return c.Red == rgba[0] && c.Green == rgba[1] && c.Blue == rgba[2];
            });
            if (known == palette.end()) {
                if (palette.size() == 256)
                    return false;
                palette.push_back(GifColorType {rgba[0], rgba[1], rgba[2]});
                known = palette.end() - 1;
            }
            pixels.push_back(static_cast<uint8_t>(known - palette.begin()));
        }
    }
    std::vector<std::vector<uint8_t>> frames {pixels};
    if (animated) {
        const auto grass = std::find_if(palette.begin(), palette.end(), [](const GifColorType& c) {
            return c.Red == kGrass[0] && c.Green == kGrass[1] && c.Blue == kGrass[2];
        });
        if (grass == palette.end() || palette.size() == 256)
            return false;
        const uint8_t grassIndex = static_cast<uint8_t>(grass - palette.begin());
        palette.push_back(GifColorType {kWitheredGrass[0], kWitheredGrass[1], kWitheredGrass[2]});
        std::vector<uint8_t> withered(pixels);
        std::replace(withered.begin(), withered.end(), grassIndex, static_cast<uint8_t>(palette.size() - 1));
        frames.push_back(withered);
    }
    return test_support::writeIndexedGif(gif, image.getWidth(), image.getHeight(), palette, 0, frames,
                                         animated ? 50 : 0);
}

// The coordinate ("x" or "y") of the object placed as the scene part in the state a headless run
// wrote; -1 without it.
double stateValue(const std::string& stateFile, int scenePartId, const char* member)
{
    rapidjson::Document state;
    const std::string text = test_support::readFile(stateFile);
    state.Parse(text.c_str());
    if (state.HasParseError() || !state.IsArray())
        return -1.0;
    for (const auto& entry : state.GetArray()) {
        if (entry.IsObject() && entry.HasMember("scenePartId") && entry["scenePartId"].GetInt() == scenePartId &&
            entry.HasMember(member) && entry[member].IsNumber())
            return entry[member].GetDouble();
    }
    return -1.0;
}

// A show-message command of the text, opening a window in the middle of the screen whose text is
// drawn in a colour nothing else has (250, 0, 250), for good.
rapidjson::Value messageShowCommand(int textId, rapidjson::Document::AllocatorType& allocator)
{
    const std::string text = R"({"id": 1, "ignored": false, "instanceConfigurable": false, "commandType": 26,
        "messageShow": {"textFlag": true, "textId": )" + std::to_string(textId) + R"(, "variableObjectId": -1, "variableQualifierId": -1,
        "variableId": -1, "fontId": -1, "digitFlag": false, "digits": 0, "zeroPadding": false, "comma": false, "withoutDecimalPlaces": false, "colorA": 255,
        "colorR": 250, "colorG": 0, "colorB": 250, "windowType": 0, "templateId": 0, "imageId": -1,
        "windowTransparency": 0, "windowWidth": 320, "windowHeight": 80, "positionType": 2, "useConnect": false,
        "connectId": -1, "adjustX": 320, "adjustY": 180, "topBottomMargin": 10, "leftRightMargin": 10, "horzAlign": 1,
        "vertAlign": 1, "duration300": 0, "durationUnlimited": true, "actionChangeHide": false, "closeByKey": false,
        "keyId": -1, "objectStop": false, "gameStop": false, "priorityMostFront": true}})";
    rapidjson::Document command(&allocator);
    command.Parse(text.c_str());
    EXPECT_FALSE(command.HasParseError());
    return rapidjson::Value(command, allocator);
}

double stateY(const std::string& stateFile, int scenePartId)
{
    return stateValue(stateFile, scenePartId, "y");
}

// How the side-view template's hero and the object placed ahead of it are set up.
struct TouchSetup {
    int type;                // 0 player group, 1 enemy group
    bool operatable;
    bool collidesWithPlayers; // the placed object's walls meet the player group
    bool heroCollidesWithEnemies;
};

// The side-view template with a second object placed 68 dots right of the hero, showing the
// hero's animation (wall areas included), whose only link leaves its first action for one that
// makes it disappear once it touches the hero on any side. Right is held from frame 100 to 250;
// whether the object is still there at the end.
bool placedObjectOutlivesAWalkIntoIt(const std::string& home, const TouchSetup& setup)
{
    const std::string game = home + "/Touch";
    std::system(("rm -rf '" + game + "' && cp -r '" + std::string(PLAYER_TEMPLATES_DIR) + "/SideViewAction' '" + game +
                 "'").c_str());
    rapidjson::Document project;
    const std::string text = test_support::readFile(game + "/data/project.json");
    project.Parse(text.c_str());
    EXPECT_FALSE(project.HasParseError());
    auto& allocator = project.GetAllocator();
    rapidjson::Value& objects = project["objectList"];
    rapidjson::Value& hero = objects[0];
    hero["collideWithEnemyGroup"].SetBool(setup.heroCollidesWithEnemies);
    rapidjson::Value other(hero, allocator);
    other["id"].SetInt(2);
    other["type"].SetInt(setup.type);
    other["operatable"].SetBool(setup.operatable);
    other["collideWithPlayerGroup"].SetBool(setup.collidesWithPlayers);
    rapidjson::Document program(&allocator);
    program.Parse(R"({"actionList": [
        {"id": 1, "name": "Idle", "animMotionId": 1, "objCommandList": []},
        {"id": 2, "name": "Gone", "animMotionId": 1, "objCommandList": [{"id": 1, "commandType": 10}]}],
      "actionLinkList": [{"id": 1, "typeIdPair": [[0, 1, -1], [0, 2, -1]], "priority": 1, "changeConditionType": 0,
        "noInput": false, "useInput": false, "inputConditionList": [], "linkConditionList": [
          {"id": 1, "type": 4, "condAnd": true, "notFlag": false, "ignored": false,
           "objectWallTouched": {"wallBit": 15, "objectType": 1, "objectTypeByType": -1, "objectId": 1}}]}],
      "actionGroupList": []})");
    for (const char* key : {"actionList", "actionLinkList", "actionGroupList"})
        other[key] = program[key];
    objects.PushBack(other, allocator);
    rapidjson::Value& parts = project["sceneList"][0]["scenePartList"];
    rapidjson::Value placed(parts[0], allocator);
    placed["id"].SetInt(2);
    placed["objectId"].SetInt(2);
    placed["x"].SetInt(placed["x"].GetInt() + 68);
    parts.PushBack(placed, allocator);
    writeJson(game + "/data/project.json", project);

    const std::string state = home + "/touch-state.json";
    std::remove(state.c_str());
    EXPECT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=300", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_KEYS=100-250:Right", "TESSAL_PLAYER_STATE_OUT=" + state},
                        game + "/data/project.json"),
              0);
    EXPECT_GT(stateY(state, 1), 0.0) << "the hero is in the state";
    return stateY(state, 2) >= 0.0;
}

} // namespace

TEST(HeadlessRunSettings, KeysAndCapturesAreReadOrRefused)
{
    const struct {
        const char* keys;
        bool valid;
        size_t count;
    } keyCases[] = {
        {"100-200:Right", true, 1},  {"100-200:Right,150-150:Z", true, 2}, {"200-100:Right", false, 0},
        {"100:Right", false, 0},     {"a-b:Right", false, 0},              {"100-200:NoSuchKey", false, 0},
        {"", false, 0},              {"100-200:Right,", true, 1},
    };
    for (const auto& item : keyCases) {
        std::vector<HeadlessRun::KeyHold> holds;
        EXPECT_EQ(HeadlessRun::parseKeys(item.keys, holds), item.valid) << item.keys;
        if (item.valid)
            EXPECT_EQ(holds.size(), item.count) << item.keys;
    }
    std::vector<HeadlessRun::KeyHold> holds;
    ASSERT_TRUE(HeadlessRun::parseKeys("7-9:Left", holds));
    EXPECT_EQ(holds[0].from, 7);
    EXPECT_EQ(holds[0].to, 9);
    EXPECT_EQ(holds[0].key, SDLK_LEFT);

    std::vector<HeadlessRun::Capture> captures;
    EXPECT_TRUE(HeadlessRun::parseCaptures("120:/tmp/a:b.png", captures));
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].frame, 120);
    EXPECT_EQ(captures[0].file, "/tmp/a:b.png") << "the file name is all after the first colon";
    for (const char* bad : {"120", "x:/tmp/a.png", "120:", "-1:/tmp/a.png"}) {
        captures.clear();
        EXPECT_FALSE(HeadlessRun::parseCaptures(bad, captures)) << bad;
    }

    std::vector<HeadlessRun::MenuChoice> choices;
    ASSERT_TRUE(HeadlessRun::parseMenuChoices("100:Game information,110:Sound", choices));
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].item, "Game information");
    EXPECT_EQ(choices[1].frame, 110);
    for (const char* bad : {"100", "100:", "x:Sound", ""}) {
        choices.clear();
        EXPECT_FALSE(HeadlessRun::parseMenuChoices(bad, choices)) << bad;
    }
}

TEST(StarterPlay, TheHeroWalksRightJumpsAndLandsOnTheGroundAndF1HidesTheMenuBar)
{
    char pattern[] = "/tmp/tessal-starter-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string projectFile = std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json";
    int startX = 0, startY = 0;
    ASSERT_TRUE(heroStart(projectFile, startX, startY));

    // The canvas shows from frame 90; Right is held from 130 to 180, Z (the jump key) pressed at 150,
    // F1 at 200.
    const std::string standing = folder + "/standing.png", air = folder + "/air.png", landed = folder + "/landed.png";
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=260", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + folder, "TESSAL_PLAYER_KEYS=130-180:Right,150-152:Z,200-201:F1",
                                  "TESSAL_PLAYER_CAPTURE=125:" + standing + ",162:" + air + ",230:" + landed},
                                 projectFile);
    ASSERT_EQ(status, 0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(standing)) {
        std::system(("rm -rf '" + folder + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }

    // The window is taller by the menu bar's band while the bar shows; the play area is below it.
    const int band = frameHeight(standing) - frameHeight(landed);
    EXPECT_GT(band, 10) << "the window makes room for the menu bar";
    // The shirt spans cells 3 to 12 of the 16-pixel-wide hero and ends 9 pixels above its feet.
    const ColourBox start = findColour(standing, kShirt);
    ASSERT_GT(start.pixels, 40) << "the hero is drawn";
    EXPECT_NEAR(start.centerX(), startX, 2) << "where its placed position says";
    EXPECT_NEAR(start.bottom, startY - 9 + band, 1) << "standing on the ground";

    const ColourBox jumping = findColour(air, kShirt);
    ASSERT_GT(jumping.pixels, 40);
    EXPECT_GT(jumping.centerX(), start.centerX()) << "it walks right";
    EXPECT_LT(jumping.bottom, start.bottom - 8) << "it jumps";

    const ColourBox end = findColour(landed, kShirt);
    ASSERT_GT(end.pixels, 40);
    EXPECT_GT(end.centerX(), jumping.centerX() + 16) << "it keeps walking right";
    EXPECT_NEAR(end.bottom, start.bottom - band, 1) << "it lands on a tile";

    // The project shows the debug menu bar from the start; F1 hides it.
    EXPECT_FALSE(skyAt(standing, 320, 8)) << "the menu bar is drawn across the top";
    EXPECT_TRUE(skyAt(standing, 320, 40));
    EXPECT_TRUE(skyAt(landed, 320, 8)) << "F1 hid the menu bar";
    std::system(("rm -rf '" + folder + "'").c_str());
}

// A copy of the Starter sample whose hero the change makes over, played for 300 frames with Right
// held from frame 100 to 250; the hero's placed position, and its x and y at the end.
struct HeroRun {
    int startX = 0, startY = 0;
    double x = -1.0, y = -1.0;
};

HeroRun playChangedHero(const std::string& label, const std::function<void(rapidjson::Value&)>& change,
                        const std::function<void(rapidjson::Value&)>& changeScene = nullptr,
                        const std::function<void(rapidjson::Document&)>& changeProject = nullptr)
{
    HeroRun run;
    const std::string home = copyOfStarter(label);
    if (home.empty())
        return run;
    const std::string projectFile = home + "/Starter/data/project.json";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    if (!heroStart(projectFile, run.startX, run.startY) || project.HasParseError())
        return run;
    change(project["objectList"][0]);
    if (changeScene)
        changeScene(project["sceneList"][0]);
    if (changeProject)
        changeProject(project);
    writeJson(projectFile, project);
    const std::string state = home + "/hero-state.json";
    if (runPlayer({"TESSAL_PLAYER_FRAMES=300", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                   "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_KEYS=100-250:Right", "TESSAL_PLAYER_STATE_OUT=" + state},
                  projectFile) == 0) {
        run.x = stateValue(state, 1, "x");
        run.y = stateY(state, 1);
    }
    std::system(("rm -rf '" + home + "'").c_str());
    return run;
}

// The hero made physics-affected walks right by its own moves, carried by its body, and stands
// on the ground at the end.
TEST(StarterPlay, APhysicsAffectedHeroWalksThroughItsBody)
{
    const HeroRun run = playChangedHero("physics-hero", [](rapidjson::Value& hero) {
        hero["physicsSettingFlag"].SetBool(true);
        rapidjson::Value& physics = hero["physicsSetting"];
        physics["physicsAffected"].SetBool(true);
        physics["density"].SetInt(1);
        physics["mass"].SetInt(1);
    });
    ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
    EXPECT_GT(run.x, run.startX + 48.0) << "it walked right";
    EXPECT_NEAR(run.y, run.startY, 2.0) << "on the ground";
}

// The hero made to follow its connected physics has no move of its own: its body, which nothing
// holds, falls under the scene's gravity and takes the hero along, whatever the keys say.
TEST(StarterPlay, AHeroThatFollowsConnectedPhysicsGoesWhereItsBodyGoes)
{
    const HeroRun run = playChangedHero("following-hero", [](rapidjson::Value& hero) {
        hero["physicsSettingFlag"].SetBool(true);
        hero["physicsSetting"]["followConnectedPhysics"].SetBool(true);
    });
    ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
    EXPECT_NEAR(run.x, run.startX, 2.0) << "Right moved it not";
    EXPECT_GT(run.y, run.startY + 64.0) << "its body fell";
}

// The hero's eye, one pixel four rows above its shirt: 6 pixels right of the shirt's left edge
// when the hero faces right, 3 when its picture is mirrored to face left; -1 without a hero.
int eyeFromShirtsLeft(const std::string& file)
{
    constexpr uint8_t kEye[3] = {30, 20, 30};
    cocos2d::Image image;
    const ColourBox shirt = findColour(file, kShirt);
    if (shirt.pixels < 40 || shirt.top < 4 || !image.initWithImageFile(file))
        return -1;
    for (int x = shirt.left; x <= shirt.right; ++x) {
        uint8_t rgba[4];
        image.getPixel(x, shirt.top - 4, rgba);
        if (rgba[0] == kEye[0] && rgba[1] == kEye[1] && rgba[2] == kEye[2])
            return x - shirt.left;
    }
    return -1;
}

// The hero made a car carried by its connected physics, first facing left: its heading is
// straight up, and a heading up is drawn by the hero's right-facing picture. When Right, its
// forward key, starts its walk, the walk shows the way it drives. The scene has no gravity, so
// its body stays in sight however long the load takes.
TEST(StarterPlay, ACarThatFollowsConnectedPhysicsDrivesTowardItsHeading)
{
    const std::string home = copyOfStarter("following-car");
    ASSERT_FALSE(home.empty());
    const std::string projectFile = home + "/Starter/data/project.json";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    ASSERT_FALSE(project.HasParseError());
    rapidjson::Value& hero = project["objectList"][0];
    hero["moveType"].SetInt(2);
    hero["forwardMoveKeyId"].SetInt(12);
    hero["initialDisplayDirection"].SetInt(270);
    hero["physicsSettingFlag"].SetBool(true);
    hero["physicsSetting"]["followConnectedPhysics"].SetBool(true);
    project["sceneList"][0]["gravityAccel"].SetDouble(0.0);
    writeJson(projectFile, project);

    const std::string standing = home + "/standing.png", driving = home + "/driving.png";
    ASSERT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=250", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_KEYS=240-250:Right",
                         "TESSAL_PLAYER_CAPTURE=235:" + standing + ",244:" + driving},
                        projectFile),
              0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(standing)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    EXPECT_EQ(eyeFromShirtsLeft(standing), 3) << "placed facing left";
    EXPECT_EQ(eyeFromShirtsLeft(driving), 6) << "walking the way it drives";
    std::system(("rm -rf '" + home + "'").c_str());
}

// The scene's limit area starts right of the hero. The hero is put inside it on its first tick,
// unless it is disabled from the start: then it stays as placed.
TEST(StarterPlay, AHeroDisabledFromTheStartIsLeftOutsideTheLimitArea)
{
    for (const bool disabled : {false, true}) {
        const HeroRun run = playChangedHero(
            "disabled-hero",
            [disabled](rapidjson::Value& hero) {
                for (auto& entry : hero["switchList"].GetArray())
                    if (entry["id"].GetInt() == 6)
                        entry["initialValue"].SetBool(disabled);
            },
            [](rapidjson::Value& scene) {
                scene["limitAreaX"].SetInt(200);
                scene["limitAreaWidth"].SetInt(400);
                scene["limitAreaHeight"].SetInt(360);
            });
        ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
        if (disabled)
            EXPECT_NEAR(run.x, run.startX, 0.01) << "left where it was placed";
        else
            EXPECT_GE(run.x, 200.0) << "put inside the limit area";
    }
}

// The hero whose switch "Free move" starts on falls through the ground.
TEST(StarterPlay, AHeroThatMovesFreelyFallsThroughTheGround)
{
    const HeroRun run = playChangedHero("free-hero", [](rapidjson::Value& hero) {
        for (auto& entry : hero["switchList"].GetArray())
            if (entry["id"].GetInt() == 2)
                entry["initialValue"].SetBool(true);
    });
    ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
    EXPECT_GT(run.y, run.startY + 64.0) << "below the ground it stood on";
}

// The Starter's goal scene made a copy of its field, which the flow enters 1.17 s after the field
// starts, through a fade. Right, pressed at frame 100 before the change and held through it, does
// not count as pressed in the goal scene: its hero stands where it was placed (it walked 87 dots
// there while the key counted).
TEST(StarterPlay, AKeyHeldThroughASceneChangeDoesNotWalkTheHeroOfTheNextScene)
{
    const HeroRun run = playChangedHero(
        "held-through-change", [](rapidjson::Value&) {}, nullptr,
        [](rapidjson::Document& project) {
            auto& allocator = project.GetAllocator();
            rapidjson::Value& field = project["sceneList"][0];
            rapidjson::Value& goal = project["sceneList"][1];
            for (const char* member : {"tileset", "layer1", "scenePartList"})
                goal[member].CopyFrom(field[member], allocator);
            rapidjson::Value& link = project["transitionFlow"]["flowLinkList"][1];
            link["switchVariableChanged"].SetBool(false);
            link["timeElapsed"].SetBool(true);
            link["timeElapsed300"].SetInt(350);
        });
    ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
    EXPECT_NEAR(run.x, run.startX, 1.0) << "the key held through the change did not walk it";
}

// The Starter's ground made of tiles that are walls on their top only, and the hero's walking wall
// area 6 dots shorter at both ends than its standing one. When it stops walking the area grows
// from the walking area, whose lower edge was on the tiles' top: the tiles carry the grown area.
TEST(StarterPlay, AHeroWhoseWallAreaGrowsStandsOnTilesWalledOnTop)
{
    const HeroRun run = playChangedHero(
        "growing-hero", [](rapidjson::Value&) {}, nullptr,
        [](rapidjson::Document& project) {
            for (auto& wall : project["tilesetList"][0]["wallSetting"].GetArray())
                if (wall.GetInt() == 15)
                    wall.SetInt(1);
            for (auto& motion : project["animationList"][0]["motionList"].GetArray()) {
                if (std::string(motion["name"].GetString()) != "Walk")
                    continue;
                for (auto& direction : motion["directionList"].GetArray())
                    for (auto& timeline : direction["timelineInfoList"].GetArray()) {
                        rapidjson::Value& area = timeline["areaList"][0];
                        if (timeline["timelineType"].GetInt() != 0)
                            continue;
                        area["y"].SetInt(area["y"].GetInt() + 6);
                        area["height"].SetInt(area["height"].GetInt() - 12);
                    }
            }
        });
    ASSERT_GE(run.x, 0.0) << "the run ended with the hero's state";
    EXPECT_GT(run.x, run.startX + 48.0) << "it walked right";
    EXPECT_NEAR(run.y, run.startY, 1.0) << "the grown area stands on the tiles' top, not sunk into them";
}

// The ends of a slope part, in scene coordinates.
struct SlopeEnds {
    double startX, startY, endX, endY;
};

// The Starter's hero, of the HP that it disappears without (400 by default), standing from the
// start by a slope (by default a level one under it) that costs 1 HP each time it acts on a wall
// area that touches it, with one wall area or with a second one beside the first; whether it is
// still there after 300 frames. Every wall area applies the slopes touched so far, so two areas
// cost twice as much a frame: 2 HP for some 290 frames is more than 400.
bool heroOutlivesADamagingSlope(int wallAreas, const SlopeEnds& ends = {0, 320, 200, 320}, int hp = 400)
{
    const std::string home = copyOfStarter("damaging-slope");
    if (home.empty())
        return false;
    const std::string projectFile = home + "/Starter/data/project.json";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    if (project.HasParseError())
        return false;
    auto& allocator = project.GetAllocator();
    rapidjson::Value& hero = project["objectList"][0];
    hero["hp"].SetInt(hp);
    hero["maxHp"].SetInt(hp);
    hero["disappearWhenHp0"].SetBool(true);
    for (rapidjson::Value& part : project["sceneList"][0]["scenePartList"].GetArray()) {
        if (std::string(part["name"].GetString()) != "Ramp")
            continue;
        rapidjson::Value level(part, allocator);
        level["id"].SetInt(60);
        level["name"].SetString("Level");
        level["slope"]["startX"].SetDouble(ends.startX);
        level["slope"]["startY"].SetDouble(ends.startY);
        level["slope"]["endX"].SetDouble(ends.endX);
        level["slope"]["endY"].SetDouble(ends.endY);
        level["slope"]["hpChanged"].SetBool(true);
        level["slope"]["hpChange"].SetInt(-1);
        project["sceneList"][0]["scenePartList"].PushBack(level, allocator);
        break;
    }
    for (auto& motion : project["animationList"][0]["motionList"].GetArray())
        for (auto& direction : motion["directionList"].GetArray()) {
            rapidjson::Value& timelines = direction["timelineInfoList"];
            for (int added = 1; added < wallAreas; ++added) {
                rapidjson::Value second(timelines[0], allocator);
                second["id"].SetInt(10 + added);
                second["areaList"][0]["x"].SetInt(second["areaList"][0]["x"].GetInt() + 4);
                timelines.PushBack(second, allocator);
            }
        }
    writeJson(projectFile, project);
    const std::string state = home + "/hero-state.json";
    const bool outlives = runPlayer({"TESSAL_PLAYER_FRAMES=300", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                     "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_STATE_OUT=" + state},
                                    projectFile) == 0 &&
                          stateY(state, 1) >= 0.0;
    std::system(("rm -rf '" + home + "'").c_str());
    return outlives;
}

TEST(StarterPlay, EachWallAreaOfAHeroOnADamagingSlopeCostsItsHp)
{
    EXPECT_TRUE(heroOutlivesADamagingSlope(1)) << "one wall area: 1 HP a frame";
    EXPECT_FALSE(heroOutlivesADamagingSlope(2)) << "two wall areas: 2 HP a frame";
}

// The hero stands on the ground (scene y 320) with its wall area's right edge at x 53; a ramp rising
// to the right from inside the ground meets the ground's top the gap to the right of that edge.
// The area touches what its touch probes reach, a unit around it, and a slope within 0.6 of that:
// the ramp passes the area's widened corner while the gap is below 3.2. A hero of 200 HP that
// touches it the whole run is gone at the end.
TEST(StarterPlay, AHeroTouchesADamagingRampWithinAUnitAndAHalfOfItsWallArea)
{
    const struct {
        double gap;
        bool outlives;
    } cases[] = {{1.0, false}, {3.0, false}, {3.4, true}};
    for (const auto& c : cases) {
        const double x = 53.0 + c.gap;
        EXPECT_EQ(heroOutlivesADamagingSlope(1, {x - 10, 330, x + 50, 270}, 200), c.outlives) << "gap " << c.gap;
    }
}

// The Starter's ground top (the tileset's cell 0) made a gimmick that, while a player touches
// it, turns on the switch "Disabled" of the object on the tile, when asked only while that
// object's variable "Scaling X" (100) is at least a value: the hero, standing on it from the
// start, is disabled and walks nowhere; when the gimmick is not set off by players, or the
// variable is too small, it walks right.
TEST(StarterPlay, AGroundGimmickTurnsOnTheSwitchOfTheObjectTouchingIt)
{
    struct Case {
        const char* name;
        int qualifier; // -2 every object on the tile, -1 the single instance of its kind
        bool setOffByPlayers;
        int scalingAtLeast; // 0: no condition
        bool disabled;
    } cases[] = {
        {"every object on the tile", -2, true, 0, true},
        {"the single instance on the tile", -1, true, 0, true},
        {"a gimmick that players do not set off", -2, false, 0, false},
        {"while the object's variable is large enough", -2, true, 100, true},
        {"while the object's variable is too small", -2, true, 101, false},
        {"while the single instance's variable is too small", -1, true, 101, false},
    };
    for (const Case& c : cases) {
        const std::string owner = R"("variableObjectId": -6, "variableQualifierId": )" + std::to_string(c.qualifier);
        const std::string condition =
            c.scalingAtLeast == 0
                ? std::string()
                : R"("switchVariableCondition": true, "switchVariableConditionList": [{"swtch": false, )" + owner
                      + R"(, "variableId": 32, "compareOperator": 3, "compareValueType": 0, "comparedValue": )"
                      + std::to_string(c.scalingAtLeast) + "}], ";
        const HeroRun run = playChangedHero(
            "touched-object-gimmick", [](rapidjson::Value&) {}, nullptr,
            [&](rapidjson::Document& project) {
                auto& allocator = project.GetAllocator();
                rapidjson::Value& tileset = project["tilesetList"][0];
                tileset["tilesetType"] = 1;
                rapidjson::Document gimmick(&allocator);
                gimmick.Parse((R"({"0": {"playerMoveType": 1, "gimmickPlayerFlag": )"
                               + std::string(c.setOffByPlayers ? "true" : "false") + R"(, "gimmickEnemyFlag": false, )"
                               + condition + R"("changeTileType": 1, "switchVariableAssign": true,
                    "switchVariableAssignList": [{"swtch": true, "switchObjectId": -6, "switchQualifierId": )"
                               + std::to_string(c.qualifier) + R"(, "switchId": 6, "switchValue": 0}]}})")
                                  .c_str());
                ASSERT_FALSE(gimmick.HasParseError()) << c.name;
                tileset["tileData"] = rapidjson::Value(gimmick, allocator);
            });
        ASSERT_GE(run.x, 0.0) << c.name << ": the run ended with the hero's state";
        if (c.disabled)
            EXPECT_NEAR(run.x, run.startX, 0.01) << c.name << ": the hero was disabled where it stood";
        else
            EXPECT_GT(run.x, run.startX + 48.0) << c.name << ": the hero walked right";
    }
}

// The Starter sample with its tileset's picture as a GIF: the ground is drawn from the GIF's
// first frame, and its walls hold the hero up.
TEST(StarterPlay, AGifTilesetIsDrawnAndItsWallsCarryTheHero)
{
    const std::string home = copyOfStarter("gif-tiles");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    ASSERT_TRUE(writeGifOfPicture(game + "/img/002.png", game + "/img/002.gif"));
    std::string project = test_support::readFile(game + "/data/project.json");
    const std::string picture = "\"img/002.png\"";
    ASSERT_NE(project.find(picture), std::string::npos);
    project.replace(project.find(picture), picture.size(), "\"img/002.gif\"");
    test_support::writeFile(game + "/data/project.json", project);
    int startX = 0, startY = 0;
    ASSERT_TRUE(heroStart(game + "/data/project.json", startX, startY));

    const std::string frame = home + "/frame.png", state = home + "/state.json";
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=150", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=140:" + frame,
                                  "TESSAL_PLAYER_STATE_OUT=" + state},
                                 game + "/data/project.json");
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(stateY(state, 1), startY, 1.0) << "the hero stands where it was placed, on a wall tile";
    if (cocos2d::FileUtils::getInstance()->isFileExist(frame)) {
        const ColourBox grass = findColour(frame, kGrass);
        EXPECT_GT(grass.pixels, 640) << "the ground tiles are drawn";
        EXPECT_GT(grass.right - grass.left, 320) << "across the scene";
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// A GIF tileset of two frames plays in the running game: its ground shows each frame in turn.
TEST(StarterPlay, AnAnimatedGifTilesetShowsItsFramesInTurn)
{
    const std::string home = copyOfStarter("gif-animated-tiles");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    ASSERT_TRUE(writeGifOfPicture(game + "/img/002.png", game + "/img/002.gif", true));
    std::string project = test_support::readFile(game + "/data/project.json");
    const std::string picture = "\"img/002.png\"";
    ASSERT_NE(project.find(picture), std::string::npos);
    project.replace(project.find(picture), picture.size(), "\"img/002.gif\"");
    test_support::writeFile(game + "/data/project.json", project);

    // Every quarter of a second over two seconds of play.
    std::vector<std::string> frames;
    const std::string captures = everyFrame(home, 120, 225, 15, frames);
    ASSERT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=230", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=" + captures},
                        game + "/data/project.json"),
              0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(frames.front())) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    int green = 0, withered = 0;
    for (const std::string& file : frames) {
        green += findColour(file, kGrass).pixels > 640;
        withered += findColour(file, kWitheredGrass).pixels > 640;
    }
    EXPECT_GT(green, 0) << "the first frame shows";
    EXPECT_GT(withered, 0) << "and the second";
    std::system(("rm -rf '" + home + "'").c_str());
}

// Objects touch as walls only when each one's walls meet the other's group. The template's hero
// meets neither group, and an object made with the editor's defaults is an operatable member of
// the player group that meets the enemy group alone: it walks with the player's keys ahead of the
// hero, and the two never touch, so a link on touching the hero never fires.
TEST(TouchPlay, ObjectsTouchOnlyWhenEachOnesWallsMeetTheOthersGroup)
{
    char pattern[] = "/tmp/tessal-touch-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const struct {
        const char* name;
        TouchSetup setup;
        bool outlives;
    } cases[] = {
        {"made with the editor's defaults", {0, true, false, false}, true},
        {"an enemy, not operatable, beside the template's hero", {1, false, true, false}, true},
        {"an enemy meeting the player group, the hero meeting the enemy group", {1, false, true, true}, false},
        {"an enemy the hero meets that does not meet the player group", {1, false, false, true}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedObjectOutlivesAWalkIntoIt(home, c.setup), c.outlives) << c.name;
    std::system(("rm -rf '" + home + "'").c_str());
}

// The side-view template with an automatic loop of radius 60 whose entrance lies 78 dots right of
// the hero, on the ground it stands on. Walking right into the entrance, the hero is carried up
// and round: 100 frames after Right is pressed it is at the loop's top, upside down.
TEST(LoopPlay, AHeroWalkingIntoALoopIsCarriedRoundIt)
{
    char pattern[] = "/tmp/tessal-loop-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const std::string game = home + "/Loop";
    std::system(("cp -r '" + std::string(PLAYER_TEMPLATES_DIR) + "/SideViewAction' '" + game + "'").c_str());
    rapidjson::Document project;
    const std::string text = test_support::readFile(game + "/data/project.json");
    project.Parse(text.c_str());
    ASSERT_FALSE(project.HasParseError());
    rapidjson::Value& parts = project["sceneList"][0]["scenePartList"];
    const int startX = parts[0]["x"].GetInt(), startY = parts[0]["y"].GetInt();
    const int entranceX = startX + 78, radius = 60;
    const std::string loop = R"({"id": 60, "name": "Loop", "folder": false, "partType": 2, "layerIndex": 0,
        "visible": true, "locked": false, "priority": 0, "othersType": 5, "dispPriority": 0, "loop": {"x": )" +
                             std::to_string(entranceX + radius) + R"(, "y": )" + std::to_string(startY - radius) +
                             R"(, "rotation": 0, "radius": )" + std::to_string(radius) + R"(, "startX": )" +
                             std::to_string(entranceX) + R"(, "startY": )" + std::to_string(startY) + R"(, "endX": )" +
                             std::to_string(entranceX + 2 * radius) + R"(, "endY": )" + std::to_string(startY) +
                             R"(, "needMoveFlag": false, "needMove": 0, "moveToEnd": true,
        "disabledFromRight": false, "disabledFromLeft": false}})";
    rapidjson::Document part(&project.GetAllocator());
    part.Parse(loop.c_str());
    ASSERT_FALSE(part.HasParseError());
    parts.PushBack(rapidjson::Value(part, project.GetAllocator()), project.GetAllocator());
    writeJson(game + "/data/project.json", project);

    const std::string state = home + "/loop-state.json";
    ASSERT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=200", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_KEYS=100-200:Right", "TESSAL_PLAYER_STATE_OUT=" + state},
                        game + "/data/project.json"),
              0);
    const double y = stateY(state, 1);
    const double rotation = stateValue(state, 1, "rotation");
    std::system(("rm -rf '" + home + "'").c_str());
    ASSERT_GE(y, 0.0) << "the run ended with the hero's state";
    EXPECT_LT(y, startY - radius) << "lifted above the ground, into the loop's upper half";
    EXPECT_GT(std::abs(rotation), 90.0) << "turned with the track";
}

// The menu bar holds "Settings" and "Game information" only: no entry opens the execution log,
// and asking for one is told while the play goes on.
TEST(StarterPlay, TheMenuBarHasNoEntryForTheExecutionLog)
{
    char pattern[] = "/tmp/tessal-execution-log-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    testing::internal::CaptureStderr();
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=130", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_MENU=100:Show execution log"},
                                 std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << told;
    EXPECT_NE(told.find("has no entry \"Show execution log\""), std::string::npos) << told;
    std::system(("rm -rf '" + home + "'").c_str());
}

// In a plain run, started from the logo through the screen flow, the Game screen window's
// Cancel and its close box take the window back to the project's size (640 wide, no
// magnification) after "x3" tripled it; OK leaves the choice in place.
TEST(StarterPlay, TheGameScreenWindowUndoesItsMagnificationOnCancel)
{
    char pattern[] = "/tmp/tessal-game-screen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const struct {
        const char* closing;
        int widthAfter;
    } cases[] = {{"Cancel", 640}, {"Game screen", 640}, {"OK", 1920}};
    for (const auto& c : cases) {
        const std::string chosen = home + "/chosen.png";
        const std::string closed = home + "/closed.png";
        testing::internal::CaptureStderr();
        const int status = runPlayer({"TESSAL_PLAYER_FRAMES=112", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "XDG_DATA_HOME=" + home,
                                      "TESSAL_PLAYER_MENU=100:Game screen,102:x3,106:" + std::string(c.closing),
                                      "TESSAL_PLAYER_CAPTURE=104:" + chosen + ",110:" + closed},
                                     std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json");
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0) << told;
        EXPECT_EQ(told.find("has no entry"), std::string::npos) << told;
        if (told.find("could not be written") != std::string::npos)
            GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
        EXPECT_EQ(frameWidth(chosen), 1920) << c.closing;
        EXPECT_EQ(frameWidth(closed), c.widthAfter) << c.closing;
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// A game whose only language is ja_JP shows its texts: the hero's first action opens a message
// window in the middle of the screen with the greeting, whose text exists in ja_JP alone, drawn in
// the built-in font in a colour nothing else has.
TEST(StarterPlay, AGameWhoseTextsAreOnlyInJapaneseShowsItsMessage)
{
    const std::string home = copyOfStarter("japanese-only");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    rapidjson::Document project;
    const std::string text = test_support::readFile(game + "/data/project.json");
    project.Parse(text.c_str());
    ASSERT_FALSE(project.HasParseError());
    auto& allocator = project.GetAllocator();
    rapidjson::Value& information = project["gameInformation"];
    information["mainLanguage"].SetString("ja_JP");
    information["language"].Clear();
    information["language"].PushBack("ja_JP", allocator);
    rapidjson::Document font(&allocator);
    font.Parse(R"({"fixedWidth": true, "folder": false, "fontName": "mplus-1m-regular", "fontSize": 16,
        "hankakuWidth": 16, "id": 1, "imageFontFlag": false, "imageId": -1, "letterLayout": "", "name": "default",
        "ttfName": "M+ 1m", "zenkakuWidth": 16})");
    project["fontList"].PushBack(rapidjson::Value(font, allocator), allocator);
    rapidjson::Value& greeting = project["textList"][1];
    ASSERT_EQ(greeting["id"].GetInt(), 2);
    greeting["fontId"] = 1;
    greeting["text"].SetObject().AddMember("ja_JP", "こんにちは、世界！", allocator);
    project["objectList"][0]["actionList"][0]["objCommandList"].PushBack(messageShowCommand(2, allocator), allocator);
    writeJson(game + "/data/project.json", project);

    const std::string frame = home + "/message.png";
    ASSERT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=140", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=130:" + frame},
                        game + "/data/project.json"),
              0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const ColourBox letters = boxWhere(image, image.getWidth(), image.getHeight(), [](const uint8_t (&rgba)[4]) {
        return rgba[0] >= 200 && rgba[1] <= 80 && rgba[2] >= 200;
    });
    EXPECT_GT(letters.pixels, 40) << "the greeting's letters are drawn";
    EXPECT_GT(letters.right - letters.left, 80) << "a line of them";
    EXPECT_NEAR(letters.centerX(), 320, 40) << "in the window in the middle of the screen";
    std::system(("rm -rf '" + home + "'").c_str());
}

// The family name of the first face of a font file; empty when FreeType cannot read it.
std::string fontFamily(const std::string& file)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return {};
    FT_Face face = nullptr;
    std::string family;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        family = face->family_name ? face->family_name : "";
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return family;
}

// Beside the program: the games' built-in font in the face the editor shows for it, and the debug
// menu's font under a name no project font can have, so that it never stands in for a game's font.
TEST(PlayerProgram, CarriesTheBuiltInFontInTheEditorsFaceAndTheMenuFontApart)
{
    const std::string program = PLAYER_PROGRAM;
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    EXPECT_EQ(fontFamily(folder + "fonts/mplus-1m-regular.ttf"), "M PLUS 1 Code");
    const std::string menuFont = vexa::DebugManager::kMenuFontFile;
    EXPECT_EQ(fontFamily(folder + menuFont), "M PLUS 1");
    const std::string suffix = menuFont.substr(menuFont.rfind('.'));
    EXPECT_TRUE(suffix != ".ttf" && suffix != ".ttc") << menuFont << " could be the file of a project font";
}

// A Japanese game's debug menu draws its translated labels in the menu's font: the first entry of
// the bar, "設定", is two kanji of the 16-pixel face, where ImGui's own font has only a "?" of 13
// pixels for each, and the bar is a frame of that face high.
TEST(StarterPlay, AJapaneseGameDrawsItsDebugMenuLabels)
{
    char pattern[] = "/tmp/tessal-japanese-menu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const std::string frame = home + "/menu.png";
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=130", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "LC_ALL=ja_JP.UTF-8", "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_MENU=100:Sound",
                                  "TESSAL_PLAYER_CAPTURE=120:" + frame},
                                 std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json");
    ASSERT_EQ(status, 0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const int band = image.getHeight() - 360;
    EXPECT_GE(band, 20) << "the bar is as high as a frame of the 16-pixel face";
    // The bright pixels of the bar's first label, left of the second one.
    const ColourBox label = boxWhere(image, 48, band, [](const uint8_t (&rgba)[4]) {
        return rgba[0] >= 160 && rgba[1] >= 160 && rgba[2] >= 160;
    });
    // Two question marks are 8 rows high and have 30 such pixels.
    EXPECT_GE(label.bottom - label.top + 1, 10) << "glyphs of the 16-pixel face, not question marks";
    EXPECT_GT(label.pixels, 45) << "the strokes of two kanji";
    std::system(("rm -rf '" + home + "'").c_str());
}

// A game whose animation-only resource has lost its file: the program itself tells which file
// and why, on the error stream and in the action log it starts anew once the window is open.
TEST(PlayerProgram, AnAnimationFileThatCannotBeReadIsToldInTheActionLog)
{
    char pattern[] = "/tmp/tessal-animation-file-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const std::string game = home + "/LostAnimation";
    ASSERT_EQ(std::system(("mkdir -p '" + game + "/data'").c_str()), 0);
    std::string project = test_support::readFile(std::string(PLAYER_TESTS_DIR) + "app/ScriptGame/data/project.json");
    const std::string noAnimations = "\"animationOnlyList\": []";
    ASSERT_NE(project.find(noAnimations), std::string::npos);
    project.replace(project.find(noAnimations), noAnimations.size(),
                    "\"animationOnlyList\": [{\"id\": 4, \"name\": \"Spin\", \"folder\": false}]");
    test_support::writeFile(game + "/data/project.json", project);

    testing::internal::CaptureStderr();
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=30", "XDG_DATA_HOME=" + home}, game + "/data/project.json");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << told;
    const std::string report =
        "Could not read \"" + game + "/animations/004.json\": the animation-only resource 4: the file does not exist";
    EXPECT_NE(told.find("player: " + report), std::string::npos) << told;
    const std::string log = test_support::readFile(home + "/LostAnimation/action_log.txt");
    EXPECT_NE(log.find("# Action log"), std::string::npos) << "no action log was written";
    EXPECT_NE(log.find(report), std::string::npos) << log;
    std::system(("rm -rf '" + home + "'").c_str());
}

// The Starter sample's spinner is a SpriteStudio animation: a square of four coloured quarters
// turning about its centre. The program draws it where the scene places it, and turned further
// a few frames later.
TEST(StarterPlay, TheSpinnerPlaysItsSpriteStudioAnimation)
{
    char pattern[] = "/tmp/tessal-starter-spinner-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string early = folder + "/early.png", later = folder + "/later.png";
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=170", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + folder, "TESSAL_PLAYER_CAPTURE=150:" + early + ",160:" + later},
                                 std::string(PLAYER_SAMPLES_DIR) + "/Starter/data/project.json");
    ASSERT_EQ(status, 0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(early)) {
        std::system(("rm -rf '" + folder + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const uint8_t red[3] = {230, 40, 40}, green[3] = {40, 200, 60}, blue[3] = {40, 80, 230}, yellow[3] = {250, 220, 40};
    std::vector<ColourBox> first, second;
    for (const uint8_t (*colour)[3] : {&red, &green, &blue, &yellow}) {
        first.push_back(findColour(early, *colour));
        second.push_back(findColour(later, *colour));
    }
    const int band = frameHeight(early) - 360;
    double x = 0, y = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        // A quarter of the 32 x 32 square is 256 pixels, a few fewer at its turned edges.
        EXPECT_GT(first[i].pixels, 150) << "quarter " << i << " is drawn";
        EXPECT_GT(second[i].pixels, 150) << "quarter " << i << " is drawn";
        x += first[i].centerX() / 4.0;
        y += (first[i].top + first[i].bottom) / 8.0 - band / 4.0;
    }
    // The scene places the spinner's bottom centre at (576, 96): the 64 x 64 canvas stands on it,
    // and the square turns about the canvas's centre.
    EXPECT_NEAR(x, 576, 3);
    EXPECT_NEAR(y, 64, 3);
    const auto moved = [](const ColourBox& a, const ColourBox& b) {
        return std::abs(a.centerX() - b.centerX()) + std::abs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2);
    };
    EXPECT_GE(moved(first[0], second[0]) + moved(first[3], second[3]), 4) << "the square turned between the frames";
    std::system(("rm -rf '" + folder + "'").c_str());
}

// A SpriteStudio mask hides what is drawn before it where it lies, as the editor's preview
// shows it: the spinner's file is replaced by a still square of its four quarters under a mask
// over the canvas's right half, in the order the converter writes them (the stencil cleared,
// the mask, the square drawn outside masks, the stencil cleared at the mask's place). The
// program draws the left quarters and none of the right ones.
TEST(StarterPlay, ASpriteStudioMaskHidesThePartBeneathIt)
{
    const std::string home = copyOfStarter("sprite-studio-mask");
    ASSERT_FALSE(home.empty());
    const std::string file = home + "/Starter/animations/001/spin.ssbp";
    tessal::SsbpData data;
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::read(file, &data, &error)) << error;
    using Quad = tessal::SsbpQuad;
    const auto quad = [](float left, float right, float bottom, float top, uint8_t stencil) {
        Quad q;
        q.x = {left, right, left, right};
        q.y = {top, top, bottom, bottom};
        q.u = {0, 1, 0, 1};
        q.v = {0, 0, 1, 1};
        q.stencil = stencil;
        return q;
    };
    Quad clear;
    clear.stencil = Quad::StencilClear;
    Quad mask = quad(0, 32, -32, 32, Quad::StencilMaskIncrement);
    mask.maskThreshold = 255; // MASK 255: every texel that is not transparent
    const Quad square = quad(-16, 16, -16, 16, Quad::StencilOutsideMasks);
    for (tessal::SsbpAnimation& animation : data.animations) {
        const size_t frames = animation.frameCount();
        animation.quads.clear();
        animation.frameStart = {0};
        for (size_t frame = 0; frame < frames; ++frame) {
            animation.quads.insert(animation.quads.end(), {clear, mask, square, clear});
            animation.frameStart.push_back(static_cast<uint32_t>(animation.quads.size()));
        }
    }
    ASSERT_TRUE(tessal::SsbpFile::write(file, data, &error)) << error;

    const std::string shot = home + "/masked.png";
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=160", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=150:" + shot},
                                 home + "/Starter/data/project.json");
    ASSERT_EQ(status, 0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(shot)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const uint8_t red[3] = {230, 40, 40}, green[3] = {40, 200, 60}, blue[3] = {40, 80, 230}, yellow[3] = {250, 220, 40};
    EXPECT_GT(findColour(shot, red).pixels, 200) << "the top left quarter, outside the mask";
    EXPECT_GT(findColour(shot, blue).pixels, 200) << "the bottom left quarter, outside the mask";
    EXPECT_EQ(findColour(shot, green).pixels, 0) << "the top right quarter lies under the mask";
    EXPECT_EQ(findColour(shot, yellow).pixels, 0) << "the bottom right quarter lies under the mask";
    std::system(("rm -rf '" + home + "'").c_str());
}

// A SpriteStudio animation whose converted file is missing, or whose image is missing or is not
// a picture, shows nothing of it, and the program says so once for the file however often it is
// shown, and plays on.
TEST(PlayerProgram, AMissingSpriteStudioFileIsToldOnce)
{
    const struct {
        const char* file;
        bool replaceWithText;
        const char* reason;
    } cases[] = {
        { "spin.ssbp", false, "the SpriteStudio animation: the file %s is missing or cannot be read" },
        { "spin.png", false, "the file does not exist" },
        { "spin.png", true, "not a picture (PNG, JPEG, BMP, TGA or WebP)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.replaceWithText ? " as text" : " missing"));
        const std::string home = copyOfStarter("sprite-studio");
        ASSERT_FALSE(home.empty());
        const std::string game = home + "/Starter";
        const std::string file = game + "/animations/001/" + c.file;
        ASSERT_EQ(std::remove(file.c_str()), 0);
        if (c.replaceWithText)
            std::ofstream(file) << "just text, no picture";

        testing::internal::CaptureStderr();
        const int status = runPlayer({"TESSAL_PLAYER_FRAMES=200", "XDG_DATA_HOME=" + home}, game + "/data/project.json");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << told;
        std::string reason = c.reason;
        const size_t at = reason.find("%s");
        if (at != std::string::npos)
            reason.replace(at, 2, file);
        const std::string line = "Could not read \"" + file + "\": " + reason;
        const size_t first = told.find(line);
        EXPECT_NE(first, std::string::npos) << told;
        EXPECT_EQ(told.find(line, first + 1), std::string::npos) << "told once:\n" << told;
        std::system(("rm -rf '" + home + "'").c_str());
    }
}

#ifdef PLAYER_SS_CONVERTER
// The Starter's spinner object made to show a SpriteStudio animation of the given project
// folder (converted there), described as the editor's import describes it; the canvas and
// pivot of each animation are given as the import reads them. Answers the game's folder.
struct StudioAnimation {
    const char* name;
    int frames, width, height;
    float pivotX, pivotY;
};

std::string starterShowing(const std::string& label, const std::string& fixture, const std::string& projectFile,
                           const std::vector<StudioAnimation>& animations, const std::string& played)
{
    const std::string home = copyOfStarter(label);
    if (home.empty())
        return {};
    const std::string game = home + "/Starter", folder = game + "/animations/001";
    if (std::system(("rm -f '" + folder + "'/spin.* && cp '" + fixture + "'/* '" + folder + "/' && chmod u+w '"
                     + folder + "'/*").c_str()) != 0
        || std::system(("'" PLAYER_SS_CONVERTER "' '" + folder + "/" + projectFile + "' >/dev/null").c_str()) != 0)
        return {};
    rapidjson::Document project;
    const std::string text = test_support::readFile(game + "/data/project.json");
    project.Parse(text.c_str());
    auto& allocator = project.GetAllocator();
    rapidjson::Value& resource = project["animationOnlyList"][0];
    const std::string bin = projectFile.substr(0, projectFile.size() - 4) + "ssbp";
    resource["filename"].SetString(("animations/001/" + projectFile).c_str(), allocator);
    resource["assetFilenameList"].SetArray().PushBack(rapidjson::Value(bin.c_str(), allocator), allocator);
    rapidjson::Value& infos = resource["animationInfoList"].SetArray();
    int playedLength = 0;
    for (const StudioAnimation& a : animations) {
        rapidjson::Value info(rapidjson::kObjectType);
        rapidjson::Value keys(rapidjson::kArrayType);
        keys.PushBack(0, allocator);
        info.AddMember("name", rapidjson::Value(a.name, allocator), allocator);
        info.AddMember("totalFrameCount", a.frames * 10, allocator).AddMember("keyframeList", keys, allocator);
        info.AddMember("imageWidth", a.width, allocator).AddMember("imageHeight", a.height, allocator);
        info.AddMember("originX", static_cast<int>((0.5f - a.pivotX) * a.width), allocator);
        info.AddMember("originY", static_cast<int>((0.5f - a.pivotY) * a.height), allocator);
        infos.PushBack(info, allocator);
        if (played == a.name)
            playedLength = a.frames * 10;
    }
    for (auto& animation : project["animationList"].GetArray()) {
        if (animation["id"].GetInt() != 4)
            continue;
        for (auto& motion : animation["motionList"].GetArray()) {
            for (auto& direction : motion["directionList"].GetArray()) {
                direction["animationName"].SetString(played.c_str(), allocator);
                rapidjson::Value& frames = direction["frameList"];
                frames.Erase(frames.Begin() + 1, frames.End());
                frames[0]["frameCount300"].SetInt(playedLength);
            }
        }
    }
    writeJson(game + "/data/project.json", project);
    return home;
}

// The pixels of a frame's box, above the band, that are not the field's sky.
int pixelsOtherThanSky(const std::string& file, int left, int top, int right, int bottom)
{
    cocos2d::Image image;
    if (!image.initWithImageFile(file))
        return -1;
    const int band = image.getHeight() - 360;
    int count = 0;
    for (int y = std::max(0, top + band); y < std::min(image.getHeight(), bottom + band); ++y) {
        for (int x = std::max(0, left); x < std::min(image.getWidth(), right); ++x) {
            uint8_t rgba[4];
            image.getPixel(x, y, rgba);
            count += rgba[0] != kSky[0] || rgba[1] != kSky[1] || rgba[2] != kSky[2];
        }
    }
    return count;
}

// The game played 170 frames from home's copy of the Starter sample, its 160th captured to frame.
int playCapturing(const std::string& home, const std::string& frame)
{
    return runPlayer({"TESSAL_PLAYER_FRAMES=170", "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=160:" + frame},
                     home + "/Starter/data/project.json");
}

// The format's MeshBone knight sample: 29 normal parts under 12 bones, with joints and meshes
// kept undrawn and an effect part drawn, imported with all eight animations (canvases up to 2000 wide, so the
// render texture is far larger than the one played). The program draws the knight standing on
// the spinner's place, says once as a note, not as a read failure, which kinds stay undrawn,
// and nothing else about the file.
TEST(StarterPlay, TheMeshBoneKnightIsDrawnWithItsUndrawnKindsNoted)
{
    const std::vector<StudioAnimation> animations = {
        { "Knight_arrow/Arrow_Attack", 71, 1200, 500, 0, -0.5f }, { "Knight_arrow/Setup", 1, 2000, 500, 0, -0.5f },
        { "Knight_bomb/Balloon", 27, 800, 900, 0, -0.5f },        { "Knight_bomb/Bomb_Attack", 85, 2000, 800, 0, -0.5f },
        { "Knight_bomb/Dribble", 85, 800, 600, 0, -0.5f },        { "Knight_bomb/Setup", 1, 800, 800, 0, 0 },
        { "Knight_lance/Lance_Attack", 64, 1200, 800, 0, -0.5f }, { "Knight_lance/Setup", 1, 2000, 700, 0, -0.5f },
    };
    const std::string home = starterShowing("knight", std::string(PLAYER_TESTS_DIR) + "app/KnightAnimation",
                                            "knight.sspj", animations, "Knight_bomb/Dribble");
    ASSERT_FALSE(home.empty());
    const std::string frame = home + "/frame.png", file = home + "/Starter/animations/001/knight.ssbp";
    testing::internal::CaptureStderr();
    const int status = playCapturing(home, frame);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << told;
    const std::string note = "player: Note on \"" + file
        + "\": the SpriteStudio animation keeps its parts of kind joint, armature, mesh without drawing them";
    const size_t first = told.find(note);
    EXPECT_NE(first, std::string::npos) << told;
    EXPECT_EQ(told.find(note, first + 1), std::string::npos) << "told once:\n" << told;
    EXPECT_EQ(told.find("Could not read"), std::string::npos) << told;
    if (!cocos2d::FileUtils::getInstance()->isFileExist(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    // The 800 x 600 canvas stands on (576, 96): the boots and legs fill much of the 200 x 90
    // pixels above that place, and nothing is drawn below the canvas.
    EXPECT_GT(pixelsOtherThanSky(frame, 476, 6, 676, 96), 4000);
    EXPECT_EQ(pixelsOtherThanSky(frame, 300, 100, 420, 200), 0);
    std::system(("rm -rf '" + home + "'").c_str());
}

// A copy of the Starter sample playing an animation of the shared blends project in the spinner's place.
std::string starterShowingBlends(const std::string& label, const std::string& animation, float pivotX = 0,
                                 float pivotY = 0)
{
    return starterShowing(label, PLAYER_SS_BLENDS_DIR, "blends.sspj",
                          { { animation.c_str(), 1, ss_blends::kCanvasWidth, ss_blends::kCanvasHeight, pivotX, pivotY } },
                          animation);
}

// The blends canvas's top-left corner in a captured frame: it stands on (576, 96), the spinner's place.
int blendsCanvasLeft()
{
    return 576 - ss_blends::kCanvasWidth / 2;
}

int blendsCanvasTop(const cocos2d::Image& image)
{
    return 96 - ss_blends::kCanvasHeight + image.getHeight() - 360;
}

// Every part colour under every blend type, over a ground part: the game shows the shared
// table's colours, the same the editor's preview draws, each over the sky where it lets it through.
TEST(StarterPlay, EveryPartColourAndBlendTypeIsDrawnAsThePreviewDrawsIt)
{
    const std::string home = starterShowingBlends("blends", "blends/table");
    ASSERT_FALSE(home.empty());
    const std::string frame = home + "/frame.png";
    testing::internal::CaptureStderr();
    const int status = playCapturing(home, frame);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << told;
    EXPECT_EQ(told.find("Could not read"), std::string::npos) << told;
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const int left = blendsCanvasLeft(), top = blendsCanvasTop(image);
    for (int colour = 0; colour < ss_blends::kColourCount; ++colour) {
        for (int blend = 0; blend < ss_blends::kBlendCount; ++blend) {
            SCOPED_TRACE(std::string(ss_blends::kColours[colour]) + " " + ss_blends::kBlends[blend]);
            const auto expected = ss_blends::shownOver(colour, blend, { kSky[0], kSky[1], kSky[2] });
            uint8_t rgba[4];
            image.getPixel(left + ss_blends::cellX(blend), top + ss_blends::cellY(colour), rgba);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(rgba[i], expected[i], 3) << "channel " << i;
        }
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// A part faded by its opacity fades whatever its part colour, and a mask with a part colour still
// tests its own threshold, as in the preview.
TEST(StarterPlay, FadedColoursAndAColouredMaskAreDrawnAsThePreviewDrawsThem)
{
    const std::string home = starterShowingBlends("faded", "blends/faded");
    ASSERT_FALSE(home.empty());
    const std::string frame = home + "/frame.png";
    ASSERT_EQ(playCapturing(home, frame), 0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const int left = blendsCanvasLeft(), top = blendsCanvasTop(image);
    for (const ss_blends::FadedProbe &probe : ss_blends::kFaded) {
        SCOPED_TRACE(probe.what);
        uint8_t rgba[4];
        image.getPixel(left + ss_blends::cellX(probe.blend), top + ss_blends::cellY(probe.colour), rgba);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rgba[i], probe.hole ? kSky[i] : probe.shown[i], 3) << "channel " << i;
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// The hero, placed at x 100, made to show "blends/corner", whose only part shows at the canvas's
// top-left corner (pivot -0.5 0.5), with wall areas over the whole 128 x 96 canvas: it stands on
// the ground by those walls, and the part it shows lies where the canvas's top-left corner is,
// 96 rows above the grass.
TEST(StarterPlay, ASpriteStudioHerosWallAreasLieOnItsPicture)
{
    const std::string home = starterShowingBlends("walls", "blends/corner", -0.5f, 0.5f);
    ASSERT_FALSE(home.empty());
    const std::string projectFile = home + "/Starter/data/project.json";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    auto& allocator = project.GetAllocator();
    project["sceneList"][0]["scenePartList"][0]["x"].SetInt(100);
    rapidjson::Value& hero = project["animationList"][0];
    hero["resourceInfoList"].CopyFrom(project["animationList"][3]["resourceInfoList"], allocator);
    for (auto& motion : hero["motionList"].GetArray()) {
        for (auto& direction : motion["directionList"].GetArray()) {
            direction["animationName"].SetString("blends/corner", allocator);
            rapidjson::Value& frames = direction["frameList"];
            frames.Erase(frames.Begin() + 1, frames.End());
            frames[0]["frameCount300"].SetInt(10);
            for (auto& timeline : direction["timelineInfoList"].GetArray()) {
                rapidjson::Value& area = timeline["areaList"][0];
                area["x"].SetInt(0);
                area["y"].SetInt(0);
                area["width"].SetInt(ss_blends::kCanvasWidth);
                area["height"].SetInt(ss_blends::kCanvasHeight);
            }
        }
    }
    writeJson(projectFile, project);
    const std::string frame = home + "/frame.png";
    ASSERT_EQ(playCapturing(home, frame), 0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    // The spinner's copy stands at (576, 96), right of the columns looked at.
    const ColourBox part = boxWhere(image, 400, image.getHeight(), [](const uint8_t (&rgba)[4]) {
        return rgba[0] == ss_blends::kGround[0] && rgba[1] == ss_blends::kGround[1] && rgba[2] == ss_blends::kGround[2];
    });
    ASSERT_GT(part.pixels, 8) << "the hero's part is drawn";
    EXPECT_NEAR(part.left, 100 - ss_blends::kCanvasWidth / 2, 1) << "the canvas's bottom centre on the hero's place";
    uint8_t canvasBottom[4], below[4];
    image.getPixel(part.left, part.top + ss_blends::kCanvasHeight - 1, canvasBottom);
    image.getPixel(part.left, part.top + ss_blends::kCanvasHeight, below);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(canvasBottom[i], kSky[i]) << "the canvas's lowest row over the sky, channel " << i;
        EXPECT_EQ(below[i], kGrass[i]) << "the grass right below the canvas, channel " << i;
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// A pivot of -0.5 0.5 is the canvas's top-left corner: the game draws a part at the origin there,
// as the preview does, not mirrored to the right.
TEST(StarterPlay, APivotOfMinusHalfPlacesTheOriginAtTheCanvassLeftEdge)
{
    const std::string home = starterShowingBlends("pivot", "blends/corner", -0.5f, 0.5f);
    ASSERT_FALSE(home.empty());
    const std::string frame = home + "/frame.png";
    ASSERT_EQ(playCapturing(home, frame), 0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    const int left = blendsCanvasLeft(), top = blendsCanvasTop(image);
    uint8_t corner[4], opposite[4];
    image.getPixel(left + 1, top + 1, corner);
    image.getPixel(left + ss_blends::kCanvasWidth - 2, top + 1, opposite);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(corner[i], ss_blends::kGround[i]) << "the top-left corner, channel " << i;
        EXPECT_EQ(opposite[i], kSky[i]) << "not the top-right one, channel " << i;
    }
    std::system(("rm -rf '" + home + "'").c_str());
}
#endif

// Sizes in a project that would take more memory than a machine has are refused, each with a line
// naming its record, and the game plays on: a movie's own size, a show-movie command's size (the
// frame buffer is allocated from them), a scene's screen counts over all its layers (the tile
// grids are) and a screen no texture holds (the game is drawn through pictures of its size).
TEST(PlayerProgram, SizesBeyondTheLimitsAreRefusedAndTheGamePlaysOn)
{
    using Craft = std::function<void(rapidjson::Document&)>;
    const auto showMovie = [](int width, int height, bool recordSize, int commandWidth, int commandHeight) {
        return [=](rapidjson::Document& project) {
            auto& allocator = project.GetAllocator();
            rapidjson::Value movie(rapidjson::kObjectType);
            movie.AddMember("id", 1, allocator).AddMember("name", "Movie", allocator);
            movie.AddMember("filename", "movie/short.y4m", allocator).AddMember("srcFilename", "", allocator);
            movie.AddMember("volume", 100, allocator).AddMember("width", width, allocator).AddMember("height", height, allocator);
            project["movieList"].PushBack(movie, allocator);
            const std::string command = R"({"id": 1, "commandType": 29, "movieShow": {"movieId": 1, "loop": true,
                "volume": 100, "defaultSize": )" + std::string(recordSize ? "true" : "false") + R"(, "width": )" +
                                        std::to_string(commandWidth) + R"(, "height": )" + std::to_string(commandHeight) +
                                        R"(, "positionType": 2, "useConnect": false, "connectId": -1, "vertAlign": 0,
                "horzAlign": 0, "adjustX": 0, "adjustY": 0, "stopObject": false, "stopGame": false, "fillBlack": false,
                "priority": false, "priorityMostFront": false}})";
            rapidjson::Document parsed(&allocator);
            parsed.Parse(command.c_str());
            project["objectList"][0]["actionList"][0]["objCommandList"].PushBack(rapidjson::Value(parsed, allocator),
                                                                                 allocator);
        };
    };
    const struct {
        const char* name;
        Craft craft;
        std::string told;
    } cases[] = {
        {"a movie of -1 x -1", showMovie(-1, -1, true, 0, 0), "the movie 1: the size -1 x -1 is outside 1 to 16384"},
        {"a movie a pixel wider than a texture", showMovie(16385, 16, true, 0, 0),
         "the movie 1: the size 16385 x 16 is outside 1 to 16384"},
        {"a command's -40000 x 480", showMovie(32, 16, false, -40000, 480),
         "a show-movie command of the object 1: the size -40000 x 480 is outside 1 to 16384"},
        {"a movie within each side but of too many pixels", showMovie(16384, 16384, true, 0, 0),
         "the movie 1: the size 16384 x 16384 makes more pixels than 33554432"},
        {"a scene of 100000 screens", [](rapidjson::Document& project) { project["sceneList"][0]["horzScreenCount"] = 100000; },
         "the scene 1: its 100000 x 1 screens make more tile cells than 16777216 over its 1 layer (1 tile map each); "
         "its layers are played without their tiles"},
        // Each layer's grid alone would be taken.
        {"a scene of four layers of 5000 screens",
         [](rapidjson::Document& project) {
             rapidjson::Value& scene = project["sceneList"][0];
             scene["horzScreenCount"] = 5000;
             for (const char* name : {"layer2", "layer3", "layer4"})
                 scene.AddMember(rapidjson::Value(name, project.GetAllocator()),
                                 rapidjson::Value(scene["layer1"], project.GetAllocator()), project.GetAllocator());
         },
         "the scene 1: its 5000 x 1 screens make more tile cells than 16777216 over its 4 layers (1 tile map each); "
         "its layers are played without their tiles"},
        {"a screen wider than a texture", [](rapidjson::Document& project) { project["screenWidth"] = 16385; },
         "the project's screen of 16385 x 360 is wider or taller than 16384; no scene of the game can be shown"},
    };
    const std::string home = copyOfStarter("hostile-sizes");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    ASSERT_EQ(std::system(("mkdir -p '" + game + "/movie'").c_str()), 0);
    test_support::writeFile(game + "/movie/short.y4m", test_support::y4mFile(32, 16, 10, 81, 90, 240));
    const std::string sample = test_support::readFile(game + "/data/project.json");
    for (const auto& c : cases) {
        rapidjson::Document project;
        project.Parse(sample.c_str());
        ASSERT_FALSE(project.HasParseError());
        ASSERT_EQ(project["sceneList"][0]["id"].GetInt(), 1);
        c.craft(project);
        writeJson(game + "/data/project.json", project);

        testing::internal::CaptureStderr();
        const int status = runPlayer({"TESSAL_PLAYER_FRAMES=150", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "XDG_DATA_HOME=" + home},
                                     game + "/data/project.json");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << c.name << ": the game ended badly\n" << told;
        EXPECT_NE(told.find("Could not read \"" + game + "/data/project.json\": " + c.told), std::string::npos)
            << c.name << ":\n" << told;
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// The Starter's converted spinner file with its image list replaced by this one name.
std::string spinnerNamingImage(const std::string& bytes, const std::string& image)
{
    const auto u32 = [&](size_t at) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        return value;
    };
    const auto put = [](uint32_t value) {
        std::string out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    // Tag, version, the undrawn kinds, then the image count and names.
    const size_t images = 8 + 4 + u32(8);
    size_t end = images + 4;
    for (uint32_t i = 0; i < u32(images); ++i)
        end += 4 + u32(end);
    return bytes.substr(0, images) + put(1) + put(static_cast<uint32_t>(image.size())) + image + bytes.substr(end);
}

// What would make the spinner vanish without a word is told, each with a line naming the record
// or the file, and the game plays on: canvas sizes no texture holds, an animation the resource
// does not describe, a resource the project does not have, and an image outside the game folder.
TEST(PlayerProgram, ASpriteStudioAnimationThatCannotBeShownIsTold)
{
    using Craft = std::function<void(rapidjson::Document&, const std::string& game)>;
    const auto canvas = [](int side) {
        return [side](rapidjson::Document& project, const std::string&) {
            for (auto& info : project["animationOnlyList"][0]["animationInfoList"].GetArray())
                info["imageWidth"] = side;
        };
    };
    const auto played = [](const char* name) {
        return [name](rapidjson::Document& project, const std::string&) {
            for (auto& direction : project["animationList"][3]["motionList"][0]["directionList"].GetArray())
                direction["animationName"].SetString(name, project.GetAllocator());
        };
    };
    const std::string folder = "/animations/001/";
    const struct {
        const char* name;
        Craft craft;
        std::string file, told;
    } cases[] = {
        { "a canvas 100000 wide", canvas(100000), "/data/project.json",
          "the animation-only resource 1: the size 100000 x 64 of its animation \"spin/Setup\" is outside 0 to 16384; "
          "it is not shown" },
        { "a canvas INT_MAX wide", canvas(2147483647), "/data/project.json",
          "the animation-only resource 1: the size 2147483647 x 64 of its animation \"spin/spin\" is outside 0 to "
          "16384; it is not shown" },
        { "an animation the resource does not describe", played("spin/gone"), "/data/project.json",
          "the animation-only resource 1 does not describe the SpriteStudio animation \"spin/gone\" that an "
          "animation plays; it is not shown" },
        { "a resource the project does not have",
          [](rapidjson::Document& project, const std::string&) {
              project["animationList"][3]["resourceInfoList"][0]["imageId"] = 7;
          },
          "/data/project.json",
          "the animation 4 names the animation-only resource 7, which the project does not have; it is not shown" },
        { "an image outside the game folder",
          [folder](rapidjson::Document&, const std::string& game) {
              const std::string file = game + folder + "spin.ssbp";
              test_support::writeFile(file, spinnerNamingImage(test_support::readFile(file),
                                                               "../../../../../outside/esc.png"));
          },
          folder + "spin.ssbp",
          "the SpriteStudio animation: the image \"../../../../../outside/esc.png\" lies outside the file's folder" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string home = copyOfStarter("sprite-studio-refused");
        ASSERT_FALSE(home.empty());
        const std::string game = home + "/Starter";
        rapidjson::Document project;
        const std::string text = test_support::readFile(game + "/data/project.json");
        project.Parse(text.c_str());
        ASSERT_FALSE(project.HasParseError());
        ASSERT_EQ(project["animationList"][3]["id"].GetInt(), 4);
        c.craft(project, game);
        writeJson(game + "/data/project.json", project);

        testing::internal::CaptureStderr();
        const int status = runPlayer({"TESSAL_PLAYER_FRAMES=200", "XDG_DATA_HOME=" + home}, game + "/data/project.json");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << told;
        EXPECT_NE(told.find("Could not read \"" + game + c.file + "\": " + c.told), std::string::npos) << told;
        std::system(("rm -rf '" + home + "'").c_str());
    }
}

// A scene whose tile grid is within the size bound but more than the memory the game is given:
// the layer is played without its tiles, with a line that says so, and the game ends well. The
// limit is the least address space (in steps of 256 MiB) in which the sample plays with its
// scripts, and 256 MiB more: the grid of 18,000 screens of 40 x 23 cells takes about 730 MB.
TEST(PlayerProgram, ATileGridBeyondTheMemoryGivenPlaysTheLayerWithoutItsTiles)
{
    const std::string home = copyOfStarter("grid-memory");
    ASSERT_FALSE(home.empty());
    const std::string projectFile = home + "/Starter/data/project.json";
    const std::vector<std::string> variables = {"TESSAL_PLAYER_FRAMES=150", "SDL_VIDEODRIVER=offscreen",
                                                "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home};
    const std::string noScripts = "the script engine could not be started";
    const std::string line = "Could not read \"" + projectFile + "\": the scene 1: the tile grid of its layer 1 "
                             "(720000 x 23 cells) does not fit in the memory the game may use; the layer is "
                             "played without its tiles";
    constexpr long long kStep = 256LL * 1024;
    long long limit = 0;
    for (long long kilobytes = 8 * kStep; kilobytes <= 64 * kStep && limit == 0; kilobytes += kStep) {
        testing::internal::CaptureStderr();
        const int status = runPlayerWithin(kilobytes, variables, projectFile);
        const std::string told = testing::internal::GetCapturedStderr();
        if (status == 0 && told.find(noScripts) == std::string::npos)
            limit = kilobytes + kStep;
    }
    ASSERT_NE(limit, 0) << "the sample does not play within 16 GiB";

    rapidjson::Document project;
    project.Parse(test_support::readFile(projectFile).c_str());
    ASSERT_FALSE(project.HasParseError());
    project["sceneList"][0]["horzScreenCount"] = 18000;
    writeJson(projectFile, project);
    testing::internal::CaptureStderr();
    const int status = runPlayerWithin(limit, variables, projectFile);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << told;
    EXPECT_NE(told.find(line), std::string::npos) << "within " << limit << " KiB:\n" << told;
    EXPECT_EQ(told.find(noScripts), std::string::npos) << told;
    std::system(("rm -rf '" + home + "'").c_str());
}

// A hero picture whose header claims a width past the largest power of two an int holds, cut
// into one cell as wide: the game still plays to its last frame.
TEST(PlayerProgram, AHeroPictureOfAClaimedHugeWidthLetsTheGamePlayOn)
{
    const std::string home = copyOfStarter("huge-picture");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    // A PNG signature and its header alone: 2^30 + 128 wide, 64 high.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0x40, 0, 0, 0x80, 0, 0, 0, 64, 8, 6, 0, 0, 0};
    test_support::writeFile(game + "/img/001.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
    rapidjson::Document project;
    const std::string text = test_support::readFile(game + "/data/project.json");
    project.Parse(text.c_str());
    ASSERT_FALSE(project.HasParseError());
    rapidjson::Value& resource = project["animationList"][0]["resourceInfoList"][0];
    ASSERT_EQ(resource["imageId"].GetInt(), 1);
    resource["hdivCount"] = 1;
    writeJson(game + "/data/project.json", project);
    // The hero shows once the logo has gone.
    EXPECT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=300", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home},
                        game + "/data/project.json"),
              0);
    std::system(("rm -rf '" + home + "'").c_str());
}

// The command, given as its JSON, appended to the hero's first action.
void addHeroCommand(rapidjson::Document& project, const std::string& json)
{
    auto& allocator = project.GetAllocator();
    rapidjson::Document command(&allocator);
    command.Parse(json.c_str());
    project["objectList"][0]["actionList"][0]["objCommandList"].PushBack(rapidjson::Value(command, allocator), allocator);
}

// The hero's first action shows the image for good at connection point 3, placed by the
// position type (0: at the hero, 1: at the locked objects).
void addHeroImageShow(rapidjson::Document& project, int imageId, int positionType)
{
    addHeroCommand(project, R"({"id": 9, "commandType": 30, "imageShow": {"imageId": )" + std::to_string(imageId)
        + R"(, "defaultSize": true, "width": 0, "height": 0, "positionType": )" + std::to_string(positionType)
        + R"(, "useConnect": true, "connectId": 3, "adjustX": 0, "adjustY": 0, "duration300": 0,
        "durationUnlimited": true, "closeByOk": false, "stopObject": false, "stopGame": false, "priority": false,
        "priorityMostFront": false}})");
}

// A command in the hero's first action turning the common switch on.
void turnSwitchOnAtStart(rapidjson::Document& project, int switchId)
{
    addHeroCommand(project, "{\"id\": 9, \"commandType\": 31, \"switchVariableChange\": {\"swtch\": true, "
                            "\"switchObjectId\": 0, \"switchId\": " + std::to_string(switchId) + ", \"switchValue\": 0}}");
}

// The project with the system switch turned on at the start (6 saves into slot 0, 7 loads it).
std::string withSystemSwitchOn(const std::string& sample, int switchId)
{
    rapidjson::Document project;
    project.Parse(sample.c_str());
    turnSwitchOnAtStart(project, switchId);
    return jsonText(project);
}

// A project or save that names something the game does not have: how the Starter sample is
// changed (or, with damageSave set, how a save it wrote in a first run is changed before a second
// run loads it, the project of that run changed by craft when there is one), and the line that
// tells of it.
struct MissingReference {
    const char* name;
    std::function<void(rapidjson::Document&)> craft;
    const char* file; // below the game's folder
    std::string told;
    std::function<void(rapidjson::Document&)> damageSave = nullptr;
    std::string keys = ""; // held keys, "FROM-TO:KEY,..."
};

// Plays each case in the copy of the Starter sample in home: the line is on the standard error
// stream and in the action log, and the game plays on to its last frame.
template <size_t N>
void playEach(const std::string& home, const MissingReference (&cases)[N])
{
    const std::string game = home + "/Starter";
    const std::string sample = test_support::readFile(game + "/data/project.json");
    for (const MissingReference& c : cases) {
        const std::string state = home + "/state.json", log = game + "/action_log.txt", save = game + "/save/play_0.json";
        const std::vector<std::string> variables {"TESSAL_PLAYER_FRAMES=300", "SDL_VIDEODRIVER=offscreen",
                                                  "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home,
                                                  "TESSAL_PLAYER_STATE_OUT=" + state, "TESSAL_PLAYER_KEYS=" + c.keys};
        if (c.damageSave) {
            std::remove(save.c_str());
            test_support::writeFile(game + "/data/project.json", withSystemSwitchOn(sample, 6));
            ASSERT_EQ(runPlayer(variables, game + "/data/project.json"), 0) << c.name;
            rapidjson::Document saved;
            saved.Parse(test_support::readFile(save).c_str());
            ASSERT_TRUE(saved.IsObject()) << c.name << ": the game did not save";
            c.damageSave(saved);
            writeJson(save, saved);
            rapidjson::Document project;
            project.Parse(withSystemSwitchOn(sample, 7).c_str());
            ASSERT_FALSE(project.HasParseError());
            if (c.craft)
                c.craft(project);
            writeJson(game + "/data/project.json", project);
        } else {
            rapidjson::Document project;
            project.Parse(sample.c_str());
            ASSERT_FALSE(project.HasParseError());
            c.craft(project);
            writeJson(game + "/data/project.json", project);
        }
        std::remove(state.c_str());
        std::remove(log.c_str());

        testing::internal::CaptureStderr();
        const int status = runPlayer(variables, game + "/data/project.json");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << c.name << ": the game ended badly\n" << told;
        EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(state)) << c.name << ": the last frame was not reached";
        const std::string line = "Could not read \"" + game + "/" + c.file + "\": " + c.told;
        EXPECT_NE(told.find("player: " + line), std::string::npos) << c.name << ":\n" << told;
        EXPECT_NE(test_support::readFile(log).find(line), std::string::npos) << c.name << ": not in the action log";
        std::remove((game + "/data/nativePlugins.json").c_str());
    }
}

// Whatever the project or a save names that the game does not have is told in a line, on the
// standard error stream and in the action log, and the game plays on to its last frame: a scene the
// start of the screen flow leads to, one a later link, a restart (F5) or a portal leads to, the
// loading scene, an object or a course a scene part names, an object connected to another, a
// plug-in's or a native plug-in's file, a text's font, a font's file or picture, a sound or its
// file, the text of a message or a scrolling message, an image or a movie a
// command shows, an object a command makes, and a save's scene, objects, layers and the animation
// of its objects (the game saves in a first run, the save is damaged, and a second run loads it,
// which takes its fade of a second each way).
TEST(PlayerProgram, ReferencesToWhatTheGameLacksAreToldAndTheGamePlaysOn)
{
    const std::string home = copyOfStarter("missing-references");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter";
    const auto showMessage = [](int textId, int fontId) {
        return [=](rapidjson::Document& project) {
            project["textList"][1]["fontId"] = fontId;
            project["objectList"][0]["actionList"][0]["objCommandList"].PushBack(
                messageShowCommand(textId, project.GetAllocator()), project.GetAllocator());
        };
    };
    // A message in the font 3, a font drawn from the file "fonts/<file>.ttf".
    const auto showWithFileFont = [&showMessage](rapidjson::Document& project, const std::string& name,
                                                 const std::string& file) {
        rapidjson::Document font(&project.GetAllocator());
        font.Parse((R"({"id": 3, "name": ")" + name + R"(", "folder": false, "imageFontFlag": false, "imageId": -1,
            "fontName": ")" + file + R"(", "ttfName": ")" + name + R"(", "fontSize": 16, "fixedWidth": true,
            "hankakuWidth": 16, "zenkakuWidth": 16, "letterLayout": ""})").c_str());
        project["fontList"].PushBack(rapidjson::Value(font, project.GetAllocator()), project.GetAllocator());
        showMessage(2, 3)(project);
    };
    // A message in the font 3, an image font cut from the image imageId.
    const auto showWithImageFont = [&showMessage](int imageId) {
        return [=](rapidjson::Document& project) {
            rapidjson::Document font(&project.GetAllocator());
            font.Parse((R"({"id": 3, "name": "Pixels", "folder": false, "imageFontFlag": true, "imageId": )"
                        + std::to_string(imageId) + R"(, "fontName": "", "ttfName": "", "fontSize": 16,
                "fixedWidth": true, "hankakuWidth": 8, "zenkakuWidth": 8, "letterLayout": "ABC"})").c_str());
            project["fontList"].PushBack(rapidjson::Value(font, project.GetAllocator()), project.GetAllocator());
            showMessage(2, 3)(project);
        };
    };
    // A portal around the hero at the start, leading to the other end in a scene the game lacks;
    // place gives each area's "x", "y", "width" and "height".
    const auto door = [](const char* place) {
        return [=](rapidjson::Document& project) {
            const std::string move = test_support::portalMoveJson(0, 0);
            const auto end = [place](int sceneId) {
                return "{" + std::string(place) + R"(, "sceneId": )" + std::to_string(sceneId)
                       + R"(, "layerIndex": 0, "keepHorzPosition": false, "keepVertPosition": false, "rePortalDirectionBit": 0})";
            };
            const std::string text = R"({"id": 1, "name": "Door", "folder": false, "reverseMoveSettingSame": false,
                "areaSettingList": [)" + end(1) + "," + end(99) + R"(], "movableList": [true, false], "moveSettingList": [)"
                                     + move + "," + move + "]}";
            rapidjson::Document portal(&project.GetAllocator());
            portal.Parse(text.c_str());
            project["transitionPortalList"].PushBack(rapidjson::Value(portal, project.GetAllocator()),
                                                     project.GetAllocator());
        };
    };
    const MissingReference cases[] = {
        {"the flow's first scene",
         [](rapidjson::Document& project) { project["transitionFlow"]["flowScreenList"][1]["sceneMenuId"] = 99; },
         "data/project.json",
         "the screen flow's link 1 names the scene 99, which the project does not have; no scene is started for it"},
        {"a later link's scene",
         [](rapidjson::Document& project) {
             project["transitionFlow"]["flowScreenList"][2]["sceneMenuId"] = 99;
             turnSwitchOnAtStart(project, 2000); // the Field's link to the Goal holds
         },
         "data/project.json",
         "the screen flow's link 2 names the scene 99, which the project does not have; no scene is started for it"},
        // The start screen's first link, which never holds, is the one a restart takes.
        {"the scene a restart builds",
         [](rapidjson::Document& project) {
             auto& allocator = project.GetAllocator();
             rapidjson::Value& flow = project["transitionFlow"];
             rapidjson::Value screen(flow["flowScreenList"][2], allocator);
             screen["id"] = 4;
             screen["sceneMenuId"] = 99;
             flow["flowScreenList"].PushBack(screen, allocator);
             rapidjson::Value link(flow["flowLinkList"][1], allocator);
             link["id"] = 3;
             link["typeIdPair"][0][1] = 1;
             link["typeIdPair"][1][1] = 4;
             link["switchVariableConditionList"][0]["switchId"] = 2001;
             rapidjson::Value links(rapidjson::kArrayType);
             links.PushBack(link, allocator);
             for (auto& other : flow["flowLinkList"].GetArray())
                 links.PushBack(rapidjson::Value(other, allocator), allocator);
             flow["flowLinkList"] = links;
         },
         "data/project.json",
         "the start of the game names the scene 99, which the project does not have; no scene is started for it",
         nullptr, "150-152:F5"},
        {"a portal's scene", door(R"("x": 0, "y": 0, "width": 200, "height": 360)"), "data/project.json",
         "a portal names the scene 99, which the project does not have; no scene is started for it"},
        // An older project holds fractions in its portals' areas: the game truncates them, as the editor does.
        {"a portal's scene, its areas in fractions", door(R"("x": 0.4, "y": 0.6, "width": 200.5, "height": 360.9)"),
         "data/project.json", "a portal names the scene 99, which the project does not have; no scene is started for it"},
        {"the loading scene", [](rapidjson::Document& project) { project["loadingSceneId"] = 99; }, "data/project.json",
         "the loading scene setting (\"loadingSceneId\") names the scene 99, which the project does not have; no scene "
         "is started for it"},
        {"a placed object",
         [](rapidjson::Document& project) { project["sceneList"][0]["scenePartList"][1]["objectId"] = 99; },
         "data/project.json",
         "the part 2 of the scene 1 names the object 99, which the project does not have; it is not placed"},
        {"a connected object",
         [](rapidjson::Document& project) {
             auto& hero = project["objectList"][0];
             rapidjson::Document settings(&project.GetAllocator());
             settings.Parse(R"([{"id": 1, "name": "Gone", "objectId": 99, "objectSwitch": false, "objectSwitchId": -1,
                 "systemSwitchId": -1, "positionType": 0, "connectionId": -1, "adjustX": 0, "adjustY": 0,
                 "childObject": false, "setDirectionToConnectObjectDirection": false, "lowerPriority": false}])");
             hero["connectSettingFlag"] = true;
             hero.RemoveMember("connectSettingList");
             hero.AddMember("connectSettingList", rapidjson::Value(settings, project.GetAllocator()),
                            project.GetAllocator());
         },
         "data/project.json",
         "the connection 1 of the object 1 names the object 99, which the game does not have; nothing is connected "
         "there"},
        {"a placed object's course",
         [](rapidjson::Document& project) { project["sceneList"][0]["scenePartList"][1]["courseScenePartId"] = 99; },
         "data/project.json",
         "the part 2 of the scene 1 follows the course 99, which the scene does not have; it moves without one"},
        {"a plug-in's file",
         [](rapidjson::Document& project) {
             rapidjson::Document plugin(&project.GetAllocator());
             plugin.Parse(R"({"id": 4, "name": "Gone", "folder": false, "filename": "plugins/gone.js",
                              "srcFilename": "", "enabled": true, "internalJson": {}, "paramValueJson": {}})");
             project["pluginList"].PushBack(rapidjson::Value(plugin, project.GetAllocator()), project.GetAllocator());
         },
         "plugins/gone.js", "the plug-in 4 \"Gone\": the file does not exist; it is not loaded"},
        {"a native plug-in's file",
         [&game](rapidjson::Document&) {
             test_support::writeFile(game + "/data/nativePlugins.json",
                                     R"({"nativePluginList": [{"filename": "libgone.so", "sha256": "00"}]})");
         },
         "data/nativePlugins.json", "the native plug-in \"libgone.so\" is refused: the file cannot be read"},
        {"a text's font", showMessage(2, 99), "data/project.json",
         "a text names the font 99, which the project does not have; it is not shown"},
        {"a font's file", [&showWithFileFont](rapidjson::Document& project) { showWithFileFont(project, "Gone", "gone"); },
         "data/project.json",
         "the font 3 names the font file \"fonts/gone.ttf\" (or \".ttc\"), which the game does not have; its texts "
         "are not shown"},
        {"a font file that is no font",
         [&showWithFileFont, &game](rapidjson::Document& project) {
             ASSERT_EQ(std::system(("mkdir -p '" + game + "/fonts'").c_str()), 0);
             test_support::writeFile(game + "/fonts/broken.ttf", "just text, no font");
             showWithFileFont(project, "Broken", "broken");
         },
         "fonts/broken.ttf", "the font 3 is not a font file that can be read; its texts are not shown"},
        {"an image font's picture", showWithImageFont(99), "data/project.json",
         "the font 3 names the image 99, which the project does not have; its texts are not shown"},
        {"an image font without a picture", showWithImageFont(-1), "data/project.json",
         "the font 3 has no image; its texts are not shown"},
        {"an image font's picture file",
         [&showMessage](rapidjson::Document& project) {
             auto& allocator = project.GetAllocator();
             rapidjson::Document records(&allocator);
             records.Parse(R"([{"id": 9, "name": "Letters", "folder": false, "filename": "img/gone.png",
                 "srcFilename": "", "horzDivCount": 3, "vertDivCount": 1},
                 {"id": 3, "name": "Pixels", "folder": false, "imageFontFlag": true, "imageId": 9, "fontName": "",
                 "ttfName": "", "fontSize": 16, "fixedWidth": true, "hankakuWidth": 8, "zenkakuWidth": 8,
                 "letterLayout": "ABC"}])");
             project["imageList"].PushBack(rapidjson::Value(records[0], allocator), allocator);
             project["fontList"].PushBack(rapidjson::Value(records[1], allocator), allocator);
             showMessage(2, 3)(project);
         },
         "img/gone.png", "the font 3 has no picture: the file does not exist; its texts are not shown"},
        {"a sound's file",
         [](rapidjson::Document& project) {
             project["seList"][0]["filename"] = "audio/gone.wav";
             addHeroCommand(project, R"({"id": 9, "commandType": 25, "soundPlay": {"soundType": 0, "seId": 1, "voiceId": -1,
                 "bgmId": -1}})");
         },
         "audio/gone.wav", "the sound effect 1: the file does not exist; it is not played"},
        {"a sound",
         [](rapidjson::Document& project) {
             addHeroCommand(project, R"({"id": 9, "commandType": 25, "soundPlay": {"soundType": 0, "seId": 99, "voiceId": -1,
                 "bgmId": -1}})");
         },
         "data/project.json", "the sound effect 99 is asked for, but the project does not have it; it is not played"},
        {"a message's text", showMessage(99, -1), "data/project.json",
         "a show-message command of the object 1 names the text 99, which the project does not have; it is not shown"},
        {"a shown image",
         [](rapidjson::Document& project) {
             addHeroCommand(project, R"({"id": 9, "commandType": 30, "imageShow": {"imageId": 99, "defaultSize": true,
                 "positionType": 0, "durationUnlimited": true}})");
         },
         "data/project.json",
         "a show-image command of the object 1 names the image 99, which the project does not have; it is not shown"},
        {"a shown movie",
         [](rapidjson::Document& project) {
             addHeroCommand(project, R"({"id": 9, "commandType": 29, "movieShow": {"movieId": 99, "defaultSize": true,
                 "positionType": 0}})");
         },
         "data/project.json",
         "a show-movie command of the object 1 names the movie 99, which the project does not have; it is not shown"},
        {"a scrolling message's text",
         [](rapidjson::Document& project) {
             addHeroCommand(project, R"({"id": 9, "commandType": 27, "scrollMessageShow": {"textId": 99, "colorA": 255,
                 "colorR": 255, "colorG": 255, "colorB": 255, "backgroundType": -1, "templateId": 0, "imageId": -1,
                 "backgroundTransparency": 0, "backgroundWidth": 320, "backgroundHeight": 80, "positionType": 2,
                 "useConnect": false, "connectId": -1, "adjustX": 320, "adjustY": 180, "horzAlign": 1,
                 "scrollSpeed": 1, "scrollUp": true, "actionChangeHide": false, "speedUpByKey": false, "keyId": -1,
                 "objectStop": false, "gameStop": false, "priorityMostFront": true}})");
         },
         "data/project.json",
         "a show-scrolling-message command of the object 1 names the text 99, which the project does not have; it is "
         "not shown"},
        {"a made object",
         [](rapidjson::Document& project) {
             addHeroCommand(project, R"({"id": 9, "commandType": 2, "objectCreate": {"objectId": 99, "createPosition": 0,
                 "useConnect": false, "connectId": -1, "adjustX": 0, "adjustY": 0, "probability": 100,
                 "childObject": false, "useRotation": false, "lowerPriority": false, "gridMagnet": false}})");
         },
         "data/project.json",
         "a command or plug-in making an object names the object 99, which the game does not have; none is made"},
        {"a save's scene", nullptr, "save/play_0.json", "the save names the scene 99, which the game does not have; it is not loaded",
         [](rapidjson::Document& save) { save["sceneData"]["sceneId"] = 99; }},
        {"a save's objects", nullptr, "save/play_0.json",
         "the save names the object 99, which the game does not have; it is not restored",
         [](rapidjson::Document& save) {
             for (auto& entry : save["initObjDataList"].GetArray())
                 entry["id"] = 99;
         }},
        {"a save's layer", nullptr, "save/play_0.json",
         "the save names the layer 99, which its scene does not have; the object 1 is not restored",
         [](rapidjson::Document& save) {
             auto& first = save["initObjDataList"][0];
             first["id"] = 1;
             first["layerId"] = 99;
         }},
        // The saved objects are of a kind that no scene places, a walker whose animation is gone.
        {"a save's objects' animation",
         [](rapidjson::Document& project) {
             auto& allocator = project.GetAllocator();
             rapidjson::Value walker(project["objectList"][1], allocator);
             walker["id"] = 5;
             walker["name"] = "Lost walker";
             walker["animationId"] = 99;
             project["objectList"].PushBack(walker, allocator);
         },
         "data/project.json", "the object 5 shows the animation 99, which the project does not have; it is drawn without one",
         [](rapidjson::Document& save) {
             for (auto& entry : save["initObjDataList"].GetArray())
                 entry["id"] = 5;
         }},
    };
    playEach(home, cases);
    std::system(("rm -rf '" + home + "'").c_str());
}

// An object's displays that name a text or a font the game lacks are left out without a word,
// and the game plays on to its last frame.
TEST(PlayerProgram, DisplaysOfAnObjectNamingWhatTheGameLacksAreLeftOutSilently)
{
    const std::string home = copyOfStarter("missing-display-texts");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter", state = home + "/state.json";
    rapidjson::Document project;
    project.Parse(test_support::readFile(game + "/data/project.json").c_str());
    ASSERT_FALSE(project.HasParseError());
    // A text 99, and a value in the font 99.
    rapidjson::Document displays(&project.GetAllocator());
    const std::string display = R"({"id": %ID%, "showText": %SHOW%, "textId": 99, "textColorR": 255,
        "textColorG": 255, "textColorB": 255, "textColorA": 255, "paramDisplayType": 0, "variableObjectId": 0,
        "variableId": 1, "useParentVariable": false, "paramTextColorR": 255, "paramTextColorG": 255,
        "paramTextColorB": 255, "paramTextColorA": 255, "paramTextFontId": 99, "paramGaugeColorR": 0,
        "paramGaugeColorG": 0, "paramGaugeColorB": 0, "paramGaugeColorA": 0, "paramGaugeBgColorR": 0,
        "paramGaugeBgColorG": 0, "paramGaugeBgColorB": 0, "paramGaugeBgColorA": 0, "adjustX": 0, "adjustY": 0,
        "scaleX": 100, "scaleY": 100, "rotation": 0, "hide": false})";
    auto displayOf = [&display](const char* id, const char* show) {
        std::string json = display;
        json.replace(json.find("%ID%"), 4, id);
        json.replace(json.find("%SHOW%"), 6, show);
        return json;
    };
    displays.Parse(("[" + displayOf("1", "true") + "," + displayOf("2", "false") + "]").c_str());
    ASSERT_FALSE(displays.HasParseError());
    auto& hero = project["objectList"][0];
    hero.RemoveMember("additionalDisplayList");
    hero.AddMember("additionalDisplayList", rapidjson::Value(displays, project.GetAllocator()), project.GetAllocator());
    writeJson(game + "/data/project.json", project);

    testing::internal::CaptureStderr();
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=120", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_STATE_OUT=" + state},
                                 game + "/data/project.json");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << told;
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(state)) << "the last frame was not reached";
    EXPECT_EQ(told.find("text 99"), std::string::npos) << told;
    EXPECT_EQ(told.find("font 99"), std::string::npos) << told;
    std::system(("rm -rf '" + home + "'").c_str());
}

// The shirt pixels of the Starter's hero at frame 150, standing, in a run whose hero shows the
// sample's tiles picture at a connection point of its motions placed at its middle, drawn
// behind it when the point is on its back side; with show set false, without the picture.
// -1 when no frame was written.
int shirtPixelsWithTilesAtConnection(const std::string& label, bool show, bool backside)
{
    const std::string home = copyOfStarter(label);
    if (home.empty())
        return -1;
    const std::string projectFile = home + "/Starter/data/project.json", frame = home + "/frame.png";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    auto& allocator = project.GetAllocator();
    if (show) {
        for (auto& motion : project["animationList"][0]["motionList"].GetArray()) {
            for (auto& direction : motion["directionList"].GetArray()) {
                rapidjson::Document point(&allocator);
                point.Parse(R"({"id": 3, "name": "Back", "timelineType": 3, "areaList": [{"backside": false,
                    "frame": 0, "height": 0, "interpType": 0, "valid": true, "width": 0, "x": 8, "y": 12}]})");
                point["areaList"][0]["backside"].SetBool(backside);
                direction["timelineInfoList"].PushBack(rapidjson::Value(point, allocator), allocator);
            }
        }
        addHeroImageShow(project, 2, 0);
    }
    writeJson(projectFile, project);
    int pixels = -1;
    if (runPlayer({"TESSAL_PLAYER_FRAMES=160", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                   "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=150:" + frame},
                  projectFile) == 0 &&
        cocos2d::FileUtils::getInstance()->isFileExist(frame))
        pixels = findColour(frame, kShirt).pixels;
    std::system(("rm -rf '" + home + "'").c_str());
    return pixels;
}

// A picture an object shows at a connection point on its back side is drawn behind the object:
// the hero's shirt shows whole over it, while the same picture at a point on its front covers it.
TEST(StarterPlay, APictureAtAConnectionPointOnTheBackIsDrawnBehindTheObject)
{
    const int alone = shirtPixelsWithTilesAtConnection("picture-none", false, false);
    if (alone < 0)
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    ASSERT_GT(alone, 0) << "the hero is drawn";
    EXPECT_EQ(shirtPixelsWithTilesAtConnection("picture-behind", true, true), alone);
    EXPECT_LT(shirtPixelsWithTilesAtConnection("picture-in-front", true, false), alone);
}

// Frame 150 of the Starter sample whose tileset is made of the type given, and whose hero lets fall
// one magenta particle, 6 dots wide, that meets walls, 48 dots right of its middle; the box of the
// particle's pixels and the top of the grass below it. No pixels when no frame was written.
struct FallenParticle {
    ColourBox particle;
    int grassTop = -1;
};

FallenParticle particleFallenOnTilesOfType(int tilesetType)
{
    FallenParticle fallen;
    const std::string home = copyOfStarter("particle-tiles-" + std::to_string(tilesetType));
    if (home.empty())
        return fallen;
    const std::string projectFile = home + "/Starter/data/project.json", frame = home + "/frame.png";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    auto& allocator = project.GetAllocator();
    project["tilesetList"][0]["tilesetType"] = tilesetType;
    rapidjson::Document drop(&allocator);
    drop.Parse(R"({"id": 99, "name": "Drop", "type": 2, "particleList": [{"id": 1, "emitVolume": 1,
        "lifetime300": 3000, "startSize": 6, "endSize": 6, "startAlpha": 255, "endAlpha": 255, "startR": 250,
        "startG": 0, "startB": 250, "endR": 250, "endG": 0, "endB": 250, "instantEmit": true, "loop": false,
        "duration300": 3000, "check": true, "speed": 300, "direction": 180, "touchBound": true, "repulsion": 0}]})");
    project["animationList"].PushBack(rapidjson::Value(drop, allocator), allocator);
    addHeroCommand(project, R"({"id": 9, "commandType": 41, "particleShow": {"particleId": 99, "positionType": 0,
        "useConnect": false, "connectId": -1, "adjustX": 48, "adjustY": 0, "duration300": 3000,
        "durationUnlimited": false}})");
    writeJson(projectFile, project);
    if (runPlayer({"TESSAL_PLAYER_FRAMES=160", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                   "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=150:" + frame},
                  projectFile) == 0) {
        constexpr uint8_t kDrop[3] = {250, 0, 250};
        fallen.particle = findColour(frame, kDrop);
        cocos2d::Image image;
        if (fallen.particle.pixels > 0 && image.initWithImageFile(frame)) {
            for (int y = fallen.particle.bottom; y < image.getHeight() && fallen.grassTop < 0; ++y) {
                uint8_t rgba[4];
                image.getPixel(fallen.particle.centerX(), y, rgba);
                if (rgba[0] == kGrass[0] && rgba[1] == kGrass[1] && rgba[2] == kGrass[2])
                    fallen.grassTop = y;
            }
        }
    }
    std::system(("rm -rf '" + home + "'").c_str());
    return fallen;
}

// The walls of the ground's tiles stop a falling particle whatever the type of the tileset: it
// rests on the grass of plain, gimmick and auto tiles alike.
TEST(StarterPlay, AFallingParticleRestsOnTheGroundOfEveryTilesetType)
{
    for (int tilesetType : {0, 1, 2}) {
        const FallenParticle fallen = particleFallenOnTilesOfType(tilesetType);
        ASSERT_GT(fallen.particle.pixels, 0) << "tileset type " << tilesetType << ": the particle is drawn";
        ASSERT_GE(fallen.grassTop, 0) << "tileset type " << tilesetType << ": grass below it";
        EXPECT_NEAR(fallen.particle.bottom, fallen.grassTop - 1, 3) << "tileset type " << tilesetType;
    }
}

// The hero locks the goal (a 16 x 32 picture) and shows the hero's own
// picture, 64 x 24 and four shirts wide, at the centre of each object it locked, the command also
// asking for a connection point the hero does not have: the picture stands at the goal's centre.
TEST(StarterPlay, APictureShownAtLockedObjectsStandsAtTheirCentresWhateverTheConnectionAsked)
{
    const std::string home = copyOfStarter("picture-at-locked");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter", projectFile = game + "/data/project.json", frame = home + "/frame.png";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    addHeroCommand(project, R"({"id": 8, "commandType": 1, "objectLock": {"useType": 2, "switchId": -1,
        "variableId": -1, "lockTouchedObject": false, "lockViewportLightObject": false, "lockObjectOnScreen": false,
        "objectTypeByType": -1, "objectType": 1, "objectId": 3, "switchCondition": 0, "compareVariableOperator": 0,
        "compareValueType": 0, "compareValue": 0, "compareVariableObjectId": -1, "compareVariableId": -1,
        "compareVariableQualifierId": -1}})");
    addHeroImageShow(project, 1, 1);
    writeJson(projectFile, project);
    ASSERT_EQ(runPlayer({"TESSAL_PLAYER_FRAMES=160", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                         "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=150:" + frame},
                        projectFile),
              0);
    cocos2d::Image image;
    if (!image.initWithImageFile(frame)) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    // The shirts right of the hero, and where they are within the picture.
    ColourBox shown;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 200; x < image.getWidth(); ++x) {
            uint8_t rgba[4];
            image.getPixel(x, y, rgba);
            if (rgba[0] != kShirt[0] || rgba[1] != kShirt[1] || rgba[2] != kShirt[2])
                continue;
            shown.left = std::min(shown.left, x);
            shown.top = std::min(shown.top, y);
            ++shown.pixels;
        }
    }
    const ColourBox inPicture = findColour(game + "/img/001.png", kShirt);
    ASSERT_GT(inPicture.pixels, 0);
    // Where the goal is drawn, from its pole's colour, which nothing else has.
    constexpr uint8_t kPole[3] = {110, 110, 120};
    const ColourBox pole = findColour(frame, kPole), poleInPicture = findColour(game + "/img/004.png", kPole);
    ASSERT_GT(pole.pixels, 0) << "the goal is drawn";
    const int goalLeft = pole.left - poleInPicture.left, goalTop = pole.top - poleInPicture.top;
    EXPECT_EQ(shown.pixels, inPicture.pixels) << "the whole picture is shown once";
    EXPECT_EQ(shown.left, goalLeft + 8 - 32 + inPicture.left) << "centred on the goal";
    EXPECT_EQ(shown.top, goalTop + 16 - 12 + inPicture.top);
    std::system(("rm -rf '" + home + "'").c_str());
}

// The hero, showing a text and a gauge of its HP above it, stands in a door at the start that
// leads to the goal scene: the door carries it there with its displays, and the game plays on to
// its last frame and ends cleanly.
TEST(StarterPlay, AHeroShowingATextAndAGaugeIsCarriedThroughADoorAndTheGamePlaysOn)
{
    const std::string home = copyOfStarter("carried-displays");
    ASSERT_FALSE(home.empty());
    const std::string game = home + "/Starter", projectFile = game + "/data/project.json", state = home + "/state.json",
                      frame = home + "/frame.png";
    rapidjson::Document project;
    const std::string text = test_support::readFile(projectFile);
    project.Parse(text.c_str());
    auto& allocator = project.GetAllocator();
    rapidjson::Document displays(&allocator);
    const std::string display = R"("textId": 2, "textColorR": 255, "textColorG": 255, "textColorB": 255,
        "textColorA": 255, "variableObjectId": -2, "variableId": 2, "useParentVariable": false, "paramTextColorR": 255,
        "paramTextColorG": 255, "paramTextColorB": 255, "paramTextColorA": 255, "paramTextFontId": -1,
        "paramGaugeColorR": 0, "paramGaugeColorG": 200, "paramGaugeColorB": 0, "paramGaugeColorA": 255,
        "paramGaugeBgColorR": 0, "paramGaugeBgColorG": 0, "paramGaugeBgColorB": 0, "paramGaugeBgColorA": 255,
        "adjustX": 0, "adjustY": -20, "scaleX": 100, "scaleY": 100, "rotation": 0, "hide": false)";
    displays.Parse(("[{\"id\": 1, \"showText\": true, \"paramDisplayType\": 0, " + display +
                    "}, {\"id\": 2, \"showText\": false, \"paramDisplayType\": 1, " + display + "}]").c_str());
    ASSERT_FALSE(displays.HasParseError());
    rapidjson::Value& hero = project["objectList"][0];
    hero["variableList"][1]["initialValue"] = 10; // HP: the gauge full
    rapidjson::Document font(&allocator);
    font.Parse(R"({"id": 3, "name": "DejaVu Sans", "folder": false, "imageFontFlag": false, "imageId": -1,
        "fontName": "DejaVuSans", "ttfName": "DejaVu Sans", "fontSize": 16, "fixedWidth": false, "hankakuWidth": 16,
        "zenkakuWidth": 16, "letterLayout": ""})");
    project["fontList"].PushBack(rapidjson::Value(font, allocator), allocator);
    project["textList"][1]["fontId"] = 3;
    ASSERT_EQ(std::system(("mkdir -p '" + game + "/fonts' && cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf '" +
                           game + "/fonts/'").c_str()),
              0);
    hero.RemoveMember("additionalDisplayList");
    hero.AddMember("additionalDisplayList", rapidjson::Value(displays, allocator), allocator);
    const std::string move = test_support::portalMoveJson(0, 0);
    const auto end = [](int sceneId) {
        return R"({"x": 0, "y": 0, "width": 200, "height": 360, "sceneId": )" + std::to_string(sceneId) +
               R"(, "layerIndex": 0, "keepHorzPosition": false, "keepVertPosition": false, "rePortalDirectionBit": 0})";
    };
    rapidjson::Document portal(&allocator);
    portal.Parse((R"({"id": 1, "name": "Door", "folder": false, "reverseMoveSettingSame": false, "areaSettingList": [)" +
                  end(1) + "," + end(2) + R"(], "movableList": [true, false], "moveSettingList": [)" + move + "," + move +
                  "]}").c_str());
    ASSERT_FALSE(portal.HasParseError());
    project["transitionPortalList"].PushBack(rapidjson::Value(portal, allocator), allocator);
    writeJson(projectFile, project);

    testing::internal::CaptureStderr();
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=400", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_STATE_OUT=" + state,
                                  "TESSAL_PLAYER_CAPTURE=390:" + frame},
                                 projectFile);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << told;
    EXPECT_GE(stateValue(state, 1, "x"), 0.0) << "the last frame was reached with the hero\n" << told;
    if (cocos2d::FileUtils::getInstance()->isFileExist(frame)) {
        // The gauges of both heroes of the goal scene, its own and the carried one.
        constexpr uint8_t kGauge[3] = {0, 200, 0};
        const ColourBox gauges = findColour(frame, kGauge);
        EXPECT_GT(gauges.pixels, 0) << "the gauges are drawn";
        EXPECT_GT(gauges.right - gauges.left, 100) << "over both heroes";
    }
    std::system(("rm -rf '" + home + "'").c_str());
}

// The Starter sample saved into slot 0 at its start in a first run, and loaded from it in a
// second once the hero jumps (Z at frame 60), with the keys given held; the load fades out and in
// for a second each way. The hero's x at the end and where it was placed (-1 when a run failed).
struct LoadRun {
    int startX = 0, startY = 0;
    double x = -1.0;
};

LoadRun playLoadHoldingRight(const std::string& label, const std::string& keys)
{
    LoadRun run;
    const std::string home = copyOfStarter(label);
    if (home.empty())
        return run;
    const std::string game = home + "/Starter", projectFile = game + "/data/project.json";
    const std::string sample = test_support::readFile(projectFile), state = home + "/state.json";
    if (!heroStart(projectFile, run.startX, run.startY))
        return run;
    const std::vector<std::string> variables {"TESSAL_PLAYER_FRAMES=400", "SDL_VIDEODRIVER=offscreen",
                                              "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home,
                                              "TESSAL_PLAYER_STATE_OUT=" + state};
    test_support::writeFile(projectFile, withSystemSwitchOn(sample, 6));
    if (runPlayer(variables, projectFile) == 0 && cocos2d::FileUtils::getInstance()->isFileExist(game + "/save/play_0.json")) {
        std::vector<std::string> holding(variables);
        holding.push_back("TESSAL_PLAYER_KEYS=60-61:Z," + keys);
        rapidjson::Document project;
        project.Parse(sample.c_str());
        auto& allocator = project.GetAllocator();
        rapidjson::Document load(&allocator);
        load.Parse(R"({"id": 9, "commandType": 31, "switchVariableChange": {"swtch": true, "switchObjectId": 0,
            "switchId": 7, "switchValue": 0}})");
        project["objectList"][0]["actionList"][2]["objCommandList"].PushBack(rapidjson::Value(load, allocator), allocator);
        writeJson(projectFile, project);
        std::remove(state.c_str());
        if (runPlayer(holding, projectFile) == 0)
            run.x = stateValue(state, 1, "x");
    }
    std::system(("rm -rf '" + home + "'").c_str());
    return run;
}

// Keys held through a load do not count as pressed once the saved scene is back: Right pressed
// before the load and held to the end leaves the loaded hero standing, while Right pressed after
// the load's fades walks it.
TEST(StarterPlay, AKeyHeldThroughALoadDoesNotWalkTheLoadedHero)
{
    const LoadRun held = playLoadHoldingRight("held-through-load", "60-400:Right");
    ASSERT_GE(held.x, 0.0) << "the runs ended with the hero's state";
    EXPECT_NEAR(held.x, held.startX, 1.0) << "the key held through the load did not walk it";
    const LoadRun after = playLoadHoldingRight("pressed-after-load", "320-400:Right");
    ASSERT_GE(after.x, 0.0) << "the runs ended with the hero's state";
    EXPECT_GT(after.x, after.startX + 32.0) << "a key pressed after the load walks it";
}

// The same for what is met only while the game plays: an object a tile gimmick makes appear (the
// ground tiles made gimmicks that fire at once), and a save's take-over record of an object for a
// layer or a scene the game does not have.
TEST(PlayerProgram, ReferencesMetWhilePlayingAreToldAndTheGamePlaysOn)
{
    const std::string home = copyOfStarter("missing-in-play");
    ASSERT_FALSE(home.empty());
    // A record of the hero's kind kept for the scene and layer given.
    const auto keptFor = [](int sceneId, int layerId) {
        return [=](rapidjson::Document& save) {
            auto& allocator = save.GetAllocator();
            rapidjson::Value record(rapidjson::kObjectType);
            record.AddMember("id", 1, allocator).AddMember("layerId", layerId, allocator);
            record.AddMember("px", 10.0, allocator).AddMember("py", 10.0, allocator);
            record.AddMember("playData", rapidjson::Value(save["initObjDataList"][0]["playData"], allocator), allocator);
            record.AddMember("sceneId", sceneId, allocator).AddMember("scenePartsId", 1, allocator);
            record.AddMember("actionNo", -1, allocator).AddMember("directionNo", -1, allocator);
            record.AddMember("dispDirection", 0, allocator);
            save["initEndTakeoverObjList"].PushBack(record, allocator);
        };
    };
    const MissingReference cases[] = {
        {"a tile gimmick's object",
         [](rapidjson::Document& project) {
             auto& allocator = project.GetAllocator();
             rapidjson::Value& tileset = project["tilesetList"][0];
             tileset["tilesetType"] = 1;
             rapidjson::Document gimmick(&allocator);
             gimmick.Parse(R"({"2": {"playerMoveType": 0, "changeTileType": 1, "appearObject": true,
                 "appearObjectId": 99}})");
             tileset["tileData"] = rapidjson::Value(gimmick, allocator);
         },
         "data/project.json",
         "a gimmick of the tileset 1 names the object 99, which the game does not have; none appears"},
        {"a save's take-over layer", nullptr, "save/play_0.json",
         "the save keeps the object 1 for the layer 99, which the scene 1 does not have; it does not come back",
         keptFor(1, 99)},
        {"a save's take-over scene", nullptr, "save/play_0.json",
         "the save keeps the object 1 for the scene 99, which the game does not have; it does not come back",
         keptFor(99, 1)},
    };
    playEach(home, cases);
    std::system(("rm -rf '" + home + "'").c_str());
}

// The plug-in game's layer plug-in adds a red 32 x 16 rectangle at (10, 20) and the game's green
// 16 x 8 picture centred at (60, 30) to the front layer, and takes the picture away ten ticks later.
TEST(PluginGamePlay, WhatAPluginAddsToALayerIsDrawnUntilItIsTakenAway)
{
    char pattern[] = "/tmp/tessal-plugin-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const std::string game = home + "/games/PluginGame";
    ASSERT_EQ(std::system(("mkdir -p '" + home + "/games' && cp -r '" + std::string(PLAYER_TESTS_DIR) +
                           "app/PluginGame' '" + home + "/games/' && mkdir -p '" + game +
                           "/fonts' && cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf '" + game + "/fonts/'")
                              .c_str()),
              0);
    // Every third frame until the game has saved and ended by itself.
    std::vector<std::string> frames;
    const std::string captures = everyFrame(home, 30, 240, 3, frames);
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=1200", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=" + captures},
                                 game + "/data/project.json");
    ASSERT_EQ(status, 0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(frames.front())) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }

    constexpr uint8_t kRectangle[3] = {255, 0, 0};
    constexpr uint8_t kPicture[3] = {0, 255, 0};
    bool bothSeen = false;
    bool pictureGone = false;
    for (const std::string& frame : frames) {
        if (!cocos2d::FileUtils::getInstance()->isFileExist(frame))
            break;
        const ColourBox rectangle = findColour(frame, kRectangle);
        const ColourBox picture = findColour(frame, kPicture);
        const int height = frameHeight(frame);
        if (!bothSeen && rectangle.pixels > 0 && picture.pixels > 0) {
            bothSeen = true;
            EXPECT_EQ(rectangle.pixels, 32 * 16) << frame;
            EXPECT_EQ(rectangle.left, 10) << frame;
            EXPECT_EQ(rectangle.bottom, height - 20 - 1) << frame << ": the layer's y axis points up";
            EXPECT_EQ(picture.pixels, 16 * 8) << frame;
            EXPECT_EQ(picture.left, 60 - 8) << frame;
            EXPECT_EQ(picture.top, height - 30 - 4) << frame;
        } else if (bothSeen && rectangle.pixels == 32 * 16 && picture.pixels == 0) {
            pictureGone = true;
            break;
        }
    }
    EXPECT_TRUE(bothSeen) << "no frame shows what the plug-in drew";
    EXPECT_TRUE(pictureGone) << "the picture stayed after the plug-in took it away";
    std::system(("rm -rf '" + home + "'").c_str());
}

// The menu game's director waits 1.5 seconds, then shows menu screen 1 (a yellow box at (260, 40)),
// sets the blue box's scale variables to 200, holds the red-then-green box (placed turned a quarter)
// on frame 1 and turns on the switch the cyan box's connected magenta box hangs on: each takes effect on screen.
TEST(MenuGamePlay, AShownMenuScaleAndFrameVariablesAndASwitchedConnectionAreDrawn)
{
    char pattern[] = "/tmp/tessal-menu-play-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    std::vector<std::string> frames;
    const std::string captures = everyFrame(home, 60, 230, 10, frames);
    const int status = runPlayer({"TESSAL_PLAYER_FRAMES=240", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  "XDG_DATA_HOME=" + home, "TESSAL_PLAYER_CAPTURE=" + captures},
                                 std::string(PLAYER_TESTS_DIR) + "app/MenuGame/data/project.json");
    ASSERT_EQ(status, 0);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(frames.front())) {
        std::system(("rm -rf '" + home + "'").c_str());
        GTEST_SKIP() << "no OpenGL context offscreen: no frame was written";
    }
    constexpr uint8_t kRed[3] = {220, 30, 30}, kGreen[3] = {30, 200, 60}, kBlue[3] = {40, 60, 230},
                      kYellow[3] = {240, 220, 20}, kMagenta[3] = {200, 40, 200}, kCyan[3] = {30, 200, 220};
    // The first frame that shows the scene, before the director acts.
    auto shown = std::find_if(frames.begin(), frames.end(),
                              [&kCyan](const std::string& frame) { return findColour(frame, kCyan).pixels > 0; });
    ASSERT_NE(shown, frames.end()) << "the scene is never drawn";
    EXPECT_EQ(findColour(*shown, kBlue).pixels, 16 * 16) << *shown;
    const ColourBox turned = findColour(*shown, kRed);
    EXPECT_EQ(turned.pixels, 16 * 16) << *shown << ": the animation starts on frame 0";
    EXPECT_EQ(turned.left, 120 - 16) << "placed at (120, 90) and turned a quarter clockwise about its origin";
    EXPECT_EQ(turned.top, 90);
    EXPECT_EQ(findColour(*shown, kGreen).pixels, 0) << *shown;
    EXPECT_EQ(findColour(*shown, kMagenta).pixels, 0) << *shown << ": its switch is off";
    EXPECT_EQ(findColour(*shown, kYellow).pixels, 0) << *shown << ": no menu yet";

    const std::string& last = frames.back();
    const ColourBox menu = findColour(last, kYellow);
    EXPECT_EQ(menu.pixels, 16 * 16) << "the menu screen is drawn";
    EXPECT_EQ(menu.left, 260);
    EXPECT_EQ(menu.top, 40);
    const ColourBox grown = findColour(last, kBlue);
    EXPECT_EQ(grown.pixels, 32 * 32) << "scaled to 200 % by its variables";
    EXPECT_EQ(grown.left, 40) << "about its origin";
    EXPECT_EQ(grown.top, 90);
    const ColourBox held = findColour(last, kGreen);
    EXPECT_EQ(held.pixels, 16 * 16) << "held on frame 1";
    EXPECT_EQ(held.left, 120 - 16) << "still turned";
    EXPECT_EQ(findColour(last, kRed).pixels, 0);
    const ColourBox shield = findColour(last, kMagenta);
    EXPECT_EQ(shield.pixels, 16 * 16) << "connected once the switch command ran";
    EXPECT_EQ(shield.left, 208 + 32) << "at the base's centre and 32 ahead";
    std::system(("rm -rf '" + home + "'").c_str());
}
