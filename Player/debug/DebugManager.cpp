#include "debug/DebugManager.h"

#include "GameManager.h"
#include "GameScene.h"
#include "scene/Scene.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "data/ProjectData.h"
#include "imgui/CCIMGUI.h"
#include "imgui/CCImGuiLayer.h"

#include <imgui.h>


namespace vexa {
namespace {
DebugManager* s_instance = nullptr;
} // namespace

DebugManager* DebugManager::getInstance()
{
    if (!s_instance) {
        s_instance = new DebugManager();
        s_instance->init();
    }
    return s_instance;
}

DebugManager* DebugManager::getExistingInstance() { return s_instance; }

void DebugManager::purge()
{
    if (!s_instance)
        return;
    s_instance->detach();
    s_instance->release();
    s_instance = nullptr;
}

bool DebugManager::init()
{
    mDebugExecuteLogWindow.reset(DebugExecuteLogWindow::create());
    if (auto* project = GameManager::getInstance()->getProjectData())
        _menuBarShown = project->getDisplayMenuBar();
    return mDebugExecuteLogWindow.get() != nullptr;
}

void DebugManager::attach(GameScene* gameScene)
{
    if (_attached)
        detach();
    cocos2d::CCIMGUI::getInstance()->addImGUI([this]() { draw(); }, "DebugWindowId");
    // The ImGui layer joins the running engine scene once there is one.
    cocos2d::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            cocos2d::Director* director = cocos2d::Director::getInstance();
            cocos2d::Scene* running = director->getRunningScene();
            if (!running || running->getChildByName("ImGUILayer"))
                return;
            cocos2d::Layer* layer = cocos2d::ImGuiLayer::create();
            layer->setName("ImGUILayer");
            running->addChild(layer, 2147483647);
            director->getScheduler()->unschedule("checkImGUI", DebugManager::getInstance());
        },
        this, 0.0f, false, "checkImGUI");
    _gameScene = gameScene;
    _attached = true;
}

void DebugManager::detach()
{
    if (!_attached)
        return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (cocos2d::Scene* running = director->getRunningScene()) {
        if (cocos2d::Node* layer = running->getChildByName("ImGUILayer"))
            layer->removeFromParentAndCleanup(false);
    }
    director->getScheduler()->unschedule("checkImGUI", this);
    cocos2d::CCIMGUI::getInstance()->removeImGUI("DebugWindowId");
    _gameScene = nullptr;
    _attached = false;
}

void DebugManager::draw()
{
    if (!_menuBarShown)
        return;
    drawMainMenuBar();
    drawGameInformation();
    if (_executeLogOpen)
        getDebugExecuteLogWindow()->draw();
}

void DebugManager::drawMainMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu(GameManager::tr("Debug", ""))) {
        ImGui::MenuItem(GameManager::tr("Show execution log", ""), nullptr, &_executeLogOpen);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(GameManager::tr("Game information", ""))) {
        ImGui::MenuItem(GameManager::tr("Game information", ""), nullptr, &_gameInformationOpen);
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}

void DebugManager::drawGameInformation()
{
    if (!_gameInformationOpen)
        return;
    const char* title = GameManager::tr("Game information", "");
    ImGui::OpenPopup(title);
    ImGui::SetNextWindowSize(ImVec2(300, 200), ImGuiCond_Appearing);
    if (ImGui::BeginPopupModal(title, &_gameInformationOpen)) {
        auto* project = GameManager::getInstance()->getProjectData();
        if (auto* information = project ? project->getGameInformation() : nullptr) {
            // Project texts are arguments, never formats.
            ImGui::Text(GameManager::tr("Title: %s", ""), information->getTitle());
            ImGui::Text(GameManager::tr("Author: %s", ""), information->getAuthor());
            ImGui::Text(GameManager::tr("Genre: %s", ""), information->getGenre());
            ImGui::TextWrapped(GameManager::tr("Description: %s", ""), information->getDescription());
        }
        ImGui::EndPopup();
    }
}

void DebugManager::createDisplayData()
{
    GameManager* game = GameManager::getInstance();
    vexa::data::ProjectData* project = game->getProjectData();
    vexa::Scene* scene = game->getCurrentScene();
    if (!project || !scene)
        return;
    setDisplayData(DebugDisplayData::create(scene->getSceneData(), project->getScreenSettings() != 0,
                                            project->getMagnifyWindow(), project->getWindowMagnification()));
    setCaptureTexture(cocos2d::RenderTexture::create(project->getScreenWidth(), project->getScreenHeight()));
}

void DebugManager::resetSceneState() {}

} // namespace vexa
