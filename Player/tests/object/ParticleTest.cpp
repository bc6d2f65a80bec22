// Particle groups of an animation's emitters in the running scene: bursts and rates, the time a
// group emits, the objects they follow, and the commands that show and stop them.
#include "../scene/FixtureGame.h"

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
#include <vector>

using namespace scenetest;

namespace {

// Two plain objects; animation 1 holds one emitter of 20 particles living 1 s.
class ParticleTest : public SceneTest {
protected:
    // The argument is pasted into the emitter's JSON right after a comma, so it must be one or
    // more complete members with no comma at its end.
    void build(const std::string& emitter)
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        // Placement order matters: the first entry is read back below as the first object and the
        // second, 200 to its right, as the second.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "]") +
                      "]";
        // Times in fields ending in 300 count 300 units to a second, so a lifetime of 300 is 60
        // ticks of 5 units.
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
        // The manager is a singleton that outlasts the test, so it lets go of this test's scene
        // before the base class cleans up.
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // Needs a project loaded by build, since the emitter list comes from its animation 1. The
    // duration is in units of 1/300 s; the tests that pass unlimited as true give 0 for it.
    vexa::ParticleGroup* show(vexa::Object* object, float duration300, bool unlimited)
    {
        data = GameManager::getInstance()->getProjectData()->getAnimationData(1);
        return vexa::ParticleManager::getInstance()->addParticle(object, 1, 1, 1, cocos2d::Vec2::ZERO, -1, duration300,
                                                                 unlimited, data->getParticleList());
    }
    // The animation has a single emitter, so index 0 is the one wanted. The cast is unchecked and
    // relies on the list holding particle systems.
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
    // Read before any tick: the burst has to come from adding the group, not from its first
    // update.
    EXPECT_EQ(emitter(group)->getParticleCount(), 20) << "all particles at once";
    // 60 ticks of 5 units are 300, the whole lifetime of the burst, and no particle has followed
    // it yet.
    tick(_scene, 60);
    EXPECT_EQ(emitter(group)->getParticleCount(), 0) << "the burst lives its second";
    // Half a second at 20 a second gives about 10 particles. The bounds of 5 and 15 leave room for
    // rounding, while a second burst of 20 would break the upper one.
    tick(_scene, 30);
    EXPECT_GT(emitter(group)->getParticleCount(), 5) << "new ones follow at 20 a second, not in a burst";
    EXPECT_LT(emitter(group)->getParticleCount(), 15);
}

TEST_F(ParticleTest, AGroupWithoutLoopShowsOnlyItsFirstBurst)
{
    // 600 units are 2 s, or 120 ticks, twice the life of a particle, so a second burst would have
    // time to show.
    build(R"("loop": false, "instantEmit": true, "duration300": 600)");
    vexa::ParticleGroup* group = show(first, 600, false);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(emitter(group)->getParticleCount(), 20);
    // At tick 90 the burst has been dead since tick 60, but the group lasts until tick 120, so its
    // emitter can still be asked.
    tick(_scene, 90);
    EXPECT_EQ(emitter(group)->getParticleCount(), 0) << "no second burst";
    // This makes 130 ticks in all, past the group's 120. From here the list is checked and the
    // group pointer is left alone.
    tick(_scene, 40);
    EXPECT_EQ(groups()->count(), 0) << "after its two seconds the group is gone";
}

TEST_F(ParticleTest, ADurationOf60StopsEmittingAfterAFifthOfASecondOfEffectTime)
{
    build(R"("loop": true)");
    vexa::ParticleGroup* group = show(first, 60, false);
    ASSERT_NE(group, nullptr);
    // The manager drops the group within this test, so the test holds a reference of its own and
    // gives it back at the end.
    group->retain();
    // 11 ticks use 55 of the 60 units, so the group must still be emitting; the next tick reaches
    // the limit exactly.
    tick(_scene, 11);
    EXPECT_FALSE(group->isStopped());
    tick(_scene, 1);
    EXPECT_TRUE(group->isStopped()) << "12 ticks of 5 units use up 60";
    // 20 a second for 0.2 s makes 4 particles, and the bound allows one more for rounding.
    EXPECT_LE(emitter(group)->getParticleCount(), 5) << "emitting stopped at 20 a second after 0.2 s";
    // A stopped group leaves the list one tick later, without waiting out the 1 s lifetime of
    // particles it has already emitted.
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
    // The position is compared after one update, in which the groups can take up the places of
    // their objects.
    tick(_scene, 1);
    // Objects keep scene coordinates, where y grows downwards, so the position is converted before
    // it is compared with the emitter's.
    EXPECT_EQ(emitter(own)->getPosition(), vexa::Scene::getPositionCocos2dFromScene(first->getPosition(), _scene));
    first->removeParticles(-2);
    // The count must be right before index 0 is read, and the pointer check then proves that the
    // group left over is the second object's.
    ASSERT_EQ(groups()->count(), 1);
    EXPECT_EQ(groups()->getObjectAtIndex(0), other);
}

TEST_F(ParticleTest, AnAfterImageGroupDrawsItsEmittersThroughOneProgram)
{
    build(R"("loop": true)");
    vexa::ParticleGroup* group = show(first, 0, true);
    ASSERT_NE(group, nullptr);
    // There is no program state at this point, so setting the alpha has to get by without one and
    // must not create it.
    group->setAfterimageAlpha(0.5f); // nothing yet
    EXPECT_EQ(group->getShaderStateAfterimage(), nullptr);
    group->setShaderAfterimage();
    cocos2d::GLProgramState* state = group->getShaderStateAfterimage();
    ASSERT_NE(state, nullptr);
    // The second call checks that the state is kept: a new one would lose whatever had been set on
    // the first.
    group->setShaderAfterimage();
    EXPECT_EQ(group->getShaderStateAfterimage(), state) << "made once";
    EXPECT_EQ(emitter(group)->getGLProgram(), state->getGLProgram());
}

TEST_F(ParticleTest, TheShowCommandPutsParticlesAtTheActorAndTheHideCommandStopsThem)
{
    build(R"("loop": true)");
    // The parsed document lives only until the lambda returns, while the command made from it is
    // used afterwards.
    auto command = [](const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return vexa::data::ObjectCommandData::create(document);
    };
    vexa::ObjectAction* action = first->getCurrentObjectAction();
    ASSERT_NE(action, nullptr);
    // The command is run directly on the action, so no tick passes and the group can be checked as
    // it was just made.
    action->execActionParticleShow(command(R"({"id": 1, "commandType": 41, "particleShow": {"particleId": 1,
        "positionType": 0, "adjustX": 3, "adjustY": 4, "durationUnlimited": true}})"));
    ASSERT_EQ(groups()->count(), 1);
    auto* group = static_cast<vexa::ParticleGroup*>(groups()->getObjectAtIndex(0));
    EXPECT_EQ(group->getFollowTarget(), first);
    EXPECT_EQ(group->getPositionOffset(), cocos2d::Vec2(3, 4));
    // The adjustment is kept relative to the object's position: position plus adjustment gives the
    // centre plus (3, 4), wherever the object moves.
    EXPECT_EQ(group->getFollowAdjustPos(), first->getCenterPosition() + cocos2d::Vec2(3, 4) - first->getPosition());
    // Hiding stops the group. No tick follows, so the pointer can still be read here although a
    // stopped group leaves the list at an update.
    action->execActionParticleRemove(command(R"({"id": 2, "commandType": 45, "particleRemove": {"particleId": 1,
        "targettingType": 5}})"));
    EXPECT_TRUE(group->isStopped());
}

} // namespace

namespace {

// A runner (a 16 x 32 wall area) stands under an emitter of one particle that checks for walls.
class ParticleHitTest : public SceneTest {
protected:
    // dropX moves the drop sideways from above the runner.
    void build(const std::string& emitter, const std::string& moreParts = "", float dropX = 0.0f, int tilesetType = 0)
    {
        // The runner stands on a floor of tiles.
        GameParts game = runnerGame("[" + placedJson(5, 1, 200, 160) + moreParts + "]",
                                    tileJson(5, 7) + "," + tileJson(6, 7) + "," + tileJson(7, 7) + "," + tileJson(8, 7));
        // The search text must match the fixture's JSON to the letter: if it is not found, replace
        // gets npos as its position and throws.
        const std::string type = "\"tilesetType\": 0";
        game.tilesets.replace(game.tilesets.find(type), type.size(), "\"tilesetType\": " + std::to_string(tilesetType));
        // Takes off the closing bracket of the animation array so that animation 2 can be
        // appended; the text added below closes the array again.
        game.animations.pop_back();
        game.animations += R"(, {"id": 2, "name": "Drop", "type": 2, "particleList": [{"id": 1, "emitVolume": 1,
            "lifetime300": 3000, "startSize": 2, "endSize": 2, "startAlpha": 255, "endAlpha": 255, "instantEmit": true,
            "loop": false, "duration300": 3000, "check": true, )" + emitter + "}]}]";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        runner = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        // A second passes before the runner is measured, so the drop is placed by where the runner
        // then stands.
        tick(_scene, 60);
        cocos2d::Vec2 origin;
        cocos2d::Size size;
        ASSERT_TRUE(runner->getAreaTotalRect(0, origin, size));
        // The area is in cocos2d coordinates, where y grows upwards, so its top is the origin plus
        // the height.
        top = origin.y + size.height;
        // 20 pixels above the middle of the wall area's top side.
        const cocos2d::Vec2 above(origin.x + size.width / 2 + dropX, top + 20);
        auto* data = GameManager::getInstance()->getProjectData()->getAnimationData(2);
        // With no object to follow, the group is placed by the position alone, which has to be in
        // scene coordinates. 3000 units are 10 s, longer than any test here watches the drop.
        group = vexa::ParticleManager::getInstance()->addParticle(
            nullptr, 1, 1, 2, vexa::Scene::getPositionSceneFromCocos2d(above, _scene), -1, 3000, false,
            data->getParticleList());
        ASSERT_NE(group, nullptr);
        drop = static_cast<vexa::Particle*>(group->getLayerList()->getObjectAtIndex(0));
    }
    void TearDown() override
    {
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // A particle's place is its start plus the way it has gone since. Slot 0 speaks for the drop
    // only while it lives, so the tests check the count first.
    float y() { return drop->getParticleData().startPosY[0] + drop->getParticleData().posy[0]; }

    vexa::Object* runner = nullptr;
    vexa::ParticleGroup* group = nullptr;
    vexa::Particle* drop = nullptr;
    float top = 0.0f;
};

TEST_F(ParticleHitTest, WithoutRepulsionAParticleSlidesAlongTheWallItMeets)
{
    // 180 is straight down, so 170 drifts a little to the right: over the 20 pixel fall about 3.5
    // pixels, well within the 8 from the middle of the wall to its edge.
    build(R"("speed": 600, "direction": 170, "touchBound": true, "repulsion": 0)");
    ASSERT_EQ(drop->getParticleCount(), 1);
    const float falling = drop->getParticleData().modeA.dirY[0];
    // No gravity is set, so the vertical speed stays the same until the wall changes it. The limit
    // of 30 frames ends the loop if that never happens.
    for (int frame = 0; frame < 30 && drop->getParticleData().modeA.dirY[0] == falling; ++frame)
        tick(_scene, 1);
    ASSERT_EQ(drop->getParticleCount(), 1);
    EXPECT_FLOAT_EQ(drop->getParticleData().modeA.dirY[0], 0.0f) << "the downward part is gone";
    EXPECT_GT(drop->getParticleData().modeA.dirX[0], 0.0f) << "it goes on to the right";
    cocos2d::Vec2 origin;
    cocos2d::Size size;
    ASSERT_TRUE(runner->getAreaTotalRect(0, origin, size));
    EXPECT_GE(y(), origin.y + size.height - 3.0f) << "stopped at the wall, not through it";
}

TEST_F(ParticleHitTest, AParticleVanishesOnItsLastAllowedTouch)
{
    // Full repulsion sends the drop back up and gravity returns it to the wall, which gives the
    // second touch.
    build(R"("speed": 300, "direction": 180, "gravity": 400, "gravityDirection": 180, "touchBound": true,
             "repulsion": 1, "touchDisappear": true, "disappearCount": 2)");
    ASSERT_EQ(drop->getParticleCount(), 1);
    // Each touch takes one of the two; the second leaves no life, and the next step removes it.
    std::vector<int> left;
    for (int frame = 0; frame < 240 && drop->getParticleCount() == 1; ++frame) {
        tick(_scene, 1);
        // Notes the counter when it differs from the last value noted, so frames between touches
        // add nothing. The empty check comes first because back() needs an element.
        if (drop->getParticleCount() == 1 && (left.empty() || left.back() != drop->getParticleData().counter[0]))
            left.push_back(drop->getParticleData().counter[0]);
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0})) << "bounced after the first touch";
    EXPECT_EQ(drop->getParticleCount(), 0) << "the second touch ends it";
}

TEST_F(ParticleHitTest, ASlopeStopsAFallingParticleUnlessItMayBePassedFromAbove)
{
    for (bool passable : {false, true}) {
        // A flat slope across the drop's path, away from the runner, 10 pixels under the drop
        // (scene y grows downwards).
        const std::string emitter = R"("speed": 300, "direction": 180, "touchBound": true, "repulsion": 0)";
        build(emitter, "", 200.0f);
        const cocos2d::Vec2 at = vexa::Scene::getPositionSceneFromCocos2d(
            cocos2d::Vec2(drop->getParticleData().startPosX[0], drop->getParticleData().startPosY[0]), _scene);
        // The first build only served to learn where the drop starts. The fixture is torn down by
        // hand before the next build, and the framework calls TearDown once more at the end, so
        // repeated calls must do no harm.
        TearDown();
        build(emitter, "," + slopeJson(70, at.x - 40, at.y + 10, at.x + 40, at.y + 10, passable, false), 200.0f);
        // 8 ticks at 300 a second are about 40 pixels, far enough to pass the slope 10 pixels
        // below unless it stops the drop.
        tick(_scene, 8);
        ASSERT_EQ(drop->getParticleCount(), 1);
        const float y = drop->getParticleData().startPosY[0] + drop->getParticleData().posy[0];
        const float slopeY = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(0, at.y + 10), _scene).y;
        // In cocos2d coordinates a smaller y is lower. A drop that is held rests about one pixel
        // above the line.
        if (passable)
            EXPECT_LT(y, slopeY - 5.0f) << "passed through from above";
        else
            EXPECT_NEAR(y, slopeY + 1.0f, 1.5f) << "resting on the slope";
        TearDown();
    }
}

// The walls of a tile stop a particle whatever the type of its tileset: plain, gimmick or auto tiles.
TEST_F(ParticleHitTest, TheWallsOfTilesOfEveryTilesetTypeStopAParticle)
{
    for (int tilesetType : {0, 1, 2}) {
        // Beside the runner, above the floor's tiles.
        build(R"("speed": 300, "direction": 180, "touchBound": true, "repulsion": 0)", "", 48.0f, tilesetType);
        // The top of the tiles of row 7 (scene y grows downwards).
        const float floor = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(0, 7 * 32), _scene).y;
        // The drop starts 20 pixels above a runner 32 high, so the floor is about 52 pixels down;
        // half a second at 300 a second would cover 150.
        tick(_scene, 30);
        ASSERT_EQ(drop->getParticleCount(), 1) << "tileset type " << tilesetType;
        EXPECT_NEAR(y(), floor + 1.0f, 1.5f) << "resting on the floor of tileset type " << tilesetType;
        TearDown();
    }
}

} // namespace
