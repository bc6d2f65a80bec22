// A tiny game made in memory for the scene and object tests: a project with the given objects,
// scenes and tilesets, loaded into the game manager, and scenes built from it.
#pragma once

#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace cocos2d {
class Scene;
} // namespace cocos2d

namespace scenetest {

// The operation keys that move a player in the test games.
constexpr int kUpKey = 9, kDownKey = 10, kLeftKey = 11, kRightKey = 12;
// One tick at 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;

struct GameParts {
    std::string objects = "[]";  // the project's objectList
    std::string scenes = "[]";   // scenes besides the menu scene
    std::string tilesets = "[]"; // the project's tilesetList
    std::string images = "[]";   // the project's imageList (file names relative to /tmp/)
    std::string menuLayers;      // members "layer1"... of the menu scene, comma first when set
    std::string switches = "[]"; // the project's common switches
    std::string animations = "[]"; // the project's animationList
    std::string ses = "[]";        // the project's seList (file names relative to /tmp/)
    std::string voices = "[]";     // the project's voiceList
    std::string bgms = "[]";       // the project's bgmList
    std::string fonts = "[]";      // the project's fontList
    std::string texts = "[]";      // the project's textList (texts in "en_US")
    std::string movies = "[]";     // the project's movieList
    std::string variables = "[]";  // the project's common variables
    std::string portals = "[]";    // the project's transitionPortalList
    std::string plugins = "[]";    // the project's pluginList (file names relative to /tmp/)
    int tileWidth = 32;
    int tileHeight = 32;
    int screenWidth = 640;
    int screenHeight = 360;
    int gameType = 0;
    int playerCount = 1;
    std::string playerCharacterLine = "[]";
};

// One object definition with its actions and links (JSON arrays) and extra members.
std::string objectJson(int id, const std::string& actions, const std::string& links = "[]",
                       const std::string& extra = "");
// One action with its commands.
std::string actionJson(int id, const std::string& commands = "[]");
// A link from one action to another.
std::string linkJson(int id, int from, int to, int priority, int changeConditionType,
                     const std::string& linkConditions = "[]", const std::string& extra = "");
// A command with id 1: its type and the member that holds its settings (a JSON value).
std::string commandJson(int type, const std::string& member, const std::string& settings);
// A command whose settings member is an object of the given members.
std::string commandOfMembersJson(int id, int type, const std::string& member, const std::string& settingMembers);
// A placed object on a layer index.
std::string placedJson(int id, int objectId, double x, double y, int layerIndex = 0, const std::string& extra = "");
// A scene of one screen with the given layers (members "layer1"...) and placed parts.
std::string sceneJson(int id, const std::string& layers, const std::string& parts = "[]",
                      const std::string& extra = "");

// Writes an uncompressed 24-bit BMP of the given size, one grey.
void writeBmp(const std::string& path, int width, int height);
// Writes an 8 x 8 PNG, opaque white.
void writeWhitePng(const std::string& path);

// Gives the scene's camera what the program's canvas gives it: a layer and an engine camera of
// the screen's size whose position is the view's bottom-left corner.
void attachEngineCamera(vexa::Camera* camera, const cocos2d::Size& screen = cocos2d::Size(640, 360));

// Presses or releases an operation key on the keyboard (controller 0); the next tick sees it.
void pressOperationKey(int operationKeyId, bool pressed);

class SceneTest : public ::testing::Test {
protected:
    void TearDown() override;
    // Loads the project into the game manager; fails the test when it does not load.
    void loadGame(const GameParts& game);
    // Builds the scene (retained by the fixture until the test ends).
    vexa::Scene* buildScene(int sceneId, int startPointGroupIndex = -1);
    // Runs ticks of the given seconds on the scene.
    void tick(vexa::Scene* scene, int count, float seconds = kFrame);
    // The test's own folder under /tmp/ for the files its game reads, made on first use; it goes
    // with all it holds when the test ends.
    const std::string& tempFolder();
    // Writes a grey BMP of the size into that folder; returns its file name as the project's image
    // list gives it.
    std::string writeImage(const std::string& name, int width, int height);

    // Runs the loaded game on a canvas, as the program does, until its first scene is sceneId;
    // false when it does not start within 300 frames. The canvas goes with the test.
    bool startOnCanvas(int sceneId);

    vexa::Scene* _scene = nullptr;

private:
    std::string _tempFolder;
    cocos2d::Scene* _canvas = nullptr;
};

} // namespace scenetest
