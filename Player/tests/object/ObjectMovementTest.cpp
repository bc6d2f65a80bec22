// An object's frame of movement: constant and accelerated moves, skids, jumps, gravity, floors
// and ceilings, forced moves, and the keys that steer a player.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/PlayObjectData.h"
#include "data/ProjectData.h"
#include "debug/DebugManager.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/SceneWater.h"

#include <string>
#include <vector>

using namespace scenetest;

namespace {

// A player object at (100, 100) on a scene whose gravity points down with the given strength.
class ObjectMovementTest : public SceneTest {
protected:
    // Loads a game with one scene and one operatable player, then runs a settling frame. The text
    // in extra joins the object's JSON and action joins its only action's JSON, so neither may
    // start or end with a comma. Gravity defaults to 0, which keeps falls out of the tests that
    // only look at sideways moves.
    void build(const std::string& extra, const std::string& action = R"("moveSpeed": 100, "upDownMoveSpeed": 100)",
               double gravity = 0.0)
    {
        GameParts game;
        game.objects = "[" +
                       objectJson(1, "[{\"id\": 1, \"name\": \"A\", \"objCommandList\": [], " + action + "}]", "[]",
                                  std::string(R"("type": 0, "operatable": true, "upMoveKeyId": 9, "downMoveKeyId": 10,
                                      "leftMoveKeyId": 11, "rightMoveKeyId": 12)") +
                                      (extra.empty() ? "" : ", " + extra)) +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]",
                                      "\"gravityAccel\": " + std::to_string(gravity) + ", \"gravityDirection\": 180") +
                      "]";
        // The game data has to be loaded before the scene is built, because buildScene(1) picks
        // the scene by its id from that data. The placed object is the only one on the layer,
        // hence index 0.
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        ASSERT_NE(object, nullptr);
        movement = object->getObjectMovement();
        ASSERT_NE(movement, nullptr);
        // The action's speeds take over within the first frame.
        tick(_scene, 1);
        // Taken after the settling frame, so distances measured from here leave out whatever that
        // frame moved.
        start = object->getPosition();
    }
    // The x moves of the next frames.
    std::vector<float> movesX(int frames)
    {
        // Each entry is the difference of two positions one tick apart, so it shows what the whole
        // frame did to the object and not just what the movement asked for.
        std::vector<float> moves;
        for (int i = 0; i < frames; ++i) {
            const float before = object->getPosition().x;
            tick(_scene, 1);
            moves.push_back(object->getPosition().x - before);
        }
        return moves;
    }

    // Both pointers are borrowed from the scene and set again by every build. A test that loops
    // over cases must build before it uses them in the next case.
    vexa::Object* object = nullptr;
    vexa::ObjectMovement* movement = nullptr;
    cocos2d::Vec2 start;
};

TEST_F(ObjectMovementTest, AHeldKeyMovesAtConstantSpeedWithWallSpeedAdded)
{
    // The action's moveSpeed is a percentage: 3 units at 100 % give the 3 per frame expected
    // below.
    build(R"("horizontalMove": 3)");
    pressOperationKey(kRightKey, true);
    EXPECT_EQ(movesX(2), (std::vector<float>{3.0f, 3.0f}));
    // Direction ids follow the numeric keypad: 6 is right, 8 is up, 7 is up and left, and -1
    // stands for no direction.
    EXPECT_EQ(object->getInputDirectionId(), 6);
    EXPECT_EQ(object->getMoveDirection(), 6);
    // The value is added to the object's own move, 3 + 2 = 5, but only in the frame for which the
    // changed flag was raised. The second frame is back at 3 although nobody reset the value.
    movement->getWallMoveSpeed()->setCurrentValue(2.0f);
    movement->getWallMoveSpeed()->setChanged(true);
    EXPECT_EQ(movesX(2), (std::vector<float>{5.0f, 3.0f})) << "a wall's speed lasts the frame it is laid";
    pressOperationKey(kRightKey, false);
    EXPECT_EQ(movesX(1), (std::vector<float>{0.0f})) << "without slip the move stops with the key";
    pressOperationKey(kLeftKey, true);
    pressOperationKey(kUpKey, true);
    tick(_scene, 1);
    EXPECT_EQ(object->getInputDirectionId(), 7) << "diagonals win over single keys";
}

TEST_F(ObjectMovementTest, AKeyThatIsNotBoundMakesNoDiagonal)
{
    build(R"("horizontalMove": 3, "verticalMove": 3)");
    // Id -1 unbinds the left key. If an unbound key counted as held, up would turn into up and
    // left, and the x move would be -3 instead of 0.
    object->getObjectData()->setLeftMoveKeyId(-1);
    pressOperationKey(kUpKey, true);
    EXPECT_EQ(movesX(1), (std::vector<float>{0.0f}));
    EXPECT_EQ(object->getInputDirectionId(), 8) << "up alone, not up and left";
}

TEST_F(ObjectMovementTest, AMoveKeyReadFromTheMouseHoldsOnlyTowardsThePointer)
{
    build(R"("horizontalMove": 3)");
    // The right move key becomes the left mouse button (template 4).
    cocos2d::DictElement* element = nullptr;
    // The mapping is changed in the loaded game data after build, so it covers this test's game.
    // The operation key id stays the same and only its PC input moves to the mouse.
    CCDICT_FOREACH(GameManager::getInstance()->getProjectData()->getInputMapping()->getInputMappingList(), element)
    {
        auto* mapping = static_cast<vexa::data::InputMapping*>(element->getObject());
        if (mapping->getKeyId() == kRightKey)
            mapping->setPcInput(4);
    }
    GameManager::getInstance()->setCurrentScene(_scene);
    InputMouseData* mouse = InputManager::getInstance()->getInputDataRaw()->getMouse();
    // The button goes down once and stays down through the whole test. From here on only the
    // pointer's position decides whether the right key counts as held.
    mouse->getInputData(0)->down();
    // The screen is 360 units high and the scene's y runs downwards.
    const float y = 360.0f - object->getCenterPosition().y;
    // The pointer positions are worked out once, before the object moves. The 3 units of the first
    // case are small against the offset of 200, so each pointer stays on its intended side.
    const struct {
        float pointerX;
        std::vector<float> moves;
        int inputDirection;
    } cases[] = {
        {object->getCenterPosition().x + 200.0f, {3.0f}, 6},
        {object->getCenterPosition().x - 200.0f, {0.0f}, -1}, // the right key does not hold to the left
    };
    for (const auto& c : cases) {
        mouse->setPoint(cocos2d::Vec2(c.pointerX, y));
        EXPECT_EQ(movesX(1), c.moves) << c.pointerX;
        EXPECT_EQ(object->getInputDirectionId(), c.inputDirection) << c.pointerX;
    }
    // Up from the keyboard holds every way, but the button only towards the pointer, to the right.
    pressOperationKey(kUpKey, true);
    mouse->setPoint(cocos2d::Vec2(object->getCenterPosition().x + 200.0f, y));
    tick(_scene, 1);
    EXPECT_EQ(object->getInputDirectionId(), 8) << "no diagonal: the pointer is not up and to the right";
    // The manager is a singleton and outlives the test, so it must not keep pointing at this
    // test's scene.
    GameManager::getInstance()->setCurrentScene(nullptr);
}

TEST_F(ObjectMovementTest, AccelerationReachesTheMaximumAndSlipDecidesTheBraking)
{
    // Each case starts its release at the full speed of 4. Slip 50 takes the configured 1 per
    // frame, giving 3 and 2, while slip 0 drops the whole speed and slip 100 keeps it.
    const struct {
        float slip;
        std::vector<float> release;
    } cases[] = {
        {0.0f, {0.0f, 0.0f}},   // stops at once
        {50.0f, {3.0f, 2.0f}},  // the configured deceleration
        {100.0f, {4.0f, 4.0f}}, // no braking
    };
    for (const auto& c : cases) {
        build(R"("normalAccelMove": true, "horizontalAccel": 1, "horizontalMaxMove": 4, "horizontalDecel": 1)");
        EXPECT_EQ(movement->getWallSlip()->getCurrentValue(), 50.0f) << "accelerating objects start with slip 50";
        pressOperationKey(kRightKey, true);
        // From rest the speed grows by 1 per frame and is held at horizontalMaxMove, so the fifth
        // frame repeats 4 instead of reaching 5.
        EXPECT_EQ(movesX(5), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 4.0f}));
        pressOperationKey(kRightKey, false);
        std::vector<float> release;
        for (int i = 0; i < 2; ++i) {
            // Value and flag are laid again before every tick, so that both release frames brake
            // under the slip of the case.
            movement->getWallSlip()->setCurrentValue(c.slip);
            movement->getWallSlip()->setChanged(true);
            release.push_back(movesX(1).front());
        }
        EXPECT_EQ(release, c.release) << "slip " << c.slip;
        // Called by hand so that the next case starts on a fresh scene with no speed left over.
        // The framework calls TearDown once more after the test body, so it has to cope with
        // running twice in a row.
        TearDown();
    }
}

TEST_F(ObjectMovementTest, ASkidLosesItsShareOfTheStartingSpeedPerAxis)
{
    build(R"("horizontalMove": 10, "verticalMove": 4)");
    movement->getWallSlip()->setCurrentValue(90.0f);
    movement->setDirection(cocos2d::Vec2(1.0f, 1.0f));
    // A steered call returns the move unchanged and makes it the starting speed of a later skid.
    // The unsteered calls below pass zero and live on what was remembered here.
    const cocos2d::Vec2 steered = movement->slip(cocos2d::Vec2(10.0f, 4.0f), true);
    EXPECT_EQ(steered, cocos2d::Vec2(10.0f, 4.0f));
    std::vector<cocos2d::Vec2> skid;
    for (int i = 0; i < 3; ++i)
        skid.push_back(movement->slip(cocos2d::Vec2::ZERO, false));
    // Slip 90 loses 10 % of the starting speed per call, on each axis by itself: x goes 9, 8, 7
    // and y starts with 4 - 0.4 = 3.6. The loss is linear. Taking 10 % of the current speed would
    // leave 7.29 after three calls, not 7.
    EXPECT_NEAR(skid[0].x, 9.0f, 1e-5f);
    EXPECT_NEAR(skid[0].y, 3.6f, 1e-5f);
    EXPECT_NEAR(skid[2].x, 7.0f, 1e-5f);
    // With slip 0 the share lost is the whole starting speed, so one call ends the skid.
    movement->getWallSlip()->setCurrentValue(0.0f);
    EXPECT_EQ(movement->slip(cocos2d::Vec2::ZERO, false), cocos2d::Vec2::ZERO);
}

TEST_F(ObjectMovementTest, DiagonalsWithPolarMovesKeepTheirLength)
{
    // A move of 3 on both axes would be about 4.24 long. Dividing each axis by the square root of
    // 2 gives 2.1213 and brings the length back to 3.
    const cocos2d::Vec2 polar = vexa::ObjectMovement::calcDiagonalMoveWithPolar(cocos2d::Vec2(3.0f, 3.0f), cocos2d::Vec2(1.0f, 1.0f));
    EXPECT_NEAR(polar.x, 2.1213f, 1e-4f);
    EXPECT_NEAR(polar.y, 2.1213f, 1e-4f);
    // The sizes come from the first vector and the signs from the direction, so positive speeds
    // still give a move to the left.
    const cocos2d::Vec2 upLeft = vexa::ObjectMovement::calcDiagonalMoveWithPolar(cocos2d::Vec2(3.0f, 3.0f), cocos2d::Vec2(-1.0f, 1.0f));
    EXPECT_LT(upLeft.x, 0.0f);
    EXPECT_GT(upLeft.y, 0.0f);
    // A direction that already has length 1 leaves the move as it is. Shortening it here as well
    // would turn 3 into about 2.12.
    EXPECT_EQ(vexa::ObjectMovement::calcDiagonalMoveWithPolar(cocos2d::Vec2(3.0f, 3.0f), cocos2d::Vec2(0.7071f, 0.7071f)),
              cocos2d::Vec2(3.0f, 3.0f));
}

TEST_F(ObjectMovementTest, AJumpGivesOneImpulseAndGravityBringsTheObjectDown)
{
    build(R"("jumpInitialSpeed": 10, "gravity": 100)", R"("moveSpeed": 100, "jumpable": true, "jumpSpeed": 100)", 1.0);
    object->setJumpActionFlag(true);
    // Move vectors count up as positive, although the scene's y runs downwards. The impulse is
    // jumpInitialSpeed times the action's jumpSpeed percentage, 10 at 100 %.
    EXPECT_EQ(movement->jump(kFrame), cocos2d::Vec2(0.0f, 10.0f));
    EXPECT_TRUE(object->getJumping());
    EXPECT_EQ(movement->jump(kFrame), cocos2d::Vec2::ZERO) << "the flag is consumed";
    // The direct call above left the object marked as jumping. That state is cleared and the flag
    // armed again, so the ticks below play a jump from its beginning.
    object->setJumping(false);
    object->setJumpActionFlag(true);
    std::vector<float> heights;
    bool sawTop = false;
    // The bound of 30 frames ends the loop even if the top is never reported, and the checks below
    // then fail instead of the test hanging.
    for (int i = 0; i < 30 && !sawTop; ++i) {
        tick(_scene, 1);
        // Subtracted this way round because a rising object's y gets smaller, so heights come out
        // positive.
        heights.push_back(start.y - object->getPosition().y);
        sawTop = object->getJumpTop();
    }
    ASSERT_GE(heights.size(), 2u);
    EXPECT_FLOAT_EQ(heights[0], 9.0f) << "the impulse less one frame of gravity";
    EXPECT_FLOAT_EQ(heights[1], 17.0f) << "gravity takes 1 per frame";
    EXPECT_TRUE(sawTop);
    EXPECT_FALSE(object->getJumping()) << "the top ends the jump";
    // The speed after gravity runs 9, 8, 7 and so on down to 0, which it reaches in the tenth
    // frame. By then the object has risen 45 units.
    EXPECT_EQ(heights.size(), 10u) << "the rise stops in the tenth frame";
}

TEST_F(ObjectMovementTest, TimeScaleScalesJumpOnceAndGravityTwice)
{
    build(R"("jumpInitialSpeed": 10, "gravity": 100)", R"("moveSpeed": 100, "jumpable": true, "jumpSpeed": 100)", 1.0);
    object->setTimeScale(0.5f);
    object->setJumpActionFlag(true);
    // An impulse is a speed, so half time halves it: 10 becomes 5. Gravity is an acceleration and
    // takes the scale twice, 1 x 0.5 x 0.5 = 0.25.
    EXPECT_EQ(movement->jump(kFrame), cocos2d::Vec2(0.0f, 5.0f));
    object->setJumpActionFlag(false);
    EXPECT_EQ(movement->gravity(kFrame), cocos2d::Vec2(0.0f, -0.25f));
}

TEST_F(ObjectMovementTest, ActionGravityReductionAndWallGravityEffect)
{
    // The action's gravity value is the percentage taken away when ignoreGravity is set: 30 leaves
    // 0.7 of the pull and 0 leaves all of it. The wall effect is a percentage that multiplies the
    // pull, so 200 doubles it.
    const struct {
        std::string action;
        float wall;
        float expected;
    } cases[] = {
        {R"("ignoreGravity": true, "gravity": 100)", 100.0f, 0.0f},
        {R"("ignoreGravity": true, "gravity": 30)", 100.0f, -0.7f},
        {R"("ignoreGravity": true, "gravity": 0)", 100.0f, -1.0f},
        {R"("ignoreGravity": false)", 200.0f, -2.0f},
    };
    for (const auto& c : cases) {
        build(R"("gravity": 100)", c.action, 1.0);
        movement->getWallGravityEffect()->setCurrentValue(c.wall);
        EXPECT_NEAR(movement->gravity(kFrame).y, c.expected, 1e-5f) << c.action;
        TearDown();
    }
}

TEST_F(ObjectMovementTest, WaterDampsJumpAndGravityByItsPercentage)
{
    // The factor is 1 - water / 100 and does not go below 0. Water 150 therefore gives 0, not
    // -0.5, which would push the object upwards.
    const struct {
        float water;
        float factor;
    } cases[] = {{0.0f, 1.0f}, {40.0f, 0.6f}, {100.0f, 0.0f}, {150.0f, 0.0f}};
    for (const auto& c : cases) {
        build(R"("gravity": 100)", R"("moveSpeed": 100)", 1.0);
        // The water is set after build has run its frame, so the speed of 1 from that frame was
        // gained undamped.
        _scene->getWater()->setWater(c.water);
        EXPECT_NEAR(movement->water(), c.factor, 1e-5f) << "water " << c.water;
        // The first frame left a fall speed of 1; this frame adds the damped gravity.
        const float y = object->getPosition().y;
        tick(_scene, 1);
        // Water damps the gravity being added, not the speed already reached. At 40 the fall is 1
        // + 0.6 = 1.6, and at 100 the object goes on falling at 1.
        EXPECT_NEAR(object->getPosition().y - y, 1.0f + c.factor, 1e-4f) << "falling in water " << c.water;
        TearDown();
    }
}

TEST_F(ObjectMovementTest, TheDebugWallPassFreesPlayersFromJumpGravityAndWater)
{
    build(R"("jumpInitialSpeed": 10, "gravity": 100)", R"("moveSpeed": 100, "jumpable": true, "jumpSpeed": 100)", 1.0);
    _scene->getWater()->setWater(40.0f);
    // The debug manager is a singleton, so the pass has to be switched off again before the test
    // ends or it would reach the tests that follow.
    vexa::DebugManager::getInstance()->setWallPass(true);
    object->setJumpActionFlag(true);
    // While the pass is on, jump returns before it consumes the flag. That is why the same flag
    // still gives the full impulse after the pass is lifted.
    EXPECT_EQ(movement->jump(kFrame), cocos2d::Vec2::ZERO);
    EXPECT_EQ(movement->gravity(kFrame), cocos2d::Vec2::ZERO);
    EXPECT_EQ(movement->water(), 1.0f);
    vexa::DebugManager::getInstance()->setWallPass(false);
    EXPECT_EQ(movement->jump(kFrame), cocos2d::Vec2(0.0f, 10.0f)) << "the armed jump waited";
    EXPECT_NEAR(movement->water(), 0.6f, 1e-5f);
}

TEST_F(ObjectMovementTest, AFreeMovingPlayerMovesByFourWhateverItsSpeeds)
{
    // The action runs at 50 %. Constant moves ignore that and use 4, while accelerated ones gain 4
    // x 0.5 = 2 per frame, and the third frame's 6 passes the configured maximum of 4.
    const struct {
        const char* object;
        std::vector<float> moves;
    } cases[] = {
        // At constant speed the speed percentage plays no part.
        {R"("horizontalMove": 3)", {4.0f, 4.0f, 4.0f}},
        // Accelerating, it gains 4 times the action's speed share with no maximum.
        {R"("normalAccelMove": true, "horizontalAccel": 1, "horizontalMaxMove": 4)", {2.0f, 4.0f, 6.0f}},
    };
    for (const auto& c : cases) {
        build(c.object, R"("moveSpeed": 50, "upDownMoveSpeed": 50)");
        vexa::DebugManager::getInstance()->setWallPass(true);
        pressOperationKey(kRightKey, true);
        const std::vector<float> moves = movesX(3);
        // Key and pass are undone before the check and before the next build, so the settling
        // frame of the next case runs without either.
        pressOperationKey(kRightKey, false);
        vexa::DebugManager::getInstance()->setWallPass(false);
        EXPECT_EQ(moves, c.moves) << c.object;
        TearDown();
    }
}

TEST_F(ObjectMovementTest, FallsAreCappedAndAFloorStopsThem)
{
    build(R"("gravity": 100, "limitFalldownAmount": true, "maxFalldownAmount": 10)", R"("moveSpeed": 100)", 3.0);
    float fastest = 0.0f;
    // Gravity 3 takes the speed to the cap within a few frames: 3, 6, 9, then 10 instead of 12.
    // Twenty frames leave plenty of room for it.
    for (int i = 0; i < 20; ++i) {
        const float before = object->getPosition().y;
        tick(_scene, 1);
        fastest = std::max(fastest, object->getPosition().y - before);
    }
    EXPECT_FLOAT_EQ(fastest, 10.0f) << "never faster than the maximum fall";
    EXPECT_TRUE(object->getFalling());
    // The wall step of an object without wall areas reports no walls: lay the floor each frame.
    const float before = object->getPosition().y;
    // Tile wall bit 8 stands for a floor below the object. It has to be set before the tick, since
    // the movement reads it during the frame.
    for (int i = 0; i < 2; ++i) {
        object->setTileWallBit(8);
        tick(_scene, 1);
    }
    EXPECT_EQ(object->getPosition().y, before) << "standing on a floor";
    EXPECT_TRUE(object->getOnFloor());
    EXPECT_FALSE(object->getFalling());
    // The speed itself is cleared, not only the move. Otherwise the 10 gained in the fall would
    // still be there once the floor is gone.
    EXPECT_EQ(movement->getVertVelocity(), cocos2d::Vec2::ZERO);
}

TEST_F(ObjectMovementTest, ACeilingDropsTheRiseButAFloorDoesNotCancelTheJumpStart)
{
    build(R"("jumpInitialSpeed": 10, "gravity": 100)", R"("moveSpeed": 100, "jumpable": true, "jumpSpeed": 100)", 1.0);
    // A jumpable first action arms a jump at creation: land that one first.
    object->setTileWallBit(8);
    tick(_scene, 1);
    ASSERT_FALSE(object->getJumping());
    object->setJumpActionFlag(true);
    tick(_scene, 1);
    EXPECT_FLOAT_EQ(movement->getVertVelocity().y, 9.0f) << "the floor does not cancel the jump's first frame";
    // Bit 1 stands for a ceiling. Without it the speed would go from 9 to 8; the bump drops the 9
    // first and this frame's gravity then leaves -1.
    object->setTileWallBit(1);
    tick(_scene, 1);
    EXPECT_FLOAT_EQ(movement->getVertVelocity().y, -1.0f) << "the head bump leaves only this frame's gravity";
}

TEST_F(ObjectMovementTest, ForcedMovesByStepAndDistanceMoves)
{
    build(R"("horizontalMove": 10)");
    ASSERT_NE(movement->getForceMove(), nullptr) << "made with the movement";
    EXPECT_FALSE(movement->getForceMove()->isActive());
    // The last argument counts updates: 100 units over 10 steps make 10 per update. The end is
    // noticed in the update after the last step, which is why the loop runs eleven times.
    movement->startForceMoveTime(cocos2d::Vec2::ZERO, cocos2d::Vec2(100.0f, 0.0f), 10.0f);
    std::vector<float> steps;
    for (int i = 0; i < 11; ++i) {
        movement->update(kFrame);
        steps.push_back(movement->getMoveX());
    }
    EXPECT_EQ(std::vector<float>(steps.begin(), steps.begin() + 10), std::vector<float>(10, 10.0f));
    EXPECT_FALSE(movement->getForceMove()->isActive()) << "ends in the eleventh update";

    movement->startForceMoveTime(cocos2d::Vec2(5.0f, 7.0f), cocos2d::Vec2(5.0f, 7.0f), 3.0f);
    movement->update(kFrame);
    EXPECT_FALSE(movement->getForceMove()->isActive()) << "a zero-length move ends at once without dividing";

    // Each call covers horizontalMove, 10, until less than that is left: 25 splits into 10, 10 and
    // the remaining 5. Covering the distance also releases the forced direction.
    movement->setDisplayDistanceMove(cocos2d::Vec2(1.0f, 0.0f), 25.0f);
    std::vector<float> distance;
    for (int i = 0; i < 3; ++i)
        distance.push_back(movement->move(kFrame).x);
    EXPECT_EQ(distance, (std::vector<float>{10.0f, 10.0f, 5.0f}));
    EXPECT_FALSE(movement->getDirectionForceFlag());
}

TEST_F(ObjectMovementTest, ForcedDirectionsRememberTheDirectionBefore)
{
    build("");
    movement->setDirection(cocos2d::Vec2(1.0f, 0.0f));
    movement->setDirectionForce(cocos2d::Vec2(0.0f, 1.0f));
    EXPECT_EQ(movement->getDirection(), cocos2d::Vec2(0.0f, 1.0f));
    // The reset brings back the direction saved when the force began and keeps the forced one as
    // the old direction. With no force active a further reset changes nothing.
    movement->resetDirectionForce();
    EXPECT_EQ(movement->getDirection(), cocos2d::Vec2(1.0f, 0.0f));
    EXPECT_EQ(movement->getDirectionOld(), cocos2d::Vec2(0.0f, 1.0f));
    movement->resetDirectionForce();
    EXPECT_EQ(movement->getDirectionOld(), cocos2d::Vec2(0.0f, 1.0f)) << "a second reset keeps the memory";
}

TEST_F(ObjectMovementTest, SpeedTimersReachTheirTargetAtOnceOrOverTheDuration)
{
    build("");
    vexa::ObjectMovement::TimerFloat* speed = movement->getMoveSpeed();
    EXPECT_EQ(speed->getValue(), 100.0f) << "the action's move speed";
    // A duration of 0 takes effect inside setValue, without an update.
    speed->setValue(50.0f, 0.0f);
    EXPECT_EQ(speed->getValue(), 50.0f);
    speed->setValue(100.0f, 1.0f);
    speed->update(0.5f);
    EXPECT_NEAR(speed->getValue(), 75.0f, 1e-4f) << "linear on the way";
    // Asking again for the target already under way is ignored. If it restarted the run, a caller
    // repeating the same request every frame would never reach the target.
    speed->setValue(100.0f, 1.0f);
    EXPECT_EQ(speed->getElapsed(), 0.5f) << "the pending target does not restart the run";
    speed->update(0.5f);
    EXPECT_NEAR(speed->getValue(), 100.0f, 1e-4f);
}

TEST_F(ObjectMovementTest, ASpeedTimerStartedAfterItsRunEndedAdvancesWithTheFrames)
{
    build(R"("horizontalMove": 3)");
    pressOperationKey(kRightKey, true);
    EXPECT_EQ(movesX(2), (std::vector<float>{3.0f, 3.0f})) << "the speeds reached, the timers idle";
    // Two frames from 100 % to 50 % pass through 75 %, so the moves are 3, 2.25 and 1.5. The first
    // is still 3 because the timer advances after the frame's move has been worked out.
    movement->getMoveSpeed()->setValue(50.0f, 2.0f * kFrame);
    const std::vector<float> moves = movesX(4);
    const float expected[] = {3.0f, 2.25f, 1.5f, 1.5f}; // each frame moves with the speed of the one before
    for (size_t i = 0; i < moves.size(); ++i)
        EXPECT_NEAR(moves[i], expected[i], 1e-5f) << i;
    movement->getMoveSpeed()->setValue(100.0f, 0.0f);
    EXPECT_EQ(movesX(1), (std::vector<float>{3.0f})) << "a change at once";
}

TEST_F(ObjectMovementTest, AWaitingObjectChecksNoLinksAndDoesNotMove)
{
    build(R"("horizontalMove": 3)");
    pressOperationKey(kRightKey, true);
    // A frame takes 5 off the wait. The first leaves 5 and the object stands still; the second
    // brings it to 0 and the object moves in that same frame.
    object->setWaitDuration300(10); // two frames of 5/300 s
    EXPECT_EQ(movesX(3), (std::vector<float>{0.0f, 3.0f, 3.0f}));
    object->setWaitDuration300(-1);
    EXPECT_EQ(movesX(2), (std::vector<float>{0.0f, 0.0f})) << "a negative wait holds until lifted";
}

TEST_F(ObjectMovementTest, AVariableJumpRenewsWhileHeldWithinTheAffectDuration)
{
    // The duration is in 1/300 s: 60 is 0.2 s, and frame 12 lies exactly on it and still counts,
    // which makes 13 impulses. A value of 3 is 0.01 s, so frame 1 at 1/60 s is already too late.
    const struct {
        int affect300;
        int heldFrames;
        int impulses;
    } cases[] = {
        {60, 100, 13}, // renewed up to 0.2 s into the action: frames 0 to 12
        {60, 3, 4},    // released after three frames: the fourth gives the last impulse
        {3, 100, 1},   // shorter than a frame: a single impulse
    };
    for (const auto& c : cases) {
        build(R"("jumpInitialSpeed": 10, "jumpInputOperationKeyId": 1, "affectInputDuration300": )" +
                  std::to_string(c.affect300),
              R"("moveSpeed": 100, "jumpable": true, "jumpSpeed": 100, "enableCustomizedJump": true)");
        vexa::ObjectAction* action = object->getCurrentObjectAction();
        // Armed only once, before the loop. Every impulse after the first comes from the renewal
        // while the key is held.
        object->setJumpActionFlag(true);
        pressOperationKey(1, true);
        int impulses = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // The release comes before the frame's jump call, so with three held frames the fourth
            // call is the first to see the key up. The value 100 lies beyond the loop and means
            // never released in it.
            if (frame == c.heldFrames)
                pressOperationKey(1, false);
            // No ticks run here, so the action's age is set by hand for jump to compare with the
            // affect duration.
            action->setDuration(frame / 60.0f);
            const cocos2d::Vec2 impulse = movement->jump(kFrame);
            if (impulse != cocos2d::Vec2::ZERO) {
                EXPECT_EQ(impulse, cocos2d::Vec2(0.0f, 10.0f));
                ++impulses;
            }
        }
        EXPECT_EQ(impulses, c.impulses) << "affect " << c.affect300 << ", held " << c.heldFrames;
        // Needed for the cases that held the key through the whole loop, so that it is not still
        // down when the next case builds.
        pressOperationKey(1, false);
        TearDown();
    }
}

} // namespace
