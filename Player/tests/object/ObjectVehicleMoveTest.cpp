// Tanks and cars: driving along the heading, turning, drifting from an old heading into a new
// one, braking with the wall's slip, and the display direction that follows the heading.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

constexpr int kForward = 9, kBackward = 10, kLeftTurn = 11, kRightTurn = 12;

// A steerable vehicle at (300, 200) on a scene without gravity; extra adds definition members.
class ObjectVehicleMoveTest : public SceneTest {
protected:
    void build(const std::string& extra)
    {
        GameParts game;
        game.objects = "[" +
                       objectJson(1, R"([{"id": 1, "name": "Drive", "objCommandList": [], "moveSpeed": 100,
                                          "upDownMoveSpeed": 100, "turnSpeed": 100}])",
                                  "[]",
                                  R"("type": 0, "operatable": true, "forwardMoveKeyId": 9, "backwardMoveKeyId": 10,
                                     "leftTurnKeyId": 11, "rightTurnKeyId": 12, )" + extra) +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 300, 200) + "]",
                                      R"("gravityAccel": 0, "gravityDirection": 180)") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        vehicle = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        ASSERT_NE(vehicle, nullptr);
        movement = vehicle->getObjectMovement();
        tick(_scene, 1);
    }
    // The layer move (y up) of the next frame.
    cocos2d::Vec2 step()
    {
        const cocos2d::Vec2 before = vehicle->getPosition();
        tick(_scene, 1);
        const cocos2d::Vec2 moved = vehicle->getPosition() - before;
        return cocos2d::Vec2(moved.x, -moved.y);
    }
    void release()
    {
        for (int key : {kForward, kBackward, kLeftTurn, kRightTurn})
            pressOperationKey(key, false);
    }

    vexa::Object* vehicle = nullptr;
    vexa::ObjectMovement* movement = nullptr;
};

void expectNear(const cocos2d::Vec2& actual, const cocos2d::Vec2& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(ObjectVehicleMoveTest, ATankAtConstantSpeedDrivesAlongItsHeadingAndStopsOnRelease)
{
    build(R"("moveType": 1, "forwardMove": 3, "backwardMove": 2)");
    pressOperationKey(kForward, true);
    expectNear(step(), cocos2d::Vec2(0.0f, 3.0f), "first frame forward");
    expectNear(step(), cocos2d::Vec2(0.0f, 3.0f), "the speed is capped at the forward move");
    EXPECT_EQ(movement->getMoveVelocityList()->count(), 1) << "straight driving grows one element";
    EXPECT_EQ(vehicle->getMoveDirection(), 8);
    release();
    expectNear(step(), cocos2d::Vec2::ZERO, "released");
    EXPECT_EQ(movement->getMoveVelocityList()->count(), 0) << "the stopped element is dropped";

    // Backing against forward speed first slows the element of that heading, then reverses it.
    pressOperationKey(kForward, true);
    step();
    release();
    pressOperationKey(kBackward, true);
    expectNear(step(), cocos2d::Vec2(0.0f, 1.0f), "3 forward less 2 backward");
    expectNear(step(), cocos2d::Vec2(0.0f, -1.0f), "reversed");
    EXPECT_EQ(vehicle->getMoveDirection(), 2) << "backing moves opposite to the heading";
}

TEST_F(ObjectVehicleMoveTest, ATurnWhileDrivingDriftsFromTheOldHeadingIntoTheNewOne)
{
    build(R"("moveType": 1, "tankAccelMove": true, "forwardAccel": 1, "forwardMaxMove": 4, "forwardDecel": 1,
             "rightTurn": 90, "leftTurn": 90)");
    pressOperationKey(kForward, true);
    for (int i = 0; i < 3; ++i)
        step();
    // Forward and turn together drive at the normalised diagonal's share.
    const float h = 1.0f / std::sqrt(2.0f);
    pressOperationKey(kRightTurn, true);
    expectNear(step(), cocos2d::Vec2(h, 3.0f), "a new element heads right");
    EXPECT_EQ(movement->getMoveVelocityList()->count(), 2);
    EXPECT_EQ(vehicle->getDispDirection(), 6) << "the display follows the heading";
    pressOperationKey(kRightTurn, false);
    // Above the maximum of 4, the excess comes off the old heading first.
    const std::vector<cocos2d::Vec2> expected = {
        {1.0f + h, 3.0f - h}, {2.0f + h, 2.0f - h}, {3.0f + h, 1.0f - h}, {4.0f, 0.0f}, {4.0f, 0.0f}};
    for (size_t i = 0; i < expected.size(); ++i)
        expectNear(step(), expected[i], "drift frame " + std::to_string(i));
    EXPECT_EQ(movement->getMoveVelocityList()->count(), 1) << "the spent old heading is dropped";
}

TEST_F(ObjectVehicleMoveTest, ACarTurnsOnlyWhileItRollsATankAlsoStandingStill)
{
    for (int type : {1, 2}) {
        build(R"("moveType": )" + std::to_string(type) + R"(, "forwardMove": 2, "rightTurn": 90)");
        pressOperationKey(kRightTurn, true);
        step();
        step();
        const cocos2d::Vec2 standing = movement->getDirection();
        if (type == 1)
            expectNear(standing, cocos2d::Vec2(0.0f, -1.0f), "a tank turns on the spot, 90 degrees a frame");
        else
            expectNear(standing, cocos2d::Vec2(0.0f, 1.0f), "a car at rest keeps its heading");
        release();
        TearDown();
    }
}

TEST_F(ObjectVehicleMoveTest, TheWallSlipDecidesHowAnAcceleratingVehicleBrakes)
{
    const struct {
        float slip;
        float speedAfterOneFrame;
    } cases[] = {{0.0f, 0.0f}, {50.0f, 3.0f}, {75.0f, 3.5f}, {100.0f, 4.0f}};
    for (const auto& c : cases) {
        build(R"("moveType": 2, "carAccelMove": true, "forwardAccel": 2, "forwardMaxMove": 4, "forwardDecel": 1)");
        pressOperationKey(kForward, true);
        step();
        expectNear(step(), cocos2d::Vec2(0.0f, 4.0f), "at full speed");
        release();
        movement->getWallSlip()->setCurrentValue(c.slip);
        movement->getWallSlip()->setChanged(true);
        expectNear(step(), cocos2d::Vec2(0.0f, c.speedAfterOneFrame), "slip " + std::to_string(c.slip));
        TearDown();
    }
}

TEST_F(ObjectVehicleMoveTest, ReversingAgainstAnOldHeadingBrakesTheOldSpeedToo)
{
    build(R"("moveType": 1, "forwardMove": 3, "backwardMove": 2)");
    // Elements built by hand: 3 forward along the old heading (up), 1 backward along the new one (right).
    movement->accelTankAndCarMoveVelocity(cocos2d::Vec2(0.0f, 3.0f), 0.0f);
    movement->accelTankAndCarMoveVelocity(cocos2d::Vec2(0.0f, -1.0f), static_cast<float>(M_PI) / 2.0f);
    const cocos2d::Vec2 move = movement->calcTankAndCarMoveVelocity(false);
    expectNear(move, cocos2d::Vec2(-1.0f, 3.0f), "the move of this frame is not braked yet");
    auto* oldest = static_cast<vexa::ObjectMovement::MoveElement*>(movement->getMoveVelocityList()->getObjectAtIndex(0));
    expectNear(oldest->getVelocity(), cocos2d::Vec2::ZERO, "the old forward speed is braked by the forward move");
    movement->updateMoveVelocity();
    EXPECT_EQ(movement->getMoveVelocityList()->count(), 1);
}

// The runner of the moving fixture made a tank: its actions carry no turn speed of their own.
TEST_F(ObjectVehicleMoveTest, ATankOnTheRunnerFixtureTurnsOnItsKey)
{
    loadGame(runnerGame("[" + placedJson(5, 1, 320, 400) + "]", tileJson(10, 13),
                        R"("moveType": 1, "forwardMoveKeyId": 9, "backwardMoveKeyId": 10, "leftTurnKeyId": 11,
                           "rightTurnKeyId": 12, "forwardMove": 2, "rightTurn": 90, "leftTurn": 90)"));
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    vehicle = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    movement = vehicle->getObjectMovement();
    tick(_scene, 1);
    const cocos2d::Vec2 heading = movement->getDirection();
    pressOperationKey(kRightTurn, true);
    tick(_scene, 1);
    release();
    EXPECT_EQ(vehicle->getInputDirectionId(), 6) << "the turn key reaches the tank";
    const cocos2d::Vec2 turned = movement->getDirection();
    expectNear(turned, cocos2d::Vec2(heading.y, -heading.x), "a quarter turn to the right");
}

} // namespace
