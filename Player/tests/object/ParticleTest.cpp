// Particle groups of an animation's emitters in the running scene: bursts and rates, the time a
// group emits, the objects they follow, and the commands that show and stop them.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/ObjectCommandData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "particle/Particle.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// Two plain objects; animation 1 holds one emitter of 20 particles living 1 s.
class ParticleTest : public SceneTest {
protected:
    void build(const std::string& emitter)
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "]") +
                      "]";
        game.animations = R"([{"id": 1, "name": "Sparks", "type": 2, "particleList": [{"id": 1, "emitVolume": 20,
            "lifetime300": 300, "speed": 10, "direction": 90, "startSize": 4, "endSize": 4, "startAlpha": 255,
            "endAlpha": 255, )" + emitter + "}]}]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
        first = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
        second = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    }
    void TearDown() override
    {
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    vexa::ParticleGroup* show(vexa::Object* object, float duration300, bool unlimited)
    {
        data = GameManager::getInstance()->getProjectData()->getAnimationData(1);
        return vexa::ParticleManager::getInstance()->addParticle(object, 1, 1, 1, cocos2d::Vec2::ZERO, -1, duration300,
                                                                 unlimited, data->getParticleList());
    }
    static vexa::Particle* emitter(vexa::ParticleGroup* group)
    {
        return static_cast<vexa::Particle*>(group->getLayerList()->getObjectAtIndex(0));
    }
    cocos2d::__Array* groups() { return vexa::ParticleManager::getInstance()->getParticleGroupList(); }

    vexa::data::AnimationData* data = nullptr;
    vexa::Object* first = nullptr;
    vexa::Object* second = nullptr;
};

TEST_F(ParticleTest, ALoopingInstantEmitterBurstsOnceThenEmitsAtItsRate)
{
    build(R"("loop": true, "instantEmit": true)");
    vexa::ParticleGroup* group = show(first, 0, true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(emitter(group)->getParticleCount(), 20) << "all particles at once";
    tick(_scene, 60);
    EXPECT_EQ(emitter(group)->getParticleCount(), 0) << "the burst lives its second";
    tick(_scene, 30);
    EXPECT_GT(emitter(group)->getParticleCount(), 5) << "new ones follow at 20 a second, not in a burst";
    EXPECT_LT(emitter(group)->getParticleCount(), 15);
}

TEST_F(ParticleTest, AGroupWithoutLoopShowsOnlyItsFirstBurst)
{
    build(R"("loop": false, "instantEmit": true, "duration300": 600)");
    vexa::ParticleGroup* group = show(first, 600, false);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(emitter(group)->getParticleCount(), 20);
    tick(_scene, 90);
    EXPECT_EQ(emitter(group)->getParticleCount(), 0) << "no second burst";
    tick(_scene, 40);
    EXPECT_EQ(groups()->count(), 0) << "after its two seconds the group is gone";
}

TEST_F(ParticleTest, ADurationOf60StopsEmittingAfterAFifthOfASecondOfEffectTime)
{
    build(R"("loop": true)");
    vexa::ParticleGroup* group = show(first, 60, false);
    ASSERT_NE(group, nullptr);
    group->retain();
    tick(_scene, 11);
    EXPECT_FALSE(group->isStopped());
    tick(_scene, 1);
    EXPECT_TRUE(group->isStopped()) << "12 ticks of 5 units use up 60";
    EXPECT_LE(emitter(group)->getParticleCount(), 5) << "emitting stopped at 20 a second after 0.2 s";
    tick(_scene, 1);
    EXPECT_EQ(groups()->count(), 0);
    group->release();
}

TEST_F(ParticleTest, GroupsFollowTheirObjectAndRemovingOnesParticlesLeavesTheOthers)
{
    build(R"("loop": true)");
    vexa::ParticleGroup* own = show(first, 0, true);
    vexa::ParticleGroup* other = show(second, 0, true);
    ASSERT_TRUE(own && other);
    tick(_scene, 1);
    EXPECT_EQ(emitter(own)->getPosition(), vexa::Scene::getPositionCocos2dFromScene(first->getPosition(), _scene));
    first->removeParticles(-2);
    ASSERT_EQ(groups()->count(), 1);
    EXPECT_EQ(groups()->getObjectAtIndex(0), other);
}

TEST_F(ParticleTest, TheShowCommandPutsParticlesAtTheActorAndTheHideCommandStopsThem)
{
    build(R"("loop": true)");
    auto command = [](const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return vexa::data::ObjectCommandData::create(document);
    };
    vexa::ObjectAction* action = first->getCurrentObjectAction();
    ASSERT_NE(action, nullptr);
    action->execActionParticleShow(command(R"({"id": 1, "commandType": 41, "particleShow": {"particleId": 1,
        "positionType": 0, "adjustX": 3, "adjustY": 4, "durationUnlimited": true}})"));
    ASSERT_EQ(groups()->count(), 1);
    auto* group = static_cast<vexa::ParticleGroup*>(groups()->getObjectAtIndex(0));
    EXPECT_EQ(group->getFollowTarget(), first);
    EXPECT_EQ(group->getPositionOffset(), cocos2d::Vec2(3, 4));
    EXPECT_EQ(group->getFollowAdjustPos(), first->getCenterPosition() + cocos2d::Vec2(3, 4) - first->getPosition());
    action->execActionParticleRemove(command(R"({"id": 2, "commandType": 45, "particleRemove": {"particleId": 1,
        "targettingType": 5}})"));
    EXPECT_TRUE(group->isStopped());
}

} // namespace
