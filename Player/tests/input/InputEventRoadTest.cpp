// The road of a key press: an SDL key event reaches the listeners a scene's layer registered,
// sets the key's record, and the next frame's input step makes the bound operation key pressed,
// triggered for exactly that frame.
#include "../engine/EngineTestSupport.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCEventTranslatorSDL.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "input/InputEventListener.h"
#include "input/InputManager.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

constexpr int kRight = 12;

class InputEventRoadTest : public enginetest::DirectorTest {
protected:
    void TearDown() override
    {
        InputManager::purge();
        DirectorTest::TearDown();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
};

SDL_Event key(Uint32 type, SDL_Keycode sym)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = sym;
    return event;
}

TEST_F(InputEventRoadTest, AnArrowKeyDrivesItsOperationKeyThroughTheSceneListeners)
{
    // Right is bound to the keyboard's right arrow (runtime key 27).
    rapidjson::Document json;
    json.Parse(R"({"inputMappingList": [{"id": 1, "keyId": 12, "custom1Input": -1, "custom2Input": -1,
                   "diInput": -1, "pcInput": -1}], "operationKeyList": []})");
    auto* mapping = vexa::data::InputMappingData::create(json);
    ASSERT_NE(mapping, nullptr);
    static_cast<vexa::data::InputMapping*>(mapping->getInputMappingList()->objectForKey(1))->setPcInput(32 + 27);
    InputManager* input = InputManager::getInstance();
    ASSERT_TRUE(input->init(mapping));

    cocos2d::Scene* scene = runScene();
    InputEventListener listener;
    listener.registerInputListener(director->getEventDispatcher(), scene);
    cocos2d::EventTranslatorSDL translator(director->getEventDispatcher());

    ASSERT_TRUE(translator.translate(key(SDL_KEYDOWN, SDLK_RIGHT)));
    director->mainLoop(1.0f / 60.0f); // the input step runs first in the frame
    EXPECT_TRUE(input->isPressed(kRight, 0));
    EXPECT_TRUE(input->isTriggered(kRight, 0));
    director->mainLoop(1.0f / 60.0f);
    EXPECT_TRUE(input->isPressed(kRight, 0));
    EXPECT_FALSE(input->isTriggered(kRight, 0)) << "triggered lasts one frame";
    ASSERT_TRUE(translator.translate(key(SDL_KEYUP, SDLK_RIGHT)));
    director->mainLoop(1.0f / 60.0f);
    EXPECT_FALSE(input->isPressed(kRight, 0));
    EXPECT_TRUE(input->isReleased(kRight, 0));
    director->mainLoop(1.0f / 60.0f);
    EXPECT_TRUE(input->isReleasing(kRight, 0));
}

} // namespace
