/*
 * Writes test projects as JSON text, loads them into the game's shared managers and plays their
 * scenes. The JSON helpers make the fragments of a GameParts, loadGame() sets them into one
 * template and fills the GameManager and InputManager, buildScene() makes a scene from that
 * project, and tick() drives it frame by frame. startOnCanvas() takes the longer way through the
 * director's main loop instead. The managers are shared by the whole process, so loadGame() has to
 * come first in a test and TearDown() clears them for the next one.
 */
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "base/CCAutoreleasePool.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "Random.h"

#include <rapidjson/document.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace scenetest {

namespace {

// The search goes on behind the inserted value, so a value that contains the key itself is not
// replaced again and cannot loop.
std::string replaceAll(std::string text, const std::string& key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Each marker between @ signs is replaced by loadGame(). Most stand for a whole JSON value.
// @SCENES@ sits in front of the built-in menu scene and must bring its own trailing comma, and
// @MENULAYERS@ follows a member, so it is empty or starts with a comma.
const char* PROJECT_TEMPLATE = R"({
  "version": "0.8.0", "gameType": @GAMETYPE@, "playerCount": @PLAYERS@, "tileWidth": @TW@, "tileHeight": @TH@,
  "screenWidth": @SW@, "screenHeight": @SH@, "loadingSceneId": -1, "screenSettings": 0,
  "inputMapping": {"inputMappingList": @MAPPINGS@, "operationKeyList": []},
  "gameInformation": {"title": "Test", "language": ["en_US"]},
  "soundSetting": {"bgmVolume": 100, "seVolume": 100, "voiceVolume": 100},
  "playerCharacter": [@PC@, [], [], []],
  "actionProgramSetting": null,
  "transitionFlow": {"flowScreenList": [], "flowLinkList": [], "flowGroupList": []},
  "sceneList": [@SCENES@
    {"id": 99999999, "name": "Menu", "folder": false, "horzScreenCount": 1, "vertScreenCount": 1,
     "tileset": [], "layerMoveSpeed": [], "scenePartList": [] @MENULAYERS@}],
  "tilesetList": @TILESETS@, "imageList": @IMAGES@, "fontList": @FONTS@, "textList": @TEXTS@, "movieList": @MOVIES@, "bgmList": @BGMS@,
  "seList": @SES@, "voiceList": @VOICES@, "variableList": @VARIABLES@, "switchList": @SWITCHES@, "animationOnlyList": [],
  "objectList": @OBJECTS@, "animationList": @ANIMATIONS@, "transitionPortalList": @PORTALS@, "pluginList": @PLUGINS@
})";

// Operation key k is bound on the keyboard to key code kFixtureKeyBase + k, a code no real key
// sends, so that tests press operation keys directly.
constexpr int kFixtureKeyBase = 200;
constexpr int kOperationKeyCount = 27;

// All inputs are left unbound at -1 here. loadGame() sets the key codes on the loaded mappings
// instead.
std::string fixtureMappings()
{
    std::string list = "[";
    for (int key = 1; key <= kOperationKeyCount; ++key) {
        list += (key > 1 ? ", " : "") + std::string("{\"id\": ") + std::to_string(key) + ", \"keyId\": " +
                std::to_string(key) + ", \"custom1Input\": -1, \"custom2Input\": -1, \"diInput\": -1, \"pcInput\": -1}";
    }
    return list + "]";
}

} // namespace

// An uncompressed 24-bit BMP of the given size, one colour.
void writeBmp(const std::string& path, int width, int height)
{
    // BMP rows are padded to a multiple of four bytes: a width of 2 gives 6 bytes of colour and a
    // row of 8.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int pixels = rowBytes * height;
    // The 54 bytes in front are the 14 of the file header and the 40 of the info header. Fields
    // that are not set below stay 0, which also means no compression.
    std::vector<unsigned char> file(54 + pixels, 0);
    // BMP numbers are little-endian, and writing them byte by byte gives that on any machine.
    auto put32 = [&file](size_t at, int value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<int>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    // One plane and 24 bits to a pixel. Both fields are two bytes wide, and their upper bytes are
    // 0 already.
    file[26] = 1;
    file[28] = 24;
    put32(34, pixels);
    // Every byte gets the same value, row padding included, so all channels are equal and the
    // picture is an even grey.
    for (size_t i = 54; i < file.size(); ++i)
        file[i] = 0x80;
    FILE* out = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this function. The caller goes on, and the test shows the
    // failure by this message.
    ASSERT_NE(out, nullptr);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
}

// An 8 x 8 PNG, opaque white.
void writeWhitePng(const std::string& path)
{
    const std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    ASSERT_NE(stbi_write_png(path.c_str(), 8, 8, 4, pixels.data(), 8 * 4), 0) << path;
}

// Gives a camera a layer and an engine camera to work on without a running director scene. The
// anchor at zero makes the engine camera's position its lower left corner.
void attachEngineCamera(vexa::Camera* camera, const cocos2d::Size& screen)
{
    camera->setLayer(cocos2d::Layer::create());
    auto* engineCamera = cocos2d::Camera::create();
    engineCamera->setContentSize(screen);
    engineCamera->setAnchorPoint(cocos2d::Vec2::ZERO);
    camera->setCamera(engineCamera);
}

void pressOperationKey(int operationKeyId, bool pressed)
{
    // The records exist only after loadGame() has initialised the input manager.
    InputDataRaw* raw = InputManager::getInstance()->getInputDataRaw();
    ASSERT_NE(raw, nullptr) << "the input manager has no records: load a game first";
    // Operation key 3, for example, is key code 203. The press is only recorded here; tick()
    // updates the input manager before the scene, so the next tick is the first to work with it.
    InputButtonState* record = raw->getKeyboard()->getInputData(kFixtureKeyBase + operationKeyId);
    if (pressed)
        record->down();
    else
        record->up();
}

std::string objectJson(int id, const std::string& actions, const std::string& links, const std::string& extra)
{
    // As in sceneJson(), extra members come first so that they win over the defaults.
    return "{" + (extra.empty() ? "" : extra + ", ") + "\"id\": " + std::to_string(id) + ", \"name\": \"Object " +
           std::to_string(id) +
           "\", \"folder\": false, \"initialActionId\": 1, \"appearCondition\": 1, \"actionList\": " + actions +
           ", \"actionLinkList\": " + links + "}";
}

std::string commandJson(int type, const std::string& member, const std::string& settings)
{
    return "{\"id\": 1, \"commandType\": " + std::to_string(type) + ", \"" + member + "\": " + settings + "}";
}

std::string commandOfMembersJson(int id, int type, const std::string& member, const std::string& settingMembers)
{
    return "{\"id\": " + std::to_string(id) + ", \"commandType\": " + std::to_string(type) + ", \"" + member +
           "\": {" + settingMembers + "}}";
}

std::string actionJson(int id, const std::string& commands)
{
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"Action " + std::to_string(id) +
           "\", \"objCommandList\": " + commands + "}";
}

std::string linkJson(int id, int from, int to, int priority, int changeConditionType,
                     const std::string& linkConditions, const std::string& extra)
{
    // Here extra comes last, so it can add members but not override the ones written before it.
    return "{\"id\": " + std::to_string(id) + ", \"actionIdPair\": [" + std::to_string(from) + ", " +
           std::to_string(to) + "], \"priority\": " + std::to_string(priority) +
           ", \"changeConditionType\": " + std::to_string(changeConditionType) +
           ", \"linkConditionList\": " + linkConditions + (extra.empty() ? "" : ", " + extra) + "}";
}

std::string placedJson(int id, int objectId, double x, double y, int layerIndex, const std::string& extra)
{
    // Extra members come last here as well and can only add to the part. For another scaling or
    // initial action the defaults in this text would have to change.
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"Part " + std::to_string(id) +
           "\", \"partType\": 0, \"layerIndex\": " + std::to_string(layerIndex) +
           ", \"objectId\": " + std::to_string(objectId) + ", \"initialActionId\": 1, \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + ", \"scalingX\": 100, \"scalingY\": 100" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

std::string sceneJson(int id, const std::string& layers, const std::string& parts, const std::string& extra)
{
    // The first of two equal members is read: extra members come first and win over the defaults.
    return "{" + (extra.empty() ? "" : extra + ", ") + "\"id\": " + std::to_string(id) + ", \"name\": \"Scene " +
           std::to_string(id) +
           "\", \"folder\": false, \"horzScreenCount\": 1, \"vertScreenCount\": 1, \"tileset\": [1], "
           "\"layerMoveSpeed\": [], " +
           layers + ", \"scenePartList\": " + parts + "}";
}

void SceneTest::loadGame(const GameParts& game)
{
    // The markers are replaced one after another over the whole text, so a marker inside an
    // inserted value is filled in too if its turn comes later.
    std::string text = PROJECT_TEMPLATE;
    text = replaceAll(text, "@GAMETYPE@", std::to_string(game.gameType));
    text = replaceAll(text, "@PLAYERS@", std::to_string(game.playerCount));
    text = replaceAll(text, "@TW@", std::to_string(game.tileWidth));
    text = replaceAll(text, "@TH@", std::to_string(game.tileHeight));
    text = replaceAll(text, "@SW@", std::to_string(game.screenWidth));
    text = replaceAll(text, "@SH@", std::to_string(game.screenHeight));
    text = replaceAll(text, "@PC@", game.playerCharacterLine);
    // Takes the outer brackets off and adds the comma before the menu scene: "[a, b]" becomes "a,
    // b,". An empty list must be written exactly as "[]", since any space inside would leave a
    // lone comma that does not parse.
    text = replaceAll(text, "@SCENES@", game.scenes == "[]" ? "" : game.scenes.substr(1, game.scenes.size() - 2) + ",");
    text = replaceAll(text, "@MENULAYERS@", game.menuLayers);
    text = replaceAll(text, "@TILESETS@", game.tilesets);
    text = replaceAll(text, "@IMAGES@", game.images);
    text = replaceAll(text, "@OBJECTS@", game.objects);
    text = replaceAll(text, "@SWITCHES@", game.switches);
    text = replaceAll(text, "@MAPPINGS@", fixtureMappings());
    text = replaceAll(text, "@ANIMATIONS@", game.animations);
    text = replaceAll(text, "@PORTALS@", game.portals);
    text = replaceAll(text, "@PLUGINS@", game.plugins);
    text = replaceAll(text, "@SES@", game.ses);
    text = replaceAll(text, "@VOICES@", game.voices);
    text = replaceAll(text, "@BGMS@", game.bgms);
    text = replaceAll(text, "@FONTS@", game.fonts);
    text = replaceAll(text, "@TEXTS@", game.texts);
    text = replaceAll(text, "@MOVIES@", game.movies);
    text = replaceAll(text, "@VARIABLES@", game.variables);
    rapidjson::Document json;
    json.Parse(text.c_str());
    // On text that does not parse, this leaves loadGame() before the managers are touched, and the
    // offset points into the filled template.
    ASSERT_FALSE(json.HasParseError()) << "test project JSON does not parse at " << json.GetErrorOffset();
    // /tmp/ is the folder that the project's file names are relative to, which is why writeImage()
    // cuts it off.
    auto* project = vexa::data::ProjectData::create(json, "/tmp/");
    ASSERT_NE(project, nullptr) << "test project does not load";
    GameManager::getInstance()->setProjectData(project);
    GameManager::getInstance()->setPlayData(vexa::data::PlayData::create(project));
    // The editor's key codes of the mapping are not the runtime's: the fixture keys are set here.
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(project->getInputMapping()->getInputMappingList(), element)
    {
        auto* mapping = static_cast<vexa::data::InputMapping*>(element->getObject());
        // The mapping's number lies 32 above the keyboard code: operation key 1 is stored as 233
        // and pressed as 201. This has to come before the init() below, which is given these
        // mappings.
        mapping->setPcInput(32 + kFixtureKeyBase + mapping->getKeyId());
    }
    ASSERT_TRUE(InputManager::getInstance()->init(project->getInputMapping()));
    // A fixed seed makes random choices the same in each run.
    vexa::Random::seed(1);
}

vexa::Scene* SceneTest::buildScene(int sceneId, int startPointGroupIndex)
{
    auto* sceneData = GameManager::getInstance()->getProjectData()->getSceneData(sceneId);
    if (!sceneData)
        return nullptr;
    // Starts as the first scene of a game. If creation fails, the scene of an earlier call stays
    // in _scene and null is returned.
    vexa::Scene* scene = vexa::Scene::create(sceneData, startPointGroupIndex, vexa::Scene::kCreateTypeFirst);
    if (scene) {
        // The new scene is retained before the pool can free it, and only then does the former one
        // go.
        scene->retain();
        if (_scene)
            _scene->release();
        _scene = scene;
    }
    return scene;
}

void SceneTest::tick(vexa::Scene* scene, int count, float seconds)
{
    for (int i = 0; i < count; ++i) {
        // The order of a frame: input first, so that the scene sees this frame's keys, then the
        // scene, then the pool, as the main loop would empty it. Autoreleased objects that nobody
        // has retained are gone when tick() returns.
        InputManager::getInstance()->update(seconds);
        scene->update(seconds);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

bool SceneTest::startOnCanvas(int sceneId)
{
    GameManager* manager = GameManager::getInstance();
    cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    _canvas = manager->createCanvas(0, false);
    if (!_canvas)
        return false;
    // The fixture's own reference, so that the canvas is still valid when TearDown() has reset the
    // director.
    _canvas->retain();
    cocos2d::Director::getInstance()->runWithScene(_canvas);
    // No screen flow in these projects: a terminate request starts the scene.
    manager->setNextSceneId(sceneId);
    manager->setNeedTerminateScene(true);
    // The check comes before each frame, so a scene that is already current costs none. After some
    // 300 frames without the wanted scene the start counts as failed.
    for (int i = 0; i <= 300; ++i) {
        vexa::Scene* scene = manager->getCurrentScene();
        if (scene && scene->getSceneData() && static_cast<int>(scene->getSceneData()->getId()) == sceneId)
            return true;
        cocos2d::Director::getInstance()->mainLoop(kFrame);
    }
    return false;
}

void SceneTest::TearDown()
{
    if (_canvas) {
        // The game manager and the director let go of the canvas before the fixture drops its own
        // reference.
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        _canvas->release();
        _canvas = nullptr;
    }
    if (_scene) {
        // The scene is ended before its last reference goes, and ahead of the purges below.
        _scene->end();
        _scene->release();
        _scene = nullptr;
    }
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    // Puts the default way of making objects back, so that a test which replaced it does not
    // change the tests after it.
    vexa::Object::setCreate(&vexa::Object::_create);
    InputManager::purge();
    GameManager::purge();
    if (!_tempFolder.empty()) {
        std::error_code ignored;
        // With an error code the call does not throw, and a folder that cannot be removed does not
        // fail the test.
        std::filesystem::remove_all(_tempFolder, ignored);
        _tempFolder.clear();
    }
}

const std::string& SceneTest::tempFolder()
{
    // The folder is made on first use and shared by all files of the test; tests that write none
    // leave nothing behind.
    if (_tempFolder.empty()) {
        // mkdtemp() writes the chosen name over the X letters, so this has to be an array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/scene-test-XXXXXX";
        if (mkdtemp(pattern))
            _tempFolder = pattern;
        else
            ADD_FAILURE() << "no folder under /tmp/";
    }
    return _tempFolder;
}

std::string SceneTest::writeImage(const std::string& name, int width, int height)
{
    const std::string path = tempFolder() + "/" + name;
    writeBmp(path, width, height);
    // Cuts the five characters of /tmp/, so the result starts with the name of the test's folder,
    // as the project's file names need it.
    return path.substr(5);
}

} // namespace scenetest
