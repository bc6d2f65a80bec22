/*
 * Runs the game from project load to save restore, with the project, the play state, the running
 * scene and its physics world behind one shared instance. The scheduler calls update in each
 * frame, which carries out the scene request that startScene and its siblings only note. A start
 * picks a scene, starts the plug-ins and runs the scene on the current layer. Switches in the play
 * data also act as requests to save, load, copy or delete. A load has two halves: loadData checks
 * and keeps the parsed save, and attachLoadData lays it over the scene once that is built.
 */
#include "GameManager.h"

#include "FileReadReport.h"
#include "FileUtilsRuntime.h"
#include "GeometryUtils.h"
#include "Random.h"
#include "SaveDataFile.h"
#include "ScriptCoreSetup.h"
#include "TranslationTable.h"
#include "audio/AudioManager.h"
#include "input/InputManager.h"
#include "media/ImageManager.h"
#include "media/MovieManager.h"
#include "plugin/DllPluginManager.h"
#include "plugin/JsPluginHost.h"
#include "plugin/PluginLifecycle.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCEventKeyboard.h"
#include "debug/DebugManager.h"
#include "gui/FontManager.h"
#include "gui/GuiManager.h"
#include "scene/PrimitiveManager.h"
#include "bullet/BulletManager.h"
#include "object/EffectManager.h"
#include "particle/ParticleManager.h"

#include "GameScene.h"
#include "LoadingScene.h"
#include "collision/ObjectCollision.h"
#include "animation/Player.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"
#include "base/CCInteger.h"
#include "2d/CCCamera.h"
#include "scene/ShaderValue.h"
#include "scene/Shader.h"
#include "scene/SceneBackground.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/CameraRotation.h"

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "base/CCScheduler.h"
#include "data/ObjectActionData.h"
#include "data/ObjectData.h"
#include "data/ObjectReappearData.h"
#include "data/PlayVariableData.h"
#include "data/SceneData.h"
#include "data/RecordLists.h"
#include "data/TransitionFlowData.h"
#include "data/FlowScreenData.h"
#include "data/FlowLinkData.h"
#include "data/JsonDocumentReader.h"
#include "base/ccMacros.h"
#include "data/ObjectActionExcecData.h"
#include "data/ObjectTakeoverStatesData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "data/SwitchVariableAssignData.h"
#include "base/CCEventDispatcher.h"
#include "physics/CCEventListenerPhysicsContact.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsWorld.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <unordered_map>
#include <unistd.h>

using vexa::data::PlayData;
using vexa::data::PlayObjectData;
using vexa::data::PlaySwitchData;
using vexa::data::PlayVariableData;

namespace {
// Declared here and defined further down, because purge clears the map before the code that fills
// it.
struct LocaleText;
std::unordered_map<std::string_view, std::unordered_map<std::string_view, std::vector<LocaleText>>>& translationMap();
GameManager* s_sharedGameManager = nullptr;
// Two qualifiers that take the place of an instance id: -2 addresses all instances of a kind in
// the scene, -1 the one instance the play data picks. Other values below 1 address nothing.
constexpr int kAllInstances = -2;
constexpr int kSingleInstance = -1;
// Gravity is multiplied by this and speeds are divided by it before the drag is worked out: a
// gravity of 10 reaches the physics world as 480.
constexpr float kPixelsPerMetre = 48.0f;
constexpr int kSceneTag = 1000;

// Parses the project data file's text; answers why it is no project document, empty when it is one.
std::string readProjectDocument(const std::string& path, const std::string& text, rapidjson::Document& document)
{
    std::string reason;
    // Existence is tested before the text, because a missing file and an empty one both arrive
    // here as an empty text and should be told apart.
    if (!cocos2d::FileUtils::getInstance()->isFileExist(path))
        return "the file does not exist";
    if (text.empty())
        return "the file is empty or cannot be read";
    if (!vexa::data::JsonDocumentReader::parse(text, document, reason))
        return reason;
    // Valid JSON is not enough: an array or a bare number at the root is refused here, before the
    // project records look for members in it.
    return document.IsObject() ? std::string() : "the project data is not a JSON object";
}

// Reads the steady clock in seconds with the fraction cut off, so 12.9 gives 12. Only differences
// between two readings mean anything, as the clock starts at an arbitrary point.
double monotonicSeconds()
{
    return std::floor(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}
} // namespace

// Makes the manager on first use. The shared pointer is set only after the constructor has
// returned, so nothing the constructor runs may call this method: it would start a second
// construction.
GameManager* GameManager::getInstance()
{
    if (!s_sharedGameManager) {
        // The input step is scheduled first: it runs before the manager in each frame, so a key
        // is triggered in exactly one of the manager's frames.
        InputManager::getInstance();
        s_sharedGameManager = new GameManager();
        // Scheduled before any scene exists, so each frame it runs before the layers' updates.
        cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(s_sharedGameManager, 0, false);
    }
    return s_sharedGameManager;
}

// Unlike getInstance this creates nothing: the answer is null before the first use and again after
// purge.
GameManager* GameManager::getExistingInstance() { return s_sharedGameManager; }

// Takes the game down from the top: scene, plug-ins, layers, the engine's waiting releases, the
// managers, then the instance itself. The shared pointer stays set until the end, because a
// getInstance call in one of these steps would otherwise build a new manager in the middle of the
// shutdown.
void GameManager::purge()
{
    // tr hands out pointers into this map, so texts taken from it earlier must not be used after
    // this. It is cleared even when no manager was ever made, since tr works without one; a later
    // tr call fills it again.
    translationMap().clear();
    if (!s_sharedGameManager)
        return;
    if (s_sharedGameManager->_currentScene)
        s_sharedGameManager->_currentScene->end();
    s_sharedGameManager->setCurrentScene(nullptr);
    // The plug-ins' clean-up logs through the debug manager: they stop while it still exists.
    vexa::PluginLifecycle::stop();
    s_sharedGameManager->removeLoadingScene();
    s_sharedGameManager->setCurrentLayer(nullptr);
    // What the scene and the plug-ins left for the engine to release goes now, while the
    // managers it may still call on exist.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    vexa::ParticleManager::purge();
    vexa::EffectManager::purge();
    vexa::BulletManager::purge();
    ImageManager::purge();
    MovieManager::purge();
    // The menu is made first when it never was, and goes with what its making set up; the
    // audio manager, whose volumes it takes, goes after it.
    vexa::DebugManager::getInstance();
    vexa::DebugManager::purge();
    AudioManager::purge();
    PrimitiveManager::purge();
    InputManager::purge();
    GuiManager::purge();
    FontManager::purge();
    DllPluginManager::purge();
    vexa::ScriptCoreSetup::stop();
    // Taken off the scheduler before the release, so that the scheduler does not call update on an
    // object that is gone.
    cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(s_sharedGameManager);
    s_sharedGameManager->release();
    s_sharedGameManager = nullptr;
}

namespace {

// Handed to the play records as a function pointer by the constructor. It asks the manager for the
// play data at each call instead of keeping it, because setPlayData replaces it with each load.
// Without play data the answer is null.
const vexa::data::PlayVariableData* kindInstanceCount(unsigned int objectId)
{
    vexa::data::PlayData* play = GameManager::getInstance()->getPlayData();
    return play ? play->getVariableData(static_cast<int>(objectId), vexa::data::PlayObjectData::InstanceCountId)
                : nullptr;
}

} // namespace

GameManager::GameManager()
{
    // Object instances read their kind's count from the running game's play data.
    vexa::data::PlayObjectData::setKindInstanceCounts(&kindInstanceCount);
    // Apart from the ignore list, stopProjectData and restartProjectData empty these lists instead
    // of replacing them.
    setSceneChangeReappearObjectList(cocos2d::__Array::create());
    setNotReappearObjectList(cocos2d::__Array::create());
    setCommandReappearObjectList(cocos2d::__Array::create());
    setSceneEndTakeoverStatesObjectList(cocos2d::__Array::create());
    setIgnoreCreatePlayerList(cocos2d::__Array::create());
    _timer.reset(vexa::Timer::create());
    _timer.get()->start();
    _loadingTimer.reset(vexa::Timer::create());
    // Without this start value the first update would add the clock's whole reading to the play
    // time.
    _lastUpdateTime = monotonicSeconds();
}

GameManager::~GameManager()
{
    CC_SAFE_RELEASE(_projectData);
    CC_SAFE_RELEASE(_playData);
    CC_SAFE_RELEASE(_currentLayer);
    CC_SAFE_RELEASE(_currentScene);
}

// Drops the file name and the folder that holds it, and keeps the slash at the end:
// "/games/demo/data/project.json" gives "/games/demo/". A path with a single slash, such as
// "data/project.json", has no folder above and gives an empty string.
std::string GameManager::getProjectPathFromProjectFile(const std::string& path)
{
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0)
        return {};
    // The check above makes sure that last is at least 1. At 0 the subtraction would wrap round to
    // npos and the search would find the same slash again.
    const size_t previous = path.rfind('/', last - 1);
    return previous == std::string::npos ? std::string() : path.substr(0, previous + 1);
}

bool GameManager::loadProjectData(const std::string& path)
{
    return loadJsonFile(path);
}

// Follows Linux's link to the running executable and keeps the path up to its last slash. readlink
// writes no terminator, so the string is built from the returned length. On failure the folder is
// empty, and getFilePath then gives a name relative to the working directory.
std::string GameManager::getProgramFolder()
{
    char program[4096];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof(program) - 1);
    if (length <= 0)
        return std::string();
    const std::string path(program, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string GameManager::getFilePath()
{
    return getProgramFolder() + "game_data.json";
}

void GameManager::setCursorVisible(bool visible)
{
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
        view->setCursorVisible(visible);
}

// The result tells whether a project is at hand, not whether this file could be used. When the
// file has a problem while a project is loaded, the answer is true, that project and its play data
// stay, and _projectLoadProblem holds the reason. A good document is made into a project only
// while none is held, which is why loadAndStartProjectData stops the old one first.
bool GameManager::loadJsonFile(const std::string& path)
{
    // Comes before the read, so that problems found while the records are made count as told in
    // this load.
    vexa::FileReadReport::beginLoad();
    // Set before the first log line, because the folder of the log may be derived from this path.
    _projectFilePath = path;
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
    addActionLog("projectFilePath:", false);
    addActionLog(path, false);
    addActionLog("project.json: jsonData:", false);
    // A project stored encrypted stays out of the log.
    if (!cocos2d::FileUtilsRuntime::isStoredEncrypted(path))
        addActionLog(text, false);
    rapidjson::Document document;
    _projectLoadProblem = readProjectDocument(path, text, document);
    if (!_projectLoadProblem.empty())
        return _projectData != nullptr;
    if (!_projectData) {
        auto* project = vexa::data::ProjectData::create(document, getProjectPathFromProjectFile(path));
        if (!project) {
            _projectLoadProblem = "the screen flow, the portal list or the player characters "
                                  "(\"transitionFlow\", \"transitionPortalList\", \"playerCharacter\") "
                                  "are missing or malformed";
            return false;
        }
        setProjectData(project);
    }
    // Runs for each document that passes, also when the project object is kept, so switches and
    // variables start afresh with it.
    setPlayData(vexa::data::PlayData::create(_projectData));
    return true;
}

// The new object is retained before the old one is released. In the other order, setting the
// object already held could drop its last reference before it is taken again. Null just clears the
// field. The other setters of counted fields in this class keep to the same order.
void GameManager::setProjectData(vexa::data::ProjectData* projectData)
{
    CC_SAFE_RETAIN(projectData);
    CC_SAFE_RELEASE(_projectData);
    _projectData = projectData;
}

// An id without a definition counts as test-play only as well, so a caller that leaves such
// objects out also leaves out unknown ones.
bool GameManager::isTestplayOnlyObject(int objectId) const
{
    vexa::data::ObjectData* definition = _projectData ? _projectData->getObjectData(objectId) : nullptr;
    return !definition || definition->getTestplayOnly();
}

// Finds a definition and reports a missing one, with who named it and what follows from that: "the
// save names the object 12, which the game does not have; it is not restored". While no project is
// loaded the answer is null without a report, as then no id at all could be found.
vexa::data::ObjectData* GameManager::objectNamedBy(int objectId, const std::string& file, const std::string& namer,
                                                   const std::string& outcome) const
{
    vexa::data::ObjectData* definition = _projectData ? _projectData->getObjectData(objectId) : nullptr;
    if (!definition && _projectData)
        vexa::FileReadReport::report(file, namer + " names the object " + std::to_string(objectId)
                                               + ", which the game does not have; " + outcome);
    return definition;
}

vexa::data::ObjectData* GameManager::savedObjectDefinition(int objectId) const
{
    return objectNamedBy(objectId, _loadedSavePath, "the save", "it is not restored");
}

vexa::data::ObjectData* GameManager::objectToMake(int objectId) const
{
    return objectNamedBy(objectId, getProjectFilePath(), "a command or plug-in making an object", "none is made");
}

void GameManager::setPlayData(vexa::data::PlayData* playData)
{
    CC_SAFE_RETAIN(playData);
    CC_SAFE_RELEASE(_playData);
    _playData = playData;
}

void GameManager::setCurrentScene(vexa::Scene* scene)
{
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(_currentScene);
    _currentScene = scene;
}

void GameManager::setLoadingScene(vexa::Scene* scene)
{
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(_loadingScene);
    _loadingScene = scene;
}

void GameManager::setCurrentLayer(cocos2d::Layer* layer)
{
    CC_SAFE_RETAIN(layer);
    CC_SAFE_RELEASE(_currentLayer);
    _currentLayer = layer;
}

// createCanvas turns the world's own stepping off, so the bodies move only through this call.
// _alivePhysicsObj holds the answer of the call before: if the last moving body goes between calls
// 1 and 2, call 2 still steps the world and call 3 returns early.
void GameManager::updatePhysics(float seconds)
{
    if (!_physicsWorld)
        return;
    const auto& bodies = _physicsWorld->getAllBodies();
    // Tiles (-2) and slopes (-3) alone never move: the world steps while anything else has a body,
    // and once more after the last one went.
    const bool alive = std::any_of(bodies.begin(), bodies.end(), [](cocos2d::PhysicsBody* body) {
        return body->getGroup() != -2 && body->getGroup() != -3;
    });
    if (!alive && !_alivePhysicsObj)
        return;
    _alivePhysicsObj = alive;
    _physicsWorld->step(seconds);
    applyAirDrag();
}

// Slows the moving bodies after a step. The drag grows with the square of the speed, separately
// for x and y, and is divided by the mass, so a heavy body loses less speed than a light one of
// the same size.
void GameManager::applyAirDrag()
{
    if (_airResistance == 0.0f)
        return;
    const float factor = 0.5f * _airDensity * _dragCoefficient;
    for (cocos2d::PhysicsBody* body : _physicsWorld->getAllBodies()) {
        // Static bodies keep their velocity. The other two tests protect the code below: front
        // needs at least one shape, and the mass is a divisor.
        if (!body->isDynamic() || body->getShapes().empty() || body->getMass() <= 0.0f)
            continue;
        const cocos2d::Vec2 velocity = body->getVelocity();
        const cocos2d::Vec2 metres = velocity / kPixelsPerMetre;
        // The body is treated as a circle with the area of its first shape, whatever form that
        // has. An area of about 7238 square pixels gives a radius of 48 pixels, which is 1 metre.
        const float radius = std::sqrt(body->getShapes().front()->getArea() / static_cast<float>(M_PI)) / kPixelsPerMetre;
        // Multiplying by the absolute value squares the speed and keeps its sign: -2 becomes -4,
        // where a plain square would give 4 and push the body on.
        const cocos2d::Vec2 drag =
            cocos2d::Vec2(std::fabs(metres.x) * metres.x, std::fabs(metres.y) * metres.y) * factor * radius * _airResistance;
        body->setVelocity(velocity - drag / body->getMass());
    }
}

int GameManager::getPhysicsIterations() const { return _physicsWorld ? _physicsWorld->getIterations() : 0; }

void GameManager::setPhysicsIterations(int iterations)
{
    if (_physicsWorld)
        _physicsWorld->setIterations(iterations);
}

// The degree gives only the direction and gravity the strength. Without a world the call does
// nothing and the values are not kept for a later one.
void GameManager::setGravity(float gravity, float degree)
{
    if (_physicsWorld)
        _physicsWorld->setGravity(vexa::getDirectionVectorFromDegree(degree) * gravity * kPixelsPerMetre);
}

// Each call shifts the old next id into the previous one and returns it. After 3 and then 5 the
// previous id is 3; a second call with 5 makes it 5 as well, so the id should be set once per
// move.
int GameManager::setNextSceneId(int id)
{
    _prevSceneId = _nextSceneId;
    _nextSceneId = id;
    return _prevSceneId;
}

// Walks from the end, so that a removal only shifts entries already looked at. Without a list the
// index starts at -1 and the loop does not run.
void GameManager::removeTakeoverStatesObject(int sceneId, int layerId)
{
    cocos2d::__Array* list = getSceneEndTakeoverStatesObjectList();
    for (ssize_t i = list ? list->count() - 1 : -1; i >= 0; --i) {
        auto* record = dynamic_cast<vexa::ObjectTakeoverStatesData*>(list->getObjectAtIndex(i));
        if (record && record->getSceneId() == sceneId && record->getSceneLayerId() == layerId)
            list->removeObjectAtIndex(i);
    }
}

// --- Switches and variables ------------------------------------------------------------------

std::vector<PlayObjectData*> GameManager::addressedObjects(int objectId, int qualifier) const
{
    // Turns an object id and a qualifier into play states of objects in the running scene. Nothing
    // found is an empty list, which callers loop over without a test of their own.
    std::vector<PlayObjectData*> found;
    if (objectId <= 0 || !_playData)
        return found;
    if (qualifier == kSingleInstance) {
        // The qualifier for the single instance is replaced by a real instance id here, so the
        // loop below has just two cases. When the play data picks no instance, value_or gives 0
        // and the search ends.
        qualifier = _playData->singleInstanceId(objectId).value_or(0);
        if (qualifier < 1)
            return found;
    }
    if (qualifier != kAllInstances && qualifier < 1)
        return found;
    for (PlayObjectData* instance : scenePlayObjects(objectId)) {
        if (qualifier == kAllInstances) {
            found.push_back(instance);
        } else if (instance->getInstanceId() == qualifier) {
            found.push_back(instance);
            // An instance id addresses one object, so the first match ends the search.
            break;
        }
    }
    return found;
}

// The static cast relies on getTargetObjectListByObjectId, which adds nothing it has not checked
// to be an Object. Objects without a play state are left out, so the result can be shorter than
// that list.
std::vector<PlayObjectData*> GameManager::scenePlayObjects(int objectId) const
{
    std::vector<PlayObjectData*> found;
    cocos2d::__Array* objects = getTargetObjectListByObjectId(objectId);
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (PlayObjectData* play = object->getPlayObjectData())
            found.push_back(play);
    }
    return found;
}

// Joins the scene's two object groups in a new list at each call, group 0 first. Callers can
// therefore make or remove objects while they walk it. Without a scene the list is empty, not
// null. The engine's pool releases it, so it must not be kept beyond the frame.
cocos2d::__Array* GameManager::sceneObjects() const
{
    auto* objects = cocos2d::__Array::create();
    if (_currentScene) {
        objects->addObjectsFromArray(_currentScene->getObjectAll(0));
        objects->addObjectsFromArray(_currentScene->getObjectAll(1));
    }
    return objects;
}

// Compares the instance id alone, whatever the kind of the object, and gives the first match. Null
// means that no object in the scene has the id.
vexa::Object* GameManager::getTargetObjectByInstanceId(int instanceId) const
{
    cocos2d::__Array* objects = sceneObjects();
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (object && object->getInstanceId() == instanceId)
            return object;
    }
    return nullptr;
}

// Makes two passes over one list of objects. The first serves the init switch, which puts the play
// state back to its start; the second makes each object's visibility follow its disabled switch.
// In this order the second pass already sees the switches as the reset left them.
void GameManager::checkRequestVariableAndSwitch()
{
    if (!_playData)
        return;
    cocos2d::__Array* objects = sceneObjects();
    PlaySwitchData* init = _playData->getCommonSwitchData(PlayData::InitId);
    if (init && init->getValue()) {
        _playData->reset();
        for (ssize_t i = 0; i < objects->count(); ++i) {
            auto* object = dynamic_cast<vexa::Object*>(objects->getObjectAtIndex(i));
            if (object && object->getPlayObjectData())
                object->getPlayObjectData()->reset();
        }
        // Switched off after the reset, so the request is not served again at the next call,
        // whatever the reset left in the switch.
        init->setValue(false);
    }
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        PlayObjectData* play = object ? object->getPlayObjectData() : nullptr;
        PlaySwitchData* disabled = play ? play->getSwitchData(PlayObjectData::DisabledId) : nullptr;
        if (!disabled)
            continue;
        // Acts only when the switch and the visibility disagree, so the particles are removed
        // once, as the object vanishes, and not at each call.
        if (disabled->getValue() && object->isVisible()) {
            object->setVisible(false);
            object->removeParticles(-2);
        } else if (!disabled->getValue() && !object->isVisible()) {
            object->setVisible(true);
        }
    }
}

void GameManager::getSwitchVariableDataList(int qualifier, int objectId, int id, bool isSwitch,
                                            cocos2d::__Array* out) const
{
    // The list is added to, not cleared first, so one list can gather the results of several
    // calls. What it receives are the live records: a change made through the list changes the
    // play state.
    if (!out || !_playData)
        return;
    const auto add = [&](cocos2d::Ref* entry) {
        if (entry)
            out->addObject(entry);
    };
    // The common play data has no instances, so the qualifier plays no part here.
    if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
        if (isSwitch)
            add(_playData->getCommonSwitchData(id));
        else
            add(_playData->getCommonVariableData(id));
        return;
    }
    for (PlayObjectData* instance : addressedObjects(objectId, qualifier)) {
        if (isSwitch)
            add(instance->getSwitchData(id));
        else
            add(instance->getVariableData(id));
    }
}

// Conditions 0 and 1 look at the value, 2 and 3 at the change held in state, so a switch that is
// on meets 2 only while its state says it was just switched on. An unknown condition is not met.
bool GameManager::checkSwitchCondition(int condition, bool value, int state)
{
    switch (condition) {
    case 0: return value;
    case 1: return !value;
    case 2: return state == PlaySwitchData::SwitchedOn;
    case 3: return state == PlaySwitchData::SwitchedOff;
    default: return false;
    }
}

bool GameManager::checkVariableCondition(int compareValueType, double value, int compareOperator,
                                         double compareValue, int qualifier, int objectId, int variableId) const
{
    // Stays without a value when the variable is not found or the compare type is neither 0 nor 1;
    // the comparison then goes through the branch for missing values.
    double right = PlayVariableData::NO_VALUE;
    if (compareValueType == 0) {
        right = compareValue;
    } else if (compareValueType == 1) {
        auto* found = cocos2d::__Array::create();
        // When several instances are addressed, the variable of the first one found is compared.
        getSwitchVariableDataList(qualifier, objectId, variableId, false, found);
        if (auto* variable = found->count() ? dynamic_cast<PlayVariableData*>(found->getObjectAtIndex(0)) : nullptr)
            right = variable->getValue();
    }
    const bool leftNone = std::isnan(value);
    const bool rightNone = std::isnan(right);
    // NaN compares as false even with itself, so missing values are decided by hand. Two missing
    // sides count as equal and meet <=, == and >=. One missing side meets only !=: NaN against 5
    // is true for operator 5 and false for the others.
    if (leftNone || rightNone) {
        switch (compareOperator) {
        case 1: case 2: case 3: return leftNone && rightNone;
        case 5: return leftNone != rightNone;
        default: return false;
        }
    }
    switch (compareOperator) {
    case 0: return value < right;
    case 1: return value <= right;
    case 2: return value == right;
    case 3: return value >= right;
    case 4: return value > right;
    case 5: return value != right;
    default: return false;
    }
}

// Toggling reads the value at the moment of the assignment, so two toggles of one switch in the
// same list cancel out. A value other than 0, 1 or 2 leaves the switch as it is.
void GameManager::assignSwitchData(int assign, PlaySwitchData* target)
{
    if (!target)
        return;
    switch (assign) {
    case 0: target->setValue(true); break;
    case 1: target->setValue(false); break;
    case 2: target->setValue(!target->getValue()); break;
    default: break;
    }
}

// Works out the new value from the old one and the operand. The unknown operator returns from
// inside the switch, because going on would store the 0 that result starts with.
void GameManager::assignVariableData(int assignOperator, PlayVariableData* target, double operand)
{
    if (!target)
        return;
    const double a = target->getValue();
    double result = 0.0;
    switch (assignOperator) {
    case 0: result = operand; break;
    case 1: result = a + operand; break;
    case 2: result = a - operand; break;
    case 3: result = a * operand; break;
    // Dividing by zero leaves the variable without a value instead of storing infinity.
    case 4: result = operand == 0.0 ? PlayVariableData::NO_VALUE : a / operand; break;
    case 5: {
        // The remainder works on whole numbers: both sides are cut towards zero and the result
        // takes the sign of the left one, so -7.9 with 3.5 becomes -7 with 3 and gives -1. A
        // divisor between -1 and 1, such as 0.5, is cut to 0 and leaves no value.
        const double divisor = std::trunc(operand);
        result = divisor == 0.0 || std::isnan(divisor) ? PlayVariableData::NO_VALUE : std::fmod(std::trunc(a), divisor);
        break;
    }
    default: return; // an operator the game does not know leaves the variable alone
    }
    target->setValue(result);
}

// Finds the right-hand side of one assignment: a constant, another variable, a random whole number
// or the result of a script. A source that cannot be found gives NO_VALUE, not 0. The play data
// must exist; calcSwichVariableChange checks that before it calls.
double GameManager::assignOperand(const vexa::data::SwitchVariableAssignData& record) const
{
    switch (record.getVariableAssignValueType()) {
    case 0:
        return record.getAssignValue();
    case 1: {
        const int objectId = record.getAssignVariableObjectId();
        if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
            const PlayVariableData* variable = _playData->getCommonVariableData(record.getAssignVariableId());
            return variable ? variable->getValue() : PlayVariableData::NO_VALUE;
        }
        const int qualifier = record.getAssignVariableQualifierId();
        // All instances together have no single value to read, so this source counts as missing
        // instead of taking whichever instance comes first.
        if (qualifier == kAllInstances)
            return PlayVariableData::NO_VALUE;
        // What is left is one instance id or the single instance, so the list holds one entry at
        // most.
        const auto instances = addressedObjects(objectId, qualifier);
        const PlayVariableData* variable =
            instances.empty() ? nullptr : instances.front()->getVariableData(record.getAssignVariableId());
        return variable ? variable->getValue() : PlayVariableData::NO_VALUE;
    }
    case 2:
        return vexa::Random::randomInt(record.getRandomMin(), record.getRandomMax());
    case 3:
        return evaluateAssignScript(record.getAssignScript());
    default:
        return PlayVariableData::NO_VALUE;
    }
}

double GameManager::evaluateAssignScript(const char* script)
{
    if (!script || !*script)
        return PlayVariableData::NO_VALUE;
    auto* core = cocos2d::ScriptingCore::getInstance();
    if (core->isStarted()) {
        // The script is wrapped as the returned expression of a function. The line break before
        // the closing bracket matters when the script ends in a line comment: without it, "x //
        // speed" would swallow the bracket and fail to parse.
        const std::string source = std::string("(function(){ return (") + script + "\n); })()";
        JSContext* cx = core->getGlobalContext();
        // Rooted, so that the garbage collector does not free or lose track of the result while it
        // is read.
        JS::RootedValue result(cx);
        if (core->evalString(source.c_str(), &result)) {
            // A script that ran but gave no number is treated as no value without a log line. The
            // message below is for a script that failed and for an engine that is not started.
            if (result.isNumber())
                return result.toNumber();
            return PlayVariableData::NO_VALUE;
        }
    }
    vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
        "Runtime error in switchVariableChange(script: %s).", script);
    return PlayVariableData::NO_VALUE;
}

// Applies the records in list order, and each one sees what the ones before it did: with "A = 1"
// followed by "B = A", B becomes 1. A record changes either a switch or a variable, never both.
void GameManager::calcSwichVariableChange(cocos2d::__Array* assignments)
{
    if (!assignments || !_playData)
        return;
    for (ssize_t i = 0; i < assignments->count(); ++i) {
        auto* record = dynamic_cast<vexa::data::SwitchVariableAssignData*>(assignments->getObjectAtIndex(i));
        if (!record)
            continue;
        if (record->getSwtch()) {
            const int objectId = record->getSwitchObjectId();
            if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
                assignSwitchData(record->getSwitchValue(), _playData->getCommonSwitchData(record->getSwitchId()));
                continue;
            }
            for (PlayObjectData* instance : addressedObjects(objectId, record->getSwitchQualifierId()))
                assignSwitchData(record->getSwitchValue(), instance->getSwitchData(record->getSwitchId()));
            continue;
        }
        // Worked out once, before the loop over the instances. A random number or a script
        // therefore gives all addressed instances the same operand, and a target that is also the
        // source does not alter it on the way.
        const double operand = assignOperand(*record);
        const int objectId = record->getVariableObjectId();
        if (objectId == PlayData::COMMON_PLAY_DATA_ID) {
            assignVariableData(record->getVariableAssignOperator(),
                               _playData->getCommonVariableData(record->getVariableId()), operand);
            continue;
        }
        for (PlayObjectData* instance : addressedObjects(objectId, record->getVariableQualifierId()))
            assignVariableData(record->getVariableAssignOperator(), instance->getVariableData(record->getVariableId()),
                               operand);
    }
}

// Starts an action on the objects each record addresses. With the qualifier for all instances,
// each object of the kind plays it and the action is updated at once with no time passing.
// Otherwise one object is looked up by its instance id, and an unknown id passes without effect.
void GameManager::calcObjectActionProgram(cocos2d::__Array* programs)
{
    for (ssize_t i = 0; programs && i < programs->count(); ++i) {
        auto* program = dynamic_cast<vexa::data::ObjectActionExcecData*>(programs->getObjectAtIndex(i));
        if (!program)
            continue;
        const int actionId = program->getActionBox() ? program->getActionId() : program->getCommonActionId();
        cocos2d::__Array* objects = getTargetObjectListByObjectId(program->getObjectId());
        int qualifier = program->getQualifierId();
        if (qualifier == kAllInstances) {
            for (ssize_t j = 0; j < objects->count(); ++j) {
                auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(j));
                if (vexa::ObjectAction* action = object->playAction(actionId, object->getDispDirection(), -1, false))
                    action->update(0.0f);
            }
            continue;
        }
        if (qualifier == kSingleInstance) {
            // addressedObjects gives play states, but an action is played on the object itself. So
            // only the instance id is taken from here, and the loop below finds the object with
            // it. No single instance gives 0, which the next test drops.
            const auto single = addressedObjects(program->getObjectId(), kSingleInstance);
            qualifier = single.empty() ? 0 : single.front()->getInstanceId();
        }
        if (qualifier < 1)
            continue;
        for (ssize_t j = 0; j < objects->count(); ++j) {
            auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(j));
            if (object->getInstanceId() != qualifier)
                continue;
            // Played as a command plays it: its links are looked at from the next tick.
            vexa::ObjectAction* action = object->playAction(actionId, object->getDispDirection(), -1, false);
            if (action && !action->getIgnored())
                action->updateOtherExecAction();
            break;
        }
    }
}

// Builds a new list from the scene at each call, so that actions which make or remove objects do
// not disturb a caller's loop. It is empty, not null, when nothing matches, and objects without a
// definition are left out.
cocos2d::__Array* GameManager::getTargetObjectListByObjectId(int objectId) const
{
    auto* found = cocos2d::__Array::create();
    cocos2d::__Array* objects = sceneObjects();
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (object && object->getObjectData() && static_cast<int>(object->getObjectData()->getId()) == objectId)
            found->addObject(object);
    }
    return found;
}

// --- Interface texts ---------------------------------------------------------------------------

namespace {

struct LocaleText {
    std::string locale;
    std::string text;
};
// Keyed by the texts of the static table itself: a look-up hashes the caller's text, no copies.
using TranslationMap = std::unordered_map<std::string_view, std::unordered_map<std::string_view, std::vector<LocaleText>>>;

TranslationMap& translationMap()
{
    static TranslationMap map;
    return map;
}

// Reads a flat list of strings with three nested levels, each closed by a null: contexts, their
// source texts, and pairs of locale and text. The sequence "", "Yes", "de", "Ja", null, null, null
// makes one unnamed context with one text in one language: the first null ends the pairs, the
// second the texts, the third the table.
void buildTranslationMap(TranslationMap& map)
{
    const char* const* cursor = vexa::kTranslationTable;
    while (const char* context = *cursor++) {
        auto& rows = map[context];
        while (const char* source = *cursor++) {
            std::vector<LocaleText> texts;
            while (const char* locale = *cursor++) {
                const char* text = *cursor++;
                // A null in the place of a text is stored as an empty text for its locale. It has
                // been read by then and also counts as the end of the pairs, so the loop must stop
                // here; going on would take the next source text for a locale.
                texts.push_back({locale, text ? text : ""});
                if (!text)
                    break;
            }
            rows.emplace(source, std::move(texts)); // the first row of a repeated text wins
        }
    }
}

} // namespace

// Gives the text for the current locale, or the caller's own pointer when there is none. The
// unnamed context is tried only when the given one is not in the table at all; a text missing from
// a known context comes back untranslated. A translated result points into the map and holds until
// purge.
const char* GameManager::tr(const char* text, const char* context)
{
    if (!text)
        return "";
    TranslationMap& map = translationMap();
    // Filled at the first look-up, and again at the first one after purge has cleared it.
    if (map.empty())
        buildTranslationMap(map);
    auto rows = map.find(std::string_view(context ? context : ""));
    if (rows == map.end())
        rows = map.find(std::string_view());
    if (rows == map.end())
        return text;
    const auto row = rows->second.find(std::string_view(text));
    if (row == rows->second.end())
        return text;
    // Reads the shared pointer directly, so that translating a text does not create the manager;
    // until it exists, American English is assumed.
    const std::string_view locale =
        s_sharedGameManager ? std::string_view(s_sharedGameManager->getEditorLocale()) : "en_US";
    for (const LocaleText& entry : row->second) {
        if (entry.locale == locale)
            return entry.text.c_str();
    }
    // The second try uses the first two letters: "de_AT" takes an entry for "de" when there is
    // none for "de_AT". It needs its own loop, since the exact entry may stand later in the list
    // and must win.
    const std::string_view language = locale.substr(0, 2);
    for (const LocaleText& entry : row->second) {
        if (entry.locale == language)
            return entry.text.c_str();
    }
    return text;
}

// --- Save data ---------------------------------------------------------------------------------

namespace {

// JSON has no way to write NaN or infinity, so they are stored as null. On restore, member finds
// no number there and gives its fallback.
rapidjson::Value number(double value)
{
    return std::isfinite(value) ? rapidjson::Value(value) : rapidjson::Value(rapidjson::kNullType);
}

// The scene in which the object was first created: the one it was placed in, even when it was
// carried on since; an object made during play was made in the scene it is in.
int firstSceneId(const vexa::Object* object)
{
    if (object->getSceneIdOfFirstCreated() >= 0)
        return object->getSceneIdOfFirstCreated();
    return object->getSceneData() ? object->getSceneData()->getId() : -1;
}

// One object of the save. A player entry names its definition "objectId" and its instance before
// its layer; a created object's entry names it "id" and its layer first.
rapidjson::Value savedObject(vexa::Object* object, bool player, rapidjson::Document::AllocatorType& allocator)
{
    // The callers have made sure that the object has a definition and a play state; both are used
    // here without a test. The names are referenced and not copied, which holds because they are
    // literals.
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember(rapidjson::StringRef(player ? "objectId" : "id"), static_cast<int>(object->getObjectData()->getId()), allocator);
    if (player)
        entry.AddMember("instanceId", object->getInstanceId(), allocator);
    entry.AddMember("layerId", object->getLayerId(), allocator);
    if (!player)
        entry.AddMember("instanceId", object->getInstanceId(), allocator);
    entry.AddMember("px", number(object->getPosition().x), allocator);
    entry.AddMember("py", number(object->getPosition().y), allocator);
    entry.AddMember("sceneId", firstSceneId(object), allocator);
    entry.AddMember("scenePartsId", static_cast<int>(object->getScenePartsId()), allocator);
    entry.AddMember("playData", object->getPlayObjectData()->json(allocator), allocator);
    return entry;
}

// Strips slashes at the end first, so "/games/demo/" and "/games/demo" both give "demo". A path of
// slashes alone gives an empty string, for which getSaveFolderPath has its fallbacks.
std::string lastFolderName(std::string path)
{
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Worked out at the first call and then kept, so the project path must be set before anything asks
// for the save folder or the log.
const std::string& GameManager::getSaveFolderPath()
{
    if (_saveFolderPath.empty()) {
        // Beside the program's own data folder, one folder per game: a built game is named after
        // its folder, which also holds the project data.
        auto* files = cocos2d::FileUtils::getInstance();
        std::string game = lastFolderName(getProjectPathFromProjectFile(_projectFilePath));
        if (game.empty())
            game = lastFolderName(files->getDefaultResourceRootPath());
        std::string base = files->getWritablePath();
        // The slash at the end has to go before rfind, which would otherwise find that one and not
        // the parent folder's. "/home/user/.local/share/player/" becomes
        // "/home/user/.local/share/", and for the game "demo" the result is
        // "/home/user/.local/share/demo/save/".
        if (!base.empty())
            base.pop_back();
        base = base.substr(0, base.rfind('/') + 1);
        _saveFolderPath = base + (game.empty() ? "player" : game) + "/save/";
    }
    return _saveFolderPath;
}

std::string GameManager::getSaveFilePath(int slot) { return vexa::SaveDataFile::slotPath(getSaveFolderPath(), slot); }

// No slot means that the variable is missing or holds no usable whole number. The save, load, copy
// and delete methods then do nothing.
std::optional<int> GameManager::slotOf(int variableId) const
{
    const PlayVariableData* variable = _playData ? _playData->getCommonVariableData(variableId) : nullptr;
    return variable ? variable->getIntValue() : std::nullopt;
}

// Reads a request switch and clears it in one step, before the work begins. A request is therefore
// served once, also when the work then fails.
bool GameManager::takeRequest(int switchId)
{
    PlaySwitchData* request = _playData ? _playData->getCommonSwitchData(switchId) : nullptr;
    if (!request || !request->getValue())
        return false;
    request->setValue(false);
    return true;
}

rapidjson::Value GameManager::saveSceneData(rapidjson::Document::AllocatorType& allocator) const
{
    rapidjson::Value scene(rapidjson::kObjectType);
    const vexa::data::SceneData* data = _currentScene ? _currentScene->getSceneData() : nullptr;
    // Without a running scene the id of the next one is saved. The camera, gravity and shader
    // members are still written then, with zeros or empty lists, so a save has the same members
    // either way.
    scene.AddMember("sceneId", data ? data->getId() : _nextSceneId, allocator);
    // The shaders of a render-texture chain: kind, value (0 while ignored), transition time.
    const auto shaders = [&](const vexa::RenderTextureCtrl* chain) {
        rapidjson::Value list(rapidjson::kArrayType);
        cocos2d::__Array* chainShaders = chain ? chain->getShaderList() : nullptr;
        for (ssize_t i = 0; chainShaders && i < chainShaders->count(); ++i) {
            auto* shader = dynamic_cast<vexa::Shader*>(chainShaders->getObjectAtIndex(i));
            vexa::ShaderValue* value = shader ? shader->getValue() : nullptr;
            if (!value)
                continue;
            rapidjson::Value entry(rapidjson::kObjectType);
            entry.AddMember("kind", shader->getKind(), allocator);
            entry.AddMember("value", number(value->getIgnored() ? 0.0 : shader->getIntensity()), allocator);
            entry.AddMember("seconds", number(value->getSeconds()), allocator);
            // Saved next to the value because an ignored shader is stored with 0, which alone
            // could not be told from a shader that really stands at 0.
            entry.AddMember("ignored", value->getIgnored(), allocator);
            list.PushBack(entry, allocator);
        }
        return list;
    };
    const vexa::SceneBackground* background = _currentScene ? _currentScene->getSceneBackground() : nullptr;
    scene.AddMember("bgShaderList", shaders(background ? background->getRenderTexture() : nullptr), allocator);
    rapidjson::Value layerEffects(rapidjson::kObjectType);
    vexa::data::forEachEntry(_currentScene ? _currentScene->getSceneLayerList() : nullptr, [&](cocos2d::Ref* ref, int) {
        auto* layer = dynamic_cast<vexa::SceneLayer*>(ref);
        if (layer && layer->getRenderTexture()) {
            // Layer 3 is stored as "layer3", the name attachLoadData builds again to find it. The
            // string ends with this block, so its text is copied into the document's allocator.
            const std::string name = "layer" + std::to_string(layer->getLayerId());
            layerEffects.AddMember(rapidjson::Value(name.c_str(), allocator), shaders(layer->getRenderTexture()), allocator);
        }
        return true;
    });
    scene.AddMember("sceneLayerEffectList", layerEffects, allocator);
    const vexa::Camera* camera = _currentScene ? _currentScene->getCamera() : nullptr;
    const cocos2d::Camera* cameraNode = camera ? camera->getCamera() : nullptr;
    scene.AddMember("camAnchorX", number(cameraNode ? cameraNode->getAnchorPoint().x : 0.0), allocator);
    scene.AddMember("camAnchorY", number(cameraNode ? cameraNode->getAnchorPoint().y : 0.0), allocator);
    const auto rotation = [](const vexa::CameraRotation* value) { return value ? value->getValue() : 0.0f; };
    scene.AddMember("rotation", number(camera ? rotation(camera->getCameraRotationZ()) : 0.0), allocator);
    // The turn about the y axis is stored as flipX and the one about the x axis as flipY.
    // attachLoadData maps them back the same way, so both places must change together.
    scene.AddMember("flipX", number(camera ? rotation(camera->getCameraRotationY()) : 0.0), allocator);
    scene.AddMember("flipY", number(camera ? rotation(camera->getCameraRotationX()) : 0.0), allocator);
    const vexa::SceneGravity* gravity = _currentScene ? _currentScene->getGravity() : nullptr;
    scene.AddMember("gravityX", number(gravity ? gravity->getGravity().x : 0.0), allocator);
    scene.AddMember("gravityY", number(gravity ? gravity->getGravity().y : 0.0), allocator);
    scene.AddMember("duration300", gravity ? gravity->getDuration300() : 0, allocator);
    AudioManager* audio = AudioManager::getInstance();
    cocos2d::__Array* playing = audio->getBgmIdList();
    // Only the first piece of music in the list is saved; -1 stands for silence.
    auto* first = playing->count() ? dynamic_cast<cocos2d::__Integer*>(playing->getObjectAtIndex(0)) : nullptr;
    scene.AddMember("bgmId", first ? first->getValue() : -1, allocator);
    scene.AddMember("bgmLoop", first && audio->isBgmLooping(first->getValue()) ? 1 : 0, allocator);
    return scene;
}

// Writes the records of objects whose state is kept for a scene. One without a play state is left
// out, because restoreTakeoverStates builds its record from that state and could do nothing with
// the entry.
rapidjson::Value GameManager::saveTakeoverStates(rapidjson::Document::AllocatorType& allocator) const
{
    rapidjson::Value list(rapidjson::kArrayType);
    cocos2d::__Array* records = getSceneEndTakeoverStatesObjectList();
    for (ssize_t i = 0; records && i < records->count(); ++i) {
        auto* record = dynamic_cast<vexa::ObjectTakeoverStatesData*>(records->getObjectAtIndex(i));
        if (!record || !record->getPlayObjectData())
            continue;
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", record->getObjectId(), allocator);
        entry.AddMember("layerId", record->getSceneLayerId(), allocator);
        entry.AddMember("px", number(record->getPosition().x), allocator);
        entry.AddMember("py", number(record->getPosition().y), allocator);
        entry.AddMember("playData", record->getPlayObjectData()->json(allocator), allocator);
        entry.AddMember("sceneId", record->getSceneId(), allocator);
        entry.AddMember("scenePartsId", static_cast<int>(record->getScenePartsId()), allocator);
        entry.AddMember("actionNo", record->getActionNo(), allocator);
        entry.AddMember("directionNo", record->getDirectionNo(), allocator);
        entry.AddMember("dispDirection", record->getDispDirection(), allocator);
        list.PushBack(entry, allocator);
    }
    return list;
}

// The players are members of an object, not entries of a list. A name such as "instance7" only
// keeps them apart: restorePlayers walks the values and reads the id from inside each.
rapidjson::Value GameManager::savePlayers(rapidjson::Document::AllocatorType& allocator) const
{
    rapidjson::Value players(rapidjson::kObjectType);
    cocos2d::__Array* objects = _currentScene ? _currentScene->getObjectAllObjType(0, false, 0) : nullptr;
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = dynamic_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (!object || !object->getObjectData() || !object->getPlayObjectData())
            continue;
        const std::string name = "instance" + std::to_string(object->getInstanceId());
        players.AddMember(rapidjson::Value(name.c_str(), allocator), savedObject(object, true, allocator),
                          allocator);
    }
    return players;
}

// Goes through the layers in the scene's order and each layer's own list of created objects. The
// position in the saved list matters on restore, where entries of the same kind are matched first
// come, first served.
rapidjson::Value GameManager::saveCreatedObjects(rapidjson::Document::AllocatorType& allocator) const
{
    rapidjson::Value list(rapidjson::kArrayType);
    cocos2d::__Dictionary* layers = _currentScene ? _currentScene->getSceneLayerList() : nullptr;
    vexa::data::forEachEntry(layers, [&](cocos2d::Ref* ref, int) {
        auto* layer = dynamic_cast<vexa::SceneLayer*>(ref);
        cocos2d::__Array* created = layer ? layer->getCreateObjectList() : nullptr;
        for (ssize_t i = 0; created && i < created->count(); ++i) {
            auto* object = dynamic_cast<vexa::Object*>(created->getObjectAtIndex(i));
            if (!object || !object->getObjectData() || !object->getPlayObjectData())
                continue;
            list.PushBack(savedObject(object, false, allocator), allocator);
        }
        return true;
    });
    return list;
}

// Does nothing without a slot. All parts are gathered in memory before the file is written, and a
// failed write goes to the execution log and does not stop the game.
void GameManager::saveData()
{
    const std::optional<int> slot = slotOf(PlayData::FileSlotId);
    if (!slot || !_playData)
        return;
    // The parts below are built with this document's allocator, so they can be moved into it
    // without a copy and live as long as it does.
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("sceneData", saveSceneData(allocator), allocator);
    document.AddMember("playData", _playData->saveData(allocator), allocator);
    document.AddMember("playerDataList", savePlayers(allocator), allocator);
    document.AddMember("initObjDataList", saveCreatedObjects(allocator), allocator);
    document.AddMember("initEndTakeoverObjList", saveTakeoverStates(allocator), allocator);
    const std::string internals = vexa::JsPluginHost::getJsPluginInternals();
    document.AddMember("scriptPluginInternals", rapidjson::Value(internals.c_str(), allocator), allocator);
    if (!vexa::SaveDataFile::write(getSaveFolderPath(), *slot, document))
        vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
            "Runtime error in saveData(slot: %d): the save file could not be written.", *slot);
}

// First half of a load, run while the old scene may still exist. It refuses a save whose scene is
// gone before any state changes, then takes over the play data and the plug-ins' internals, and
// keeps the document for attachLoadData, which needs the new scene's objects.
bool GameManager::loadData()
{
    const std::optional<int> slot = slotOf(PlayData::FileSlotId);
    // Kept on the heap so that it can be handed over at the end without a copy. Until then each
    // early return drops it, and _loadedSave stays as it was.
    auto document = std::make_unique<rapidjson::Document>();
    if (!slot || !_playData || !vexa::SaveDataFile::read(getSaveFolderPath(), *slot, *document))
        return false;
    // A save of a scene the project no longer has cannot be restored: nothing of it is taken.
    const int sceneId = (*document)["sceneData"]["sceneId"].GetInt();
    vexa::data::SceneData* scene = _projectData ? _projectData->getSceneData(sceneId) : nullptr;
    // A folder shares the id space of the scenes but cannot be run, so it is refused like a
    // missing scene.
    if (!scene || scene->getFolder()) {
        vexa::FileReadReport::report(vexa::SaveDataFile::slotPath(getSaveFolderPath(), *slot),
                                     "the save names the scene " + std::to_string(sceneId)
                                         + ", which the game does not have; it is not loaded");
        vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
            "Runtime error in loadData(slot: %d): scene %d does not exist.", *slot, sceneId);
        return false;
    }
    if (!_playData->loadData((*document)["playData"]))
        return false;
    _loadSceneId = sceneId;
    const auto internals = document->FindMember("scriptPluginInternals");
    // A save without internals still replaces the current ones, with an empty JSON object, so
    // nothing of the play before the load remains there.
    vexa::JsPluginHost::setJsPluginInternals(
        internals != document->MemberEnd() && internals->value.IsString() ? internals->value.GetString() : "{}");
    _loadedSave = std::move(document);
    // Built from the slot read at the top. The play data has been replaced since, so its slot
    // variable may now hold another number.
    _loadedSavePath = vexa::SaveDataFile::slotPath(getSaveFolderPath(), *slot);
    return true;
}

// Reads the save in full instead of looking for the file, so one that loadData could not read does
// not count as existing.
bool GameManager::isExistsSaveData()
{
    const std::optional<int> slot = slotOf(PlayData::FileSlotId);
    rapidjson::Document document;
    return slot && vexa::SaveDataFile::read(getSaveFolderPath(), *slot, document);
}

void GameManager::copyData()
{
    const std::optional<int> source = slotOf(PlayData::FileSlotId);
    const std::optional<int> destination = slotOf(PlayData::CopyDestinationFileSlotId);
    // Nothing is copied when either slot is missing or when both are the same.
    if (source && destination && *source != *destination)
        vexa::SaveDataFile::copy(getSaveFolderPath(), *source, *destination);
}

void GameManager::deleteData()
{
    if (const std::optional<int> slot = slotOf(PlayData::FileSlotId))
        vexa::SaveDataFile::remove(getSaveFolderPath(), *slot);
}

void GameManager::checkRequestSave()
{
    if (takeRequest(PlayData::SaveFileId))
        saveData();
}

void GameManager::checkRequestDelete()
{
    if (takeRequest(PlayData::DeleteFileId))
        deleteData();
}

void GameManager::checkRequestCopy()
{
    if (takeRequest(PlayData::CopyFileId))
        copyData();
}

// Only answers whether a load should begin. The request is taken first, so one without a readable
// save is dropped and not tried again in each frame.
bool GameManager::checkRequestLoad() { return takeRequest(PlayData::LoadFileId) && isExistsSaveData(); }

// --- Game flow ---------------------------------------------------------------------------------

cocos2d::Scene* GameManager::createCanvas(int sceneId, bool withLoadingScene)
{
    // Makes the engine scene that carries the physics world, the contact callbacks and the game or
    // loading layer. It does not show it: the callers pass the result to the director, and null
    // means that nothing was changed.
    cocos2d::Scene* canvas = cocos2d::Scene::createWithPhysics();
    if (!canvas)
        return nullptr;
    // The layer reads the new world as it is made; a layer that cannot be made leaves the
    // running scene its own world, as the new canvas goes with the frame's pool.
    cocos2d::PhysicsWorld* running = _physicsWorld;
    _physicsWorld = canvas->getPhysicsWorld();
    if (_physicsWorld) {
        _physicsWorld->setIterations(30);
        _physicsWorld->setGravity(cocos2d::Vec2::ZERO);
        // updatePhysics steps the world itself, so that it can skip the step when nothing moves
        // and apply the air drag after it.
        _physicsWorld->setAutoStep(false);
    }
    // The listener is bound to the canvas node and goes with it, so a new canvas starts with its
    // own callbacks and those of the old one do not pile up.
    auto* contacts = cocos2d::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](cocos2d::PhysicsContact& contact) { return onContactBeginCallback(contact); };
    contacts->onContactPreSolve = [this](cocos2d::PhysicsContact& contact, cocos2d::PhysicsContactPreSolve& solve) {
        return onContactPreSolveCallback(contact, solve);
    };
    contacts->onContactSeparate = [this](cocos2d::PhysicsContact& contact) { onContactSeparateCallback(contact); };
    canvas->getEventDispatcher()->addEventListenerWithSceneGraphPriority(contacts, canvas);
    cocos2d::Layer* layer = withLoadingScene ? static_cast<cocos2d::Layer*>(LoadingScene::create())
                                             : GameScene::create(sceneId);
    if (!layer) {
        _physicsWorld = running;
        return nullptr;
    }
    canvas->addChild(layer);
    setCurrentLayer(layer);
    createLoadingScene();
    return canvas;
}

// The flow comes first: its start is the screen without a scene (-1), and the first link leaving
// it leads to the screen to begin with. That screen's scene replaces the id passed in: with 4
// passed and a link to scene 7, the answer is 7. If the flow gives nothing, a passed id of 0 or
// more is used, and after that the first real scene of the project.
int GameManager::chooseStartScene(int sceneId) const
{
    if (!_projectData)
        return -1;
    const vexa::data::TransitionFlowData* flow = _projectData->getTransitionFlow();
    cocos2d::__Array* screens = flow ? flow->getFlowScreenList() : nullptr;
    cocos2d::__Array* links = flow ? flow->getFlowLinkList() : nullptr;
    const vexa::data::FlowScreenData* start = nullptr;
    for (ssize_t i = 0; screens && i < screens->count() && !start; ++i) {
        auto* screen = dynamic_cast<vexa::data::FlowScreenData*>(screens->getObjectAtIndex(i));
        if (screen && screen->getSceneMenuId() == -1)
            start = screen;
    }
    for (ssize_t i = 0; start && links && i < links->count(); ++i) {
        auto* link = dynamic_cast<vexa::data::FlowLinkData*>(links->getObjectAtIndex(i));
        if (!link || link->getPrevScreenId() != start->getId())
            continue;
        if (const vexa::data::FlowScreenData* target = flow->getFlowScreenData(link->getNextScreenId()))
            sceneId = target->getSceneMenuId();
        // Only the first link from the start counts, also when its target screen does not exist.
        break;
    }
    if (sceneId >= 0)
        return sceneId;
    // The first scene of the project that is no folder, looking into folders in order.
    std::function<int(cocos2d::__Dictionary*)> first = [&](cocos2d::__Dictionary* scenes) {
        int found = -1;
        vexa::data::forEachEntry(scenes, [&](cocos2d::Ref* ref, int) {
            auto* scene = dynamic_cast<vexa::data::SceneData*>(ref);
            if (scene)
                found = scene->getFolder() ? first(scene->getChildren()) : scene->getId();
            // The answer tells the walk whether to go on, so it ends at the first scene found. An
            // empty folder gives -1 and the search moves on to its next neighbour.
            return found < 0;
        });
        return found;
    };
    return first(_projectData->getSceneList());
}

// Gives a scene only if it can be run. A folder and a missing scene both give null, each with its
// own reason in the report; without a project there is no report.
vexa::data::SceneData* GameManager::sceneNamedBy(int sceneId, const std::string& namer) const
{
    vexa::data::SceneData* scene = _projectData ? _projectData->getSceneData(sceneId) : nullptr;
    if (scene && !scene->getFolder())
        return scene;
    if (_projectData)
        vexa::FileReadReport::report(getProjectFilePath(), namer + " names the scene " + std::to_string(sceneId) + ", "
                                         + (scene ? "which is a folder of scenes" : "which the project does not have")
                                         + "; no scene is started for it");
    return nullptr;
}

// Builds a scene on the current layer and makes it the running one. On false nothing was added, so
// the caller is left with whatever scene was set before.
bool GameManager::runScene(int sceneId, int createType, bool applyWindowSettings)
{
    auto* layer = _currentLayer;
    vexa::data::SceneData* data = layer ? sceneNamedBy(sceneId, "the start of the game") : nullptr;
    if (!data)
        return false;
    vexa::Scene* scene = vexa::Scene::create(data, -1, createType);
    if (!scene)
        return false;
    layer->addChild(scene, 0, kSceneTag);
    scene->start(layer, applyWindowSettings);
    setCurrentScene(scene); // the flow keeps the scene it started
    // The layer enters again with its new scene: what was paused on it plays.
    layer->onEnter();
    // The first frame shows the camera at its target (a scene is made with its camera).
    vexa::Camera* camera = scene->getCamera();
    // Remembered and put back after the update: with a duration of 0 the camera arrives at once,
    // while later moves must take their usual time.
    const float duration = camera->getMoveDuration();
    camera->setMoveDuration(0.0f);
    scene->update(cocos2d::Director::getInstance()->getDeltaTime());
    camera->setMoveDuration(duration);
    return true;
}

// Starts a scene of the loaded project. A negative id asks for the project's own start; if none is
// found, the call ends before the plug-ins are started. They start before the scene is made, so
// they are already running during its first update.
void GameManager::startProjectData(int sceneId)
{
    if (_projectData)
        InputManager::getInstance()->useInputMapping(_projectData->getInputMapping());
    if (_currentScene)
        _currentScene->end();
    setCurrentScene(nullptr);
    if (sceneId < 0)
        sceneId = chooseStartScene(sceneId);
    if (sceneId < 0)
        return;
    setNextSceneId(sceneId);
    vexa::PluginLifecycle::start();
    if (runScene(sceneId, vexa::Scene::kCreateTypeFirst, true)) {
        if (auto* game = dynamic_cast<GameScene*>(_currentLayer))
            game->initCurSceneLinkDataList(sceneId);
    }
    vexa::DebugManager::getInstance()->createDisplayData();
}

// Puts the game back to its beginning without reading the project again, and does nothing without
// a running scene. The plug-ins are stopped before the state is cleared and started after it,
// around the reset of the lists and the play data.
void GameManager::restartProjectData()
{
    if (!_currentScene)
        return;
    // Taken before the scene is let go. It serves as the fallback of chooseStartScene, so a
    // project whose flow names no start begins again with the scene that was running.
    const int running = _currentScene->getSceneData() ? _currentScene->getSceneData()->getId() : -1;
    _currentScene->end();
    setCurrentScene(nullptr);
    const int sceneId = chooseStartScene(running);
    // The plug-ins end on the game as it was.
    vexa::PluginLifecycle::stop();
    if (auto* layer = dynamic_cast<vexa::BaseLayer*>(_currentLayer))
        layer->reset();
    if (auto* game = dynamic_cast<GameScene*>(_currentLayer))
        game->initCurSceneLinkDataList(sceneId);
    vexa::DebugManager::getInstance()->setDisplayData(nullptr);
    vexa::DebugManager::getInstance()->setCaptureTexture(nullptr);
    if (PrimitiveManager* primitives = PrimitiveManager::getExistingInstance())
        primitives->removeAll();
    // Left in place, these notes about objects of the finished run would be carried into the new
    // one.
    for (cocos2d::__Array* list : {getPortalTouchedPlayerList(), getSceneChangeReappearObjectList(),
                                   getNotReappearObjectList(), getCommandReappearObjectList(),
                                   getSceneEndTakeoverStatesObjectList()})
        if (list) // none outside a portal touch
            list->removeAllObjects();
    if (_playData)
        _playData->reset();
    setNextSceneId(sceneId);
    // They start on the reset play state, as at the first start, so what they set then stays.
    vexa::PluginLifecycle::start();
    runScene(sceneId, vexa::Scene::kCreateTypeFirst, false);
    // Comes after the scene has started, so it also ends sounds which that start set off. The
    // scene's music is asked for again right after it.
    AudioManager::getInstance()->stopAll(0.0f);
    if (vexa::data::SceneData* data = _currentScene ? _currentScene->getSceneData() : nullptr)
        calcMoveBgmEffect(0.0f, 2, false, data->getBgmId(), data->getLoopBgmFlag(), false);
    vexa::DebugManager::getInstance()->createDisplayData();
}

// The old project must be stopped first, since loadJsonFile makes a new one only while none is
// held. If the load fails there is no project, and runScene then finds no scene to run.
void GameManager::loadAndStartProjectData(const std::string& path, int sceneId)
{
    stopProjectData();
    loadJsonFile(path);
    startProjectData(sceneId);
}

// Only notes the request; update carries it out at its next run. The scene that asks is thus not
// torn down while its own code is still running. The four requests share one slot, so a later one
// replaces an earlier one that is still waiting.
void GameManager::loadAndStartScene(const std::string& path, int sceneId)
{
    _sceneStateRequest = 4;
    _requestProjectFilePath = path;
    _requestSceneId = sceneId;
}

// For the first canvas, which the director is started with; later ones replace a running scene and
// go through runCanvas.
void GameManager::startCanvas(bool withLoadingScene)
{
    setNextSceneId(0);
    if (cocos2d::Scene* canvas = createCanvas(0, withLoadingScene))
        cocos2d::Director::getInstance()->runWithScene(canvas);
}

void GameManager::restartCanvas(bool withLoadingScene)
{
    setNextSceneId(0);
    runCanvas(createCanvas(0, withLoadingScene));
}

// A null canvas, as createCanvas gives on failure, leaves the running scene on screen.
void GameManager::runCanvas(cocos2d::Scene* canvas)
{
    if (!canvas)
        return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->stopAnimation();
    director->replaceScene(canvas);
    director->startAnimation();
}

void GameManager::changeCanvas(int sceneId, bool withLoadingScene)
{
    setNextSceneId(sceneId);
    runCanvas(createCanvas(sceneId, withLoadingScene));
    // Clears the raw input once the canvas has changed, so presses made for the old scene do not
    // carry over into the new one.
    InputManager::getInstance()->getInputDataRaw()->reset();
}

// Expects the id to have been set by setNextSceneId. It does not set it again, since that would
// shift the same id into the previous scene's place.
void GameManager::changeCanvas()
{
    runCanvas(createCanvas(_nextSceneId, false));
    InputManager::getInstance()->getInputDataRaw()->reset();
}

// Ends the scene, lets go of the project, stops the plug-ins and empties the object lists. Without
// a project it returns at once. The play data is not touched: it stays until the next load
// replaces it.
void GameManager::stopProjectData()
{
    if (!_projectData)
        return;
    if (_currentScene)
        _currentScene->end();
    setProjectData(nullptr);
    vexa::PluginLifecycle::stop();
    InputManager::getInstance()->useInputMapping(nullptr);
    vexa::DebugManager::getInstance()->setDisplayData(nullptr);
    vexa::DebugManager::getInstance()->setCaptureTexture(nullptr);
    for (cocos2d::__Array* list : {getPortalTouchedPlayerList(), getSceneChangeReappearObjectList(),
                                   getNotReappearObjectList(), getCommandReappearObjectList(),
                                   getSceneEndTakeoverStatesObjectList()})
        if (list) // none outside a portal touch
            list->removeAllObjects();
    setCurrentScene(nullptr);
}

void GameManager::startScene(int sceneId)
{
    _sceneStateRequest = 1;
    _requestSceneId = sceneId;
}

void GameManager::restartScene() { _sceneStateRequest = 2; }

void GameManager::stopScene() { _sceneStateRequest = 3; }

// Serves the waiting request and sets the slot back to 0, so each request runs once. The restart
// key is looked at only when nothing is waiting, so one frame does not both serve a request and
// restart.
void GameManager::updateSceneState()
{
    switch (_sceneStateRequest) {
    case 1: startProjectData(_requestSceneId); break;
    case 2: restartProjectData(); break;
    case 3: stopProjectData(); break;
    case 4: loadAndStartProjectData(_requestProjectFilePath, _requestSceneId); break;
    case 0:
        if (isRestartKeyTriggered())
            restartProjectData();
        return;
    default: return;
    }
    _sceneStateRequest = 0;
}

bool GameManager::isRestartKeyTriggered() const
{
    InputManager* input = InputManager::getInstance();
    // F5 waits for a running portal or scene move; the pad's pair does not.
    if (!isSceneChanging() && input->isTriggeredKeyboard(static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_F5)))
        return true;
    InputGamepadData* pad = input->getGamepad(0);
    // Inputs 6 and 7 are read as select and start for this type of pad only; another type gives no
    // restart.
    if (!pad || pad->getGamepadType() != InputGamepadData::kXbox360)
        return false;
    // If select is already held and start is pressed now, the start trigger makes the answer true.
    // In the next frame both are still held but neither is triggered, and the answer is false.
    InputGamepadData::InputData* select = pad->getInput(6);
    InputGamepadData::InputData* start = pad->getInput(7);
    // Once when the pair comes together, not again in every frame it stays held.
    return select->getPress() && start->getPress() && (select->getTrigger() || start->getTrigger());
}

void GameManager::update(float seconds)
{
    // Play time counts whole seconds of a monotonic clock, so changes of the wall clock do not count.
    const double now = monotonicSeconds();
    _timer.get()->laptime();
    _loadingTimer.get()->laptime();
    // Scene changes come first and the plug-ins last, so the plug-ins see this frame's scene and
    // play time and not those of the frame before.
    updateSceneState();
    updateLoadResources();
    // Frames within one second add 0 and the first frame of the next adds 1: clock times of 10.2,
    // 10.7 and 11.1 read as 10, 10 and 11. No time is lost, since each reading is the start of the
    // next difference.
    _currentTime += now - _lastUpdateTime;
    _lastUpdateTime = now;
    vexa::PluginLifecycle::update(seconds);
}

// --- Restoring a save --------------------------------------------------------------------------

namespace {

// Gives the fallback when the member is missing or no number. Callers that must tell a missing
// value from 0 pass NAN and test the result with isfinite. The value passed in must be an object,
// because FindMember asserts that.
double member(const rapidjson::Value& object, const char* name, double fallback)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : fallback;
}

// IsInt is strict: a number written as 3.0 or one beyond the range of int gives the fallback
// instead of being rounded or cut.
int intMember(const rapidjson::Value& object, const char* name, int fallback)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : fallback;
}

// The pointer leads into the parsed document and holds only as long as that does.
const rapidjson::Value* arrayMember(const rapidjson::Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

/** A saved object's play state set up with its definition; null for one that does not read. */
PlayObjectData* savedPlayState(const rapidjson::Value& entry, vexa::data::ObjectData* definition)
{
    const auto found = entry.FindMember("playData");
    return found != entry.MemberEnd() ? PlayObjectData::createFromSave(found->value, definition) : nullptr;
}

} // namespace

// Second half of a load, for the time when the scene of the save has been built. The scene's own
// settings come first, then the kept states, the created objects and the players. As the document
// is dropped at the end, a second call does nothing.
void GameManager::attachLoadData()
{
    if (!_currentScene || !_loadedSave)
        return;
    // The document loadData took: the restore never reads the slot (or another one) again.
    const rapidjson::Document& save = *_loadedSave;
    vexa::Camera* camera = _currentScene->getCamera();
    if (camera)
        camera->update(0.0f);
    const rapidjson::Value& scene = save["sceneData"];
    // Only noted here; this method starts no music.
    _loadedBgmId = intMember(scene, "bgmId", -1);
    _loadedBgmLoop = intMember(scene, "bgmLoop", 0) == 1;
    if (vexa::SceneGravity* gravity = _currentScene->getGravity()) {
        // A vector is taken only when both parts are usable. With one of them broken, the scene
        // keeps its own gravity instead of mixing a saved x with its own y. The camera anchor
        // below follows the same rule.
        const double x = member(scene, "gravityX", NAN);
        const double y = member(scene, "gravityY", NAN);
        if (std::isfinite(x) && std::isfinite(y))
            gravity->setGravity(cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
        gravity->setDuration300(intMember(scene, "duration300", gravity->getDuration300()));
    }
    if (cocos2d::Camera* node = camera ? camera->getCamera() : nullptr) {
        const double x = member(scene, "camAnchorX", NAN);
        const double y = member(scene, "camAnchorY", NAN);
        if (std::isfinite(x) && std::isfinite(y))
            node->setAnchorPoint(cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    // Layer 0 stands for the background; the scene's layers pass their own ids.
    restoreShaders(0, scene, "bgShaderList");
    const auto layerEffects = scene.FindMember("sceneLayerEffectList");
    if (layerEffects != scene.MemberEnd() && layerEffects->value.IsObject()) {
        vexa::data::forEachEntry(_currentScene->getSceneLayerList(), [&](cocos2d::Ref* ref, int) {
            if (auto* layer = dynamic_cast<vexa::SceneLayer*>(ref))
                restoreShaders(layer->getLayerId(), layerEffects->value,
                               ("layer" + std::to_string(layer->getLayerId())).c_str());
            return true;
        });
    }
    if (camera) {
        const auto turn = [&](vexa::CameraRotation* rotation, const char* name) {
            const double value = member(scene, name, NAN);
            if (rotation && std::isfinite(value))
                rotation->setValue(static_cast<float>(value), 0.0f);
        };
        turn(camera->getCameraRotationZ(), "rotation");
        turn(camera->getCameraRotationY(), "flipX");
        turn(camera->getCameraRotationX(), "flipY");
    }
    if (const rapidjson::Value* takeovers = arrayMember(save, "initEndTakeoverObjList"))
        restoreTakeoverStates(*takeovers);
    if (const rapidjson::Value* created = arrayMember(save, "initObjDataList"))
        restoreCreatedObjects(*created);
    const auto players = save.FindMember("playerDataList");
    if (players != save.MemberEnd())
        restorePlayers(players->value);
    // Everything the scene takes from the save is its own now: the parsed document goes.
    _loadedSave.reset();
}

void GameManager::restoreShaders(int layerId, const rapidjson::Value& owner, const char* listName)
{
    const rapidjson::Value* entries = arrayMember(owner, listName);
    for (rapidjson::SizeType i = 0; entries && i < entries->Size(); ++i) {
        const rapidjson::Value& entry = (*entries)[i];
        // An entry that is no object gets values that fail the test below, because the member
        // look-ups may be used on objects only.
        const double value = entry.IsObject() ? member(entry, "value", NAN) : NAN;
        const double seconds = entry.IsObject() ? member(entry, "seconds", 0.0) : 0.0;
        const int kind = entry.IsObject() ? intMember(entry, "kind", -1) : -1;
        if (kind < 0 || !std::isfinite(value) || !std::isfinite(seconds))
            continue; // a broken entry
        _currentScene->setShader(layerId, kind, static_cast<float>(value), static_cast<float>(seconds));
        const auto ignored = entry.FindMember("ignored");
        vexa::Shader* shader = nullptr;
        if (layerId == 0)
            shader = _currentScene->getSceneBackground() ? _currentScene->getSceneBackground()->getShader(kind) : nullptr;
        else if (vexa::SceneLayer* layer = _currentScene->getSceneLayer(layerId))
            shader = layer->getShader(kind);
        // The flag is applied after the value and only where it differs. The update without time
        // then brings the intensity into line with the changed flag.
        if (shader && ignored != entry.MemberEnd() && ignored->value.IsBool()
            && shader->getValue()->getIgnored() != ignored->value.GetBool()) {
            shader->getValue()->setIgnored(ignored->value.GetBool());
            shader->updateIntensity(0.0f);
        }
    }
}

// Rebuilds the records that keep objects for scenes other than the one just built or for later
// visits. An entry is added only when its play state, its position and its place in the project
// are all good, so no half-filled record reaches the list.
void GameManager::restoreTakeoverStates(const rapidjson::Value& entries)
{
    for (const auto& entry : entries.GetArray()) {
        if (!entry.IsObject())
            continue;
        const int objectId = intMember(entry, "id", -1);
        PlayObjectData* play = savedPlayState(entry, savedObjectDefinition(objectId));
        vexa::ObjectTakeoverStatesData* record = play ? vexa::ObjectTakeoverStatesData::create(play) : nullptr;
        const double x = member(entry, "px", NAN);
        const double y = member(entry, "py", NAN);
        if (!record || !std::isfinite(x) || !std::isfinite(y))
            continue; // an object the project no longer has, or a broken entry
        const int sceneId = intMember(entry, "sceneId", -1);
        const int layerId = intMember(entry, "layerId", 0);
        // Tested after the entry's own data, so a broken entry is not reported a second time for
        // its place.
        if (!takeoverPlaceExists(objectId, sceneId, layerId))
            continue; // no layer would ever build it
        record->setObjectId(objectId);
        record->setSceneId(sceneId);
        record->setSceneLayerId(layerId);
        // A missing part id is kept as -1 cast to unsigned. The cast back to int when saving makes
        // it -1 again.
        record->setScenePartsId(static_cast<unsigned int>(intMember(entry, "scenePartsId", -1)));
        record->setActionNo(intMember(entry, "actionNo", -1));
        record->setDirectionNo(intMember(entry, "directionNo", -1));
        record->setDispDirection(intMember(entry, "dispDirection", 0));
        record->setPosition(cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
        getSceneEndTakeoverStatesObjectList()->addObject(record);
    }
}

// A folder counts as a missing scene here. If the scene exists but the layer does not, the report
// names the layer, so the user learns which of the two is gone.
bool GameManager::takeoverPlaceExists(int objectId, int sceneId, int layerId) const
{
    vexa::data::SceneData* scene = _projectData ? _projectData->getSceneData(sceneId) : nullptr;
    if (scene && !scene->getFolder() && scene->getLayer(layerId))
        return true;
    const std::string place = scene && !scene->getFolder()
                                  ? "the layer " + std::to_string(layerId) + ", which the scene " + std::to_string(sceneId)
                                        + " does not have"
                                  : "the scene " + std::to_string(sceneId) + ", which the game does not have";
    vexa::FileReadReport::report(_loadedSavePath, "the save keeps the object " + std::to_string(objectId) + " for "
                                                      + place + "; it does not come back");
    return false;
}

// Puts an object at its saved place and brings what depends on it into line: the body, the
// position variables, the scale and the walls. The position is set first, because the later steps
// read it from the object and not from the entry.
void GameManager::placeRestoredObject(vexa::Object* object, const rapidjson::Value& entry)
{
    const double x = member(entry, "px", NAN);
    const double y = member(entry, "py", NAN);
    if (std::isfinite(x) && std::isfinite(y)) {
        const cocos2d::Vec2 position(static_cast<float>(x), static_cast<float>(y));
        object->setPosition(position);
        // The old position is set as well, so that the jump from where the object was built does
        // not look like a movement.
        object->setOldPosition(position);
    }
    // A physics body follows: at the picture's place, or the scene position in engine space.
    if (cocos2d::Node* body = object->getphysicsNode())
        body->setPosition(object->getPlayer() ? object->getPlayer()->getPosition()
                                              : vexa::Scene::getPositionCocos2dFromScene(object->getPosition()));
    PlayObjectData* play = object->getPlayObjectData();
    if (!play)
        return;
    // The object's real position wins over what the saved variables hold, so scripts and
    // conditions read the place where it now stands.
    for (int id : {vexa::Object::kVariableX, vexa::Object::kVariableY}) {
        if (auto* variable = play->getVariableData(id))
            variable->setExternalValue(id == vexa::Object::kVariableX ? object->getPosition().x : object->getPosition().y);
    }
    // The scale variables are in percent: 150 gives a scale of 1.5. If either is missing or not
    // finite, the object keeps the scale it has.
    auto* scaleX = play->getVariableData(vexa::Object::kVariableScalingX);
    auto* scaleY = play->getVariableData(vexa::Object::kVariableScalingY);
    if (scaleX && scaleY && std::isfinite(scaleX->getValue()) && std::isfinite(scaleY->getValue()))
        object->setScale(cocos2d::Vec2(static_cast<float>(scaleX->getValue() * 0.01),
                                       static_cast<float>(scaleY->getValue() * 0.01)));
    // Its walls are where it stands now, as at the end of a tick.
    if (vexa::ObjectCollision* walls = object->getObjectWallCollision())
        walls->lateUpdateWallHitInfoGroup();
}

vexa::Object* GameManager::createRestoredObject(vexa::SceneLayer* layer, int objectId, const rapidjson::Value& entry)
{
    const double x = member(entry, "px", NAN);
    const double y = member(entry, "py", NAN);
    // The definition is looked up last, because that look-up reports an unknown object; an entry
    // that fails for another reason gives no such message.
    if (!layer || !std::isfinite(x) || !std::isfinite(y) || !savedObjectDefinition(objectId))
        return nullptr;
    vexa::Object* object = vexa::ObjectAction::createObjectOnLayer(
        layer, objectId, cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), -1, true);
    if (!object)
        return nullptr;
    // The saved state, with the instance id and count the scene gave it just now.
    if (PlayObjectData* play = savedPlayState(entry, object->getObjectData())) {
        // Copied before setPlayObjectData puts the saved state in place of the one that holds
        // them.
        play->setInstanceId(object->getPlayObjectData()->getInstanceId());
        play->setInstanceCount(object->getPlayObjectData()->getInstanceCount());
        object->setPlayObjectData(play);
    }
    const int sceneId = intMember(entry, "sceneId", -1);
    const int partsId = intMember(entry, "scenePartsId", -1);
    object->setSceneIdOfFirstCreated(sceneId);
    // Real part ids start at 1. An object made during play has none and stays without one.
    if (partsId > 0)
        object->setScenePartsId(static_cast<unsigned int>(partsId));
    vexa::data::SceneData* scene = sceneId > 0 && _projectData ? _projectData->getSceneData(sceneId) : nullptr;
    if (scene && partsId > 0)
        object->setScenePartObjectData(scene->getScenePartObjectData(partsId));
    // Must follow the change of play state: the placing writes the position into the variables of
    // the state in use and reads the scale from it.
    placeRestoredObject(object, entry);
    return object;
}

// Answers whether a note kept this part from reappearing, and uses the note up, so one note lets
// one saved object through. The loop is left right after the removal, so the shifted indexes do
// not matter.
bool GameManager::takeNotReappearRecord(int sceneId, int scenePartsId, int objectId)
{
    cocos2d::__Array* records = getNotReappearObjectList();
    for (ssize_t i = 0; records && i < records->count(); ++i) {
        auto* record = dynamic_cast<vexa::data::ObjectReappearData*>(records->getObjectAtIndex(i));
        if (record && record->isOfPart(sceneId, static_cast<unsigned int>(scenePartsId)) &&
            record->getObjectId() == objectId) {
            records->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

namespace {

// The objects a layer built, as they were before the restore made or moved any.
struct BuiltObjects {
    vexa::SceneLayer* layer;
    std::vector<vexa::Object*> objects;
};

bool isKind(const vexa::Object* object, int objectId)
{
    return object->getObjectData() && static_cast<int>(object->getObjectData()->getId()) == objectId;
}

// The first object of the kind not yet matched; with a scene part id, only the one of that part.
vexa::Object* firstUnmatched(const std::vector<vexa::Object*>& objects, int objectId, int scenePartsId,
                             const std::set<vexa::Object*>& matched)
{
    for (vexa::Object* object : objects) {
        if (isKind(object, objectId) && !matched.count(object) &&
            (scenePartsId <= 0 || static_cast<int>(object->getScenePartsId()) == scenePartsId))
            return object;
    }
    return nullptr;
}

} // namespace

// Finds the layer an entry was saved in and reports one that the scene lacks. The null answer can
// be passed on to createRestoredObject, which makes nothing without a layer.
vexa::SceneLayer* GameManager::savedLayer(const rapidjson::Value& entry, int objectId) const
{
    const int layerId = intMember(entry, "layerId", -1);
    vexa::SceneLayer* layer = _currentScene ? _currentScene->getSceneLayer(layerId) : nullptr;
    if (!layer && _currentScene)
        vexa::FileReadReport::report(_loadedSavePath, "the save names the layer " + std::to_string(layerId)
                                                          + ", which its scene does not have; the object "
                                                          + std::to_string(objectId) + " is not restored");
    return layer;
}

// Matches saved entries with the objects the layers have just built, the surest match first: the
// same scene part, then the same kind in the saved layer, then a new object. Say a layer built two
// objects of kind 5, with parts 1 and 2. The entry for part 2 takes the second one in the first
// pass, and an entry of kind 5 without a part takes the first one in the next.
void GameManager::restoreCreatedObjects(const rapidjson::Value& entries)
{
    // The objects each layer built, before any is made or moved here.
    std::vector<BuiltObjects> built;
    vexa::data::forEachEntry(_currentScene->getSceneLayerList(), [&built](cocos2d::Ref* ref, int) {
        auto* layer = dynamic_cast<vexa::SceneLayer*>(ref);
        cocos2d::__Array* created = layer ? layer->getCreateObjectList() : nullptr;
        if (!created)
            return true;
        // Copied out of the layers because moving and making objects may change their own lists
        // during the matching. It also keeps objects made here from being matched with a later
        // entry.
        BuiltObjects layerObjects {layer, {}};
        for (ssize_t i = 0; i < created->count(); ++i) {
            if (auto* object = dynamic_cast<vexa::Object*>(created->getObjectAtIndex(i)))
                layerObjects.objects.push_back(object);
        }
        built.push_back(std::move(layerObjects));
        return true;
    });
    // Entries for layers the scene lacks are told, and skipped below.
    for (const auto& entry : entries.GetArray()) {
        if (entry.IsObject())
            savedLayer(entry, intMember(entry, "id", -1));
    }
    // Visits the entries saved with each layer's id, layers in list order.
    auto eachEntry = [&](auto&& visit) {
        for (const BuiltObjects& here : built) {
            for (const auto& entry : entries.GetArray()) {
                if (entry.IsObject() && intMember(entry, "layerId", -1) == here.layer->getLayerId())
                    visit(here, entry);
            }
        }
    };
    std::set<vexa::Object*> matched;
    // Entries are told apart by their address, which holds because the document does not change
    // during the restore.
    std::set<const rapidjson::Value*> restored;
    auto restore = [&](vexa::Object* object, vexa::SceneLayer* layer, const rapidjson::Value& entry) {
        restoreBuiltObject(object, entry);
        if (object->getLayerId() != layer->getLayerId())
            layer->takeObject(object);
        matched.insert(object);
        restored.insert(&entry);
    };
    // First the objects of their own scene parts: one moved to another layer during play is
    // found where its layer built it, and moved again.
    eachEntry([&](const BuiltObjects& here, const rapidjson::Value& entry) {
        const int objectId = intMember(entry, "id", -1);
        const int scenePartsId = intMember(entry, "scenePartsId", -1);
        // Entries without a part wait for the second pass. Served here, they could take an object
        // that belongs to the entry of its own part.
        if (scenePartsId <= 0)
            return;
        vexa::Object* found = firstUnmatched(here.objects, objectId, scenePartsId, matched);
        // The saved layer has been searched already; the others follow in order until one of them
        // has the part.
        for (auto other = built.begin(); !found && other != built.end(); ++other)
            found = firstUnmatched(other->objects, objectId, scenePartsId, matched);
        if (found)
            restore(found, here.layer, entry);
    });
    // Then each other entry goes to the first object of its kind its layer built that has no
    // saved state yet; one that was kept away (never to reappear, or its appear condition unmet)
    // and any other left over is made anew.
    std::vector<const rapidjson::Value*> pending;
    eachEntry([&](const BuiltObjects& here, const rapidjson::Value& entry) {
        if (restored.count(&entry))
            return;
        const int objectId = intMember(entry, "id", -1);
        const int sceneId = intMember(entry, "sceneId", -1);
        const int scenePartsId = intMember(entry, "scenePartsId", -1);
        // The -1 lifts the condition on the part, so any object of the kind that is still free
        // will do.
        if (vexa::Object* found = firstUnmatched(here.objects, objectId, -1, matched))
            restore(found, here.layer, entry);
        // An object made in play has no part: it takes neither note and is made anew.
        else if (scenePartsId > 0 && (takeNotReappearRecord(sceneId, scenePartsId, objectId) ||
                                      here.layer->takeUncreatedPart(sceneId, scenePartsId, objectId)))
            createRestoredObject(here.layer, objectId, entry);
        else
            pending.push_back(&entry);
    });
    // Left until the matching is over. These entries name layers that exist, since eachEntry
    // visits only those of a layer in the list.
    for (const rapidjson::Value* entry : pending)
        createRestoredObject(_currentScene->getSceneLayer(intMember(*entry, "layerId", -1)), intMember(*entry, "id", -1),
                             *entry);
}

// Gives an object the scene has built its saved state. Unlike createRestoredObject it copies no id
// from the state being replaced: the play state is set as it was read, and the scene is told the
// saved instance id at the end.
void GameManager::restoreBuiltObject(vexa::Object* object, const rapidjson::Value& entry)
{
    if (PlayObjectData* play = savedPlayState(entry, object->getObjectData()))
        object->setPlayObjectData(play);
    if (object->getDisabled()) {
        // A disabled object shows as it was saved: hidden, after one update of no time.
        object->setDisabled(false);
        object->setVisible(false);
        object->update(0.0f);
        object->setDisabled(true);
    }
    placeRestoredObject(object, entry);
    _currentScene->forceUpdateObjectInstanceId(intMember(entry, "instanceId", 0));
}

void GameManager::restorePlayers(const rapidjson::Value& players)
{
    // Saved players come back only when the scene made no player of its own.
    cocos2d::__Array* present = _currentScene->getObjectAllObjType(0, false, 0);
    // The count is taken before the loop makes any player, so several saved players can all come
    // back.
    if ((present && present->count() > 0) || !players.IsObject() || !_projectData)
        return;
    for (const auto& member : players.GetObject()) {
        if (!member.value.IsObject())
            continue;
        const int objectId = intMember(member.value, "objectId", -1);
        vexa::data::ObjectData* definition = savedObjectDefinition(objectId);
        // Kinds meant for test play only are not brought back. The layer is looked up after this
        // test, so a missing one is reported only for a player that would have been made.
        if (definition && !definition->getTestplayOnly())
            createRestoredObject(savedLayer(member.value, objectId), objectId, member.value);
    }
}

// --- Action log --------------------------------------------------------------------------------

std::string GameManager::getActionLogPath()
{
    const std::string& save = getSaveFolderPath();
    // Cuts "save/" off the end, which getSaveFolderPath always puts there: "/data/demo/save/"
    // leads to "/data/demo/action_log.txt".
    return save.substr(0, save.size() - std::string("save/").size()) + "action_log.txt";
}

namespace {

// Ends the message with a line break and, if asked, puts the local time before it. The C library
// counts years from 1900 and months from 0, hence the two additions.
std::string actionLogLine(std::string message, bool timeStamp)
{
    if (timeStamp) {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char stamp[64];
        std::snprintf(stamp, sizeof(stamp), "[%d/%02d/%02d %02d:%02d:%02d] ", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        message = stamp + message;
    }
    return message + "\n";
}

void writeLog(const std::string& path, const std::string& line, const char* mode)
{
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    auto* files = cocos2d::FileUtils::getInstance();
    // The folder is made first, because opening a file for writing does not create the folders
    // above it.
    if (!folder.empty() && !files->isDirectoryExist(folder))
        files->createDirectory(folder);
    // Opened and closed for each line, so a line has left the program's buffers when the call
    // returns and is still there if the game crashes later. If the file cannot be opened, the line
    // is dropped and the game goes on.
    if (FILE* file = std::fopen(path.c_str(), mode)) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

} // namespace

// Starts the log anew with this line as its first; what the file held before is gone.
// FileReadReport::repeatToActionLog can then write the problems already told into it again.
void GameManager::writeActionLog(std::string message, bool timeStamp)
{
    writeLog(getActionLogPath(), actionLogLine(std::move(message), timeStamp), "wb");
}

// Adds to the end of the log and creates the file if there is none yet.
void GameManager::addActionLog(std::string message, bool timeStamp)
{
    writeLog(getActionLogPath(), actionLogLine(std::move(message), timeStamp), "ab");
}
