// Effect animations shown in the running scene: only animations of the effect type, for a set
// time or the animation's run, following their object, and hidden while a connection point is
// missing; the effect commands that show and remove them.
#include "../render/RenderFixtures.h"
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "data/ObjectCommandData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/ProjectData.h"
#include "media/Image.h"
#include "media/ImageManager.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include "renderer/CCGLProgram.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <string>

using namespace scenetest;

namespace {

// The runner (object 1) placed twice on the first layer and once on the second, where it is
// numbered like the first layer's first; animation 1 is an effect, animation 2 a plain one.
class EffectTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The runner shows effect animation 1 while its switch 1001 is on.
        GameParts game = runnerGame("[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "," +
                                        placedJson(7, 1, 200, 300, 1) + "]",
                                    "",
                                    R"("switchList": [{"id": 1001, "name": "Glow", "initialValue": false}],
                                       "effectSettingFlag": true, "effectSettingList": [{"id": 1, "animationType": 0,
                                       "effectId": 1, "objectSwitch": true, "objectSwitchId": 1001,
                                       "positionType": 0, "dispDurationUnlimited": true}])");
        const std::string ground = R"("layer1": {"name": "Ground", "tile": {}})";
        game.scenes.replace(game.scenes.find(ground), ground.size(),
                            ground + R"(, "layer2": {"name": "Back", "tile": {}})");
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
        ASSERT_NE(_scene->getSceneLayer(2), nullptr);
        ASSERT_EQ(_scene->getSceneLayer(2)->getObjectList()->count(), 1);
        far = static_cast<vexa::Object*>(_scene->getSceneLayer(2)->getObjectList()->getObjectAtIndex(0));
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
    vexa::Object* far = nullptr;
};

// Two runners in one screen on a recording device: the layers draw through their textures and every draw is
// kept; animation 3 is an effect of one frame.
class EffectDrawTest : public SceneTest {
protected:
    void SetUp() override
    {
        view = render_test::attachNullView(cocos2d::Size(640, 480), device);
        // The director's geometry is the view's, not whatever an earlier test of the program left.
        view->setDesignResolutionSize(640, 480, cocos2d::ResolutionPolicy::SHOW_ALL);
        device->setRecording(true);
        GameParts game = runnerGame("", "");
        // One screen, so that both runners are in view.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "]") + "]";
        game.animations = "[" + game.animations.substr(1, game.animations.size() - 2) + "," + runnerFlashJson(3) + "]";
        // A picture on disk: a sprite without a texture draws nothing.
        // Picture 2 is shown by a command; a file of its own gives it a texture of its own.
        game.images = R"([{"id": 1, "name": "Runner", "filename": ")" + writeImage("runner.bmp", 32, 32) +
                      R"(", "horzDivCount": 1, "vertDivCount": 1}, {"id": 2, "name": "Shown", "filename": ")" +
                      writeImage("shown.bmp", 16, 16) + R"(", "horzDivCount": 1, "vertDivCount": 1}])";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
        actor = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    void TearDown() override
    {
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
        render_test::releaseRenderState();
        view->release();
    }
    // The programs (or the first textures) of the draws into the target, in the order drawn, after
    // one frame of the layers.
    std::vector<cocos2d::backend::Handle> programsDrawnInto(cocos2d::backend::Handle target, bool textures = false)
    {
        cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
        renderer->render(); // the tick's own frame
        device->forgetRecords();
        _scene->updateSceneRenderTextureList(0.0f, false);
        renderer->render();
        std::vector<cocos2d::backend::Handle> programs;
        for (const auto& draw : device->getDraws()) {
            if (draw.target == target)
                programs.push_back(textures ? draw.textures[0] : draw.program);
        }
        return programs;
    }

    cocos2d::backend::NullBackend* device = nullptr;
    cocos2d::GLViewNull* view = nullptr;
    vexa::Object* actor = nullptr;
};

// The actor's effect draws in the object texture with the actor: behind it when it hangs on the
// back of its picture, else in front; the layer's own drawing leaves it out, as it does the objects.
TEST_F(EffectDrawTest, AnObjectsEffectDrawsBehindOrInFrontOfItInTheLayersObjectTexture)
{
    vexa::RenderTextureCtrl* chain = _scene->getSceneLayer(1)->getRenderTexture();
    ASSERT_NE(chain, nullptr);
    for (bool backside : {true, false}) {
        SCOPED_TRACE(backside ? "behind" : "in front");
        vexa::EffectAnimation* effect =
            vexa::EffectManager::getInstance()->addEffectAnimation(
                actor, cocos2d::Vec2::ZERO, -1, -1, GameManager::getInstance()->getProjectData()->getAnimationData(3));
        ASSERT_NE(effect, nullptr);
        effect->setTargetObjctBackside(backside);
        // Its fill gives it a program of its own, which tells its draw from the runners'.
        effect->setFillColor(cocos2d::Color4B::RED);
        tick(_scene, 1);
        const cocos2d::backend::Handle fill =
            effect->getPlayer()->getShader(vexa::Shader::kParticleAfterimage)->getGLProgram()->getProgram();
        const std::vector<cocos2d::backend::Handle> drawn =
            programsDrawnInto(chain->getObjRenderTexture()->getRenderTarget());
        const auto at = std::find(drawn.begin(), drawn.end(), fill);
        ASSERT_NE(at, drawn.end()) << "the effect is drawn with the objects";
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), fill), 1);
        const auto before = at - drawn.begin();
        const auto after = drawn.end() - at - 1;
        if (backside) {
            EXPECT_EQ(before, 0) << "nothing lies under the actor's back effect";
            EXPECT_GT(after, 0) << "the actor covers it";
        } else {
            EXPECT_GT(before, 0) << "the actor lies under its front effect";
        }
        const std::vector<cocos2d::backend::Handle> layer =
            programsDrawnInto(chain->getFirstRenderTexture()->getRenderTarget());
        EXPECT_EQ(std::count(layer.begin(), layer.end(), fill), 0) << "not drawn a second time over the layer";
        effect->remove();
        vexa::EffectManager::getInstance()->clearEffect();
    }
}

// A picture shown for the actor without priority draws with it in the object texture: behind it
// when it hangs on the back of the actor's picture, else in front; the layer's own drawing leaves
// it out. One shown with priority stays out of the objects.
TEST_F(EffectDrawTest, AnObjectsPictureDrawsBehindOrInFrontOfItInTheLayersObjectTexture)
{
    vexa::RenderTextureCtrl* chain = _scene->getSceneLayer(1)->getRenderTexture();
    ASSERT_NE(chain, nullptr);
    const auto show = [this](bool priority) {
        const std::string json = R"({"id": 1, "commandType": 30, "imageShow": {"imageId": 2, "positionType": 0,
            "defaultSize": true, "width": 0, "height": 0, "useConnect": false, "connectId": -1, "adjustX": 0,
            "adjustY": 0, "duration300": 0, "durationUnlimited": true, "closeByOk": false, "stopObject": false,
            "stopGame": false, "priority": )" + std::string(priority ? "true" : "false") +
                                 R"(, "priorityMostFront": true}})";
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::ObjectCommandData* command = vexa::data::ObjectCommandData::create(document);
        ASSERT_NE(command, nullptr);
        actor->getCurrentObjectAction()->execActionImageShow(command);
    };
    const struct {
        const char* name;
        bool priority;
        bool backside;
    } cases[] = {{"behind", false, true}, {"in front", false, false}, {"with priority", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.priority);
        cocos2d::__Array* images = ImageManager::getInstance()->getImageList();
        ASSERT_EQ(images->count(), 1);
        auto* image = static_cast<vexa::Image*>(images->getObjectAtIndex(0));
        image->setObjectBackside(c.backside);
        tick(_scene, 1);
        const cocos2d::backend::Handle picture = image->getSprite()->getTexture()->getName();
        const std::vector<cocos2d::backend::Handle> drawn =
            programsDrawnInto(chain->getObjRenderTexture()->getRenderTarget(), true);
        const auto at = std::find(drawn.begin(), drawn.end(), picture);
        const std::vector<cocos2d::backend::Handle> layer =
            programsDrawnInto(chain->getFirstRenderTexture()->getRenderTarget(), true);
        if (c.priority) {
            EXPECT_EQ(at, drawn.end()) << "not drawn with the objects";
        } else {
            ASSERT_NE(at, drawn.end()) << "the picture is drawn with the objects";
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), picture), 1);
            const auto before = at - drawn.begin();
            const auto after = drawn.end() - at - 1;
            if (c.backside) {
                EXPECT_EQ(before, 0) << "nothing lies under the actor's back picture";
                EXPECT_GT(after, 0) << "the actor covers it";
            } else {
                EXPECT_GT(before, 0) << "the actor lies under its front picture";
            }
            EXPECT_EQ(std::count(layer.begin(), layer.end(), picture), 0) << "not drawn a second time over the layer";
        }
        ImageManager::getInstance()->removeImage(actor);
    }
}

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

// Each layer numbers its objects from 0: the effects of one object are its own, not those of
// an object with the same number on another layer.
TEST_F(EffectTest, RemovingAnObjectsEffectsLeavesThoseOfItsNamesakeOnAnotherLayer)
{
    ASSERT_EQ(far->getId(), actor->getId());
    ASSERT_NE(far->getLayerId(), actor->getLayerId());
    vexa::EffectManager* manager = vexa::EffectManager::getInstance();
    const struct {
        const char* name;
        std::function<void()> remove;
    } cases[] = {
        // Object id -2: the actor itself.
        {"hide command, one animation", [this] { run(R"({"id": 2, "commandType": 44, "effectRemove": {"effectId": 1,
                                                      "targettingType": 1, "targetObjectId": -2}})"); }},
        {"hide command, all", [this] { run(R"({"id": 2, "commandType": 44, "effectRemove": {"effectId": -2,
                                               "targettingType": 1, "targetObjectId": -2}})"); }},
        {"removal of the object", [this] { actor->removeSelf(false, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vexa::EffectAnimation* own = manager->addEffectAnimation(actor, cocos2d::Vec2::ZERO, 600, animation(1));
        vexa::EffectAnimation* namesake = manager->addEffectAnimation(far, cocos2d::Vec2::ZERO, 600, animation(1));
        ASSERT_NE(own, nullptr);
        ASSERT_NE(namesake, nullptr);
        c.remove();
        EXPECT_FALSE(manager->existsEffect(own));
        ASSERT_TRUE(manager->existsEffect(namesake));
        EXPECT_EQ(namesake->getTargetObject(), far) << "still follows its object";
        namesake->remove();
        manager->clearEffect();
    }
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
