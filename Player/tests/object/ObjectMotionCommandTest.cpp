/*
 * Runs object commands in scene ticks and reads their effect on positions, actions, counters and
 * debug shapes. build makes a game in which object 1, the actor, runs the given actions while
 * instances of object 2 stand by; each test then ticks the scene and compares. Actor and
 * bystanders each have their own variable 40 as a counter, raised by the commands of
 * addToVariable, so a count tells which action's commands have run and when. Calling build again
 * replaces the scene, so objects have to be fetched anew.
 */
#include "../scene/SceneTestSupport.h"

#include "GeometryUtils.h"
#include "data/PlayVariableData.h"
#include "debug/DebugManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectDamageInvincible.h"
#include "object/ObjectMovement.h"
#include "object/ObjectVisible.h"
#include "scene/PrimitiveManager.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// The -2 as variableObjectId stands for the object running the command, which is why actor and
// bystanders count separately. Operator 1 adds the value to what is there instead of replacing it.
std::string addToVariable(int id, double value)
{
    return commandOfMembersJson(
        id, 31, "switchVariableChange",
        "\"swtch\": false, \"variableObjectId\": -2, \"variableId\": 40, \"variableAssignValueType\": 0, "
        "\"variableAssignOperator\": 1, \"assignValue\": " +
            std::to_string(value));
}

// An objectId of -2 means the running object itself; a qualifierId of -2 beside a real object id
// means all instances of that object.
std::string actionExec(int id, int objectId, int qualifierId, int actionId)
{
    return commandOfMembersJson(id, 40, "actionExec",
                                "\"objectId\": " + std::to_string(objectId) + ", \"qualifierId\": " +
                                    std::to_string(qualifierId) + ", \"actionId\": " + std::to_string(actionId));
}

const char* kCounter = R"("variableList": [{"id": 40, "name": "Count", "initialValue": 0}])";

class ObjectMotionCommandTest : public SceneTest {
protected:
    // Object 1 runs the first action's commands; object 2 is a bystander with actions 1 and 2.
    // Placed: object 1 at the given place, then object 2 at each of the others.
    void build(const std::string& actorActions, const std::vector<cocos2d::Vec2>& places,
               const std::string& bystanderSettings = "")
    {
        GameParts game;
        // The bystander's action 2 counts by 1 and its action 1 does not count, so a 1 means that
        // action 2 was switched to and has run. bystanderSettings follows kCounter directly and so
        // must begin with a comma.
        game.objects = "[" + objectJson(1, actorActions, "[]", kCounter) + "," +
                       objectJson(2, "[" + actionJson(1) + "," + actionJson(2, "[" + addToVariable(1, 1) + "]") + "]",
                                  "[]", std::string(kCounter) + bystanderSettings) +
                       "]";
        std::string parts;
        // The first place goes to the actor as placement 10; the others become bystanders 11, 12
        // and so on. The tests rely on object(i) being the one at places[i].
        for (size_t i = 0; i < places.size(); ++i)
            parts += (i ? "," : "") + placedJson(static_cast<int>(10 + i), i == 0 ? 1 : 2, places[i].x, places[i].y);
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + parts + "]") + "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
    }
    vexa::Object* object(int index)
    {
        return static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(index));
    }
    double counter(vexa::Object* o) { return o->getPlayObjectData()->getVariableData(40)->getValue(); }
};

} // namespace

TEST_F(ObjectMotionCommandTest, ExecutingAnActionOnItselfSwitchesAndHoldsTheRestUntilTheNextTick)
{
    // Action 1: run action 2 on itself, then count. Action 2 counts by 1 itself.
    build("[" + actionJson(1, "[" + actionExec(1, -2, -1, 2) + "," + addToVariable(2, 100) + "]") + "," +
              actionJson(2, "[" + addToVariable(3, 1) + "]") + "]",
          {{50, 50}});
    vexa::Object* actor = object(0);
    // After this tick the +100 of action 1 would show as 100, and an action 2 run in the same tick
    // as 1, so a counter of 0 rules out both.
    tick(_scene, 1);
    EXPECT_EQ(actor->getCurrentObjectAction()->getId(), 2);
    EXPECT_EQ(counter(actor), 0.0) << "the command after the switch waits for the action's next tick";
    // The counter ends at 1 and not at 101: the +100 belongs to the action that was left and is
    // not made up for.
    tick(_scene, 1);
    EXPECT_EQ(counter(actor), 1.0) << "the switched-to action runs on the next tick";
}

TEST_F(ObjectMotionCommandTest, ExecutingAnActionOnEveryInstanceOfAnotherObjectGoesOnInTheSameTick)
{
    build("[" + actionJson(1, "[" + actionExec(1, 2, -2, 2) + "," + addToVariable(2, 100) + "]") + "]",
          {{50, 50}, {100, 50}, {150, 50}});
    // The actor's own action has not changed, so its list runs on to the +100. The bystanders are
    // already in action 2 but count in the next tick.
    tick(_scene, 1);
    EXPECT_EQ(counter(object(0)), 100.0) << "another object's switch does not stop the list";
    EXPECT_EQ(object(1)->getCurrentObjectAction()->getId(), 2);
    EXPECT_EQ(object(2)->getCurrentObjectAction()->getId(), 2);
    tick(_scene, 1);
    EXPECT_EQ(counter(object(1)), 1.0);
    EXPECT_EQ(counter(object(2)), 1.0);
}

TEST_F(ObjectMotionCommandTest, PushScalesWithDistanceInsideTheRangeOnly)
{
    // A rectangle 100 long to the right; strength 100 from 100 % near to 0 % far; push to the right.
    const std::string push =
        commandOfMembersJson(1, 5, "objectPushPull",
                             "\"directionType\": 0, \"angle\": 90, \"rectangle\": true, "
                             "\"rectangleDistance\": 100, \"rectangleHeight\": 64, \"effectDirectionType\": 0, "
                             "\"effectDirection\": 90, \"effectValue\": 100, \"distanceEffect\": true, "
                             "\"nearValue\": 100, \"farValue\": 0, \"oneTimeEffect\": true, "
                             "\"targettingType\": 0, \"targetObjectType\": 0");
    // Seen from the actor at x 100, the others are 25 and 150 to the right and 25 to the left.
    // Strength falls evenly from 100 % at distance 0 to nothing at 100, so 25 away leaves 75 of
    // the 100.
    build("[" + actionJson(1, "[" + push + "]") + "]", {{100, 100}, {125, 100}, {250, 100}, {75, 100}});
    tick(_scene, 1);
    EXPECT_NEAR(object(0)->getPosition().x, 100.0f, 0.01f) << "the acting object is never pushed";
    EXPECT_NEAR(object(1)->getPosition().x, 125.0f + 75.0f, 0.01f) << "25 of 100 away: 75 % of the strength";
    EXPECT_NEAR(object(2)->getPosition().x, 250.0f, 0.01f) << "beyond the range";
    EXPECT_NEAR(object(3)->getPosition().x, 75.0f, 0.01f) << "behind the range";
}

TEST_F(ObjectMotionCommandTest, PushRunsEveryTickUnlessOnceOnly)
{
    for (bool once : {true, false}) {
        // A half circle opening to the right, pushing to the right.
        const std::string push = commandOfMembersJson(
            1, 5, "objectPushPull",
            "\"rectangle\": false, \"circleDistance\": 1000, \"arcAngle\": 180, \"angle\": 90, "
            "\"effectDirectionType\": 0, "
            "\"effectDirection\": 90, \"effectValue\": 10, \"oneTimeEffect\": " +
                std::string(once ? "true" : "false") + ", \"targettingType\": 0, \"targetObjectType\": 0");
        // A new scene in each pass puts the bystander back at 150. The radius of 1000 is wide
        // enough that repeated pushes do not carry it out of range: three of them end at 180.
        build("[" + actionJson(1, "[" + push + "]") + "]", {{100, 100}, {150, 100}, {50, 100}});
        tick(_scene, 3);
        EXPECT_NEAR(object(1)->getPosition().x, once ? 160.0f : 180.0f, 0.01f) << (once ? "once only" : "repeating");
        EXPECT_NEAR(object(2)->getPosition().x, 50.0f, 0.01f) << "behind the half circle";
        // A once-only command leaves the action's command list after it has run, so later ticks do
        // not find it; the repeating one stays.
        EXPECT_EQ(object(0)->getCurrentObjectAction()->getObjCommandList()->count(), once ? 0 : 1);
    }
}

TEST_F(ObjectMotionCommandTest, DirectionCommandsSetTheMovementsDirection)
{
    // Set move direction 90 degrees without switching; then back-and-forth with no move nor turn.
    build("[" +
              actionJson(1, "[" +
                                commandOfMembersJson(1, 38, "directionMove", "\"direction\": 90, \"directionId\": -3") +
                                "]") +
              "]",
          {{50, 50}});
    tick(_scene, 1);
    vexa::ObjectMovement* movement = object(0)->getObjectMovement();
    EXPECT_TRUE(movement->getDirectionForceFlag());
    EXPECT_EQ(movement->getDirection(), cocos2d::Vec2(1, 0));

    struct Case {
        int move, turn, expected;
    };
    // The two types combine into one keypad digit: move 1 is up and 2 down, turn 1 is right and 2
    // left. So 1/1 gives 9, 2/2 gives 1, 0/2 gives 4, and 0/0 gives 0, no direction.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 9}, Case{2, 2, 1}, Case{0, 2, 4}}) {
        build("[" +
                  actionJson(1, "[" +
                                    commandOfMembersJson(1, 39, "forthBackMoveTurn",
                                                         "\"moveType\": " + std::to_string(c.move) +
                                                             ", \"turnType\": " + std::to_string(c.turn) +
                                                             ", \"directionId\": -2") +
                                    "]") +
                  "]",
              {{50, 50}});
        tick(_scene, 1);
        EXPECT_EQ(object(0)->getInputDirectionId(), c.expected) << c.move << "/" << c.turn;
        // The movement keeps the same input as a vector, which has to agree with the digit.
        EXPECT_EQ(object(0)->getObjectMovement()->getInputDirection(),
                  vexa::getDirectionVectorFromDirectionNo(c.expected))
            << c.move << "/" << c.turn;
    }
}

TEST_F(ObjectMotionCommandTest, MovingTowardsTheDisplayDirectionLimitsTheDistance)
{
    build("[" +
              actionJson(1, "[" +
                                commandOfMembersJson(1, 54, "displayDirectionMove",
                                                     "\"moveDistance\": 64, \"reverse\": true") +
                                "]") +
              "]",
          {{50, 50}});
    // Set between build and the tick, because the command takes the display direction when it
    // runs. 6 is right, (1, 0), and reverse makes it (-1, 0).
    object(0)->setDispDirection(6);
    tick(_scene, 1);
    vexa::ObjectMovement* movement = object(0)->getObjectMovement();
    EXPECT_TRUE(movement->getDistanceMoveFlag());
    EXPECT_EQ(movement->getDirection(), cocos2d::Vec2(-1, 0)) << "reversed: away from the display direction";
}

TEST_F(ObjectMotionCommandTest, MoveObjectByCentreObjectNoneMovesNobody)
{
    const std::string move =
        commandOfMembersJson(1, 4, "objectMove",
                             "\"moveType\": 2, \"centerObjectId\": -1, \"useObjectParameter\": false, "
                             "\"moveDuration300\": 30, \"targettingType\": 0, \"targetObjectType\": 0, "
                             "\"stopActionWhileMoving\": true");
    // The move asks for the target's action to be stopped, so an action that is still running is a
    // sign that no move began.
    build("[" + actionJson(1, "[" + move + "]") + "]", {{50, 50}, {100, 50}});
    tick(_scene, 1);
    EXPECT_FALSE(object(1)->getCurrentObjectAction()->getIgnored()) << "nothing started";
    // An object that was never moved may have no force move at all, so null counts as not moving.
    EXPECT_FALSE(object(1)->getObjectMovement()->getForceMove() &&
                 object(1)->getObjectMovement()->getForceMove()->isActive());
}

TEST_F(ObjectMotionCommandTest, MoveObjectPausesTheTargetsActionForTheMove)
{
    // Object 2 moves 90 px to the right within 0.5 s with its action stopped meanwhile.
    const std::string move =
        commandOfMembersJson(1, 4, "objectMove",
                             "\"moveType\": 0, \"angle\": 90, \"moveDistance\": 90, "
                             "\"useObjectParameter\": false, \"moveDuration300\": 150, \"targettingType\": 1, "
                             "\"targetObjectId\": 2, \"targetQualifierId\": -2, \"stopActionWhileMoving\": true");
    build("[" + actionJson(1, "[" + move + "]") + "]", {{50, 50}, {100, 50}});
    tick(_scene, 1);
    vexa::Object* target = object(1);
    EXPECT_TRUE(target->getCurrentObjectAction()->getIgnored()) << "the action stops while moving";
    // The test waits for the pause to end instead of fixing its length; 120 ticks is a cap that
    // turns an endless pause into a failed check.
    for (int i = 0; i < 120 && target->getCurrentObjectAction()->getIgnored(); ++i)
        tick(_scene, 1);
    EXPECT_FALSE(target->getCurrentObjectAction()->getIgnored()) << "the action goes on after the move";
    // Starting at 100, the 90 px of the move lead to 190, with 2 px of tolerance.
    EXPECT_NEAR(target->getPosition().x, 190.0f, 2.0f);
}

TEST_F(ObjectMotionCommandTest, MoveObjectHiddenWhileMovingStartsTheTargetsHitInvincibility)
{
    // Object 2 is invincible for 1 s after a hit, flashing every 30/300 s.
    const char* flashing = R"(, "invincibleOnDamaged": true, "winkWhenInvincible": true, "winkInterval300": 30)";
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown while moving" : "hidden while moving");
        const std::string move = commandOfMembersJson(
            1, 4, "objectMove",
            "\"moveType\": 0, \"angle\": 90, \"moveDistance\": 90, \"useObjectParameter\": false, "
            "\"moveDuration300\": 150, \"targettingType\": 1, \"targetObjectId\": 2, \"targetQualifierId\": -2, "
            "\"dispWhileMoving\": " +
                std::string(shown ? "true" : "false"));
        build("[" + actionJson(1, "[" + move + "]") + "]", {{50, 50}, {100, 50}}, flashing);
        vexa::Object* target = object(1);
        target->getPlayObjectData()->setSystemVariableData(vexa::data::PlayObjectData::InvincibleDurationId, 1.0);
        vexa::ObjectDamageInvincible* invincible = target->getObjectVisible()->getObjectDamageInvincible();
        tick(_scene, 1);
        // Nothing hits the target in either pass, so the invincibility can come from the hidden
        // move alone. The object has to give the same answer as its invincibility part.
        EXPECT_EQ(invincible->isInvincible(), !shown);
        EXPECT_EQ(target->isInvincible(), !shown);
    }
}

namespace {

// The shapes made since a count of the manager's list.
std::vector<PrimitiveNode*> shapesSince(ssize_t before)
{
    // New shapes go to the end of the manager's list, so those from index before onwards are the
    // new ones; if the list has not grown, the result is empty.
    std::vector<PrimitiveNode*> shapes;
    cocos2d::__Array* list = PrimitiveManager::getInstance()->getPrimList();
    for (ssize_t i = before; i < list->count(); ++i)
        shapes.push_back(static_cast<PrimitiveNode*>(list->getObjectAtIndex(i)));
    return shapes;
}

// Switches the debug display on for one test.
struct DebugDisplay {
    // The switch sits in a shared manager. The destructor turns it off even when an assertion
    // leaves the test early, so it does not carry over into the next one. It needs a named
    // variable: a bare DebugDisplay(true) would end with its own statement.
    explicit DebugDisplay(bool on) { vexa::DebugManager::getInstance()->setDisplayCreatedObject(on); }
    ~DebugDisplay() { vexa::DebugManager::getInstance()->setDisplayCreatedObject(false); }
};

} // namespace

TEST_F(ObjectMotionCommandTest, TheDebugDisplayShowsWhereAMoveGoesForItsTime)
{
    const std::string move =
        commandOfMembersJson(1, 4, "objectMove",
                             "\"moveType\": 0, \"angle\": 90, \"moveDistance\": 90, "
                             "\"useObjectParameter\": false, \"moveDuration300\": 150, \"targettingType\": 1, "
                             "\"targetObjectId\": 2, \"targetQualifierId\": -2");
    for (bool on : {true, false}) {
        build("[" + actionJson(1, "[" + move + "]") + "]", {{50, 50}, {100, 50}});
        DebugDisplay display(on);
        // Counted after build, so shapes that already exist are not taken for the move's.
        const ssize_t before = PrimitiveManager::getInstance()->getPrimList()->count();
        tick(_scene, 1);
        std::vector<PrimitiveNode*> shapes = shapesSince(before);
        if (!on) {
            EXPECT_TRUE(shapes.empty()) << "nothing while the debug display is off";
            continue;
        }
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0]->getType(), PrimitiveNode::kPolygon) << "a dot at the end";
        EXPECT_EQ(shapes[0]->getRGBA(), cocos2d::Color4F(0, 0, 1, 1));
        EXPECT_EQ(shapes[1]->getType(), PrimitiveNode::kLine);
        EXPECT_EQ(shapes[1]->getRGBA(), cocos2d::Color4F(0, 0, 1, 0.5f));
        // The shapes hang on the target's layer and not on the target, so they do not travel with
        // it along the line.
        EXPECT_EQ(shapes[0]->getParent(), object(1)->getSceneLayer());
        float x = 0, y = 0, w = 0, h = 0;
        // For a line, x and y are the start and w and h the end, so their difference is the whole
        // move.
        shapes[1]->getRectangle(&x, &y, &w, &h);
        EXPECT_EQ(cocos2d::Vec2(w, h) - cocos2d::Vec2(x, y), cocos2d::Vec2(90, 0)) << "along the move";
        EXPECT_EQ(shapes[0]->getPosition() + shapes[0]->getPolygon()[0], cocos2d::Vec2(w + 5, h))
            << "the dot around the move's end";
        // The extra reference keeps the node alive once the layer has dropped it, so that
        // getParent can still be asked; the release below gives it back.
        shapes[0]->retain();
        // At 60 ticks a second the half second is 30 ticks, and one more gets past its end.
        tick(_scene, 31);
        EXPECT_EQ(shapes[0]->getParent(), nullptr) << "gone after the move's half second";
        shapes[0]->release();
    }
}

TEST_F(ObjectMotionCommandTest, TheDebugDisplayShowsThePushRangeAndEachHit)
{
    // A half circle opening to the right, pushing to the right; one of two bystanders in it.
    const std::string push =
        commandOfMembersJson(1, 5, "objectPushPull",
                             "\"rectangle\": false, \"circleDistance\": 100, \"arcAngle\": 180, \"angle\": 90, "
                             "\"effectDirectionType\": 0, \"effectDirection\": 90, \"effectValue\": 10, "
                             "\"oneTimeEffect\": true, \"targettingType\": 0, \"targetObjectType\": 0");
    // The bystander at 150 is 50 away and inside the half circle. The one at 20 is 80 away, also
    // within the radius of 100, but on the left, behind the opening. That makes one hit.
    build("[" + actionJson(1, "[" + push + "]") + "]", {{100, 100}, {150, 100}, {20, 100}});
    DebugDisplay display(true);
    const ssize_t before = PrimitiveManager::getInstance()->getPrimList()->count();
    tick(_scene, 1);
    std::vector<PrimitiveNode*> shapes = shapesSince(before);
    // A hit adds two shapes and the range at the end adds one, so a second hit would make five.
    ASSERT_EQ(shapes.size(), 3u) << "the hit's range and push, then the range after all targets";
    EXPECT_EQ(shapes[0]->getRGBA(), cocos2d::Color4F(0.7f, 0, 0.7f, 1));
    EXPECT_EQ(shapes[1]->getType(), PrimitiveNode::kLine);
    EXPECT_EQ(shapes[1]->getRGBA(), cocos2d::Color4F(1, 1, 0, 1));
    EXPECT_EQ(shapes[2]->getRGBA(), cocos2d::Color4F(1, 1, 0, 1));
    const cocos2d::Vec2 origin = vexa::Scene::getPositionCocos2dFromScene(object(0)->getCenterPosition(), _scene);
    float x = 0, y = 0, w = 0, h = 0;
    shapes[1]->getRectangle(&x, &y, &w, &h);
    EXPECT_EQ(cocos2d::Vec2(w, h) - cocos2d::Vec2(x, y), cocos2d::Vec2(10, 0)) << "the push: 10 to the right";
    // This differs from a move's shapes, which hang on the layer: the range belongs to the actor.
    for (PrimitiveNode* shape : shapes)
        EXPECT_EQ(shape->getParent(), object(0)) << "on the acting object";
    shapes[2]->retain();
    // The push is once only, so these ticks do not run it again while shapes[2] times out.
    tick(_scene, 31);
    EXPECT_EQ(shapes[2]->getParent(), nullptr) << "gone after half a second";
    shapes[2]->release();
}
