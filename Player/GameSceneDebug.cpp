/*
 * Draws a menu bar with display toggles over the game through ImGui. debugInit adds the font and
 * the draw callback and schedules a check that gives the running canvas scene an ImGui layer; the
 * callback draws the bar while the debug flag is set.
 */
#include "GameScene.h"

#include "debug/DebugManager.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "imgui/CCIMGUI.h"
#include "imgui/CCImGuiLayer.h"

#include <imgui.h>

void GameScene::debugGUI() { vexa::DebugManager::getInstance()->attach(this); }

void GameScene::debugInit()
{
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    // The Chinese ranges hold every character of the Japanese menu texts.
    host->addFontFromFile(vexa::DebugManager::kMenuFontFile, 16.0f, &config, ImGui::GetIO().Fonts->GetGlyphRangesChineseFull());
    const std::weak_ptr<bool> alive = _lifetime;
    host->addImGUI(
        [this, alive] {
            if (!alive.expired())
                debugDraw();
        },
        "DebugWindowId");
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->getScheduler()->schedule(
        [](float) {
            cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
            // Runs every frame, as a newly running canvas scene starts without the layer; the name
            // keeps it from being added twice.
            if (!running || running->getChildByName("debugLayer"))
                return;
            cocos2d::Layer* layer = cocos2d::ImGuiLayer::create();
            layer->setName("debugLayer");
            // The largest int puts the layer above its siblings.
            running->addChild(layer, 2147483647);
        },
        this, 0.0f, false, "checkImGUI");
    _showFrameRate = true;
    director->setDisplayStats(true);
}

void GameScene::debugDraw()
{
    if (getDebugFlag())
        debugDrawMainMenuBar();
}

void GameScene::debugDrawMainMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu("設定")) {
        ImGui::MenuItem("判定エリア表示", nullptr, &_showCollisionArea);
        // The item flips the bool itself and returns true on a click, so the new value is passed
        // on.
        if (ImGui::MenuItem("フレームレート表示", nullptr, &_showFrameRate))
            cocos2d::Director::getInstance()->setDisplayStats(_showFrameRate);
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}
