// The object's system variables that commands write: the scale in percent and the held
// animation frame reach the object on its next tick, and the live scale is written back.
#include "../scene/FixtureGame.h"

#include "animation/BasePlayer.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

using namespace scenetest;

TEST_F(SceneTest, AssignedScalingAndFixedFrameVariablesTakeEffectOnTheNextTick)
{
    loadGame(runnerGame("[" + placedJson(5, 1, 100, 100) + "]", ""));
    ASSERT_TRUE(sizeRunnerImage());
    ASSERT_NE(buildScene(1), nullptr);
    auto* runner = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    tick(_scene, 1);
    vexa::data::PlayObjectData* play = runner->getPlayObjectData();
    vexa::data::PlayVariableData* scaleX = play->getVariableData(vexa::Object::kVariableScalingX);
    vexa::data::PlayVariableData* scaleY = play->getVariableData(vexa::Object::kVariableScalingY);
    ASSERT_TRUE(scaleX && scaleY);
    EXPECT_DOUBLE_EQ(scaleX->getValue(), 100.0);

    // As a variable command assigns them.
    scaleX->setValue(250.0);
    scaleY->setValue(50.0);
    tick(_scene, 1);
    EXPECT_FLOAT_EQ(runner->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(runner->getScaleY(), 0.5f);
    EXPECT_DOUBLE_EQ(scaleX->getValue(), 250.0) << "the assigned scale stays";

    // A scale set otherwise is written back in percent.
    runner->setScale(cocos2d::Vec2(1.5f, 1.0f));
    tick(_scene, 1);
    EXPECT_DOUBLE_EQ(scaleX->getValue(), 150.0);
    EXPECT_FLOAT_EQ(runner->getScaleX(), 1.5f);

    ASSERT_NE(runner->getBasePlayer(), nullptr);
    EXPECT_EQ(runner->getBasePlayer()->getFixedFrameNo(), -1) << "not held";
    play->getVariableData(vexa::Object::kVariableFixedAnimationFrame)->setValue(0.0);
    tick(_scene, 1);
    EXPECT_EQ(runner->getBasePlayer()->getFixedFrameNo(), 1) << "held on frame 0";
    play->getVariableData(vexa::Object::kVariableFixedAnimationFrame)->setValue(-1.0);
    tick(_scene, 1);
    EXPECT_EQ(runner->getBasePlayer()->getFixedFrameNo(), 0) << "let go";
}
