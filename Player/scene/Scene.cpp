/*
 * Builds one game scene from its data and runs it tick by tick. create() makes the background,
 * layers, camera, physical settings, menu layers and instance counts in a fixed order; start()
 * makes the scene current, stop() takes it out of play and end() dismantles it. Each update()
 * picks a full tick or a frozen one, and both finish by redrawing the layers' render textures. The
 * layer dictionaries are the shared state: object searches, shader calls and drawing walk them, so
 * a layer missing there is not found. Instance ids and counts sit partly in play data variables,
 * and the static helpers flip y between scene and cocos2d coordinates.
 */
#include "scene/Scene.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "base/CCAutoreleasePool.h"
#include "2d/CCCamera.h"
#include "base/CCDirector.h"
#include "base/CCConsole.h"
#include "platform/CCLargePages.h"
#include "collision/CollisionDetaction.h"
#include "2d/CCRenderTexture.h"
#include "data/ObjectTakeoverStatesData.h"
#include "debug/DebugManager.h"
#include "platform/CCGLView.h"
#include "gui/GuiManager.h"
#include "media/ImageManager.h"
#include "media/MovieManager.h"
#include "object/Object.h"
#include "object/ObjectTakeoverSource.h"
#include "scene/BaseLayer.h"
#include "scene/Camera.h"
#include "scene/PrimitiveManager.h"
#include "bullet/BulletManager.h"
#include "object/EffectManager.h"
#include "particle/ParticleManager.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneBackground.h"
#include "scene/SceneGravity.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

// Gives null both without play data and when the object kind has no such variable. The instance
// count methods below read that null as a count of 0, so they can be called before play data
// exists.
data::PlayVariableData* kindVariable(int objectId, int variableId)
{
    auto* play = GameManager::getInstance()->getPlayData();
    return play ? play->getVariableData(objectId, variableId) : nullptr;
}

} // namespace

// The scene comes back autoreleased, so the caller must retain it or add it to a parent to keep
// it. When init() fails halfway, the half-built scene is deleted here and the caller gets null.
Scene* Scene::create(data::SceneData* sceneData, int startPointGroupIndex, int createType)
{
    auto* result = new (std::nothrow) Scene();
    if (result && result->init(sceneData, startPointGroupIndex, createType)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// end() clears the wall collision detections too, so this call can be the second one for the same
// scene. It covers a scene deleted without end(), such as one whose init() failed.
Scene::~Scene()
{
    clearWallCollisionDetections();
}

// The order matters: scene data, create type and size are set first because the layer creation
// below reads them back through the getters. Layers come before the camera, which is given their
// list, and the instance counts come after the menu layers because they count objects of both
// kinds.
bool Scene::init(data::SceneData* sceneData, int startPointGroupIndex, int createType)
{
    if (!Node::init() || !sceneData)
        return false;
    setSceneData(sceneData);
    setCreateType(createType);
    GameManager::getInstance()->setAirResistance(static_cast<float>(sceneData->getAirResistance()));
    auto* project = GameManager::getInstance()->getProjectData();
    // Without project data the size is zero and the scene is still built; the menu layers are then
    // left out further down.
    const cocos2d::Size size = project ? project->getSceneSize(sceneData) : cocos2d::Size::ZERO;
    setSceneSize(cocos2d::Vec2(size.width, size.height));
    setContentSize(size);

    // A background whose animation cannot be decoded leaves the scene without one.
    if (auto* background = SceneBackground::create(this)) {
        setSceneBackground(background);
        addChild(background);
    }

    // The two dictionaries use different keys: scene layers are stored by layer id, render texture
    // chains by the layer's position in the scene data. getSceneLayer() and getRenderTextureCtrl()
    // therefore take different numbers.
    setSceneLayerList(cocos2d::__Dictionary::create());
    _renderTextureCtrlList.reset(cocos2d::__Dictionary::create());
    auto* layers = sceneData->getLayerList();
    // Layers are made from the highest position down to 1, and CCDICT_FOREACH walks in insertion
    // order. With three layers the walk is 3, 2, 1, which is the bottom-to-top order that
    // updateSceneRenderTextureList() needs to gather the objects of lower layers. A position
    // without data or a layer that cannot be made is skipped, not treated as a failure.
    for (int i = layers ? static_cast<int>(layers->count()) : 0; i >= 1; --i) {
        auto* layerData = sceneData->getLayer(i);
        if (!layerData)
            continue;
        SceneLayer* layer = createSceneLayer(sceneData, layerData->getLayerId(), startPointGroupIndex);
        if (!layer)
            continue;
        getSceneLayerList()->setObject(layer, layerData->getLayerId());
        // A layer without a chain gets no entry, so getRenderTextureCtrl() gives null for its
        // position.
        if (layer->getRenderTexture())
            _renderTextureCtrlList.get()->setObject(layer->getRenderTexture(), i);
    }

    setViewportLight(ViewportLight::create(this));
    auto* camera = Camera::create(sceneData);
    // Unlike the background or a single layer, the camera, gravity, water, game speed and shake
    // are required. The update and start code calls them without a null check, so a scene lacking
    // one must not leave create().
    if (!camera)
        return false;
    camera->setLayerList(getSceneLayerList());
    setCamera(camera);
    auto* gravity = SceneGravity::create(sceneData);
    if (!gravity)
        return false;
    setGravity(gravity);
    setWater(SceneWater::create(sceneData));
    setGameSpeed(SceneGameSpeed::create(sceneData));
    setShake(SceneShake::create(sceneData));
    if (!getWater() || !getGameSpeed() || !getShake())
        return false;
    GameManager::getInstance()->preloadSceneData(sceneData);
    // 0 means that the scene is not waiting. A positive value is a wait in units of 1/300 second,
    // and a negative one waits until somebody sets another value.
    setWaitDuration300(0);
    setVariableTimerList(cocos2d::__Array::create());
    createCameraObjects();
    createOthersCourses();

    // The list is made even when there is no menu scene, so the code that walks or fills it finds
    // an empty dictionary instead of null.
    setMenuLayerList(cocos2d::__Dictionary::create());
    if (data::SceneData* menuScene = project ? project->getMenuSceneData() : nullptr) {
        const cocos2d::Size screen = project->getScreenSize();
        // A menu layer's size is counted in screens: a 640 x 480 screen with 2 horizontal and 1
        // vertical screens gives 1280 x 480.
        const cocos2d::Size menuSize(screen.width * menuScene->getHorzScreenCount(),
                                     screen.height * menuScene->getVertScreenCount());
        // The initial menu layer, if the scene names one, goes in before the HUD, so walks of the
        // menu list reach it first. An id the menu scene does not contain is passed over.
        std::vector<int> menuIds;
        if (sceneData->getInitialMenuLayerId() > 0)
            menuIds.push_back(sceneData->getInitialMenuLayerId());
        menuIds.push_back(data::SceneData::HUD_LAYER_ID);
        for (int id : menuIds) {
            if (!menuScene->getLayer(id))
                continue;
            if (SceneLayer* layer = createMenuLayer(menuScene, id, menuSize))
                getMenuLayerList()->setObject(layer, id);
        }
    }

    createWallCollisionDetections();
    // Needs the scene and menu layers in their lists, since it derives the counts and the next
    // free instance id from the objects in them.
    setupInstanceCounts();
    // The lights of the placed objects exist before the scene is shown, so conditions on them
    // hold from the first tick.
    getViewportLight()->createViewportLight();
    changeCamera(getInitialCameraObject());
    _elapsedTime = 0.0f;
    // Every frame walks the records just made: they are put in large pages before the first one.
    cocos2d::LargePages::settleHeap();
    return true;
}

// Makes the layer and a simple companion for it; the companion may fail without losing the layer.
// The caller has to put the layer into the scene layer list, while both nodes are already children
// of the scene here.
SceneLayer* Scene::createSceneLayer(data::SceneData* sceneData, int layerId, int startPointGroupIndex)
{
    SceneLayer* layer = SceneLayer::create(this, sceneData, layerId, getCreateType() == kCreateTypePortal, false,
                                           startPointGroupIndex);
    if (!layer)
        return nullptr;
    const cocos2d::Size size(getSceneSize().x, getSceneSize().y);
    if (SceneLayer* companion = SceneLayer::createSimple(this, sceneData, layerId, size, true)) {
        layer->setSubSceneLayer(companion);
        // Added before the layer itself: with equal z orders cocos2d visits children in the order
        // they were added, so the companion comes first. It is a child of the scene and not of the
        // layer, which is why end() removes it separately.
        addChild(companion);
    }
    addChild(layer);
    return layer;
}

// Shows a menu layer while the scene is running. Beyond what init() does for its menu layers, it
// has to pick a z order, hand the layer to the current game layer and register its collision,
// because those steps of the scene's start are already over. Null means that the menu scene or the
// layer in it does not exist, or that the layer could not be made.
SceneLayer* Scene::addMenuLayer(int layerId)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::SceneData* menuScene = project ? project->getMenuSceneData() : nullptr;
    if (!menuScene || !menuScene->getLayer(layerId))
        return nullptr;
    const cocos2d::Size screen = project->getScreenSize();
    const cocos2d::Size size(screen.width * menuScene->getHorzScreenCount(), screen.height * menuScene->getVertScreenCount());
    SceneLayer* layer = createMenuLayer(menuScene, layerId, size);
    if (!layer)
        return nullptr;
    // The layer is stored under its id, so showing the same id again replaces the earlier entry in
    // the list.
    getMenuLayerList()->setObject(layer, layerId);
    layer->setLocalZOrder(getTopPrioritySceneLayer() + 1);
    // The game scene layer shows a layer through its render textures, with the screen and filter
    // effects and the menu camera: only its routed addChild puts them on screen.
    if (cocos2d::Layer* current = GameManager::getInstance()->getCurrentLayer())
        current->addChild(layer, layer->getLocalZOrder(), layer->getName());
    const cocos2d::Size scene = project->getSceneSize(menuScene);
    // At least 1, because the tile size divides the scene size just below.
    const int tileWidth = std::max(1, project->getTileWidth());
    const int tileHeight = std::max(1, project->getTileHeight());
    // The grid is rounded up so that a partly covered tile still gets a cell: a width of 1000 with
    // tiles of 48 is 20.8 tiles and gives 21 columns. Only the menu detection is passed; the place
    // for the first one stays null.
    layer->addCollisionDetaction(nullptr, getWallCollisionDetectionMenu(),
                                 static_cast<int>(std::ceil(scene.width / static_cast<float>(tileWidth))),
                                 static_cast<int>(std::ceil(scene.height / static_cast<float>(tileHeight))));
    return layer;
}

// Shared by init() and addMenuLayer(). It makes the nodes but leaves the menu layer list alone, so
// the caller must store the result there.
SceneLayer* Scene::createMenuLayer(data::SceneData* sceneData, int layerId, const cocos2d::Size& size)
{
    SceneLayer* layer = SceneLayer::createMenu(this, sceneData, layerId, size, false);
    if (!layer)
        return nullptr;
    if (SceneLayer* companion = SceneLayer::createSimple(this, sceneData, layerId, size, true)) {
        // createSimple() is the same call that serves scene layers, so the companion has to be
        // marked as a menu layer afterwards.
        companion->setType(SceneLayer::kTypeMenu);
        layer->setSubSceneLayer(companion);
        addChild(companion);
    }
    addChild(layer);
    return layer;
}

// Fills two variables of each object kind, the single instance id and the instance count, and then
// the id counter. The single id is decided in three steps: cleared to 0, set from the scene data
// where it names one, and otherwise set to the lowest id present. For instances 7, 3 and 9 without
// a named one, the single id becomes 3, the count 3 and the counter 9.
void Scene::setupInstanceCounts()
{
    auto* play = GameManager::getInstance()->getPlayData();
    if (!play)
        return;
    auto* kinds = play->getObjectList();
    cocos2d::DictElement* element = nullptr;
    // 0 stands for "not chosen yet" in the steps below and in getObjectInstanceId(). Without this
    // reset, an id left from an earlier scene would be kept.
    CCDICT_FOREACH(kinds, element)
    {
        if (auto* single = play->getVariableData(static_cast<int>(element->getIntKey()), Object::kVariableSingleInstanceId))
            single->setValue(0);
    }
    cocos2d::DictElement* entry = nullptr;
    CCDICT_FOREACH(getSceneData()->getObjectSingleIdHash(), entry)
    {
        const int objectId = static_cast<int>(entry->getIntKey());
        auto* number = dynamic_cast<cocos2d::__Integer*>(entry->getObject());
        if (!number)
            continue;
        // Object id 0 in the hash addresses the common variables instead of those of an object
        // kind.
        auto* variable = objectId == 0 ? play->getCommonVariableData(Object::kVariableSingleInstanceId)
                                       : play->getVariableData(objectId, Object::kVariableSingleInstanceId);
        if (variable)
            variable->setValue(number->getValue());
    }
    cocos2d::__Array* all = getObjectAll(SceneLayer::kTypeBoth);
    CCDICT_FOREACH(kinds, element)
    {
        const int objectId = static_cast<int>(element->getIntKey());
        Object* lowest = nullptr;
        int count = 0;
        for (ssize_t i = 0; i < all->count(); ++i) {
            auto* object = static_cast<Object*>(all->getObjectAtIndex(i));
            if (!object->getObjectData() || static_cast<int>(object->getObjectData()->getId()) != objectId)
                continue;
            ++count;
            if (!lowest || object->getInstanceId() < lowest->getInstanceId())
                lowest = object;
        }
        auto* single = play->getVariableData(objectId, Object::kVariableSingleInstanceId);
        // The test for 0 keeps an id named by the scene data. A kind without instances stays at 0,
        // so the first one made later claims it through getObjectInstanceId().
        if (lowest && single && single->getValue() == 0)
            single->setValue(lowest->getInstanceId());
        // Written for a kind without instances too, so a count from the previous scene falls back
        // to 0.
        if (auto* countVariable = play->getVariableData(objectId, Object::kVariableInstanceCount))
            countVariable->setValue(count);
    }
    // The counter ends on the highest id in use, and getObjectInstanceId() raises it before
    // handing it out, so new ids start above those of the objects already placed.
    _instanceIdCounter = 0;
    for (ssize_t i = 0; i < all->count(); ++i)
        _instanceIdCounter = std::max(_instanceIdCounter, static_cast<Object*>(all->getObjectAtIndex(i))->getInstanceId());
}

// Makes a finished scene the current one. The phase is set to running only at the very end, so
// code that asks for the phase during these steps still sees a starting scene.
void Scene::start(cocos2d::Layer* layer, bool applyWindowSettings)
{
    setScenePhase(kPhaseStarting);
    getCamera()->setUpdateCount(0);
    // One camera update runs before the first tick, so the view is worked out before anything is
    // drawn with it.
    getCamera()->update(Camera::defaultMoveDuration);
    GameManager::getInstance()->setCurrentScene(this);
    setLayer(layer);
    if (applyWindowSettings)
        applyWindowSettingsOfProject();
    selectInDebugManager();
    DebugManager::getInstance()->createDisplayData();
    // The director reports a delta of zero for the next frame, so the time spent on loading does
    // not reach the scene as one large step.
    cocos2d::Director::getInstance()->setNextDeltaTimeZero(true);
    setScenePhase(kPhaseRunning);
}

// Brings the window in line with the project and touches it only where it differs, so going from
// scene to scene does not resize it. Without a project or a view nothing changes, and the menu
// camera is not reset either.
void Scene::applyWindowSettingsOfProject()
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    if (!project || !view)
        return;
    const cocos2d::Size screen = project->getScreenSize();
    const bool fullScreen = project->getScreenSettings() != 0;
    if (view->isFullScreen() != fullScreen)
        view->setFullScreen(fullScreen, static_cast<int>(screen.width), static_cast<int>(screen.height));
    if (!view->isFullScreen()) {
        const float m = project->getMagnifyWindow() ? static_cast<float>(project->getWindowMagnification()) : 1.0f;
        // The top inset is added after the magnification and is not scaled: 640 x 480 at 2 with an
        // inset of 20 gives a frame of 1280 x 980. The design resolution stays 640 x 480, and
        // SHOW_ALL scales it into the frame with its proportions kept.
        const cocos2d::Size frame(screen.width * m, screen.height * m + view->getTopInset());
        if (!view->getDesignResolutionSize().equals(screen) || !view->getFrameSize().equals(frame)) {
            view->setFrameSize(frame.width, frame.height);
            view->setDesignResolutionSize(screen.width, screen.height, cocos2d::ResolutionPolicy::SHOW_ALL);
            cocos2d::Director::getInstance()->setContentScaleFactor(1.0f);
        }
    }
    // Done after the resolution may have changed and in full screen as well.
    if (getCamera()->getMenuCamera())
        getCamera()->getMenuCamera()->initDefault();
}

// The debug manager selects by position in the project's scene list, not by scene id, so the
// position is counted along the walk. If the scene is not in the list the selection stays as it
// was; the scene state is reset in both cases.
void Scene::selectInDebugManager()
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    int index = 0;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(project ? project->getSceneList() : nullptr, element)
    {
        if (element->getObject() == getSceneData()) {
            DebugManager::getInstance()->setSelectSceneIndex(index);
            break;
        }
        ++index;
    }
    DebugManager::getInstance()->resetSceneState();
}

// Takes the scene out of play but keeps its layers and objects; dismantling them is left to end().
void Scene::stop()
{
    setScenePhase(kPhaseStopped);
    getCamera()->end();
    DebugManager::getInstance()->setDisplayData(nullptr);
    DebugManager::getInstance()->setCaptureTexture(nullptr);
    // The current scene is cleared only if it is still this one, so a scene started in the
    // meantime is not lost.
    if (GameManager::getInstance()->getCurrentScene() == this)
        GameManager::getInstance()->setCurrentScene(nullptr);
    cocos2d::Director::getInstance()->setNextDeltaTimeZero(true);
}

// Dismantles the scene. Particles, effects and bullets go first, object states are recorded while
// the layers still hold their objects, and only then are the background, layers, chains, lights
// and displays removed. The scene may be destroyed by the last line.
void Scene::end()
{
    _instanceIdCounter = 0;
    setScenePhase(kPhaseEnded);
    ParticleManager::getInstance()->removeAllParticles();
    EffectManager::getInstance()->clearEffect();
    BulletManager::getInstance()->removeAllBullets();
    // Releases what was autoreleased so far in this frame. A caller of end() must not go on using
    // an autoreleased pointer from before the call unless something else retains the object.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    // Must stay ahead of the loop that ends the layers, because it reads the objects from their
    // lists.
    recordTakeoverStates();
    if (SceneBackground* background = getSceneBackground()) {
        background->removeFromParentAndCleanup(true);
        background->removeRenderTexture();
        setSceneBackground(nullptr);
    }
    for (cocos2d::__Dictionary* list : {getSceneLayerList(), getMenuLayerList()}) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(list, element)
        {
            auto* layer = static_cast<SceneLayer*>(element->getObject());
            // The dictionary still holds a reference, so the layer stays valid for the calls below
            // after it has left its parent.
            layer->removeFromParentAndCleanup(true);
            if (layer->getSubSceneLayer())
                layer->getSubSceneLayer()->removeFromParentAndCleanup(true);
            layer->removeRenderTexture();
            layer->end();
        }
    }
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_renderTextureCtrlList.get(), element)
    {
        static_cast<RenderTextureCtrl*>(element->getObject())->removeFromParentAndCleanup(true);
    }
    _renderTextureCtrlList.get()->removeAllObjects();
    getCamera()->end();
    if (getViewportLight())
        getViewportLight()->removeViewportLight();
    GuiManager::getInstance()->clearGui(this);
    clearWallCollisionDetections();
    // Keep this scene alive through its own removal from the game scene layer.
    retain();
    removeFromParentAndCleanup(true);
    if (GameManager::getInstance()->getCurrentScene() == this)
        GameManager::getInstance()->setCurrentScene(nullptr);
    DebugManager::getInstance()->resetSceneState();
    // May drop the last reference and delete this scene, so no member may be touched after it.
    release();
}

// Saves the state of objects that are to carry it over when the scene ends. Three things must
// hold: the object's data asks for it, the object was placed in the editor data instead of made
// during the run, and its part belongs to this scene. Menu layer objects are not looked at.
// Without a list to fill, nothing is recorded.
void Scene::recordTakeoverStates()
{
    cocos2d::__Array* list = GameManager::getInstance()->getSceneEndTakeoverStatesObjectList();
    if (!list)
        return;
    cocos2d::__Array* objects = getObjectAll(SceneLayer::kTypeScene);
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (!object->getObjectData() || !object->getObjectData()->getTakeoverStatesAtSceneEnd())
            continue;
        if (!object->getScenePartObjectData() || !getSceneData()->isScenePartObject(object->getScenePartObjectData()))
            continue;
        ObjectTakeoverSource source(*object);
        if (auto* record = ObjectTakeoverStatesData::create(&source))
            list->addObject(record);
    }
}

// Chooses between a full and a frozen tick. The elapsed time counts the real seconds even while a
// display stops the game, whereas everything driven by t stands still.
void Scene::update(float seconds)
{
    _elapsedTime += seconds;
    // A shown display may stop the whole game: the scene's time stands still.
    const float t = GuiManager::getInstance()->getGameStop() ? 0.0f : seconds;
    int wait = getWaitDuration300();
    bool frozen = wait < 0;
    if (wait >= 0) {
        // A tick of 1/60 second takes off 5 units, so a wait of 10 becomes 5 and the scene stays
        // frozen. The next tick brings it to 0 and already runs in full. While a display stops the
        // game t is 0 and the wait does not shrink.
        wait -= static_cast<int>(t * 300.0f);
        if (wait <= 0) {
            wait = 0;
        } else {
            frozen = true;
        }
        setWaitDuration300(wait);
    }
    if (frozen)
        frozenUpdate(t, seconds);
    else
        fullUpdate(t, seconds);
}

// One tick of a scene that is not waiting. It also runs with t = 0 when a display stops the game,
// so the steps are called but given no time. The order is a chain: forces and physics, then the
// layers and what flies in them, then the camera, then the late updates and looping, and drawing
// last.
void Scene::fullUpdate(float t, float rawSeconds)
{
    // Undoes the pause of an earlier frozen tick; no separate call marks the end of a wait.
    resumeShader();
    updateVariableTimer(t);
    getGravity()->update(t);
    getWater()->update(t);
    getGameSpeed()->update(t);
    getShake()->update(t);
    // The cells of both detections are brought up to date once, ahead of the first physics step,
    // so that step does not run on cells that were never filled.
    if (!_wallCollisionInit) {
        for (CollisionDetaction* detection : {getWallCollisionDetection(), getWallCollisionDetectionMenu()})
            if (detection)
                detection->updateCells();
    }
    _wallCollisionInit = true;
    GameManager::getInstance()->updatePhysics(t);
    if (getSceneBackground())
        getSceneBackground()->update(t);
    // A menu layer that has faded out leaves the list during its update: walk copies.
    forEachLayerCopy(SceneLayer::kTypeBoth, [t](SceneLayer* layer) { layer->update(t); });
    ParticleManager::getInstance()->update(t);
    EffectManager::getInstance()->update(t);
    BulletManager::getInstance()->update(t);
    getViewportLight()->update(t);
    // Pictures and movies keep the game's time: a display that stops the game stops them too.
    ImageManager::getInstance()->update(t);
    MovieManager::getInstance()->update(t);
    // Follows the layer updates, so the camera works with this tick's object positions, and
    // precedes the late updates, which can rely on the new view.
    updateCamera(t);
    forEachLayerCopy(SceneLayer::kTypeBoth, [t](SceneLayer* layer) { layer->lateUpdate(t); });
    procLoop();
    // The displays run on real time, so a display that stops the game can still end.
    GuiManager::getInstance()->update(rawSeconds);
    PrimitiveManager::getInstance()->update(t);
    // Has to come last: the textures show the positions, camera and looping as the steps above
    // left them.
    updateSceneRenderTextureList(t, false);
}

// A waiting tick: timers, gravity, physics, layers, particles, effects and bullets get no update
// at all, while displays, pictures, movies and the camera go on. The textures are still redrawn,
// so camera movement stays visible.
void Scene::frozenUpdate(float t, float rawSeconds)
{
    pauseShader();
    // A display that stops the game must be able to end while the scene waits, or neither would.
    GuiManager::getInstance()->update(rawSeconds);
    // Pictures and movies keep the game's time here too.
    ImageManager::getInstance()->update(t);
    MovieManager::getInstance()->update(t);
    updateCamera(t);
    updateSceneRenderTextureList(t, false);
}

void Scene::setScale(float scaleX, float scaleY)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getSceneLayerList(), element)
    {
        static_cast<SceneLayer*>(element->getObject())->setScale(scaleX, scaleY);
    }
    if (getSceneBackground())
        getSceneBackground()->setScale(scaleX, scaleY);
    // The call names the base class because a plain setScale(scaleX, scaleY) would call this
    // method again without end.
    cocos2d::Node::setScale(scaleX, scaleY);
}

// Runs after the late updates, when the objects have reached their places for this tick. The
// layers are told whether the current camera follows nothing; without a camera or its data that
// counts as false. Copies of the list are walked because looping is handed to the layers.
void Scene::procLoop()
{
    CameraObject* camera = getCurrentCameraObject();
    const bool fixed = camera && camera->getCameraData() &&
                       camera->getCameraData()->getFollowTargetType() == data::OthersCameraData::FollowNothing;
    if (getSceneData()->getVerticalLoop())
        forEachLayerCopy(SceneLayer::kTypeScene, [fixed](SceneLayer* layer) { layer->loopVertical(fixed); });
    if (getSceneData()->getHorizontalLoop())
        forEachLayerCopy(SceneLayer::kTypeScene, [fixed](SceneLayer* layer) { layer->loopHorizontal(fixed); });
}

// The background's chain is not in the dictionary of chains, so it is handled on its own. init()
// enters only the chains of scene layers there, so a pause does not reach the menu layers.
void Scene::pauseShader()
{
    if (getSceneBackground() && getSceneBackground()->getRenderTexture())
        getSceneBackground()->getRenderTexture()->pauseShader();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_renderTextureCtrlList.get(), element)
    {
        static_cast<RenderTextureCtrl*>(element->getObject())->pauseShader();
    }
}

void Scene::resumeShader()
{
    if (getSceneBackground() && getSceneBackground()->getRenderTexture())
        getSceneBackground()->getRenderTexture()->resumeShader();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_renderTextureCtrlList.get(), element)
    {
        static_cast<RenderTextureCtrl*>(element->getObject())->resumeShader();
    }
}

// Timers are matched by the variable's address, not by an id or value. startVariableTimer() looks
// here before making one, which keeps it to one timer per variable.
SceneVariableTimer* Scene::findVariableTimer(data::PlayVariableData* variable) const
{
    cocos2d::__Array* timers = getVariableTimerList();
    for (ssize_t i = 0; timers && i < timers->count(); ++i) {
        auto* timer = static_cast<SceneVariableTimer*>(timers->getObjectAtIndex(i));
        if (timer->getVariableData() == variable)
            return timer;
    }
    return nullptr;
}

// What happens depends on the timer already there. One with the same direction starts again with
// the given seconds; one with the other direction only has its direction switched, and the seconds
// are not used. Without a timer a new one is made and started.
void Scene::startVariableTimer(data::PlayVariableData* variable, bool countUp, double seconds)
{
    if (!variable || !getVariableTimerList())
        return;
    const int countType = countUp ? SceneVariableTimer::kCountUp : SceneVariableTimer::kCountDown;
    if (SceneVariableTimer* timer = findVariableTimer(variable)) {
        if (timer->getCountType() == countType)
            timer->start(seconds);
        else
            timer->setCountType(countType);
        return;
    }
    if (SceneVariableTimer* timer = SceneVariableTimer::create(variable, countType)) {
        getVariableTimerList()->addObject(timer);
        timer->start(seconds);
    }
}

// The timer is ended before it is taken out, since the removal drops the list's reference to it. A
// variable without a timer is no error.
void Scene::endVariableTimer(data::PlayVariableData* variable)
{
    if (SceneVariableTimer* timer = findVariableTimer(variable)) {
        timer->end();
        getVariableTimerList()->removeObject(timer);
    }
}

// Ends the timers on an object's own variables. An entry of another type casts to null, which
// matches no timer because startVariableTimer() refuses a null variable.
void Scene::removeObjectVariableTimer(Object* object)
{
    auto* play = object ? object->getPlayObjectData() : nullptr;
    cocos2d::__Dictionary* variables = play ? play->getVariableList() : nullptr;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(variables, element)
    {
        endVariableTimer(dynamic_cast<data::PlayVariableData*>(element->getObject()));
    }
}

void Scene::updateVariableTimer(float seconds)
{
    cocos2d::__Array* timers = getVariableTimerList();
    if (!timers)
        return;
    // A variable write may end timers; walk a copy.
    cocos2d::__Array* copy = cocos2d::__Array::createWithArray(timers);
    // The copy holds references, so a timer ended by an earlier one stays alive and still gets its
    // call in this walk. A timer added during the walk waits for the next tick.
    for (ssize_t i = 0; i < copy->count(); ++i)
        static_cast<SceneVariableTimer*>(copy->getObjectAtIndex(i))->update(seconds);
}

// Redraws the background, then the scene layers from the bottom up, then the menu layers with
// their own camera. Without a scene camera the view stays the identity matrix. The flag is only
// handed on to the scene layers.
void Scene::updateSceneRenderTextureList(float seconds, bool flag)
{
    cocos2d::Mat4 view;
    if (getCamera()->getCamera())
        view = getCamera()->getCamera()->getViewMatrix();
    if (getSceneBackground())
        getSceneBackground()->updateRenderer(seconds, view);
    // The objects of the layers below are drawn only as see-through masks into a layer's own
    // texture: without such a texture no layer needs them, and they are not gathered.
    cocos2d::DictElement* element = nullptr;
    bool anyTexture = false;
    CCDICT_FOREACH(getSceneLayerList(), element)
    {
        anyTexture = anyTexture || static_cast<SceneLayer*>(element->getObject())->getRenderTexture();
    }
    auto* seen = anyTexture ? cocos2d::__Array::create() : nullptr;
    CCDICT_FOREACH(getSceneLayerList(), element)
    {
        auto* layer = static_cast<SceneLayer*>(element->getObject());
        // The layer is drawn before its own objects join the list. For layers walked as 3, 2, 1,
        // layer 3 gets an empty list, layer 2 the objects of 3, and layer 1 those of 3 and 2.
        // Swapping the two steps would make a layer's own objects count as lower ones.
        layer->updateRenderer(seconds, view, seen, flag);
        if (seen && layer->getIsVisible() && layer->getObjectList())
            seen->addObjectsFromArray(layer->getObjectList());
    }
    // Menu layers do not move with the scene's view. They use the menu camera's view, or the
    // identity matrix without one, and get no lower objects.
    cocos2d::Camera* menuCamera = getCamera()->getMenuCamera();
    const cocos2d::Mat4 menuView = menuCamera ? menuCamera->getViewMatrix() : cocos2d::Mat4::IDENTITY;
    CCDICT_FOREACH(getMenuLayerList(), element)
    {
        static_cast<SceneLayer*>(element->getObject())->updateRenderer(seconds, menuView, menuCamera);
    }
}

SceneLayer* Scene::getSceneLayer(int layerId) const
{
    return getSceneLayerList() ? dynamic_cast<SceneLayer*>(getSceneLayerList()->objectForKey(layerId)) : nullptr;
}

SceneLayer* Scene::getMenuLayer(int layerId) const
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getMenuLayerList(), element)
    {
        auto* layer = static_cast<SceneLayer*>(element->getObject());
        if (layer->getLayerId() == layerId)
            return layer;
    }
    return nullptr;
}

// Finds the highest z order among the layers' first render textures, and -1 if there is none, so
// that adding 1 gives 0. The HUD is left out: with textures at 3 and 5 and the HUD at 100 the
// result is 5. A layer without a chain does not count.
int Scene::getTopPrioritySceneLayer() const
{
    int top = -1;
    auto consider = [&top](SceneLayer* layer) {
        RenderTextureCtrl* chain = layer->getRenderTexture();
        cocos2d::RenderTexture* first = chain ? chain->getFirstRenderTexture() : nullptr;
        if (first)
            top = std::max(top, first->getLocalZOrder());
    };
    forEachLayer(SceneLayer::kTypeScene, consider);
    forEachLayer(SceneLayer::kTypeMenu, [&consider](SceneLayer* layer) {
        if (layer->getLayerId() != data::SceneData::HUD_LAYER_ID)
            consider(layer);
    });
    return top;
}

RenderTextureCtrl* Scene::getRenderTextureCtrl(int layerIndex) const
{
    auto* list = _renderTextureCtrlList.get();
    return list ? dynamic_cast<RenderTextureCtrl*>(list->objectForKey(layerIndex)) : nullptr;
}

BaseLayer* Scene::getBaseLayer() const
{
    return dynamic_cast<BaseLayer*>(getLayer());
}

// Visits scene layers before menu layers, each in insertion order. It walks the live dictionaries,
// so the visitor must not add or remove layers; forEachLayerCopy() is for those that may.
template <class Visit>
void Scene::forEachLayer(int layerType, Visit visit) const
{
    cocos2d::DictElement* element = nullptr;
    if (layerType == SceneLayer::kTypeScene || layerType == SceneLayer::kTypeBoth) {
        CCDICT_FOREACH(getSceneLayerList(), element)
        {
            visit(static_cast<SceneLayer*>(element->getObject()));
        }
    }
    if (layerType == SceneLayer::kTypeMenu || layerType == SceneLayer::kTypeBoth) {
        CCDICT_FOREACH(getMenuLayerList(), element)
        {
            visit(static_cast<SceneLayer*>(element->getObject()));
        }
    }
}

// The array retains the layers, so one that leaves its list during the walk stays valid and is
// still visited. A layer added meanwhile is not.
template <class Visit>
void Scene::forEachLayerCopy(int layerType, Visit visit) const
{
    auto* layers = cocos2d::__Array::create();
    forEachLayer(layerType, [layers](SceneLayer* layer) { layers->addObject(layer); });
    for (ssize_t i = 0; i < layers->count(); ++i)
        visit(static_cast<SceneLayer*>(layers->getObjectAtIndex(i)));
}

// With a single number the argument is the layer type; the overload with two numbers takes the
// object id first. The result is a new autoreleased array that holds references, so objects may
// leave their layers while it is walked.
cocos2d::__Array* Scene::getObjectAll(int layerType) const
{
    auto* result = cocos2d::__Array::create();
    forEachLayer(layerType, [result](SceneLayer* layer) {
        if (layer->getObjectList())
            result->addObjectsFromArray(layer->getObjectList());
    });
    return result;
}

// Walks the live lists and reads the count anew at each step, so an object appended to the list
// during the walk is visited too. If the visitor removes the current object, the next one moves
// into its place and is passed over; take getObjectAll() for such work.
void Scene::forEachObject(int layerType, const std::function<void(Object*)>& visit) const
{
    forEachLayer(layerType, [&visit](SceneLayer* layer) {
        auto* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i)
            visit(static_cast<Object*>(objects->getObjectAtIndex(i)));
    });
}

void Scene::forEachObjectOfKind(int objectId, int layerType, const std::function<void(Object*)>& visit) const
{
    forEachLayer(layerType, [objectId, &visit](SceneLayer* layer) {
        for (Object* object : layer->getObjectsOfKind(objectId))
            visit(object);
    });
}

template <class Test>
cocos2d::__Array* Scene::collectObjects(int layerType, Test test) const
{
    auto* result = cocos2d::__Array::create();
    forEachLayer(layerType, [result, &test](SceneLayer* layer) {
        auto* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            if (test(object))
                result->addObject(object);
        }
    });
    return result;
}

namespace {

// A negative id accepts every object, even one without object data. The by-id and by-name searches
// use it so that a caller can leave the kind open.
bool isKind(const Object* object, int objectId)
{
    return objectId < 0 || (object->getObjectData() && static_cast<int>(object->getObjectData()->getId()) == objectId);
}

// An object without data has the type -1 instead of causing a null access.
int objectType(const Object* object)
{
    return object->getObjectData() ? object->getObjectData()->getType() : -1;
}

} // namespace

namespace {

// The strict form: a negative id has no special meaning here, and an object without data never
// matches.
bool isOfKind(const Object* object, int objectId)
{
    return object->getObjectData() && static_cast<int>(object->getObjectData()->getId()) == objectId;
}

} // namespace

cocos2d::__Array* Scene::getObjectAll(int objectId, int layerType) const
{
    return collectObjects(layerType, [objectId](Object* object) { return isOfKind(object, objectId); });
}

// Counts the objects that are in the layers right now. getObjectInstanceCount() reads a stored
// play variable instead, so the two need not agree at every moment.
int Scene::getObjectCount(int objectId, int layerType) const
{
    int count = 0;
    forEachLayer(layerType, [objectId, &count](SceneLayer* layer) {
        auto* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i) {
            if (isOfKind(static_cast<Object*>(objects->getObjectAtIndex(i)), objectId))
                ++count;
        }
    });
    return count;
}

cocos2d::__Array* Scene::getObjectAll(const cocos2d::Rect& rect, int layerType) const
{
    auto* result = cocos2d::__Array::create();
    forEachLayer(layerType, [result, &rect](SceneLayer* layer) {
        auto* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            cocos2d::__Array* areas = object->getAreaArray(0); // the wall areas
            for (ssize_t k = 0; k < areas->count(); ++k) {
                // The comparison uses upright bounding boxes in the coordinates of the area's
                // parent, so a rotated area counts with its whole box. Boxes that only share an
                // edge count as meeting.
                if (static_cast<cocos2d::Node*>(areas->getObjectAtIndex(k))->getBoundingBox().intersectsRect(rect))
                    result->addObject(object);
            }
        }
    });
    return result;
}

cocos2d::__Array* Scene::getObjectAllObjType(int type, bool operatableOnly, int layerType) const
{
    return collectObjects(layerType, [type, operatableOnly](Object* object) {
        auto* definition = object->getObjectData();
        return definition && definition->getType() == type && (!operatableOnly || definition->getOperatable());
    });
}

cocos2d::__Array* Scene::getObjectAllLocked(int instanceId, int layerType) const
{
    return collectObjects(layerType, [instanceId](Object* object) {
        return object->getPlayObjectData() && object->getPlayObjectData()->isLocked(instanceId);
    });
}

// An object counts as touched when at least one of its three collision lists holds something. The
// flags select the two groups; with both false the result is empty.
cocos2d::__Array* Scene::getObjectAllTouched(bool players, bool enemies, int layerType) const
{
    return collectObjects(layerType, [players, enemies](Object* object) {
        const int type = objectType(object);
        const bool wanted = (players && type == data::ObjectData::PlayerGroup) ||
                            (enemies && type == data::ObjectData::EnemyGroup);
        return wanted && (!object->getCollisionHitAttackList()->empty() ||
                          !object->getCollisionAttackHitList()->empty() || !object->getCollisionHitHitList()->empty());
    });
}

// Searches scene layers only. A negative object id searches by instance id alone.
Object* Scene::getObjectInstance(int objectId, int instanceId) const
{
    cocos2d::__Array* objects = getObjectAll(SceneLayer::kTypeScene);
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (isKind(object, objectId) && object->getInstanceId() == instanceId)
            return object;
    }
    return nullptr;
}

// The first match ends the search. Both passes run within one layer before the next layer is
// looked at, so the preference for placed objects holds inside a layer: an object made during the
// run in an earlier layer comes before a placed one in a later layer.
Object* Scene::getObjectInstanceByName(int objectId, const std::string& name) const
{
    Object* found = nullptr;
    forEachLayer(SceneLayer::kTypeScene, [&found, objectId, &name](SceneLayer* layer) {
        auto* objects = layer->getObjectList();
        // Placed objects answer to their part's name before objects made during the run.
        for (int pass = 0; pass < 2 && !found && objects; ++pass) {
            for (ssize_t i = 0; i < objects->count() && !found; ++i) {
                auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
                auto* part = object->getScenePartObjectData();
                // Pass 0 takes only objects with a scene part and pass 1 only those without, so
                // each object is compared once, by its part's name or by its kind's name.
                if (!isKind(object, objectId) || (pass == 0) != (part != nullptr))
                    continue;
                const char* own = pass == 0 ? part->getName()
                                            : (object->getObjectData() ? object->getObjectData()->getName() : "");
                if (name == own)
                    found = object;
            }
        }
    });
    return found;
}

Object* Scene::getObjectLocked(int instanceId) const
{
    cocos2d::__Array* locked = getObjectAllLocked(instanceId, SceneLayer::kTypeScene);
    if (locked->count() == 0)
        return nullptr;
    auto* object = static_cast<Object*>(locked->getObjectAtIndex(0));
    CCLOG("ロックドオブジェクト: %s", object->getObjectData() ? object->getObjectData()->getName() : "");
    return object;
}

// Takes the first operatable player in layer and list order, so with several of them the order
// decides.
Object* Scene::getObjectPlayer() const
{
    cocos2d::__Array* players = getObjectAllObjType(data::ObjectData::PlayerGroup, true, SceneLayer::kTypeScene);
    return players->count() > 0 ? static_cast<Object*>(players->getObjectAtIndex(0)) : nullptr;
}

// Hands out the next free instance id. If the kind has no single instance yet, marked by 0, the
// new id also becomes that one. After a highest id of 9 the call returns 10.
int Scene::getObjectInstanceId(int objectId)
{
    ++_instanceIdCounter;
    auto* single = kindVariable(objectId, Object::kVariableSingleInstanceId);
    if (single && single->getValue() == 0)
        single->setValue(_instanceIdCounter);
    return _instanceIdCounter;
}

// Only raises the counter, so ids already given out do not come up again. At 12, a call with 8
// leaves 12, and a call with 20 makes the next new id 21.
void Scene::forceUpdateObjectInstanceId(int id)
{
    _instanceIdCounter = std::max(_instanceIdCounter, id);
}

int Scene::getObjectInstanceCount(int objectId) const
{
    auto* count = kindVariable(objectId, Object::kVariableInstanceCount);
    return count ? static_cast<int>(count->getValue()) : 0;
}

// Returns what the variable reports back from the write, or 0 if the kind has no such variable.
int Scene::setObjectInstanceCount(int objectId, int count)
{
    auto* variable = kindVariable(objectId, Object::kVariableInstanceCount);
    return variable ? static_cast<int>(variable->setValue(count)) : 0;
}

// Returns the number worked out here, not the one read back from the variable. Like its
// counterpart below, it changes only the stored count; the object lists are not touched.
int Scene::incrementObjectInstanceCount(int objectId)
{
    const int count = getObjectInstanceCount(objectId) + 1;
    setObjectInstanceCount(objectId, count);
    return count;
}

int Scene::decrementObjectInstanceCount(int objectId)
{
    const int count = getObjectInstanceCount(objectId) - 1;
    setObjectInstanceCount(objectId, count);
    return count;
}

// Layer id 0 stands for the background. Other ids are looked up among the scene layers only, so a
// menu layer's id is not reached as such, and an unknown id does nothing.
void Scene::setShader(int layerId, int kind, float value, float seconds)
{
    if (layerId == 0) {
        if (getSceneBackground())
            getSceneBackground()->setShader(kind, value, seconds);
    } else if (SceneLayer* layer = getSceneLayer(layerId)) {
        layer->setShader(kind, value, seconds);
    }
}

void Scene::removeShader(int layerId, int kind, float seconds)
{
    if (layerId == 0) {
        if (getSceneBackground())
            getSceneBackground()->removeShader(kind, seconds);
    } else if (SceneLayer* layer = getSceneLayer(layerId)) {
        layer->removeShader(kind, seconds);
    }
}

// Scene coordinates count y downwards from the top, cocos2d upwards from the bottom, so y is
// subtracted from the scene height: 100 in a scene 480 high becomes 380. A null scene means the
// current one; without a current scene the result is the zero point.
cocos2d::Vec2 Scene::getPositionCocos2dFromScene(const cocos2d::Vec2& position, const Scene* scene)
{
    if (!scene)
        scene = GameManager::getInstance()->getCurrentScene();
    if (!scene)
        return cocos2d::Vec2::ZERO;
    return cocos2d::Vec2(position.x, scene->getSceneSize().y - position.y);
}

// The flip is its own inverse: 480 - 380 gives 100 again. The same formula therefore serves both
// directions, here and in the overload for scene data.
cocos2d::Vec2 Scene::getPositionSceneFromCocos2d(const cocos2d::Vec2& position, const Scene* scene)
{
    return getPositionCocos2dFromScene(position, scene);
}

// For a scene that need not be running: the height comes from the project. Without project or
// scene data the position comes back unchanged, not as zero. A bare nullptr as second argument
// fits this and the Scene overload alike and does not compile.
cocos2d::Vec2 Scene::getPositionCocos2dFromScene(const cocos2d::Vec2& position, const data::SceneData* sceneData)
{
    auto* project = GameManager::getInstance()->getProjectData();
    if (!project || !sceneData)
        return position;
    return cocos2d::Vec2(position.x, project->getSceneSize(sceneData).height - position.y);
}

cocos2d::Vec2 Scene::getPositionSceneFromCocos2d(const cocos2d::Vec2& position, const data::SceneData* sceneData)
{
    return getPositionCocos2dFromScene(position, sceneData);
}

cocos2d::Rect Scene::getRectCocos2dFromScene(const cocos2d::Rect& rect, const Scene* scene)
{
    if (!scene)
        scene = GameManager::getInstance()->getCurrentScene();
    if (!scene)
        return cocos2d::Rect(0.0f, 0.0f, rect.size.width, rect.size.height);
    const cocos2d::Vec2 origin = getPositionCocos2dFromScene(rect.origin, scene);
    // A rect's origin is its top left corner in the scene but its bottom left corner in cocos2d,
    // so the height is taken off after the flip. In a scene 480 high, y 20 with height 40 flips to
    // 460 and becomes 420.
    return cocos2d::Rect(origin.x, origin.y - rect.size.height, rect.size.width, rect.size.height);
}

// Works as its own inverse too: y 420 with height 40 gives 480 - 420 - 40 = 20 again.
cocos2d::Rect Scene::getRectSceneFromCocos2d(const cocos2d::Rect& rect, const Scene* scene)
{
    return getRectCocos2dFromScene(rect, scene);
}

} // namespace vexa
