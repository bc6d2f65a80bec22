#include "debug/DebugManager.h"

#include "GameManager.h"
#include "GameScene.h"
#include "audio/AudioManager.h"
#include "scene/Scene.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCGLView.h"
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
    AudioManager* audio = AudioManager::getInstance();
    setSoundData(DebugSoundData::create(audio->getBgmVolume() * 100.0f, audio->getSeVolume() * 100.0f,
                                        audio->getVoiceVolume() * 100.0f));
    return mDebugExecuteLogWindow.get() != nullptr && getSoundData();
}

void DebugManager::setFullScreen(bool fullScreen)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    auto* project = GameManager::getInstance()->getProjectData();
    if (view && project)
        view->setFullScreen(fullScreen, project->getScreenWidth(), project->getScreenHeight());
}

void DebugManager::resizeWindow(float magnification, const cocos2d::Size& screenSize)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::GLView* view = director->getOpenGLView();
    if (!view)
        return;
    view->setFrameSize(screenSize.width * magnification, screenSize.height * magnification);
    view->setDesignResolutionSize(screenSize.width, screenSize.height, cocos2d::ResolutionPolicy::SHOW_ALL);
    director->setContentScaleFactor(1.0f);
}

void DebugManager::applyWindowMagnification(bool magnify, int factor)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    auto* project = GameManager::getInstance()->getProjectData();
    if (!view || !project)
        return;
    const cocos2d::Size screen(static_cast<float>(project->getScreenWidth()), static_cast<float>(project->getScreenHeight()));
    const float magnification = magnify ? static_cast<float>(factor) : 1.0f;
    if (!view->getDesignResolutionSize().equals(screen) || !view->getFrameSize().equals(screen * magnification))
        resizeWindow(magnification, screen);
}

void DebugManager::setSoundWindowOpen(bool open)
{
    DebugSoundData* sound = getSoundData();
    if (open && !_soundOpen) {
        sound->setEditBgmVolume(sound->getBgmVolume());
        sound->setEditSeVolume(sound->getSeVolume());
        sound->setEditVoiceVolume(sound->getVoiceVolume());
    } else if (!open && _soundOpen) {
        sound->applyCommitted();
    }
    _soundOpen = open;
}

void DebugManager::resetSound()
{
    DebugSoundData* sound = getSoundData();
    sound->setEditBgmVolume(sound->getResetBgmVolume());
    sound->setEditSeVolume(sound->getResetSeVolume());
    sound->setEditVoiceVolume(sound->getResetVoiceVolume());
    sound->applyEdited();
}

void DebugManager::confirmSound()
{
    DebugSoundData* sound = getSoundData();
    sound->setBgmVolume(sound->getEditBgmVolume());
    sound->setSeVolume(sound->getEditSeVolume());
    sound->setVoiceVolume(sound->getEditVoiceVolume());
    sound->applyCommitted();
    _soundOpen = false;
}

void DebugManager::cancelSound()
{
    getSoundData()->applyCommitted();
    _soundOpen = false;
}

void DebugManager::drawSound()
{
    if (!_soundOpen)
        return;
    DebugSoundData* sound = getSoundData();
    ImGui::SetNextWindowSize(ImVec2(400, 250), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin(GameManager::tr("Sound", ""), &open)) {
        const auto slider = [&](const char* title, const char* label, float (DebugSoundData::*get)() const,
                                void (DebugSoundData::*set)(float)) {
            ImGui::Text("%s", GameManager::tr(title, ""));
            float value = (sound->*get)();
            if (ImGui::SliderFloat(label, &value, 0.0f, 100.0f, "%.1f%%")) {
                (sound->*set)(value);
                sound->applyEdited();
            }
        };
        slider("BGM volume:", "##bgm", &DebugSoundData::getEditBgmVolume, &DebugSoundData::setEditBgmVolume);
        slider("SE volume:", "##se", &DebugSoundData::getEditSeVolume, &DebugSoundData::setEditSeVolume);
        slider("Voice volume", "##voice", &DebugSoundData::getEditVoiceVolume, &DebugSoundData::setEditVoiceVolume);
        ImGui::Separator();
        if (ImGui::Button(GameManager::tr("Reset", "")))
            resetSound();
        ImGui::SameLine(280);
        if (ImGui::Button(GameManager::tr("OK", "")))
            confirmSound();
        ImGui::SameLine();
        if (ImGui::Button(GameManager::tr("Cancel", "")))
            cancelSound();
    }
    ImGui::End();
    if (!open)
        setSoundWindowOpen(false);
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
    drawSound();
    drawGameInformation();
    if (_executeLogOpen)
        getDebugExecuteLogWindow()->draw();
}

void DebugManager::drawMainMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu(GameManager::tr("Settings", ""))) {
        bool sound = _soundOpen;
        if (ImGui::MenuItem(GameManager::tr("Sound", ""), nullptr, &sound))
            setSoundWindowOpen(sound);
        ImGui::EndMenu();
    }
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

void DebugManager::resetSceneState()
{
    // The menu's windows close with the scene; the menu bar stays as it is.
    _soundOpen = false;
    _gameInformationOpen = false;
}

} // namespace vexa
