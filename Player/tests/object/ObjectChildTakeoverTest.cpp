// A child that takes over its parent's intensity shows what the parent's animation node shows
// over it: the shaders' strengths, the image overlays and the colour fill.
#include "../scene/SceneTestSupport.h"

#include "animation/Player.h"
#include "animation/PlayerSprite.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace scenetest;

namespace {

// Both objects come from one definition with takeoverIntensity set; what makes the second follow
// the first is the parent link made at the end of SetUp. The tests change the parent's animation
// node, tick the scene and read the child's node.
class ObjectChildTakeoverTest : public SceneTest {
protected:
    // Two objects of one definition showing an 8 x 8 picture; the second is the first's child.
    void SetUp() override
    {
        SceneTest::SetUp();
        // The process id keeps test processes that run at the same time from overwriting or
        // deleting each other's picture.
        imageName = "img/takeover_" + std::to_string(getpid()) + ".png";
        std::filesystem::create_directories("/tmp/img");
        writeWhitePng("/tmp/" + imageName);
        // A fatal assertion inside a helper ends only the helper, so SetUp has to ask for it and
        // stop by itself.
        if (HasFatalFailure())
            return;
        GameParts game;
        game.animations = R"([{"id": 1, "name": "Box", "type": 0, "memo": "",
          "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
          "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "D",
            "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100,
            "scalingY": 100}], "timelineInfoList": []}]}]}])";
        game.images = R"([{"id": 1, "name": "Box", "filename": ")" + imageName +
                      R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1}])";
        game.objects = "[" + objectJson(1, R"([{"id": 1, "name": "A", "objCommandList": [], "animMotionId": 1}])",
                                        "[]", R"("animationId": 1, "type": 1, "takeoverIntensity": true)") +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 200, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
        parent = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
        child = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
        ASSERT_NE(parent->getPlayer(), nullptr);
        ASSERT_NE(child->getPlayer(), nullptr);
        // The link is made last, when both objects are known to have an animation node for the
        // takeover to read and write.
        parent->addChildObject(child, cocos2d::Vec2::ZERO, -1);
    }
    // The scene is taken down before its picture is deleted. GoogleTest calls TearDown also after
    // a failed SetUp, and a file that was never written does no harm, as the result of remove is
    // ignored.
    void TearDown() override
    {
        SceneTest::TearDown();
        std::remove(("/tmp/" + imageName).c_str());
    }

    // The path below /tmp, shared by the written file, the game's image entry and the clean-up.
    std::string imageName;
    vexa::Object* parent = nullptr;
    vexa::Object* child = nullptr;
};

} // namespace

TEST_F(ObjectChildTakeoverTest, TheChildShowsTheParentsOverlaysAtTheParentsOpacity)
{
    vexa::Player* theirs = parent->getPlayer();
    vexa::Player* own = child->getPlayer();
    // With a fade time of 0 the parent's overlay stands at 200 at once, so the child can be
    // compared with a fixed value.
    theirs->setExecActionSprite(1, 200, 0.0f);
    tick(_scene, 2);
    vexa::PlayerSprite* copy = own->getExecActionSprite(1);
    ASSERT_NE(copy, nullptr) << "the parent's overlay is laid over the child";
    EXPECT_EQ(copy->getOpacity(), 200);

    // A fade on the parent is followed.
    theirs->removeExecActionSprite(0.5f);
    // Few enough ticks that the half-second fade is still running: the parent's overlay must still
    // exist, as its opacity is read below.
    tick(_scene, 8);
    ASSERT_NE(own->getExecActionSprite(1), nullptr);
    // The tolerance of 15 allows the child to lag slightly behind the parent. The value is read
    // through the pointer taken before the fade, so the child has to keep its overlay and update
    // it in place.
    EXPECT_NEAR(copy->getOpacity(), theirs->getExecActionSprite(1)->getOpacity(), 15);
    EXPECT_LT(copy->getOpacity(), 200);

    tick(_scene, 30);
    EXPECT_EQ(theirs->getExecActionSpriteList()->count(), 0);
    EXPECT_EQ(own->getExecActionSpriteList()->count(), 0) << "gone from the child with the parent's";
}

TEST_F(ObjectChildTakeoverTest, TheChildShowsTheParentsColourFillAtFullStrength)
{
    vexa::Shader* fill = parent->getPlayer()->setShader(vexa::Shader::kColorRgba, 0.5f, 0.0f);
    ASSERT_NE(fill, nullptr);
    fill->setShaderRgbaColor(cocos2d::Color4B(10, 20, 30, 40));
    tick(_scene, 2);
    vexa::Shader* copy = child->getPlayer()->getShader(vexa::Shader::kColorRgba);
    ASSERT_NE(copy, nullptr);
    // The parent's strength of 0.5 is not copied for the colour fill: the child shows it at 1.0.
    // The colour itself, alpha included, is taken over unchanged.
    EXPECT_FLOAT_EQ(copy->getIntensity(), 1.0f);
    EXPECT_EQ(copy->getShaderRgbaColorSet(), cocos2d::Color4B(10, 20, 30, 40));

    fill->setShaderRgbaColor(cocos2d::Color4B(50, 60, 70, 80));
    tick(_scene, 1);
    // Read through the same pointer as before: the child's existing fill takes the new colour
    // within one tick.
    EXPECT_EQ(copy->getShaderRgbaColorSet(), cocos2d::Color4B(50, 60, 70, 80)) << "a new colour is taken over";
}

TEST_F(ObjectChildTakeoverTest, TheChildsShadersGoWithTheParents)
{
    // The colour fill is taken over in its own way, as the test above shows, so removal is tried
    // for it and for another kind.
    for (int kind : {3, static_cast<int>(vexa::Shader::kColorRgba)}) {
        ASSERT_NE(parent->getPlayer()->setShader(kind, 0.5f, 0.0f), nullptr);
        tick(_scene, 2);
        // Without this check, a child that never got the shader would pass the null check after
        // the removal.
        ASSERT_NE(child->getPlayer()->getShader(kind), nullptr) << "kind " << kind;
        parent->getPlayer()->removeShader(kind, 0.0f);
        tick(_scene, 4);
        EXPECT_EQ(parent->getPlayer()->getShader(kind), nullptr) << "kind " << kind;
        EXPECT_EQ(child->getPlayer()->getShader(kind), nullptr) << "kind " << kind << " stays no longer than the parent's";
    }
}
