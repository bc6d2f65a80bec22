// Displays that stop the objects or the whole game while they are shown.
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/ObjectActionExcecData.h"
#include "gui/Gui.h"
#include "gui/GuiManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// A display that asks for a stop until its own time has run out; it counts the real time the
// manager hands it.
class TimedDisplay : public vexa::Gui {
public:
    static TimedDisplay* create(vexa::Object* object, float seconds, bool stopsGame)
    {
        auto* result = new TimedDisplay();
        result->init();
        result->autorelease();
        result->setObject(object);
        result->_left = seconds;
        result->_stopsGame = stopsGame;
        return result;
    }
    void update(float dt) override
    {
        _left -= dt;
        if (_left <= 0.0f)
            setDelete(true);
    }
    void remove() override { ++removed; }
    bool getObjectStop() override { return !_stopsGame; }
    bool getGameStop() override { return _stopsGame; }

    int removed = 0;

private:
    float _left = 0.0f;
    bool _stopsGame = false;
};

// Object 1 leaves action 1 for action 2 at once (an "always" link).
class GuiStopTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]", "[" + linkJson(1, 1, 2, 1, 3) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "A", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]") + "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    TimedDisplay* show(float seconds, bool stopsGame)
    {
        TimedDisplay* display = TimedDisplay::create(object, seconds, stopsGame);
        GuiManager::getInstance()->getGuiList()->addObject(display);
        GuiManager::getInstance()->update(0.0f);
        return display;
    }
    int action() const { return object->getCurrentObjectAction()->getId(); }

    vexa::Object* object = nullptr;
};

} // namespace

TEST_F(GuiStopTest, ObjectsStandStillWhileADisplayStopsThem)
{
    TimedDisplay* display = show(0.25f, false);
    display->retain();
    tick(_scene, 10, 0.02f);
    EXPECT_EQ(action(), 1) << "no link is checked";
    EXPECT_DOUBLE_EQ(object->getDuration(), 0.0) << "no time passes for the object";
    tick(_scene, 6, 0.02f);
    EXPECT_EQ(display->removed, 1) << "its own time has run out";
    EXPECT_FALSE(GuiManager::getInstance()->getObjectStop());
    tick(_scene, 1, 0.02f);
    EXPECT_EQ(action(), 2);
    EXPECT_GT(object->getDuration(), 0.0);
    display->release();
}

TEST_F(GuiStopTest, TheSceneStandsStillWhileADisplayStopsTheGameButTheDisplayEnds)
{
    // The scene also waits: the display still runs on real time and ends, and then both go on.
    _scene->setWaitDuration300(30);
    TimedDisplay* display = show(0.09f, true);
    display->retain();
    tick(_scene, 6, 0.02f);
    EXPECT_EQ(_scene->getWaitDuration300(), 30) << "the scene's time stands still";
    EXPECT_EQ(display->removed, 1);
    EXPECT_FALSE(GuiManager::getInstance()->getGameStop());
    tick(_scene, 1, 0.02f);
    EXPECT_EQ(_scene->getWaitDuration300(), 24);
    display->release();
}

TEST_F(GuiStopTest, AnObjectsDisplaysGoWithIt)
{
    TimedDisplay* display = show(100.0f, false);
    display->retain();
    object->removeSelf(false, false);
    EXPECT_EQ(display->removed, 1);
    EXPECT_EQ(GuiManager::getInstance()->getGuiList()->count(), 0);
    display->release();

    // Displays of the scene's objects go when the scene ends.
    show(100.0f, false);
    _scene->end();
    EXPECT_EQ(GuiManager::getInstance()->getGuiList()->count(), 0);
}

// An object that a scene change's action program puts into an action stays in it for the next
// tick, as an action played by a command does: its links are looked at from the tick after.
TEST_F(GuiStopTest, AnObjectPutIntoAnActionByTheSceneChangeKeepsItForATick)
{
    tick(_scene, 2);
    ASSERT_EQ(action(), 2) << "the always link left action 1";
    rapidjson::Document json;
    json.Parse(R"({"actionBox": true, "actionId": 1, "commonActionId": 0, "objectId": 1, "qualifierId": 5})");
    vexa::data::ObjectActionExcecData* program = vexa::data::ObjectActionExcecData::create(json);
    ASSERT_NE(program, nullptr);
    ASSERT_EQ(object->getInstanceId(), 5);
    GameManager::getInstance()->setCurrentScene(_scene);
    GameManager::getInstance()->calcObjectActionProgram(cocos2d::__Array::create(program, nullptr));
    EXPECT_EQ(action(), 1);
    tick(_scene, 1);
    EXPECT_EQ(action(), 1) << "its links wait for the next tick";
    tick(_scene, 1);
    EXPECT_EQ(action(), 2);
    GameManager::getInstance()->setCurrentScene(nullptr);
}

