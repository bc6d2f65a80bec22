/*
 * Checks the link conditions with which an object's action asks about other objects: nearness,
 * facing, contacts, locks and camera range. The fixture loads a scene holding only the asking
 * object; a test adds others with add(), makes a record from JSON with condition() and has the
 * asking object's current action answer it through check(). No tick runs in between, so contacts,
 * locks, directions and positions are set by hand and must count at once. One test outside the
 * fixture measures the distance between areas directly.
 */
#include "../scene/SceneTestSupport.h"

#include "collision/ObjectCollision.h"
#include "collision/ObjectWallIntersect.h"
#include "data/ObjectActionLinkConditionData.h"
#include "data/PlayObjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// The type number and the member name belong together, as 7 with objectNear, and have to be
// changed as a pair. A record that cannot be made fails the test here, which matters because
// check() answers false for null and would satisfy an expected false.
vexa::data::ObjectActionLinkConditionData* condition(int type, const std::string& member, const std::string& settings)
{
    rapidjson::Document document;
    document.Parse(("{\"id\": 1, \"type\": " + std::to_string(type) + ", \"" + member + "\": " + settings + "}").c_str());
    auto* record = vexa::data::ObjectActionLinkConditionData::create(document);
    EXPECT_NE(record, nullptr) << member << " " << settings;
    return record;
}

// The corners go around the outline, one neighbour after the other, not row by row.
vexa::Vertex4 quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    vexa::Vertex4 q;
    q[0] = cocos2d::Vec2(x0, y0);
    q[1] = cocos2d::Vec2(x1, y1);
    q[2] = cocos2d::Vec2(x2, y2);
    q[3] = cocos2d::Vec2(x3, y3);
    return q;
}

// Object 1 of the player group is the one asking; objects 2 (player group) and 3 (enemy group)
// are placed by the tests.
class ObjectRelationConditionTest : public SceneTest {
protected:
    // If an assert fails here, the test body is not run, so tests can use the three pointers
    // without checking them.
    void SetUp() override
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", "\"type\": 0") + "," +
                       objectJson(2, "[" + actionJson(1) + "]", "[]", "\"type\": 0") + "," +
                       objectJson(3, "[" + actionJson(1) + "]", "[]", "\"type\": 1") + "]";
        // The camera limits span 640 by 360, and the camera test aims at their centre (320, 180).
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]",
                                R"("limitCameraX": 0, "limitCameraY": 0, "limitCameraWidth": 640, "limitCameraHeight": 360)") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        _layer = _scene->getSceneLayer(1);
        _self = static_cast<vexa::Object*>(_layer->getObjectList()->getObjectAtIndex(0));
        _action = _self->getCurrentObjectAction();
    }
    // Directions are laid out like a numeric keypad: 4 is left, 6 right, 9 up and right, 1 down
    // and left. The object is set up completely before it joins the layer, where the conditions
    // find it. EXPECT_NE is used because ASSERT_NE cannot stand in a function that returns a
    // value.
    vexa::Object* add(int objectId, float x, float y, int dispDirection)
    {
        vexa::Object* object = vexa::Object::create(_layer, objectId, -1, cocos2d::Vec2(x, y), cocos2d::Vec2::ONE,
                                                    0.0f, -1, -1, -1, -1);
        EXPECT_NE(object, nullptr);
        object->initialize(_layer);
        object->setDispDirection(dispDirection);
        _layer->addObject(object);
        return object;
    }
    bool check(vexa::data::ObjectActionLinkConditionData* record) { return record && _action->checkLinkConditionOf(record, nullptr); }

    vexa::SceneLayer* _layer = nullptr;
    vexa::Object* _self = nullptr;
    vexa::ObjectAction* _action = nullptr;
};

} // namespace

TEST(ObjectAreaDistance, MeasuresBetweenTheBordersOfTheAreas)
{
    // The diagonal case has its nearest corners at (10, 10) and (13, 14), which are 3 and 4 apart,
    // so the distance is 5. In the offset case the areas share the heights 5 to 10, so only the
    // gap from x 10 to 20 counts.
    const vexa::Vertex4 square = quad(0, 0, 10, 0, 10, 10, 0, 10);
    struct Case {
        const char* name;
        vexa::Vertex4 other;
        float expected;
        bool overlap;
    } cases[] = {
        {"overlapping", quad(5, 5, 15, 5, 15, 15, 5, 15), 0.0f, true},
        {"side by side", quad(20, 0, 30, 0, 30, 10, 20, 10), 10.0f, false},
        {"offset along the edge", quad(20, 5, 30, 5, 30, 25, 20, 25), 10.0f, false},
        {"diagonally apart", quad(13, 14, 23, 14, 23, 24, 13, 24), 5.0f, false},
        // The line through the turned area's edge passes 40 units from the square, its nearest
        // corner lies 85 units away.
        {"turned and far", quad(100, 0, 110, 5, 105, 15, 95, 10), 85.0f, false},
    };
    for (const Case& c : cases) {
        // Starts with the opposite of the expected value, so the function has to write the flag in
        // either case to pass.
        bool overlap = !c.overlap;
        EXPECT_NEAR(vexa::ObjectAction::getAreaDistance(square, c.other, &overlap), c.expected, 0.01f) << c.name;
        EXPECT_EQ(overlap, c.overlap) << c.name;
    }
}

TEST_F(ObjectRelationConditionTest, ObjectNearMeasuresBetweenCentres)
{
    vexa::Object* near = add(3, 164, 100, 4);
    // The centres are 164 - 100 = 64 apart, exactly the limit, which still counts as near. Moving
    // the asking object to 99.5 makes it 64.5 and too far.
    auto* within = condition(7, "objectNear",
                             R"({"objectDirection": false, "distanceType": 2, "distance": 64, "objectType": 1, "objectId": 3})");
    EXPECT_TRUE(check(within));
    _self->setPosition(cocos2d::Vec2(99.5f, 100));
    EXPECT_FALSE(check(within));
    // In the object's own display direction only.
    _self->setPosition(cocos2d::Vec2(100, 100));
    auto* ahead = condition(7, "objectNear", R"({"objectDirection": true, "objectType": 1, "objectId": 3})");
    _self->setDispDirection(6);
    EXPECT_TRUE(check(ahead));
    _self->setDispDirection(4);
    EXPECT_FALSE(check(ahead));
    // The object itself is never near itself.
    EXPECT_FALSE(check(condition(7, "objectNear", R"({"objectDirection": false, "objectType": 1, "objectId": -2})")));
    // The objects of the kind as they are now: one gone, then one come in its place.
    EXPECT_TRUE(check(within));
    // The same record is asked again on purpose: an object list kept from its earlier checks would
    // give the wrong answer here.
    _layer->removeObject(near, true);
    EXPECT_FALSE(check(within));
    add(3, 164, 100, 4);
    EXPECT_TRUE(check(within));
}

TEST_F(ObjectRelationConditionTest, FacingEachOtherNeedsOppositeDirectionsTowardsEachOther)
{
    vexa::Object* other = add(3, 200, 100, 4);
    _self->setDispDirection(6);
    auto* facing = condition(8, "objectFacingEachOther", R"({"objectType": 1, "objectId": 3})");
    EXPECT_TRUE(check(facing));
    // Both now look right. The asking object still looks at the other, but one side alone is not
    // enough.
    other->setDispDirection(6);
    EXPECT_FALSE(check(facing));
    // On a diagonal the two face along it: the other lies up and right (scene y runs down).
    other->setPosition(cocos2d::Vec2(200, 0));
    other->setDispDirection(1);
    _self->setDispDirection(9);
    EXPECT_TRUE(check(facing));
}

TEST_F(ObjectRelationConditionTest, FacingRequiresEverySelectedObjectAhead)
{
    _self->setDispDirection(6);
    // These settings select both groups. The asking object does not count as selected, and an
    // empty selection answers false rather than true.
    auto* facingGroup = condition(9, "objectFacing", R"({"objectType": 0, "objectTypeByType": 0})");
    EXPECT_FALSE(check(facingGroup)) << "the object alone";
    add(2, 200, 100, 4);
    EXPECT_TRUE(check(facingGroup));
    // At x 0 the enemy is to the left of the asking object at 100, which looks right. One such
    // object spoils the answer although the one at 200 is still ahead.
    add(3, 0, 100, 6);
    EXPECT_FALSE(check(facingGroup)) << "one selected object lies behind";
    EXPECT_TRUE(check(condition(9, "objectFacing", R"({"objectType": 0, "objectTypeByType": 1})")))
        << "only the player group is selected";
}

TEST_F(ObjectRelationConditionTest, WallObjectListsAnswerTouchingAndNotTouching)
{
    vexa::Object* enemy = add(3, 132, 100, 4);
    // Enters the contact by hand, with the enemy on side 4. A wallBit matches when it contains
    // that bit, so 4 and 15 do and 2 does not.
    _self->getWallObjectSides().add(enemy, 4);
    // The two answers are stored separately because they are not always opposites: with object
    // type 2 and all four sides both conditions are false.
    struct Case {
        const char* settings;
        bool touched;
        bool notTouched;
    } cases[] = {
        {R"({"wallBit": 4, "objectType": 0, "objectTypeByType": 2})", true, false},
        {R"({"wallBit": 4, "objectType": 0, "objectTypeByType": 1})", false, true},
        {R"({"wallBit": 2, "objectType": 0, "objectTypeByType": 0})", false, true},
        {R"({"wallBit": 15, "objectType": 1, "objectId": -3})", true, false},
        {R"({"wallBit": 15, "objectType": 1, "objectId": -2})", false, true},
        {R"({"wallBit": 15, "objectType": 2})", false, false},
        {R"({"wallBit": 0, "objectType": 2})", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check(condition(4, "objectWallTouched", c.settings)), c.touched) << c.settings;
        EXPECT_EQ(check(condition(23, "noObjectWallTouched", c.settings)), c.notTouched) << c.settings;
    }
}

TEST_F(ObjectRelationConditionTest, AttackAreaTouchedReadsTheContactsOfTheTick)
{
    vexa::Object* enemy = add(3, 132, 100, 4);
    // The list holds a bit mask of sides. The right side is the one that wallBit 4 asks for, so
    // the same contact is not found with wallBit 1.
    _self->getCollisionHitAttackList()->add(enemy, 1 << vexa::ObjectWallIntersect::kWallTypeRight);
    enemy->getPlayObjectData()->setAttackAttribute(3);
    auto* right = condition(5, "attackAreaTouched", R"({"wallBit": 4, "objectType": 1, "objectId": 3})");
    EXPECT_FALSE(check(right)) << "the enemy's attack does not hit the player group";
    // A contact alone is not enough; the attack must also be set to hit the group of the asking
    // object.
    enemy->getPlayObjectData()->setHitPlayerGroup(true);
    EXPECT_TRUE(check(right));
    EXPECT_FALSE(check(condition(5, "attackAreaTouched", R"({"wallBit": 1, "objectType": 1, "objectId": 3})")));
    EXPECT_TRUE(check(condition(5, "attackAreaTouched",
                                R"({"wallBit": 4, "objectType": 0, "attributeType": 2, "attributeValue": 3, "attributeEqual": true})")));
    EXPECT_FALSE(check(condition(5, "attackAreaTouched",
                                 R"({"wallBit": 4, "objectType": 0, "attributeType": 1, "attributePresetId": 2})")));
}

TEST_F(ObjectRelationConditionTest, LockedByThisOrAnotherObject)
{
    vexa::Object* enemy = add(3, 300, 100, 4);
    vexa::Object* friendObject = add(2, 300, 200, 4);
    // As the locking object, -2 stands for the asking object, -3 for another one, and a positive
    // number for an object id.
    auto* byMe = condition(14, "locked", R"({"lockingObjectId": -2, "lockedObjectType": 1, "lockedObjectId": 3})");
    auto* byOthers = condition(14, "locked", R"({"lockingObjectId": -3, "lockedObjectType": 1, "lockedObjectId": 3})");
    auto* byKind = condition(14, "locked", R"({"lockingObjectId": 2, "lockedObjectType": 0, "lockedObjectTypeByType": 2})");
    EXPECT_FALSE(check(byMe));
    // A lock is recorded under the instance id of the locking object, while the conditions name
    // object ids.
    enemy->getPlayObjectData()->addLocking(friendObject->getInstanceId());
    EXPECT_FALSE(check(byMe));
    EXPECT_TRUE(check(byOthers));
    EXPECT_TRUE(check(byKind));
    enemy->getPlayObjectData()->addLocking(_self->getInstanceId());
    EXPECT_TRUE(check(byMe));
    // The other object still holds its lock, yet the answer turns false: -3 holds only while the
    // asking object is not among those locking.
    EXPECT_FALSE(check(byOthers));
}

TEST_F(ObjectRelationConditionTest, CameraOutOfRangeOfOthersNeedsOthers)
{
    vexa::Camera* camera = _scene->getCamera();
    attachEngineCamera(camera);
    // The target takes effect with the update that follows, so both calls are needed before the
    // first check.
    camera->setTargetPosition(cocos2d::Vec2(320, 180), false);
    camera->update(1.0f / 60.0f);
    auto* others = condition(13, "cameraOutOfRange", R"({"objectId": -3})");
    EXPECT_FALSE(check(others)) << "the object alone on its layers";
    vexa::Object* far = add(3, 5000, 5000, 4);
    EXPECT_TRUE(check(others));
    // Moving the object is enough to change the answer, as the condition reads the position at the
    // time of the check.
    far->setPosition(cocos2d::Vec2(120, 120));
    EXPECT_FALSE(check(others));
    EXPECT_FALSE(check(condition(13, "cameraOutOfRange", R"({"objectId": -2})")));
}
