/*
 * Runs a GameScene's debug menu through hand-driven ImGui frames: no menu bar while the debug flag
 * is clear, a bar once it is set, and none after the scene is released. The director outlives the
 * test, so its stats setting is read first and put back last.
 */
#include "GameScene.h"
#include "GameManager.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "imgui/CCIMGUI.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

namespace {

bool menuBarDrawn()
{
    // ImGui keeps a window's record after the first frame that draws it, so finding the bar is not
    // enough; Active tells whether the latest frame submitted it.
    const ImGuiWindow* bar = ImGui::FindWindowByName("##MainMenuBar");
    return bar && bar->Active;
}

} // namespace

TEST(GameSceneDebugMenu, ItsMenuBarDrawsWhileTheDebugFlagIsSetAndOutlivesNoScene)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const bool stats = director->isDisplayStats();
    director->setDisplayStats(false);
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    ImGui::GetIO().DisplaySize = ImVec2(640, 480);
    ImGui::GetIO().DeltaTime = 1.0f / 60.0f;

    GameScene* scene = GameScene::create(0);
    ASSERT_NE(scene, nullptr);
    scene->retain();
    scene->debugInit();
    EXPECT_TRUE(director->isDisplayStats()) << "the frame rate shows from the start";
    EXPECT_TRUE(host->hasImGUI("DebugWindowId"));
    host->runFrame();
    EXPECT_FALSE(menuBarDrawn());
    scene->setDebugFlag(true);
    host->runFrame();
    EXPECT_TRUE(menuBarDrawn());

    // The callback stays with the host after the scene is gone, and then draws nothing.
    scene->release();
    // Drops the pool's own reference from create; release alone gives back just the test's retain.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    host->runFrame();
    EXPECT_FALSE(menuBarDrawn());
    host->removeImGUI("DebugWindowId");
    director->setDisplayStats(stats);
    GameManager::purge();
}
