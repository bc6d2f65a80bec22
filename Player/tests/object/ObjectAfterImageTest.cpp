// After-images and silhouettes: snapshots of an object taken at an interval, the oldest reused,
// fading out; and the flat-coloured copy shown where the object is hidden.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "object/ObjectAfterImage.h"
#include "object/ObjectSilhouetteImage.h"
#include "particle/Particle.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <string>

using namespace scenetest;

namespace {

// A tick is 5 units of 1/300 s, so an interval of 0.1 s falls due at ticks 6, 12, 18 and so on.
// The counts of active after-images expected in these tests follow from that.
class ObjectAfterImageTest : public SceneTest {
protected:
    // The runner at (100, 100) with after-images of these settings; besides its own animation (1)
    // the game has an effect animation (7) and a particle animation (8).
    vexa::Object* build(const std::string& settings)
    {
        GameParts game = runnerGame("[" + placedJson(5, 1, 100, 100) + "]", "", settings);
        // Cuts the outer brackets off the runner game's animation array and wraps its content
        // again with two more entries. This needs the string to start with "[" and end with "]",
        // with no space around them.
        game.animations = "[" + game.animations.substr(1, game.animations.size() - 2) +
                          "," + runnerFlashJson(7) + R"(, {"id": 8, "name": "Sparks", "type": 2, "particleList": [{"id": 1, "emitVolume": 20,
                              "loop": true, "lifetime300": 300, "speed": 10, "startSize": 4, "endSize": 4,
                              "startAlpha": 255, "endAlpha": 255}]}])";
        loadGame(game);
        sizeRunnerImage();
        // Returns null instead of asserting, because a gtest ASSERT cannot be used in a function
        // that returns a value. The tests therefore check the pointer before using it.
        if (!buildScene(1))
            return nullptr;
        return static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    void TearDown() override
    {
        // Some tests make the fixture's scene the current one. The manager must let go of it
        // before the base class tears the scene down.
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // The list holds its entries whether or not they are showing, so its count says nothing about
    // what is visible. This adds up the active flags instead.
    static int activeCount(vexa::ObjectAfterImage* images)
    {
        int active = 0;
        for (ssize_t i = 0; i < images->getAfterImageList()->count(); ++i)
            active += static_cast<vexa::ObjectAfterImage::AfterImage*>(images->getAfterImageList()->getObjectAtIndex(i))
                          ->getActive();
        return active;
    }
};

// Each snapshot lasts 150 units, which is 30 ticks, and a new one is due every 6 ticks. Three
// places are therefore full at tick 18, long before the first snapshot, taken at tick 6, would end
// at tick 36.
const char* kThreeImages = R"("afterimage": true, "afterimageCount": 3, "afterimageInterval": 0.1,
    "afterimageDuration300": 150, "fillAfterimage": true, "fillAfterimageA": 255, "fillAfterimageR": 255,
    "fillAfterimageG": 0, "fillAfterimageB": 0, "fadeoutAfterimage": true, "fadeoutAfterimageStart300": 75)";

} // namespace

TEST_F(ObjectAfterImageTest, SnapshotsComeAtTheIntervalAndTheOldestIsReused)
{
    vexa::Object* runner = build(kThreeImages);
    ASSERT_NE(runner, nullptr);
    tick(_scene, 1);
    vexa::ObjectAfterImage* images = runner->getObjectAfterImage();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->getAfterImageList()->count(), 3);
    EXPECT_EQ(activeCount(images), 0);
    tick(_scene, 5); // 0.1 s: 30 units of 1/300 s at 5 a tick
    EXPECT_EQ(activeCount(images), 1) << "the first snapshot after the interval";
    auto* first = static_cast<vexa::ObjectAfterImage::AfterImage*>(images->getAfterImageList()->getObjectAtIndex(2));
    ASSERT_TRUE(first->getActive()) << "a new snapshot goes last";
    ASSERT_NE(first->getPlayer(), nullptr);
    vexa::Shader* fill = first->getPlayer()->getShader(vexa::Shader::kParticleAfterimage);
    ASSERT_NE(fill, nullptr) << "the fill colour goes through shader kind 13";
    // Ticks 12 and 18 bring the second and third snapshots, which fills the list.
    tick(_scene, 12);
    EXPECT_EQ(activeCount(images), 3);
    // Reuse moves the entry within the list. The extra reference keeps it alive meanwhile, so the
    // comparison below is with a living object.
    first->retain();
    tick(_scene, 6);
    EXPECT_EQ(activeCount(images), 3) << "with all three showing, the oldest is taken again";
    EXPECT_EQ(images->getAfterImageList()->getObjectAtIndex(2), first);
    // At tick 24 the entry is 18 ticks old and would have 150 - 90 = 60 units left. The full 150
    // shows that it was started afresh and not just moved to the end.
    EXPECT_EQ(first->getRemaining(), 150);
    first->release();
}

// The settings of two after-images of the animation, each shown 0.2 s, red, fading from 0.1 s.
std::string animationImages(int animationId)
{
    // A duration of 60 units is 12 ticks, so an after-image left at tick 6 ends at tick 18, just
    // when the third one is due. With two places, its entry is free to be filled again at that
    // moment.
    return R"("afterimage": true, "afterimageCount": 2, "afterimageInterval": 0.1, "afterimageDuration300": 60,
        "useAnimationAfterimage": true, "afterimageAnimationId": )" + std::to_string(animationId) +
           R"(, "fillAfterimage": true, "fillAfterimageA": 255, "fillAfterimageR": 255, "fillAfterimageG": 0,
        "fillAfterimageB": 0, "fadeoutAfterimage": true, "fadeoutAfterimageStart300": 30)";
}

TEST_F(ObjectAfterImageTest, AnEffectAnimationIsLeftBehindTintedAndEndsWithItsAfterImage)
{
    vexa::Object* runner = build(animationImages(7));
    ASSERT_NE(runner, nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    tick(_scene, 6);
    vexa::ObjectAfterImage* images = runner->getObjectAfterImage();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(activeCount(images), 1);
    // The newest entry goes last, so with two places the first after-image is at index 1.
    auto* entry = static_cast<vexa::ObjectAfterImage::AfterImage*>(images->getAfterImageList()->getObjectAtIndex(1));
    EXPECT_EQ(entry->getPlayer(), nullptr) << "no snapshot of the runner";
    vexa::EffectAnimation* effect = entry->getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTargetObject(), nullptr) << "it stays where it was left";
    EXPECT_EQ(effect->getParent(), _scene->getSceneLayer(1));
    vexa::Shader* fill = effect->getPlayer()->getShader(vexa::Shader::kParticleAfterimage);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getShaderRgbaColorSet(), cocos2d::Color4B(255, 0, 0, 255));
    // Without this reference the effect could be freed when its after-image ends, and a new effect
    // might then get the same address and make the last comparison meaningless.
    effect->retain();
    tick(_scene, 12);
    EXPECT_FALSE(vexa::EffectManager::getInstance()->existsEffect(effect)) << "gone when its after-image ended";
    EXPECT_NE(entry->getEffect(), effect) << "a new after-image leaves a new effect";
    effect->release();
}

TEST_F(ObjectAfterImageTest, ParticlesAreLeftBehindThroughTheAfterImageProgramAndStopWithTheObject)
{
    vexa::Object* runner = build(animationImages(8));
    ASSERT_NE(runner, nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    tick(_scene, 6);
    vexa::ObjectAfterImage* images = runner->getObjectAfterImage();
    ASSERT_NE(images, nullptr);
    auto* entry = static_cast<vexa::ObjectAfterImage::AfterImage*>(images->getAfterImageList()->getObjectAtIndex(1));
    vexa::ParticleGroup* group = entry->getParticles();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getFollowTarget(), nullptr);
    EXPECT_NE(group->getShaderStateAfterimage(), nullptr) << "tinted and faded through the after-image program";
    ASSERT_EQ(group->getLayerList()->count(), 1);
    auto* emitter = static_cast<vexa::Particle*>(group->getLayerList()->getObjectAtIndex(0));
    // Where the runner's picture was when the after-image was taken; the runner has fallen a little since.
    const cocos2d::Vec2 picture =
        vexa::Scene::getPositionCocos2dFromScene(runner->getPosition(), _scene) + runner->getPlayer()->getPosition();
    // The distance has a tolerance because the after-image was placed during the last tick, while
    // the runner's position is read after it.
    EXPECT_LT(emitter->getPosition().distance(picture), 4.0f);
    tick(_scene, 6);
    ASSERT_EQ(activeCount(images), 2);
    // Keeps the group, and the emitter in its list, alive past the removal of the runner so that
    // the emitter can still be asked whether it is active.
    group->retain();
    _scene->getSceneLayer(1)->removeObject(runner, true);
    EXPECT_FALSE(emitter->isActive()) << "a removed object's after-images emit no more";
    group->release();
}

// An interval of 0.001 s is 0.3 of a unit and comes to no whole unit. Sixty ticks are a full
// second, so a counter that did run would have shown itself by then.
TEST_F(ObjectAfterImageTest, AnIntervalBelowOneUnitTakesNoSnapshot)
{
    vexa::Object* runner = build(R"("afterimage": true, "afterimageCount": 2, "afterimageInterval": 0.001,
        "afterimageDuration300": 60)");
    ASSERT_NE(runner, nullptr);
    tick(_scene, 60);
    ASSERT_NE(runner->getObjectAfterImage(), nullptr);
    EXPECT_EQ(runner->getObjectAfterImage()->getIntervalCounter(), 0);
    EXPECT_EQ(activeCount(runner->getObjectAfterImage()), 0);
}

// From the fade start the alpha is the time left divided by the fade span. At 105 elapsed units of
// 150, with the fade starting at 75, that is 45 / 75 = 0.6. The start itself already counts as
// fading, though the alpha is still 1.
TEST(ObjectAfterImageFade, TheAlphaFallsFromTheFadeStartToTheEnd)
{
    const struct {
        int elapsed;
        bool fading;
        float alpha;
    } cases[] = {{50, false, 1.0f}, {75, true, 1.0f}, {105, true, 0.6f}, {135, true, 0.2f}, {150, true, 0.0f}};
    for (const auto& item : cases) {
        float alpha = 1.0f;
        // The alpha is passed by reference and set to 1 again for each case. Before the fade start
        // the call returns false and leaves it at that.
        EXPECT_EQ(vexa::ObjectAfterImage::fadeAlpha(150, 75, item.elapsed, alpha), item.fading) << item.elapsed;
        EXPECT_NEAR(alpha, item.alpha, 1e-5f) << item.elapsed;
    }
    float alpha = 1.0f;
    // Here the duration equals the fade start, so the span to divide by would be 75 - 75 = 0.
    EXPECT_FALSE(vexa::ObjectAfterImage::fadeAlpha(75, 75, 80, alpha)) << "no span to fade over";
}

TEST_F(ObjectAfterImageTest, ASilhouetteCopiesTheObjectInItsFlatColourForThePassesItIsAskedFor)
{
    vexa::Object* runner = build(R"("aroundCharacterViewSettingFlag": true, "aroundCharacterViewSetting": {
        "tileOn": true, "objectOn": false, "viewType": 0, "multiplyFill": false, "fillA": 255, "fillR": 0,
        "fillG": 0, "fillB": 255, "transparency": 0, "width": 0, "height": 0})");
    ASSERT_NE(runner, nullptr);
    vexa::ObjectSilhouetteImage* silhouette = runner->getSilhouetteNode();
    ASSERT_NE(silhouette, nullptr) << "view type 0 is a silhouette";
    ASSERT_NE(silhouette->getPlayer(), nullptr);
    EXPECT_NE(silhouette->getPlayer()->getShader(vexa::Shader::kColorShilhouetteimage), nullptr)
        << "its flat colour is shader kind 14";
    EXPECT_FALSE(runner->getTransparentMaskNode()) << "a silhouette, not a see-through mask";
    // The object is moved first and the tick comes after, because the silhouette takes over the
    // position during the scene's update.
    runner->setPosition(runner->getPosition() + cocos2d::Vec2(30, 0));
    tick(_scene, 1);
    EXPECT_EQ(silhouette->getPlayer()->getPosition(), runner->getPlayer()->getPosition()) << "it follows the object";
    EXPECT_FALSE(silhouette->getPlayer()->isVisible()) << "shown only while it is drawn";
}
