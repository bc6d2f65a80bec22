/*
 * Builds a small game from JSON strings, puts its objects in a scene and checks how an object's
 * action, move direction, speeds, parent and camera settings come about. Many tests go through
 * place, which loads the game, builds scene 1 and returns the first object of layer 1; some then
 * make further instances with Object::create. That order matters, since create needs the loaded
 * definitions and a layer of the current scene. Directions are keypad digits, 8 up and 6 right,
 * with -1 for none.
 */
#include "../scene/SceneTestSupport.h"

#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

class ObjectInstanceTest : public SceneTest {
protected:
    // One object definition (extra members given) placed once (extra placement members given).
    vexa::Object* place(const std::string& definitionExtra, const std::string& placementExtra = "")
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]", "[]", definitionExtra) + "]";
        // The two levels of settings stay apart: definitionExtra goes into object 1 and
        // placementExtra into its placement at (40, 40), so a test can set the same member in both
        // and see which one wins.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(7, 1, 40, 40, 0, placementExtra) + "]") +
                      "]";
        loadGame(game);
        vexa::Scene* scene = buildScene(1);
        return scene ? object(0) : nullptr;
    }
    vexa::Object* object(int index)
    {
        return static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(index));
    }
    static std::string facing(double degrees)
    {
        return R"("initialDisplayDirectionFlag": true, "initialDisplayDirection": )" + std::to_string(degrees);
    }
};

} // namespace

TEST_F(ObjectInstanceTest, InitialDisplayDirectionAnglesGiveTheMoveDirection)
{
    struct Case {
        double degrees;
        int expected;
    };
    // Sectors of 45 degrees lie round the multiples of 45, clockwise from up. 22.5 is the edge
    // between 8 and 9 and goes to 9; 337.4 is just short of the edge at 337.5 and is still 7. 360
    // comes round to 0, and -90 counts as 270, hence 4.
    for (const Case& c : {Case{22.5, 9}, Case{360, 8}, Case{-90, 4}, Case{180, 2}, Case{337.4, 7}}) {
        vexa::Object* o = place(facing(c.degrees));
        ASSERT_NE(o, nullptr) << c.degrees;
        EXPECT_EQ(o->getMoveDirection(), c.expected) << c.degrees;
    }
    EXPECT_EQ(place("")->getMoveDirection(), -1) << "no initial direction set";
}

TEST_F(ObjectInstanceTest, ThePlacementsDirectionWinsOverTheDefinitionsAndAnArgumentOverBoth)
{
    vexa::Object* placed = place(facing(90), facing(270));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getMoveDirection(), 4) << "the placement's own direction";

    // An instance made in code has no placement, so the 3 passed here competes with the
    // definition's 6 alone.
    vexa::Object* created = vexa::Object::create(_scene->getSceneLayer(1), 1, -1, cocos2d::Vec2(10, 10),
                                                  cocos2d::Vec2::ONE, 0.0f, 3, -1, -1, -1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getMoveDirection(), 3) << "a move direction argument wins";
    // A direction of -1 asks setup for the previous one. Had create kept the definition's 6 as
    // previous, this call would turn the object back to it.
    created->setup(-1, -1, -1, false);
    EXPECT_EQ(created->getMoveDirection(), 3) << "the argument is the previous direction too";
    vexa::Object* none = vexa::Object::create(_scene->getSceneLayer(1), 1, -1, cocos2d::Vec2(10, 10),
                                               cocos2d::Vec2::ONE, 0.0f, 0, -1, -1, -1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getMoveDirection(), 6) << "an argument of 0 leaves the definition's direction";
}

TEST_F(ObjectInstanceTest, TheMoveDirectionArgumentIsTheMovementsFirstHeading)
{
    ASSERT_NE(place(""), nullptr);
    struct Case {
        int moveDirection;
        cocos2d::Vec2 heading;
    };
    // y points up here: 2, down, is (0, -1) and 7, up and left, is (-1, 1). Diagonals keep a full
    // 1 on both axes instead of being scaled to length 1, and the exact comparison below depends
    // on that. -1 gives the zero vector.
    for (const Case& c : {Case{6, {1, 0}}, Case{7, {-1, 1}}, Case{2, {0, -1}}, Case{-1, {0, 0}}}) {
        vexa::Object* o = vexa::Object::create(_scene->getSceneLayer(1), 1, -1, cocos2d::Vec2(10, 10),
                                               cocos2d::Vec2::ONE, 0.0f, c.moveDirection, -1, -1, -1);
        ASSERT_NE(o, nullptr) << c.moveDirection;
        EXPECT_EQ(o->getObjectMovement()->getDirection(), c.heading) << c.moveDirection;
    }
}

TEST_F(ObjectInstanceTest, ACreatedObjectMovesAtItsFirstActionsSpeedsAtOnce)
{
    GameParts game;
    game.objects = "[" + objectJson(1, R"([{"id": 1, "name": "A", "objCommandList": [], "moveSpeed": 50,
                                            "upDownMoveSpeed": 70, "turnSpeed": 30}])") + "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})") + "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    // Action -1 leaves the choice to the definition. No tick follows, so the speeds have to be in
    // place when create returns.
    vexa::Object* o = vexa::Object::create(_scene->getSceneLayer(1), 1, -1, cocos2d::Vec2(10, 10),
                                           cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
    ASSERT_NE(o, nullptr);
    // Variable 31 carries speeds over between actions; the first action has none to carry over.
    ASSERT_GT(o->getPlayObjectData()->getVariableData(31)->getValue(), 0.0);
    // With the carry-over variable above zero, a start that treated the first action like a switch
    // would take over speeds from an action that never ran. The check above keeps the test from
    // passing merely because carrying over is off.
    vexa::ObjectMovement* movement = o->getObjectMovement();
    EXPECT_FLOAT_EQ(movement->getMoveSpeed()->getValue(), 50.0f);
    EXPECT_FLOAT_EQ(movement->getUpDownMoveSpeed()->getValue(), 70.0f);
    EXPECT_FLOAT_EQ(movement->getTurnSpeed()->getValue(), 30.0f);
}

TEST_F(ObjectInstanceTest, SetupWithoutAMoveDirectionSwapsBackToThePreviousOne)
{
    vexa::Object* o = place(facing(90));
    ASSERT_NE(o, nullptr);
    o->setup(2, 4, -1, false);
    EXPECT_EQ(o->getMoveDirection(), 4);
    // The two -1s fall back differently: the action stays the current one, 2, while the direction
    // goes one step back, from 4 to the 6 that the 90 degrees gave.
    o->setup(-1, -1, -1, false);
    EXPECT_EQ(o->getMoveDirection(), 6) << "-1 takes the previous move direction";
    EXPECT_EQ(o->getCurrentObjectAction()->getId(), 2) << "-1 keeps the current action";
}

TEST_F(ObjectInstanceTest, ReenteringTheRunningActionIsNoChange)
{
    vexa::Object* o = place(R"("variableList": [])");
    ASSERT_NE(o, nullptr);
    o->setup(2, -1, -1, false);
    o->setJumpActionFlag(false);
    vexa::ObjectAction* running = o->getCurrentObjectAction();
    // 1.5 is a mark that a restart would wipe out. The pointer alone would not show one, since the
    // same action object could be started again.
    running->setDuration(1.5f);
    o->setup(2, -1, -1, false);
    EXPECT_EQ(o->getCurrentObjectAction(), running);
    EXPECT_FLOAT_EQ(running->getDuration(), 1.5f) << "the running action is not restarted";
}

TEST_F(ObjectInstanceTest, ChildrenAreListedOnceAndLeaveWithTheirParent)
{
    GameParts game;
    // The first and third objects come from definition 1, the second from definition 2, which has
    // the attack ban. That lets the test compare a parent with a stranger of the same definition.
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "," +
                   objectJson(2, "[" + actionJson(1) + "]", "[]", R"("unattackableToParent": true)") + "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                  "[" + placedJson(1, 1, 10, 10) + "," + placedJson(2, 2, 20, 10) + "," +
                                      placedJson(3, 1, 30, 10) + "]") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    vexa::Object* parent = object(0);
    vexa::Object* child = object(1);
    vexa::Object* other = object(2);

    parent->addChildObject(child, cocos2d::Vec2(5, -5), 2);
    // Offset and connection id differ on purpose: the repeated call has to be ignored as a whole,
    // so (5, -5) and 2 remain rather than (9, 9) and 3.
    parent->addChildObject(child, cocos2d::Vec2(9, 9), 3);
    EXPECT_EQ(parent->getChildrenObjectList()->count(), 1) << "a child is listed once";
    EXPECT_EQ(child->getOwnParentObject(), parent);
    EXPECT_EQ(child->getParentOffset(), cocos2d::Vec2(5, -5));
    EXPECT_EQ(child->getParentConnectionId(), 2);

    EXPECT_FALSE(child->checkAttackableObject(parent)) << "a child that may not attack its parent";
    // The ban follows the parent link and runs one way: other shares the parent's definition and
    // may still be attacked, and the parent may attack the child.
    EXPECT_TRUE(child->checkAttackableObject(other));
    EXPECT_TRUE(parent->checkAttackableObject(child));

    // The child goes straight from one parent to the next, so addChildObject itself has to clear
    // the old parent's entry, or the child would be listed under both.
    other->addChildObject(child, cocos2d::Vec2::ZERO, -1);
    EXPECT_EQ(parent->getChildrenObjectList()->count(), 0) << "a new parent takes the child over";
    EXPECT_EQ(child->getOwnParentObject(), other);

    other->removeSelf(false, true);
    tick(_scene, 1);
    EXPECT_EQ(child->getOwnParentObject(), nullptr) << "a removed parent lets its children go";
}

TEST_F(ObjectInstanceTest, AnActionSwitchedToStartsItsTimeOnTheNextTick)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]", "[" + linkJson(1, 1, 2, 0, 3) + "]") +
                   "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(7, 1, 40, 40) + "]") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    // The two ticks of 0.1 s below leave one to action 1 and spend the other on the switch. So 0.2
    // s have passed when action 2 is first looked at, and none of it counts for action 2.
    vexa::Object* o = object(0);
    // The first tick runs the first action without its links; the second switches.
    tick(_scene, 2, 0.1f);
    ASSERT_EQ(o->getCurrentObjectAction()->getId(), 2);
    EXPECT_NEAR(o->getCurrentObjectAction()->getDuration(), 0.0f, 1e-5f) << "no time on the switching tick";
    tick(_scene, 1, 0.1f);
    EXPECT_NEAR(o->getCurrentObjectAction()->getDuration(), 0.1f, 1e-5f);
}

TEST_F(ObjectInstanceTest, ACommonActionIsEnteredThroughItsLinkWhoseEndsTheEditorLeftBlank)
{
    // The editor writes a common action's links with blank ends.
    const std::string blankEnds = R"("typeIdPair": [[-1, -1, -1], [-1, -1, -1]])";
    // The entry wraps action 5 with two links. Neither names an action, so the ids have to come
    // from the entry the links stand in.
    const std::string common = R"({"id": 1, "objAction": )" + actionJson(5) + R"(, "objActionLink": {"id": 0, )" +
                               blankEnds + R"(, "priority": 0, "changeConditionType": 3}, "objActionLink2": {"id": 2, )" +
                               blankEnds + R"(, "priority": 0, "changeConditionType": 4}})";
    GameParts game;
    // Action 5 stands in the common list alone, not beside 1 and 2, so reaching it shows that the
    // common list was loaded and linked.
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]", "[]",
                                    R"("commonActionSettingFlag": true, "commonActionSettingList": [)" + common + "]") +
                   "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(7, 1, 40, 40) + "]") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    vexa::Object* o = object(0);
    ASSERT_EQ(o->getCurrentObjectAction()->getId(), 1);
    tick(_scene, 2, 0.1f);
    ASSERT_NE(o->getCurrentObjectAction(), nullptr);
    EXPECT_EQ(o->getCurrentObjectAction()->getId(), 5) << "the common link leads into its common action";
    EXPECT_TRUE(o->getCurrentObjectAction()->getIsCommon());
    EXPECT_EQ(o->getPrevObjectActionId(), 1) << "the action it left is the one it returns to";
}

TEST_F(ObjectInstanceTest, TurningByInputKeepsTheRunningAction)
{
    // Right is operation key 12.
    vexa::Object* o = place(R"("operatable": true, "rightMoveKeyId": 12, "leftMoveKeyId": 11)");
    ASSERT_NE(o, nullptr);
    tick(_scene, 2, 0.1f);
    vexa::ObjectAction* running = o->getCurrentObjectAction();
    pressOperationKey(12, true);
    tick(_scene, 1, 0.1f);
    pressOperationKey(12, false);
    EXPECT_EQ(o->getMoveDirection(), 6);
    EXPECT_EQ(o->getCurrentObjectAction(), running);
    // That is 0.2 s from the two ticks before the turn and 0.1 s from the tick with the key down.
    EXPECT_NEAR(running->getDuration(), 0.3f, 1e-5f) << "re-entering for a new direction does not restart the action";
}

TEST_F(ObjectInstanceTest, AnObjectFixedInTheCameraOnAMenuLayerNeitherFallsNorJumps)
{
    ASSERT_NE(place(R"("fixedInCamera": true)"), nullptr);
    cocos2d::__Dictionary* menus = _scene->getMenuLayerList();
    ASSERT_TRUE(menus && menus->count() > 0) << "the scene has its HUD layer";
    auto* menu = static_cast<vexa::SceneLayer*>(menus->firstElement()->getObject());
    // One definition on two layers: fixedInCamera is the same for both, so the layer makes the
    // difference. Layer 1 is the counter-check that the setting alone does not switch gravity and
    // jumps off.
    for (vexa::SceneLayer* layer : {menu, _scene->getSceneLayer(1)}) {
        vexa::Object* o = vexa::Object::create(layer, 1, -1, cocos2d::Vec2(10, 10), cocos2d::Vec2::ONE, 0.0f, -1, -1,
                                               -1, -1);
        ASSERT_NE(o, nullptr);
        const bool onMenu = layer == menu;
        EXPECT_EQ(o->getObjectMovement()->getIgnoredGravity(), onMenu);
        EXPECT_EQ(o->getObjectMovement()->getIgnoredJump(), onMenu);
    }
}

TEST_F(ObjectInstanceTest, AnObjectFixedInTheCameraKeepsItsPlaceOnTheScreen)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", R"("fixedInCamera": true)") + "]";
    // Three screens across and a camera limit 1920 wide leave the camera room to go to x 1000.
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(7, 1, 100, 100) + "]",
                                  R"("horzScreenCount": 3, "limitCameraX": 0, "limitCameraY": 0,
                                     "limitCameraWidth": 1920, "limitCameraHeight": 360)") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    vexa::Object* o = object(0);
    vexa::Camera* camera = _scene->getCamera();
    ASSERT_NE(camera, nullptr);
    attachEngineCamera(camera);
    // Turns the camera's position into the coordinates objects use, so that the two can be
    // subtracted.
    auto cameraInScene = [&] { return vexa::Scene::getPositionCocos2dFromScene(camera->getPosition(), _scene); };
    tick(_scene, 1);
    const cocos2d::Vec2 offset = o->getPosition() - cameraInScene();

    camera->setTargetFixedPosition(cocos2d::Vec2(1000, 180), true);
    tick(_scene, 2);
    // Without this check, a camera that stayed where it was would pass the comparison below.
    ASSERT_GT(cameraInScene().x, 400.0f) << "the camera moved";
    const cocos2d::Vec2 now = o->getPosition() - cameraInScene();
    EXPECT_NEAR(now.x, offset.x, 0.01f);
    EXPECT_NEAR(now.y, offset.y, 0.01f);
}

// An action switch of an object without an animation player leaves its movement alone: an object
// fixed in the camera on a menu layer goes on ignoring gravity and jumps.
TEST_F(ObjectInstanceTest, AMenuObjectWithoutAPlayerKeepsIgnoringGravityAcrossActions)
{
    ASSERT_NE(place(R"("fixedInCamera": true)"), nullptr);
    cocos2d::__Dictionary* menus = _scene->getMenuLayerList();
    ASSERT_TRUE(menus && menus->count() > 0);
    auto* menu = static_cast<vexa::SceneLayer*>(menus->firstElement()->getObject());
    vexa::Object* o = vexa::Object::create(menu, 1, -1, cocos2d::Vec2(10, 10), cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
    ASSERT_NE(o, nullptr);
    // A precondition: with an animation player the switch below would test another case.
    ASSERT_EQ(o->getPlayer(), nullptr);
    o->setup(2, -1, -1, false);
    ASSERT_EQ(o->getCurrentObjectAction()->getId(), 2);
    EXPECT_TRUE(o->getObjectMovement()->getIgnoredGravity());
    EXPECT_TRUE(o->getObjectMovement()->getIgnoredJump());
}

// An action id that names no action starts the first action of the list, and is the previous
// action id all the same; so is -1 when no initial action is named.
TEST_F(ObjectInstanceTest, TheStartingActionIdIsThePreviousOneEvenWhenItNamesNoAction)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]") + "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})") + "]";
    // The fixture's text names action 1 as the initial one; replacing it takes away the fallback
    // for an action argument of -1. If the text were not found, replace would throw, so the test
    // cannot run on with the old value unnoticed.
    const std::string named = R"("initialActionId": 1)";
    game.objects.replace(game.objects.find(named), named.size(), R"("initialActionId": -1)");
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    // 99 names neither action, and -1 finds no initial action to stand for. Both start action 1,
    // the first in the list, while the ids kept as previous remain 99 and -1.
    for (int actionId : {99, -1}) {
        vexa::Object* o = vexa::Object::create(_scene->getSceneLayer(1), 1, actionId, cocos2d::Vec2(10, 10),
                                               cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
        ASSERT_NE(o, nullptr) << actionId;
        EXPECT_EQ(o->getCurrentObjectAction()->getId(), 1) << actionId;
        EXPECT_EQ(o->getPrevObjectActionId(), actionId);
        EXPECT_EQ(o->getCurrentObjectAction()->getPreActionID(), actionId);
    }
}
