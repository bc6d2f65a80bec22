/*
 * Builds the layer that runs the game and drives it by one fixed step per update. init stacks a
 * backdrop, two screen-sized pictures and a parent for sliding copies above the place of the
 * running scene; the transition code later shows and moves them. While no change runs, update
 * steps the current scene, serves its requests and tests the links leaving it. A link that holds
 * stores its index, target scene id and start point group, and the change started by
 * calcMoveEffect works from these. While a change runs, update moves the carried copies instead.
 */
#include "GameScene.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "debug/DebugManager.h"
#include "plugin/PluginLifecycle.h"
#include "scene/Scene.h"

#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "data/FlowLinkData.h"
#include "data/FlowScreenData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"

#include <algorithm>

GameScene::~GameScene()
{
    auto* debug = vexa::DebugManager::getExistingInstance();
    // Another scene may have attached itself since; detaching without this test would cut that one
    // off.
    if (debug && debug->getAttachedGameScene() == this)
        debug->detach();
}

GameScene* GameScene::create(int sceneId)
{
    auto* scene = new GameScene();
    if (!scene->init(sceneId)) {
        // Not yet in the autorelease pool, so a scene whose init failed has to be deleted here.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

namespace {

/** A hidden screen-sized picture that a transition draws a scene into. */
cocos2d::RenderTexture* createFadePicture(const cocos2d::Size& visible)
{
    // Truncation turns a side below 1 into 0, so each side is held at 1 or more: 1280.7 x 0.5
    // gives 1280 x 1.
    cocos2d::RenderTexture* picture = cocos2d::RenderTexture::create(
        std::max(1, static_cast<int>(visible.width)), std::max(1, static_cast<int>(visible.height)),
        cocos2d::Texture2D::PixelFormat::RGBA8888);
    if (!picture)
        return nullptr;
    picture->setVisible(false);
    picture->getSprite()->setAnchorPoint(cocos2d::Vec2::ZERO);
    picture->setPosition(cocos2d::Vec2::ZERO);
    // Fades run on the picture node, while its child sprite is what gets drawn; cascading hands
    // the opacity down to it.
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

/** The game is drawn through pictures of the project's screen, which a texture must hold. */
bool screenAccepted(const cocos2d::Size& screen)
{
    constexpr float kMaxSide = cocos2d::Texture2D::MAX_SIDE;
    if (screen.width <= kMaxSide && screen.height <= kMaxSide)
        return true;
    vexa::FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                                 "the project's screen of " + std::to_string(static_cast<long long>(screen.width))
                                     + " x " + std::to_string(static_cast<long long>(screen.height))
                                     + " is wider or taller than " + std::to_string(cocos2d::Texture2D::MAX_SIDE)
                                     + "; no scene of the game can be shown");
    return false;
}

} // namespace

// The id is not used: the current links start as those of the flow's start node, and the first
// scene comes from one of them that holds in update.
bool GameScene::init(int /*sceneId*/)
{
    if (!vexa::BaseLayer::init())
        return false;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    if (!screenAccepted(visible))
        return false;
    cocos2d::LayerColor* backdrop = cocos2d::LayerColor::create(cocos2d::Color4B::BLACK, visible.width, visible.height);
    cocos2d::RenderTexture* before = createFadePicture(visible);
    cocos2d::RenderTexture* after = createFadePicture(visible);
    if (!backdrop || !before || !after)
        return false;
    backdrop->setVisible(false);
    // A layer ignores its anchor by default, but placePicturesAtCamera gives the backdrop the
    // camera's anchor and needs it to count.
    backdrop->setIgnoreAnchorPointForPosition(false);
    backdrop->setPosition(cocos2d::Vec2::ZERO);
    backdrop->setAnchorPoint(cocos2d::Vec2::ZERO);
    setLayerColor(backdrop);
    // Bottom to top above the scene at 1000: backdrop, old picture, new picture, sliding copies.
    addChild(backdrop, 1099, 0);
    setFadeSpriteBefore(before);
    addChild(before, 1100, 1100);
    setFadeSpriteAfter(after);
    addChild(after, 1101, 1100);
    setMoveObjectList(cocos2d::__Array::create());
    setMoveObjectParent(cocos2d::Node::create());
    addChild(getMoveObjectParent(), 1102, 1100);
    initCurSceneLinkDataList(-1);
    debugGUI();
    registerInputListener(cocos2d::Director::getInstance()->getEventDispatcher(), this);
    setLogList(cocos2d::__Array::create());
    setTimer(vexa::Timer::create());
    // Runs after the game manager's update (priority 0) and before the debug menu's (3).
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, 2, false);
    vexa::PluginLifecycle::start();
    return true;
}

void GameScene::close() { cocos2d::Director::getInstance()->end(); }

void GameScene::initCurSceneLinkDataList(int sceneId)
{
    _curSceneId = sceneId;
    updateCurSceneLinkDataList();
}

// endPreMove changes _curSceneId without calling this, because the post-move phase still finds its
// settings by index in the old list. endPostMove refreshes the list once that phase is over.
void GameScene::updateCurSceneLinkDataList()
{
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    setCurSceneLinkDataList(vexa::SceneLinkConditions::linksLeaving(project ? project->getTransitionFlow() : nullptr,
                                                                    _curSceneId));
}

bool GameScene::checkSceneLinkCondition()
{
    GameManager* manager = GameManager::getInstance();
    cocos2d::__Array* links = getCurSceneLinkDataList();
    vexa::data::ProjectData* project = manager->getProjectData();
    if (!links || links->count() == 0 || !project || !project->getTransitionFlow())
        return false;
    vexa::SceneLinkConditions::State state;
    state.prevSceneId = manager->getPrevSceneId();
    state.needTerminateScene = manager->getNeedTerminateScene();
    if (vexa::Scene* scene = manager->getCurrentScene()) {
        state.hasScene = true;
        state.sceneElapsedSeconds = scene->getElapsedTime();
    }
    for (ssize_t i = 0; i < links->count(); ++i) {
        auto* link = dynamic_cast<vexa::data::FlowLinkData*>(links->getObjectAtIndex(i));
        if (!link)
            return false;
        // The first link that holds wins, so the order of the list decides between several.
        if (!vexa::SceneLinkConditions::holds(*link, state))
            continue;
        const vexa::data::FlowScreenData* target =
            project->getTransitionFlow()->getFlowScreenData(link->getNextScreenId());
        // A holding link without its target screen ends the search; later links are not tried.
        if (!target)
            return false;
        manager->setNextSceneId(target->getSceneMenuId());
        setTargetSceneLinkDataIdx(static_cast<int>(i));
        setStartPointGroupIdx(link->getStartPointGroup());
        return true;
    }
    return false;
}

void GameScene::update(float /*seconds*/)
{
    GameManager* manager = GameManager::getInstance();
    vexa::data::PlayData* play = manager->getPlayData();
    vexa::data::PlaySwitchData* quit = play ? play->getCommonSwitchData(vexa::data::PlayData::QuitTheGameId) : nullptr;
    if (quit && quit->getValue()) {
        close();
        return;
    }
    // The game runs in fixed steps of the animation interval, not the measured frame time.
    const auto dt = static_cast<float>(cocos2d::Director::getInstance()->getAnimationInterval());
    getTimer()->start();
    vexa::BaseLayer::update(dt);
    if (_moveState != kMoveNone) {
        stepCarriedObjects(dt);
    } else {
        if (vexa::Scene* scene = manager->getCurrentScene()) {
            scene->update(dt);
            manager->checkRequestVariableAndSwitch();
            manager->checkRequestSave();
            manager->checkRequestDelete();
            manager->checkRequestCopy();
            // A load leaves at once, since the link tests below would still go by the scene being
            // replaced.
            if (manager->checkRequestLoad()) {
                calcLoadDataEffect();
                return;
            }
        }
        // The links are tested before the terminate request is cleared, as their conditions read
        // it. A link also goes before a portal, whose request then stays set here.
        if (checkSceneLinkCondition() || manager->getNeedTerminateScene()) {
            manager->setNeedTerminateScene(false);
            manager->setIsSceneMoving(true);
            calcMoveEffect(true, false, true);
        } else if (manager->getNeedPortalMove() && manager->getNextSceneId() >= 0) {
            manager->setNeedPortalMove(false);
            manager->setIsPortalMoving(true);
            calcMoveEffect(true, true, manager->getNeedSceneChange());
        }
    }
    vexa::Scene* loading = manager->getLoadingScene();
    // The block above steps no scene during a change, so the loading scene is kept running here
    // while it is the current one.
    if (loading && loading == manager->getCurrentScene())
        loading->update(dt);
    getTimer()->stop();
}

void GameScene::stepCarriedObjects(float seconds)
{
    if (getMoveObjectDuration() <= 0.0f)
        return;
    const float remaining = std::max(0.0f, getMoveObjectDuration() - seconds);
    setMoveObjectDuration(remaining);
    cocos2d::__Array* list = getMoveObjectList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* slide = dynamic_cast<SlideLinkData*>(list->getObjectAtIndex(i));
        cocos2d::Node* node = slide ? slide->getNode() : nullptr;
        if (!node || slide->getDuration() <= 0.0f)
            continue;
        // The share of the whole slide that falls into this step: 0.05 s of a 0.5 s slide is 0.1,
        // so a tenth of the move and scale deltas is added.
        const float share = seconds / slide->getDuration();
        const cocos2d::Vec2 scale = cocos2d::Vec2(node->getScaleX(), node->getScaleY()) + slide->getScaleDelta() * share;
        cocos2d::Quaternion rotation;
        // Rotation is set from the time left instead of added up: 0.2 s left of 0.5 s gives 0.6 of
        // the way from the start rotation to none.
        cocos2d::Quaternion::lerp(slide->getStartRotation(), cocos2d::Quaternion::identity(),
                                  1.0f - remaining / slide->getDuration(), &rotation);
        node->setPosition(node->getPosition() + slide->getMoveDelta() * share);
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
        node->setRotationQuat(rotation);
        node->update(seconds);
    }
}
