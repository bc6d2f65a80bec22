// Effect animations shown in the running scene: only animations of the effect type, for a set
// time or the animation's run, following their object, and hidden while a connection point is
// missing; the effect commands that show and remove them.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "data/ObjectCommandData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/ProjectData.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// The runner (object 1) placed twice; animation 1 is an effect, animation 2 a plain one.
class EffectTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The runner shows effect animation 1 while its switch 1001 is on.
        GameParts game = runnerGame("[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "]", "",
                                    R"("switchList": [{"id": 1001, "name": "Glow", "initialValue": false}],
                                       "effectSettingFlag": true, "effectSettingList": [{"id": 1, "animationType": 0,
                                       "effectId": 1, "objectSwitch": true, "objectSwitchId": 1001,
                                       "positionType": 0, "dispDurationUnlimited": true}])");
        const std::string effect = game.animations.substr(1, game.animations.size() - 2);
        std::string plain = effect;
        plain.replace(plain.find("\"id\": 1"), 7, "\"id\": 2");
        std::string typed = effect;
        typed.replace(typed.find("\"type\": 0"), 9, "\"type\": 1");
        game.animations = "[" + typed + "," + plain + "]";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
        actor = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
        other = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    }
    void TearDown() override
    {
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    vexa::data::AnimationData* animation(int id) { return GameManager::getInstance()->getProjectData()->getAnimationData(id); }
    cocos2d::__Array* effects() { return vexa::EffectManager::getInstance()->getEffectList(); }
    void run(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        ASSERT_NE(command, nullptr);
        vexa::ObjectAction* action = actor->getCurrentObjectAction();
        ASSERT_NE(action, nullptr);
        if (command->getCommandType() == vexa::data::ObjectCommandData::EffectShow)
            action->execActionEffectShow(command);
        else
            action->execActionEffectRemove(command);
    }

    vexa::Object* actor = nullptr;
    vexa::Object* other = nullptr;
};

TEST_F(EffectTest, ADurationOf30EndsOnTheSixthTickAndOnlyEffectAnimationsShow)
{
    vexa::EffectManager* manager = vexa::EffectManager::getInstance();
    EXPECT_EQ(manager->addEffectAnimation(actor, cocos2d::Vec2::ZERO, 30, animation(2)), nullptr)
        << "a plain animation is no effect";
    vexa::EffectAnimation* effect = manager->addEffectAnimation(actor, cocos2d::Vec2::ZERO, 30, animation(1));
    ASSERT_NE(effect, nullptr);
    effect->retain();
    tick(_scene, 5);
    EXPECT_FALSE(effect->isDeletable());
    tick(_scene, 1);
    EXPECT_TRUE(effect->isDeletable()) << "5 units of 1/300 s a tick: 30 are used up in the sixth";
    tick(_scene, 1);
    EXPECT_FALSE(manager->existsEffect(effect));
    effect->release();
}

TEST_F(EffectTest, ANegativeDurationLastsWhileTheAnimationRunsAndFollowsItsObject)
{
    vexa::EffectAnimation* effect =
        vexa::EffectManager::getInstance()->addEffectAnimation(actor, cocos2d::Vec2(4, 0), -1, animation(1));
    ASSERT_NE(effect, nullptr);
    tick(_scene, 120);
    ASSERT_TRUE(vexa::EffectManager::getInstance()->existsEffect(effect)) << "a looping animation never finishes";
    const cocos2d::Vec2 expected =
        vexa::Scene::getPositionCocos2dFromScene(actor->getCenterPosition() + cocos2d::Vec2(4, 0), _scene);
    EXPECT_EQ(effect->getPlayer()->getPosition(), expected);
    // Removing the object takes its effects away.
    actor->removeSelf(false, false);
    EXPECT_FALSE(vexa::EffectManager::getInstance()->existsEffect(effect));
}

TEST_F(EffectTest, AnEffectOnAMissingConnectionPointIsHidden)
{
    vexa::EffectAnimation* effect =
        vexa::EffectManager::getInstance()->addEffectAnimation(actor, cocos2d::Vec2::ZERO, 7, -1, animation(1));
    ASSERT_NE(effect, nullptr);
    tick(_scene, 1);
    EXPECT_FALSE(effect->getPlayer()->isVisible()) << "the runner's frames have no connection point 7";
}

TEST_F(EffectTest, TheHideCommandTakesTheEffectsOfTheObjectsItNames)
{
    run(R"({"id": 1, "commandType": 28, "effectShow": {"effectId": 1, "positionType": 0, "duration300": 600}})");
    vexa::EffectManager::getInstance()->addEffectAnimation(other, cocos2d::Vec2::ZERO, 600, animation(1));
    ASSERT_EQ(effects()->count(), 2);
    // Object id -3: every object but the actor.
    run(R"({"id": 2, "commandType": 44, "effectRemove": {"effectId": 1, "targettingType": 1, "targetObjectId": -3}})");
    ASSERT_EQ(effects()->count(), 1);
    EXPECT_EQ(static_cast<vexa::EffectAnimation*>(effects()->getObjectAtIndex(0))->getTargetObject(), actor);
    run(R"({"id": 3, "commandType": 44, "effectRemove": {"effectId": -2, "targettingType": 5}})");
    EXPECT_EQ(effects()->count(), 0);
}

TEST_F(EffectTest, AnEffectSettingShowsWhileItsSwitchIsOn)
{
    tick(_scene, 1);
    EXPECT_EQ(effects()->count(), 0);
    actor->getPlayObjectData()->getSwitchData(1001)->setValue(true);
    tick(_scene, 1);
    ASSERT_EQ(effects()->count(), 1) << "the rising edge shows the effect";
    auto* effect = static_cast<vexa::EffectAnimation*>(effects()->getObjectAtIndex(0));
    EXPECT_EQ(effect->getTargetObject(), actor);
    tick(_scene, 5);
    EXPECT_EQ(effects()->count(), 1) << "shown once, not again while the switch stays on";
}

} // namespace
