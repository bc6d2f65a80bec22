// The show and hide menu screen commands: menu layers made on demand, slid in and out by their
// slide type over the duration, faded, and brought back in place at once when shown again.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "TimerFloat.h"
#include "TimerVec2.h"
#include "data/ObjectCommandData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/BaseLayer.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneLayer.h"

#include "2d/CCCamera.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// A 640 x 360 screen; menu layers 1 and 2 of a one-screen menu scene.
class MenuCommandTest : public SceneTest {
protected:
    // Loads a game with one object placed in scene layer 1 and two menu layers that stay unmade
    // until a show command asks for them. If building the scene fails, the assert ends SetUp and
    // the test body is skipped, but TearDown still runs.
    void SetUp() override
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 10, 10) + "]") + "]";
        game.menuLayers = R"(, "layer1": {"name": "Pause", "tile": {}}, "layer2": {"name": "Map", "tile": {}})";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        actor = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    void TearDown() override
    {
        // GameManager is a singleton that outlives the test, so the scene is unset before the base
        // class tears down; the next test would otherwise start with this one as current.
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // A negative slide means no slide: useEffect becomes false, and the number is still written as
    // effectType.
    void show(int layerId, int slide, bool fade, int duration300)
    {
        run(R"({"id": 1, "commandType": 52, "menuShow": {"layerId": )" + std::to_string(layerId) +
            R"(, "useEffect": )" + (slide >= 0 ? "true" : "false") + R"(, "effectType": )" + std::to_string(slide) +
            R"(, "fadein": )" + (fade ? "true" : "false") + R"(, "duration300": )" + std::to_string(duration300) + "}}");
    }
    // With exceptInitial false one menu goes, the last shown; with true both menus go and the HUD
    // layer stays.
    void hide(bool exceptInitial, int slide, bool fade, int duration300)
    {
        run(R"({"id": 2, "commandType": 53, "menuHide": {"hideExceptInitial": )" + std::string(exceptInitial ? "true" : "false") +
            R"(, "useEffect": )" + (slide >= 0 ? "true" : "false") + R"(, "effectType": )" + std::to_string(slide) +
            R"(, "fadeout": )" + (fade ? "true" : "false") + R"(, "duration300": )" + std::to_string(duration300) + "}}");
    }
    // Hands the command straight to the actor's current action, so its immediate effects can be
    // checked before any tick. A failed assert here leaves only this helper, and the calling test
    // goes on.
    void run(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        ASSERT_NE(command, nullptr) << json;
        vexa::ObjectAction* action = actor->getCurrentObjectAction();
        if (command->getCommandType() == vexa::data::ObjectCommandData::MenuShow)
            action->execActionMenuShow(command);
        else
            action->execActionMenuHide(command);
    }
    // Reads through the layer without a null check, so menu 1 or 2 must have been shown before
    // either helper is called.
    cocos2d::Vec2 position(int layerId) { return _scene->getMenuLayer(layerId)->getPositionValue()->getValue(); }
    float alpha(int layerId) { return _scene->getMenuLayer(layerId)->getAlphaValue()->getValue(); }

    // Borrowed from the scene's object list and not retained, so use it only while the scene
    // lives.
    vexa::Object* actor = nullptr;
};

TEST_F(MenuCommandTest, AMenuSlidesInFromItsSideAndOutToTheOther)
{
    struct Case {
        int slide;
        cocos2d::Vec2 from, to;
    };
    // Each offset is one full screen, and a menu leaves on the side opposite its entry: slide 0
    // comes from y -360, rests at 0 and ends at 360.
    const Case cases[] = {{0, {0, -360}, {0, 360}}, {1, {0, 360}, {0, -360}}, {2, {640, 0}, {-640, 0}},
                          {3, {-640, 0}, {640, 0}}};
    // The same layer serves all cases, so a show has to reset the position: slide 1 leaves it at
    // (0, -360), yet slide 2 must start at (640, 0).
    for (const Case& c : cases) {
        show(1, c.slide, false, 300);
        ASSERT_NE(_scene->getMenuLayer(1), nullptr) << "made on demand";
        EXPECT_EQ(position(1), c.from) << "slide " << c.slide << " starts off screen at once";
        // 62 ticks are enough to finish a duration of 300; the exact comparison needs the timer to
        // land on its target.
        tick(_scene, 62);
        EXPECT_EQ(position(1), cocos2d::Vec2::ZERO) << "slide " << c.slide;
        hide(false, c.slide, false, 300);
        tick(_scene, 62);
        EXPECT_EQ(position(1), c.to) << "slide " << c.slide;
        EXPECT_FLOAT_EQ(alpha(1), 255.0f) << "sliding keeps the menu opaque";
    }
}

TEST_F(MenuCommandTest, ShowingAHalfFadedMenuPutsItBackAtOnceAndHideTakesTheLastShown)
{
    show(1, -1, false, 300);
    show(2, -1, false, 300);
    hide(false, -1, true, 300);
    // 30 ticks stop the fade midway, so alpha must lie strictly between 0 and 255.
    tick(_scene, 30);
    EXPECT_FLOAT_EQ(alpha(1), 255.0f) << "only the menu under the later key hides";
    EXPECT_GT(alpha(2), 0.0f);
    EXPECT_LT(alpha(2), 255.0f);
    // No tick follows, so the show itself has to override the running fade.
    show(2, -1, false, 300);
    EXPECT_FLOAT_EQ(alpha(2), 255.0f);

    hide(true, -1, false, 0);
    EXPECT_FLOAT_EQ(alpha(1), 0.0f) << "without fade or slide a menu hides at once";
    EXPECT_FLOAT_EQ(alpha(2), 0.0f);
    EXPECT_FLOAT_EQ(alpha(vexa::data::SceneData::HUD_LAYER_ID), 255.0f) << "the HUD stays";
}

} // namespace

TEST_F(MenuCommandTest, AMenuShownForTheFirstTimeGoesOnScreenThroughTheGameLayer)
{
    vexa::BaseLayer* base = vexa::BaseLayer::create();
    // The test holds its own reference until the release at the end, because no parent owns this
    // layer.
    base->retain();
    // Must come before the show, which puts the menu's render texture on the current layer.
    GameManager::getInstance()->setCurrentLayer(base);
    base->addChild(_scene, 1000, 1);
    show(2, -1, false, 0);
    vexa::SceneLayer* menu = _scene->getMenuLayer(2);
    ASSERT_NE(menu, nullptr);
    cocos2d::Node* shown = menu->getRenderTexture()->getFirstRenderTexture();
    EXPECT_EQ(shown->getParent(), base) << "its render texture is what is drawn";
    EXPECT_EQ(shown->getLocalZOrder(), menu->getLocalZOrder());
    EXPECT_EQ(shown->getCameraMask(), static_cast<unsigned short>(cocos2d::CameraFlag::USER1))
        << "seen by the menu camera only";
    // Keeps the scene alive through its removal, so that the borrowed texture pointer can still be
    // asked for its parent.
    _scene->retain();
    base->removeChild(_scene, true);
    EXPECT_EQ(shown->getParent(), nullptr) << "and it goes with the scene";
    _scene->release();
    // Unset before the last release, so the singleton does not keep a pointer to a freed layer.
    GameManager::getInstance()->setCurrentLayer(nullptr);
    base->release();
}
