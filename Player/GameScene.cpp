#include "GameScene.h"

#include "GameManager.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "scene/Scene.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "data/FlowLinkData.h"
#include "data/FlowScreenData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

GameScene::~GameScene()
{
    auto* debug = vexa::DebugManager::getExistingInstance();
    if (debug && debug->getAttachedGameScene() == this)
        debug->detach();
}

GameScene* GameScene::create(int sceneId)
{
    auto* scene = new GameScene();
    if (!scene->init(sceneId)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool GameScene::init(int /*sceneId*/)
{
    if (!vexa::BaseLayer::init())
        return false;
    initCurSceneLinkDataList(-1);
    vexa::DebugManager::getInstance()->attach(this);
    // Runs after the game manager's update (priority 0) and before the debug menu's (3).
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, 2, false);
    auto* scripts = cocos2d::ScriptingCore::getInstance();
    if (scripts->isStarted()) {
        auto* files = cocos2d::FileUtils::getInstance();
        if (files->isFileExist("plugins/prepare.js"))
            scripts->runScript("plugins/prepare.js");
        const std::string init = files->isFileExist("plugins/init.js") ? files->getStringFromFile("plugins/init.js") : "";
        if (!init.empty() && !scripts->evalString(init.c_str()))
            vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
                "%s", "Runtime error in plugins/init.js");
    }
    return true;
}

void GameScene::close() { cocos2d::Director::getInstance()->end(); }

void GameScene::initCurSceneLinkDataList(int sceneId)
{
    _curSceneId = sceneId;
    updateCurSceneLinkDataList();
}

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
        if (!vexa::SceneLinkConditions::holds(*link, state))
            continue;
        const vexa::data::FlowScreenData* target =
            project->getTransitionFlow()->getFlowScreenData(link->getNextScreenId());
        if (!target)
            return false;
        manager->setNextSceneId(target->getSceneMenuId());
        setTargetSceneLinkDataIdx(static_cast<int>(i));
        _startPointGroupIdx = link->getStartPointGroup();
        return true;
    }
    return false;
}

void GameScene::changeScene(int createType)
{
    GameManager* manager = GameManager::getInstance();
    const int nextSceneId = manager->getNextSceneId();
    vexa::data::ProjectData* project = manager->getProjectData();
    vexa::data::SceneData* next = project ? project->getSceneData(nextSceneId) : nullptr;
    if (vexa::Scene* running = manager->getCurrentScene())
        running->end();
    manager->setCurrentScene(nullptr);
    manager->setIsSceneMoving(false);
    manager->setIsPortalMoving(false);
    initCurSceneLinkDataList(nextSceneId);
    if (!next || next->getFolder())
        return; // a link to no scene leaves the canvas empty until another link holds
    if (vexa::Scene* scene = vexa::Scene::create(next, _startPointGroupIdx, createType)) {
        addChild(scene, kSceneTag, kSceneTag);
        scene->start(this, false);
        manager->setCurrentScene(scene); // the flow keeps the scene it started
    }
}

void GameScene::loadSavedScene()
{
    GameManager* manager = GameManager::getInstance();
    manager->getSceneChangeReappearObjectList()->removeAllObjects();
    manager->loadData();
    const int sceneId = manager->getLoadSceneId();
    vexa::data::ProjectData* project = manager->getProjectData();
    vexa::data::SceneData* data = project ? project->getSceneData(sceneId) : nullptr;
    if (!data || data->getFolder())
        return; // a save naming a scene the project lacks leaves the running scene as it is
    if (vexa::Scene* running = manager->getCurrentScene())
        running->end();
    manager->setCurrentScene(nullptr);
    manager->setNextSceneId(sceneId);
    initCurSceneLinkDataList(sceneId);
    if (vexa::Scene* scene = vexa::Scene::create(data, -1, vexa::Scene::kCreateTypeLoad)) {
        addChild(scene, kSceneTag, kSceneTag);
        scene->start(this, false);
        manager->setCurrentScene(scene); // the flow keeps the scene it started
        manager->attachLoadData();
    }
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
    vexa::BaseLayer::update(dt);
    if (_moveState != 0)
        return;
    if (vexa::Scene* scene = manager->getCurrentScene()) {
        scene->update(dt);
        manager->checkRequestVariableAndSwitch();
        manager->checkRequestSave();
        manager->checkRequestDelete();
        manager->checkRequestCopy();
        if (manager->checkRequestLoad()) {
            loadSavedScene();
            return;
        }
    }
    if (checkSceneLinkCondition() || manager->getNeedTerminateScene()) {
        manager->setNeedTerminateScene(false);
        manager->setIsSceneMoving(true);
        changeScene(vexa::Scene::kCreateTypeFlowLink);
    } else if (manager->getNeedPortalMove() && manager->getNextSceneId() >= 0) {
        manager->setNeedPortalMove(false);
        manager->setIsPortalMoving(true);
        changeScene(vexa::Scene::kCreateTypePortal);
    }
}
