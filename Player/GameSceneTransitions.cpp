// GameScene: the two phases of a scene change with their transition effects, the loading gate,
// the carry of player objects through portals, and the fade of a loaded save.
#include "GameScene.h"

#include "GameManager.h"
#include "IfCallFunc.h"
#include "animation/Player.h"
#include "gui/GuiManager.h"
#include "input/InputManager.h"
#include "object/ObjectAction.h"
#include "Sequence.h"
#include "audio/AudioManager.h"
#include "object/Object.h"
#include "object/PortalTouchedData.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneBackground.h"
#include "scene/SceneLayer.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCCamera.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "data/BaseSceneChangeEffectData.h"
#include "data/FlowLinkData.h"
#include "data/FlowScreenData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/ProjectData.h"
#include "data/TransitionFlowData.h"
#include "data/RecordLists.h"
#include "renderer/CCRenderer.h"

using vexa::data::BaseSceneChangeEffectData;

namespace {

// The same z order as the before picture; the loading scene is added later, and the engine draws
// equal orders by arrival, so it covers that picture.
constexpr int kLoadingSceneZ = 1100;
constexpr float kLoadFadeSeconds = 1.0f;

float animationInterval() { return static_cast<float>(cocos2d::Director::getInstance()->getAnimationInterval()); }

/** The default camera of the canvas that runs. */
cocos2d::Camera* canvasCamera()
{
    cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
    return running ? running->getDefaultCamera() : nullptr;
}

// Connect kinds slide the old and the new picture side by side in the post-move phase; their
// pre-move phase has no motion of its own.
bool isConnect(int kind) { return kind >= 7 && kind <= 10; }

/** What the canvas camera shows: its rotation, scale, the offset of its anchor and half the view. */
struct CanvasView {
    cocos2d::Quaternion rotation = cocos2d::Quaternion::identity();
    cocos2d::Vec2 scale = cocos2d::Vec2::ONE;
    cocos2d::Vec2 offset;
    cocos2d::Vec2 half;
};

CanvasView canvasView()
{
    CanvasView view;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    if (cocos2d::Camera* camera = canvasCamera()) {
        view.rotation = camera->getRotationQuat();
        view.scale = cocos2d::Vec2(camera->getScaleX(), camera->getScaleY());
        const cocos2d::Vec2 anchor = camera->getAnchorPoint();
        const cocos2d::Size size = camera->getContentSize();
        // For an anchor of (0.5, 0.5), a camera and view of 1280 x 720 and scale 1 this is (-640,
        // -360) and half is (640, 360), so their sum is zero. With an anchor of zero the sum is
        // half the view.
        view.offset = cocos2d::Vec2(-anchor.x * size.width * view.scale.x, -anchor.y * size.height * view.scale.y);
    }
    view.half = cocos2d::Vec2(visible.width * 0.5f * view.scale.x, visible.height * 0.5f * view.scale.y);
    return view;
}

cocos2d::Vec2 rotate(const cocos2d::Quaternion& rotation, const cocos2d::Vec2& v)
{
    const cocos2d::Vec3 turned = rotation * cocos2d::Vec3(v.x, v.y, 0.0f);
    return cocos2d::Vec2(turned.x, turned.y);
}

/** The ratio of two scales; a zero old scale (no camera then) counts as 1. */
float ratio(float to, float from) { return from != 0.0f ? to / from : to; }

/** The id of the flow's start screen, or −1 without one. */
int startScreenId(const vexa::data::ProjectData* project)
{
    const vexa::data::TransitionFlowData* flow = project ? project->getTransitionFlow() : nullptr;
    cocos2d::__Array* screens = flow ? flow->getFlowScreenList() : nullptr;
    for (ssize_t i = 0; screens && i < screens->count(); ++i) {
        auto* screen = dynamic_cast<vexa::data::FlowScreenData*>(screens->getObjectAtIndex(i));
        if (screen && screen->getSceneMenuId() == -1)
            return static_cast<int>(screen->getId());
    }
    return -1;
}

} // namespace

// The phase's end callback shares ownership, so the struct lives until its action is released,
// long after calcMoveEffect has returned. Each phase makes its own.
struct GameScene::MoveEffect {
    bool preMove = true;
    bool portal = false;
    bool sceneChange = false;
    bool fromStartNode = false;
    // 1 and 2 fade (2 over white), 3 and 4 slide up and down, 5 and 6 slide left and right, 7 to
    // 10 connect; other values just wait.
    int kind = 0;
    bool connect = false;
    float seconds = 0.0f;
    // 0 changes the music at the phase's start and 1 at its end; with other values, such as this
    // default, the phase leaves it alone.
    int bgmTiming = 2;
    int bgmChangeType = 0;
    bool bgmFadeOut = false;
    int bgmId = -1;
    bool bgmLoop = false;
    // Retained because the end of the phase reads it again, when the manager's portal data or the
    // link list may by then hold something else.
    vexa::data::Retained<BaseSceneChangeEffectData> settings;
    /** The scene the change leaves; kept so that it is ended even when the loading scene stood in for it. */
    vexa::data::Retained<vexa::Scene> leaving;

    void changeBgm() const
    {
        // Both phases of a connect move carry the whole pre-move duration, so each gets half for
        // its music: a 1.2 s move gives 0.6 s.
        GameManager::getInstance()->calcMoveBgmEffect(connect ? seconds / 2 : seconds, bgmChangeType, bgmFadeOut,
                                                      bgmId, bgmLoop, preMove);
    }
};

// Collects the settings from the portal data or from the link at the stored index, then lets
// runMoveEffect draw the picture and start its action. The action's end callback leads on:
// endPreMove swaps the scenes and calls this again for the post-move phase, and endPostMove
// returns to normal play.
void GameScene::calcMoveEffect(bool preMove, bool portal, bool sceneChange)
{
    GameManager* manager = GameManager::getInstance();
    vexa::Scene* scene = manager->getCurrentScene();
    cocos2d::Camera* camera = canvasCamera();
    auto effect = std::make_shared<MoveEffect>();
    effect->preMove = preMove;
    effect->portal = portal;
    effect->sceneChange = sceneChange;
    effect->leaving.reset(scene);

    BaseSceneChangeEffectData* settings = portal ? manager->getPortalData() : nullptr;
    cocos2d::__Array* links = getCurSceneLinkDataList();
    const int index = getTargetSceneLinkDataIdx();
    // The index was stored by checkSceneLinkCondition and is read in both phases, so the list must
    // not be replaced between them.
    if (!portal && links && index >= 0 && index < links->count())
        settings = dynamic_cast<BaseSceneChangeEffectData*>(links->getObjectAtIndex(index));
    effect->settings.reset(settings);
    _moveState = preMove ? kMovePre : kMovePost;

    // Without effect settings (a terminate request with no link) the scene changes at once.
    if (settings) {
        effect->kind = settings->getPreMoveEffect();
        effect->connect = isConnect(effect->kind);
        int duration300 = settings->getPreMoveDuration300();
        // A connect move is one motion, so its post-move phase keeps the pre-move kind and
        // duration. With pre 7 and post 1 the second phase is still 7; with pre 1 and post 3 it is
        // 3.
        if (!preMove && !effect->connect) {
            effect->kind = settings->getPostMoveEffect();
            duration300 = settings->getPostMoveDuration300();
        }
        // Durations are stored in 1/300 s: 150 gives 0.5 s.
        effect->seconds = static_cast<float>(duration300) / 300.0f;
        auto* link = dynamic_cast<vexa::data::FlowLinkData*>(settings);
        if (!portal && link && link->getPrevScreenId() == startScreenId(manager->getProjectData())) {
            effect->seconds = 0.0f;
            effect->fromStartNode = true;
        }
        effect->bgmChangeType = preMove ? settings->getPreMoveBgmChangeType() : settings->getPostMoveBgmChangeType();
        effect->bgmTiming = preMove ? settings->getPreMoveBgmChangeTiming() : settings->getPostMoveBgmChangeTiming();
        effect->bgmFadeOut = preMove ? settings->getPreMoveBgmFadeout() : settings->getPostMoveBgmFadeout();
        effect->bgmId = preMove ? settings->getPreMoveBgmId() : settings->getPostMoveBgmId();
        effect->bgmLoop = preMove ? settings->getPreMoveBgmLoop() : settings->getPostMoveBgmLoop();
        // RenderSceneToFadeSprite leaves the camera alone for connect kinds, so the scene's own
        // pictures are brought up to date here, before they are drawn into the transition picture.
        if (preMove && effect->connect && scene)
            scene->updateSceneRenderTextureList(0.1f, true);
        if (preMove ? settings->getPreMovePlaySe() : settings->getPostMovePlaySe())
            AudioManager::getInstance()->playSe(preMove ? settings->getPreMoveSeId() : settings->getPostMoveSeId());
        if (effect->bgmTiming == 0)
            effect->changeBgm();
    }
    runMoveEffect(effect, preMove ? getFadeSpriteBefore() : getFadeSpriteAfter());
    // Noted after the drawing, which may still move the scene's camera, and before
    // makeDisplayCopies, which measures from this centre. The post-move phase must not overwrite
    // it: setUpSlides compares the old view with the new one.
    if (scene && scene->getCamera() && preMove) {
        setPreSceneCameraPos(scene->getCamera()->getCameraCenterPos());
        setPreSceneCameraScale(camera ? cocos2d::Vec2(camera->getScaleX(), camera->getScaleY()) : cocos2d::Vec2::ONE);
        setPreSceneCameraRotationQuat(camera ? camera->getRotationQuat() : cocos2d::Quaternion::identity());
    }
    if (portal && effect->connect) {
        if (preMove)
            makeDisplayCopies();
        else
            setUpSlides(effect->seconds);
    }
}

void GameScene::runMoveEffect(const std::shared_ptr<MoveEffect>& effect, cocos2d::RenderTexture* picture)
{
    GameManager* manager = GameManager::getInstance();
    vexa::Scene* scene = manager->getCurrentScene();
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();

    if (scene) {
        RenderSceneToFadeSprite(canvasCamera(), picture, scene, renderer, effect->kind);
    } else {
        picture->beginWithClear(0, 0, 0, 1);
        picture->end();
    }
    // Each phase starts with its picture in place, where the camera looks: a slide leaves it a
    // screen away, and the camera of a scrolled scene looks far from the scene's first screen.
    placePicturesAtCamera(picture);
    // Drawing into the picture is only queued until the renderer runs.
    if (renderer)
        renderer->render();
    cocos2d::LayerColor* backdrop = getLayerColor();
    backdrop->setColor(effect->kind == 2 ? cocos2d::Color3B::WHITE : cocos2d::Color3B::BLACK);
    backdrop->setOpacity(255);
    // The opaque backdrop covers the live scene, so a fading or sliding picture uncovers the plain
    // colour.
    backdrop->setVisible(true);
    picture->setVisible(true);
    picture->setOpacity(255);

    // Both phases can run this, so the move state is tested: resources are loaded once, before the
    // swap.
    auto* onStart = cocos2d::CallFunc::create([this]() {
        if (_moveState == kMovePre)
            GameManager::getInstance()->loadResources(GameManager::getInstance()->getNextSceneId());
    });
    // Holds the sequence back until the loading gate lets it pass, which takes several calls while
    // a loading scene is set.
    auto* gate = vexa::IfCallFunc::create([this]() { return advanceLoadingGate(); });
    auto* onEnd = cocos2d::CallFunc::create([this, effect]() {
        if (effect->preMove)
            endPreMove(effect);
        else
            endPostMove(effect);
    });
    const float seconds = effect->seconds;
    // A zoomed camera sees more or less of the canvas, so one screen is measured in its scale: 720
    // at scale 2 is 1440.
    const float height = picture->getScaleY() * visible.height;
    const float width = picture->getScaleX() * visible.width;
    const bool pre = effect->preMove;
    cocos2d::FiniteTimeAction* action = nullptr;
    switch (effect->kind) {
    case 1:
    case 2:
        // The old picture fades away to the backdrop; the new one starts clear and fades in over
        // it.
        picture->setOpacity(pre ? 255 : 0);
        action = pre ? static_cast<cocos2d::FiniteTimeAction*>(cocos2d::FadeOut::create(seconds))
                     : cocos2d::FadeIn::create(seconds);
        break;
    case 3:
    case 4: {
        const float direction = effect->kind == 3 ? 1.0f : -1.0f;
        // The new picture starts one screen back and ends where the camera looks. For kind 3 with
        // a height of 720 and the camera at y 0 it goes from -720 to 0, while the old one went
        // from 0 to 720.
        if (!pre)
            picture->setPositionY(picture->getPositionY() - direction * height);
        action = cocos2d::MoveBy::create(seconds, cocos2d::Vec2(0, direction * height));
        break;
    }
    case 5:
    case 6: {
        const float direction = effect->kind == 5 ? -1.0f : 1.0f;
        if (!pre)
            picture->setPositionX(picture->getPositionX() - direction * width);
        action = cocos2d::MoveBy::create(seconds, cocos2d::Vec2(direction * width, 0));
        break;
    }
    case 7:
    case 8:
    case 9:
    case 10: {
        // The old picture stands still while the resources load; the motion of both pictures
        // follows in the post-move phase.
        if (pre) {
            picture->runAction(vexa::Sequence::create(onStart, gate, onEnd, nullptr));
            return;
        }
        // In the order of kinds 7 to 10: up, down, left, right. For kind 9 and a width of 1280 the
        // new picture starts 1280 to the right, and both move by -1280, edge to edge.
        const cocos2d::Vec2 screens[] = {{0, height}, {0, -height}, {-width, 0}, {width, 0}};
        const cocos2d::Vec2 move = screens[effect->kind - 7];
        // It still holds the old screen but lies where the old camera looked, so it is moved to
        // the new camera's view before being shown again.
        cocos2d::RenderTexture* old = getFadeSpriteBefore();
        old->setScaleX(picture->getScaleX());
        old->setScaleY(picture->getScaleY());
        old->getSprite()->setAnchorPoint(picture->getSprite()->getAnchorPoint());
        old->setPosition(picture->getPosition());
        old->setOpacity(255);
        old->setVisible(true);
        picture->setPosition(picture->getPosition() - move);
        old->runAction(cocos2d::Sequence::create(cocos2d::MoveBy::create(seconds, move), nullptr));
        // The end callback hangs on one of the two equal moves, so the phase ends once.
        picture->runAction(cocos2d::Sequence::create(cocos2d::MoveBy::create(seconds, move), onEnd, nullptr));
        return;
    }
    default:
        runAction(vexa::Sequence::create(onStart, cocos2d::DelayTime::create(seconds), gate, onEnd, nullptr));
        return;
    }
    picture->runAction(vexa::Sequence::create(onStart, action, gate, onEnd, nullptr));
}

// Advances one state per call, kept in the manager between calls. 0, 1 and 2 start the timer and
// wait; a load done in time goes to 3 and passes. After more than a second 4 puts up the loading
// scene, 5 waits under it, and 6 passes. A load of 0.4 s thus shows no loading scene, one of 3 s
// shows it for about 2 s.
bool GameScene::advanceLoadingGate()
{
    GameManager* manager = GameManager::getInstance();
    vexa::Scene* loadingScene = manager->getLoadingScene();
    if (_moveState == kMovePost || !loadingScene)
        return true;
    const bool loading = manager->getLoadResourcesState() == 1;
    int state = manager->getStateLoading();
    switch (state) {
    case 0:
        state = 1;
        break;
    case 1:
        manager->getLoadingTimer()->start();
        state = 2;
        break;
    case 2:
        if (!loading)
            state = 3;
        else if (manager->getLoadingTimer()->getSeconds() > 1.0f)
            state = 4;
        break;
    case 4:
        // Stopped, not ended: the effect still holds the scene, and switchScenes ends it.
        if (vexa::Scene* scene = manager->getCurrentScene())
            scene->stop();
        addChild(loadingScene, kLoadingSceneZ, kSceneTag);
        loadingScene->start(this, true);
        state = 5;
        break;
    case 5:
        if (!loading) {
            loadingScene->stop();
            loadingScene->removeFromParentAndCleanup(true);
            state = 6;
        }
        break;
    default:
        break;
    }
    if (state == 3 || state == 6) {
        manager->setStateLoading(0);
        manager->getLoadingTimer()->reset();
        return true;
    }
    manager->setStateLoading(state);
    return false;
}

// Contents and places are kept: a connect move shows the before picture again in its second phase.
void GameScene::hidePictures()
{
    getLayerColor()->setVisible(false);
    getFadeSpriteBefore()->setVisible(false);
    getFadeSpriteAfter()->setVisible(false);
}

void GameScene::placePicturesAtCamera(cocos2d::RenderTexture* picture)
{
    cocos2d::Camera* camera = canvasCamera();
    const cocos2d::Vec2 anchor = camera ? camera->getAnchorPoint() : cocos2d::Vec2::ZERO;
    const cocos2d::Vec2 scale = camera ? cocos2d::Vec2(camera->getScaleX(), camera->getScaleY()) : cocos2d::Vec2::ONE;
    // The camera may look anywhere in the scene: both show where it looks.
    const cocos2d::Vec2 position = camera ? camera->getPosition() : cocos2d::Vec2::ZERO;
    cocos2d::LayerColor* backdrop = getLayerColor();
    backdrop->setAnchorPoint(anchor);
    backdrop->setPosition(position);
    backdrop->setScaleX(scale.x);
    backdrop->setScaleY(scale.y);
    picture->getSprite()->setAnchorPoint(anchor);
    picture->setScaleX(scale.x);
    picture->setScaleY(scale.y);
    picture->setPosition(position);
    // The copies that slide across a portal are placed on the screen, as the picture is.
    getMoveObjectParent()->setPosition(position);
}

void GameScene::settleScene(vexa::Scene* scene, float cameraSeconds)
{
    vexa::Camera* camera = scene->getCamera();
    const float duration = camera ? camera->getMoveDuration() : 0.0f;
    // At duration 0 the camera goes to its goal at once instead of gliding there; the scene's own
    // duration is put back at the end.
    if (camera)
        camera->setMoveDuration(0.0f);
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    for (int i = 0; i < 2; ++i) {
        scene->update(animationInterval());
        if (renderer)
            renderer->render();
    }
    if (camera && cameraSeconds > 0.0f)
        camera->update(cameraSeconds);
    if (camera)
        camera->setMoveDuration(duration);
}

bool GameScene::switchScenes(const std::shared_ptr<MoveEffect>& effect)
{
    GameManager* manager = GameManager::getInstance();
    const int next = manager->getNextSceneId();
    // A portal within one scene stops here: that scene goes on, and the caller learns that none
    // was started.
    if (next < 0 || !effect->sceneChange)
        return false;
    vexa::Scene* leaving = effect->leaving.get();
    // A scene that already ended is not ended a second time. Its music is noted first, for the
    // manager to have once the scene is gone.
    if (leaving && leaving->getScenePhase() != vexa::Scene::kPhaseEnded) {
        if (vexa::data::SceneData* data = leaving->getSceneData()) {
            manager->setPreMoveBgmId(data->getBgmId());
            manager->setPreMoveBgmLoopFlag(data->getLoopBgmFlag());
        }
        leaving->end();
    }
    effect->leaving.reset(nullptr);
    if (effect->portal)
        fillIgnoreCreatePlayers();
    auto* link = dynamic_cast<vexa::data::FlowLinkData*>(effect->settings.get());
    const std::string namer = effect->portal ? std::string("a portal")
                                             : "the screen flow's link " + std::to_string(link ? link->getId() : -1);
    vexa::data::SceneData* data = manager->sceneNamedBy(next, namer);
    if (!data)
        return false; // a link to no scene leaves the canvas empty until another link holds
    vexa::Scene* scene = vexa::Scene::create(data, getStartPointGroupIdx(),
                                             effect->portal ? vexa::Scene::kCreateTypePortal
                                                            : vexa::Scene::kCreateTypeFlowLink);
    if (!scene)
        return false;
    addChild(scene, kSceneTag, kSceneTag);
    scene->start(this, effect->fromStartNode);
    return true;
}

// Swaps the scenes between the two phases, all in one call: the pictures are hidden at the top,
// and calcMoveEffect shows the new one at the bottom, so the bare scene is not left in view
// between them. The order matters: carried objects are placed before the camera settles, and the
// camera is lined up after settling and before the new picture is drawn.
void GameScene::endPreMove(const std::shared_ptr<MoveEffect>& effect)
{
    GameManager* manager = GameManager::getInstance();
    hidePictures();
    if (effect->bgmTiming == 1)
        effect->changeBgm();
    _curSceneId = manager->getNextSceneId();
    // Keys held through the change do not count as pressed in the next scene.
    InputManager::getInstance()->reset();
    const bool started = switchScenes(effect);
    // started tells whether the objects enter a new scene or stay in theirs. They are kept hidden
    // for the post-move time, 0 without settings.
    if (effect->portal)
        placeCarriedObjects(started, effect->settings.get() ? effect->settings.get()->getPostMoveDuration300() / 300.0f : 0.0f);
    if (vexa::Scene* scene = manager->getCurrentScene())
        settleScene(scene);
    if (effect->portal && effect->connect)
        lineUpCamera(effect->kind);
    // The carried players are placed: the list goes until the next portal touch hands over another.
    if (effect->portal) {
        if (cocos2d::__Array* touched = manager->getPortalTouchedPlayerList())
            touched->removeAllObjects();
        manager->setPortalTouchedPlayerList(nullptr);
    }
    BaseSceneChangeEffectData* settings = effect->settings.get();
    if (settings && settings->getPostMoveChangeSwitchVariable())
        manager->calcSwichVariableChange(settings->getPostMoveSwitchVariableAssignList());
    calcMoveEffect(false, effect->portal, false);
}

void GameScene::endPostMove(const std::shared_ptr<MoveEffect>& effect)
{
    GameManager* manager = GameManager::getInstance();
    hidePictures();
    if (effect->bgmTiming == 1)
        effect->changeBgm();
    cocos2d::__Array* carried = getMoveObjectList();
    for (ssize_t i = 0; carried && i < carried->count(); ++i)
        if (auto* slide = dynamic_cast<SlideLinkData*>(carried->getObjectAtIndex(i)); slide && slide->getNode())
            slide->getNode()->removeFromParentAndCleanup(true);
    if (carried)
        carried->removeAllObjects();
    _moveState = kMoveNone;
    BaseSceneChangeEffectData* settings = effect->settings.get();
    if (settings && settings->getPostMoveExecuteObjectAction())
        manager->calcObjectActionProgram(settings->getPostMoveObjectActionList());
    updateCurSceneLinkDataList();
    manager->setIsPortalMoving(false);
    manager->setIsSceneMoving(false);
}

void GameScene::RenderSceneToFadeSprite(cocos2d::Camera* camera, cocos2d::RenderTexture* picture, vexa::Scene* scene,
                                        cocos2d::Renderer* renderer, int kind)
{
    vexa::Camera* sceneCamera = scene->getCamera();
    // Snapped to its goal, so the picture shows the view the scene will have. Connect kinds skip
    // this, as an update could move the camera off the place lineUpCamera gave it.
    if (!isConnect(kind) && sceneCamera) {
        const float duration = sceneCamera->getMoveDuration();
        sceneCamera->setMoveDuration(0.0f);
        sceneCamera->update(animationInterval());
        sceneCamera->setMoveDuration(duration);
    }
    const cocos2d::Mat4 view = camera ? camera->getViewMatrix() : cocos2d::Mat4::IDENTITY;
    // Keeps the canvas projection instead of one fitted to the texture, so that the view matrix
    // below maps the scene as on the canvas.
    picture->setKeepMatrix(true);
    picture->beginWithClear(0, 0, 0, 1);
    const auto draw = [&](vexa::RenderTextureCtrl* chain) {
        cocos2d::RenderTexture* latest = chain ? chain->getLastRenderTexture() : nullptr;
        if (!latest || !renderer)
            return;
        // These sprites are kept hidden, and a hidden node is not visited; each is shown just for
        // this one draw.
        latest->getSprite()->setVisible(true);
        latest->getSprite()->visit(renderer, view, 0);
        latest->getSprite()->setVisible(false);
    };
    // Drawn back to front: the background, then each layer followed by its sub layer.
    if (vexa::SceneBackground* background = scene->getSceneBackground())
        draw(background->getRenderTexture());
    vexa::data::forEachEntry(scene->getSceneLayerList(), [&](cocos2d::Ref* entry, int) {
        if (auto* layer = dynamic_cast<vexa::SceneLayer*>(entry)) {
            draw(layer->getRenderTexture());
            if (layer->getSubSceneLayer())
                draw(layer->getSubSceneLayer()->getRenderTexture());
        }
        return true;
    });
    picture->end();
    picture->setKeepMatrix(false);
}

// --- Carrying player objects through a portal --------------------------------------------------

void GameScene::fillIgnoreCreatePlayers()
{
    GameManager* manager = GameManager::getInstance();
    cocos2d::__Array* ignore = manager->getIgnoreCreatePlayerList();
    cocos2d::__Array* touched = manager->getPortalTouchedPlayerList();
    // Emptied even when nothing was touched, so entries of an earlier portal do not linger.
    ignore->removeAllObjects();
    for (ssize_t i = 0; touched && i < touched->count(); ++i) {
        auto* entry = dynamic_cast<vexa::PortalTouchedData*>(touched->getObjectAtIndex(i));
        vexa::Object* object = entry ? entry->getObject() : nullptr;
        vexa::data::PlayObjectData* play = object ? object->getPlayObjectData() : nullptr;
        const int objectId = object && object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : 0;
        if (play && play->getPlayerId() >= 1 && objectId != 0)
            ignore->addObject(GameManager::IgnoreCreateObjectData::create(play->getPlayerId(), objectId));
    }
}

void GameScene::placeCarriedObjects(bool newScene, float postMoveSeconds)
{
    GameManager* manager = GameManager::getInstance();
    vexa::Scene* scene = manager->getCurrentScene();
    cocos2d::__Array* touched = manager->getPortalTouchedPlayerList();
    if (!scene || !touched)
        return;
    int placed = 0;
    _portalCentersNoted = false;
    for (ssize_t i = 0; i < touched->count(); ++i) {
        auto* entry = dynamic_cast<vexa::PortalTouchedData*>(touched->getObjectAtIndex(i));
        vexa::Object* object = entry ? entry->getObject() : nullptr;
        if (!object)
            continue;
        const cocos2d::Vec2 appear = entry->getAppearPosition();
        vexa::SceneLayer* layer = scene->getSceneLayer(entry->getsceneLayerId());
        if (!layer)
            continue;
        if (newScene) {
            // The new scene may go on with another object than the one handed in, so the pointer
            // is replaced; on null this entry is skipped.
            object = layer->addOtherSceneObject(object, appear);
            if (!object)
                continue;
        } else if (object->getSceneLayer() != layer) {
            layer->takeObject(object);
        }
        ++placed;
        if (cocos2d::Node* body = object->getphysicsNode()) {
            // The object's physics parts go along with its body.
            const cocos2d::Vec2 to = vexa::Scene::getPositionCocos2dFromScene(appear, scene);
            // Each part moves by the same offset as the body and keeps its place relative to it: a
            // body going from (100, 50) to (400, 50) takes a part at (110, 60) to (410, 60).
            const cocos2d::Vec2 offset = to - body->getPosition();
            body->setPosition(to);
            cocos2d::__Array* parts = object->getPhysicsPartsList();
            for (ssize_t p = 0; parts && p < parts->count(); ++p) {
                if (auto* part = dynamic_cast<cocos2d::Node*>(parts->getObjectAtIndex(p)))
                    part->setPosition(part->getPosition() + offset);
            }
        }
        object->setPosition(appear);
        // The old position follows too, so the jump leaves no difference between the two.
        object->setOldPosition(appear);
        if (vexa::data::PlayObjectData* play = object->getPlayObjectData()) {
            if (auto* x = play->getVariableData(vexa::data::PlayObjectData::XId))
                x->setExternalValue(appear.x);
            if (auto* y = play->getVariableData(vexa::data::PlayObjectData::YId))
                y->setExternalValue(appear.y);
        }
        object->setIsPortalWarped(true);
        // The portal stored its own centre in the engine coordinates of the scene it lies in;
        // the far end's is a scene position of this scene.
        _srcPortalCenter = entry->getSrcPortalCenterPos();
        _dstPortalCenter = vexa::Scene::getPositionCocos2dFromScene(entry->getDstPortalCenterPos(), scene);
        _portalCentersNoted = true;
        // Objects appear one after another once the post-move time is over: with 0.5 s and a
        // visible delay of 60, the first waits 0.5 + 60 / 300 = 0.7 s and the second 0.9 s.
        const float delay = postMoveSeconds + static_cast<float>(entry->getVisibleDelay300() * placed) / 300.0f;
        vexa::SceneLayer* target = newScene ? layer : nullptr;
        object->runAction(cocos2d::Sequence::create(
            cocos2d::CallFunc::create([object]() {
                object->setVisible(false);
                object->setDisabled(true);
            }),
            cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([object, target]() {
                object->setDisabled(false);
                object->setVisible(true);
                if (target)
                    target->createPhysicsObjectWithObject(object);
            }),
            nullptr));
    }
    if (vexa::Camera* camera = scene->getCamera())
        camera->update(0.1f);
}

// --- The fade of a loaded save -----------------------------------------------------------------

void GameScene::calcLoadDataEffect()
{
    // Keeps update from stepping the scene and testing links during both fades.
    _moveState = kMoveLoadData;
    cocos2d::RenderTexture* picture = getFadeSpriteBefore();
    // Runs again for the loaded scene, so it looks up the camera and renderer each time.
    const auto drawCurrent = [this, picture]() {
        cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
        if (vexa::Scene* scene = GameManager::getInstance()->getCurrentScene())
            RenderSceneToFadeSprite(canvasCamera(), picture, scene, renderer, 0);
        if (renderer)
            renderer->render();
    };
    drawCurrent();
    getLayerColor()->setColor(cocos2d::Color3B::BLACK);
    getLayerColor()->setOpacity(255);
    placePicturesAtCamera(picture);
    getLayerColor()->setVisible(true);
    picture->setVisible(true);
    picture->setOpacity(255);

    // The running scene ends only once the save was taken, so a save that cannot be restored
    // fades back in on the scene that was running.
    auto loaded = std::make_shared<bool>(false);
    // The result is shared with the finish step, which touches the music only after a load that
    // worked.
    auto* load = cocos2d::CallFunc::create([this, loaded, picture, drawCurrent]() mutable {
        InputManager::getInstance()->reset();
        *loaded = loadSavedScene();
        if (*loaded) {
            drawCurrent();
            placePicturesAtCamera(picture);
        }
    });
    auto* finish = cocos2d::CallFunc::create([this, loaded]() {
        hidePictures();
        _moveState = kMoveNone;
        GameManager* manager = GameManager::getInstance();
        if (!*loaded)
            return;
        AudioManager::getInstance()->stopAllBgm(0.0f);
        if (manager->getLoadedBgmId() >= 0)
            manager->calcMoveBgmEffect(1.0f, 2, false, manager->getLoadedBgmId(), manager->getLoadedBgmLoop(), false);
    });
    runAction(cocos2d::Sequence::create(cocos2d::TargetedAction::create(picture, cocos2d::FadeOut::create(kLoadFadeSeconds)),
                                        load,
                                        cocos2d::TargetedAction::create(picture, cocos2d::FadeIn::create(kLoadFadeSeconds)),
                                        finish, nullptr));
}

bool GameScene::loadSavedScene()
{
    GameManager* manager = GameManager::getInstance();
    manager->getSceneChangeReappearObjectList()->removeAllObjects();
    if (!manager->loadData())
        return false;
    if (vexa::Scene* running = manager->getCurrentScene())
        running->end();
    // The abandoned game's take-over states go, its last scene's too: the save brings its own.
    manager->getSceneEndTakeoverStatesObjectList()->removeAllObjects();
    vexa::data::SceneData* data = manager->getProjectData()->getSceneData(manager->getLoadSceneId());
    vexa::Scene* scene = vexa::Scene::create(data, getStartPointGroupIdx(), vexa::Scene::kCreateTypeLoad);
    if (!scene)
        return false;
    addChild(scene, kSceneTag, kSceneTag);
    scene->start(this, true);
    manager->attachLoadData();
    manager->setNextSceneId(static_cast<int>(data->getId()));
    settleScene(scene, 0.1f);
    // Links are now tested from the loaded scene; without this those of the abandoned one would
    // stay current.
    initCurSceneLinkDataList(static_cast<int>(data->getId()));
    return true;
}

// For each touched object a second object is created in the same action, motion and place, and its
// animation node is taken off it and hung under the parent of the sliding copies. The original can
// then be placed in the new scene while the copy bridges the two screens.
void GameScene::makeDisplayCopies()
{
    GameManager* manager = GameManager::getInstance();
    vexa::Scene* scene = manager->getCurrentScene();
    cocos2d::__Array* touched = manager->getPortalTouchedPlayerList();
    if (!scene || !touched)
        return;
    const CanvasView view = canvasView();
    const cocos2d::Quaternion inverse = view.rotation.getInversed();
    for (ssize_t i = 0; i < touched->count(); ++i) {
        auto* entry = dynamic_cast<vexa::PortalTouchedData*>(touched->getObjectAtIndex(i));
        vexa::Object* source = entry ? entry->getObject() : nullptr;
        if (!source || !source->getSceneLayer() || !source->getObjectData())
            continue;
        vexa::ObjectAction* action = source->getCurrentObjectAction();
        vexa::Object* copy = vexa::Object::create(
            source->getSceneLayer(), static_cast<int>(source->getObjectData()->getId()), action ? action->getId() : -1,
            source->getPosition(), cocos2d::Vec2(source->getScaleX(), source->getScaleY()), source->getRotation(),
            source->getDispDirection(), -1, -1, source->getShownMotionId());
        // The copy is freed after the move: its displays must not stay with the GUI.
        if (copy)
            GuiManager::getInstance()->removeGui(copy);
        vexa::Player* node = copy ? copy->getPlayer() : nullptr;
        if (!node)
            continue;
        vexa::data::PlayObjectData* play = source->getPlayObjectData();
        vexa::data::PlaySwitchData* disabled = play ? play->getSwitchData(vexa::data::PlayObjectData::DisabledId) : nullptr;
        copy->setDisabled(disabled && disabled->getValue());
        vexa::Player* sourcePlayer = source->getPlayer();
        node->setVisible(sourcePlayer && sourcePlayer->isVisible());
        // The copy is never placed on a layer: only its animation node slides.
        node->retain();
        // This could free the node without the retain above; the release below follows once the
        // new parent and the slide record hold it.
        node->removeFromParent();
        node->setRotationQuat(inverse);
        // The place relative to the old camera's centre: an object at (900, 400) seen from (640,
        // 360) gives (260, 40). setUpSlides starts the slide from it.
        const cocos2d::Vec2 screenOffset =
            vexa::Scene::getPositionCocos2dFromScene(source->getPosition(), scene) - getPreSceneCameraPos();
        getMoveObjectParent()->addChild(node);
        // The parent lies at the camera's position, so half the view and the anchor offset are
        // added to get from the centre to that point. For a centred anchor they cancel, and the
        // copy lies at (260, 40) when the camera is not turned.
        node->setPosition(rotate(inverse, screenOffset + view.half + view.offset), false);
        if (sourcePlayer)
            node->setScale(sourcePlayer->getScaleX(), sourcePlayer->getScaleY());
        if (entry->getNeedObjectMoveEffect())
            node->setVisible(true);
        getMoveObjectList()->addObject(SlideLinkData::create(node, screenOffset, entry->getAppearPosition()));
        node->release();
    }
}

void GameScene::setUpSlides(float seconds)
{
    vexa::Scene* scene = GameManager::getInstance()->getCurrentScene();
    vexa::Camera* sceneCamera = scene ? scene->getCamera() : nullptr;
    if (!sceneCamera)
        return;
    const CanvasView view = canvasView();
    const cocos2d::Vec2 center = sceneCamera->getCameraCenterPos();
    const cocos2d::Vec2 before = getPreSceneCameraScale();
    const cocos2d::Quaternion inverse = getPreSceneCameraRotationQuat().getInversed();
    cocos2d::__Array* list = getMoveObjectList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* slide = dynamic_cast<SlideLinkData*>(list->getObjectAtIndex(i));
        auto* node = slide ? dynamic_cast<vexa::Player*>(slide->getNode()) : nullptr;
        if (!node)
            continue;
        // Makes up for a change of zoom: a copy at scale 1 with a camera going from scale 2 to 1
        // gets 0.5, the size it had on the old screen.
        const cocos2d::Vec2 scale(node->getScaleX() * ratio(view.scale.x, before.x),
                                  node->getScaleY() * ratio(view.scale.y, before.y));
        node->setScale(scale.x, scale.y);
        const cocos2d::Vec2 offset = slide->getScreenOffset();
        // The offset shrinks with the copy: (260, 40) at scale 0.5 starts at (130, 20) with a
        // centred anchor and no turn.
        const cocos2d::Vec2 start =
            rotate(inverse, view.offset + cocos2d::Vec2(offset.x * scale.x, offset.y * scale.y)) + view.half;
        // The appear position as the new camera sees it: (1000, 300) with a centre of (900, 360)
        // gives (100, -60), again with a centred anchor.
        const cocos2d::Vec2 target = vexa::Scene::getPositionCocos2dFromScene(slide->getAppearPosition(), scene) -
                                     center + view.offset + view.half;
        node->setPosition(start, false);
        slide->setDuration(seconds);
        slide->setMoveDelta(target - start);
        slide->setScaleDelta(cocos2d::Vec2::ONE - scale);
        slide->setStartRotation(inverse);
    }
    // Starts stepCarriedObjects, which does nothing while this is 0. It equals the duration set on
    // each slide, since the time left is compared with that.
    setMoveObjectDuration(seconds);
}

void GameScene::lineUpCamera(int kind)
{
    vexa::Scene* scene = GameManager::getInstance()->getCurrentScene();
    vexa::Camera* sceneCamera = scene ? scene->getCamera() : nullptr;
    if (!sceneCamera || !_portalCentersNoted)
        return;
    const CanvasView view = canvasView();
    const cocos2d::Vec2 C = getPreSceneCameraPos();
    const cocos2d::Vec2 S = getPreSceneCameraScale();
    // How far the old camera's centre lay from the source portal, converted from the old zoom to
    // the new one: 640 against 600 is 40, which becomes 80 from scale 1 to scale 2.
    const cocos2d::Vec2 offset =
        rotate(getPreSceneCameraRotationQuat().getInversed(),
               cocos2d::Vec2(ratio(C.x - _srcPortalCenter.x, S.x) * view.scale.x,
                             ratio(C.y - _srcPortalCenter.y, S.y) * view.scale.y));
    cocos2d::Vec2 center = sceneCamera->getCameraCenterPos();
    // Kinds 7 and 8 slide vertically, so the portals have to match in x; 9 and 10 slide sideways
    // and match in y. The other axis keeps the camera's own place. With an offset of 80 and a far
    // portal at 1500 the centre goes to 1580.
    if (kind <= 8)
        center.x = offset.x + _dstPortalCenter.x;
    else
        center.y = offset.y + _dstPortalCenter.y;
    // Correction would otherwise be free to pull the camera off this place during the update; it
    // is switched on again for play.
    sceneCamera->setIgnoreCorrectionPos(true);
    sceneCamera->setPosition(center);
    sceneCamera->update(0.1f);
    // The transition picture is put together from the layers' pictures, so these have to be
    // redrawn for the new camera place.
    scene->updateSceneRenderTextureList(0.1f, true);
    sceneCamera->setIgnoreCorrectionPos(false);
}
