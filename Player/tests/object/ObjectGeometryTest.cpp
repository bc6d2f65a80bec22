/*
 * Checks where an object lies and how large it is, which way it faces, and what its removal or a
 * hit does to the play data. Most tests share a side-view or top-view game with two objects of
 * kind 1 and one of kind 2, reached by their place in the layer's list. The picture test builds
 * its own game around a bitmap written to a temporary folder. Screen coordinates grow downwards,
 * so a smaller y is higher up. Counts and the single-instance id belong to a kind and are read
 * from the play data, so they can be checked even after its last instance is gone.
 */
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/DirectionData.h"
#include "data/ObjectDisappearSettingData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

using namespace scenetest;

namespace {

// Makes a direction record from a bit mask in which bit n stands for direction n, numbered like a
// number pad: 2 is down, 4 left, 6 right and 8 up.
vexa::data::DirectionData* direction(int bits, bool autoGeneration)
{
    rapidjson::Document document;
    document.Parse(("{\"id\": 1, \"name\": \"d\", \"directionBit\": " + std::to_string(bits) +
                    ", \"autoGeneration\": " + (autoGeneration ? "true" : "false") + "}")
                       .c_str());
    return vexa::data::DirectionData::create(document);
}

class ObjectGeometryTest : public SceneTest {
protected:
    // Two objects of kind 1 (instance ids 5 and 6) and one of kind 2, with the given extra
    // members of kind 1.
    void build(const std::string& extra = "", int gameType = 0)
    {
        GameParts game;
        game.gameType = gameType;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", extra) + "," +
                       objectJson(2, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 200, 100) + "," +
                                          placedJson(7, 2, 300, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
    }
    // The index follows the layer's current list: 0 and 1 are kind 1 and 2 is kind 2 until a
    // removal moves the later objects up. A test that needs an object after a removal has to fetch
    // it before, or count anew.
    vexa::Object* at(int index) { return static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(index)); }
    double kindVariable(int objectId, int id)
    {
        return GameManager::getInstance()->getPlayData()->getVariableData(objectId, id)->getValue();
    }

    vexa::SceneLayer* layer = nullptr;
};

} // namespace

TEST_F(ObjectGeometryTest, ObjectWithoutAnimationIsAPoint)
{
    build();
    vexa::Object* object = at(0);
    EXPECT_EQ(object->getContentSize().width, 0.0f);
    EXPECT_EQ(object->getScaleX(), 1.0f);
    EXPECT_EQ(object->getRotation(), 0.0f);
    EXPECT_EQ(object->getRect(), cocos2d::Rect(100, 100, 0, 0));
    EXPECT_EQ(object->getCenterPosition(), cocos2d::Vec2(100, 100));
    EXPECT_EQ(object->getFootPosition(), cocos2d::Vec2(100, 100));
    // Up on the screen is up in engine orientation.
    object->addPosition(cocos2d::Vec2(0, 10));
    // addPosition takes y as growing upwards while the position grows downwards, so adding 10
    // moves 100 to 90.
    EXPECT_EQ(object->getPosition(), cocos2d::Vec2(100, 90));
}

// The box of an object is its animation's picture (a 32 x 48 cell) placed by the animation's
// origin around the position and scaled with the object.
TEST_F(ObjectGeometryTest, AnObjectMeasuresItsAnimationsPicture)
{
    struct Case {
        const char* name;
        int originType;
        float scale;
        cocos2d::Rect rect;
        cocos2d::Vec2 centre;
        cocos2d::Vec2 leftDown;
    };
    // With the origin at the centre and double size, the box is 64 x 96 and starts at 100 - 32 =
    // 68 and 100 - 48 = 52. The last column does not follow the scale: it stays at 100 - 16 = 84
    // and 100 - 24 = 76, half the plain picture away from the centre.
    const Case cases[] = {
        {"origin at the top left", 0, 1.0f, {100, 100, 32, 48}, {116, 124}, {100, 100}},
        {"origin at the centre", 1, 1.0f, {84, 76, 32, 48}, {100, 100}, {84, 76}},
        {"origin at the foot", 2, 1.0f, {84, 52, 32, 48}, {100, 76}, {84, 52}},
        {"origin at the centre, twice the size", 1, 2.0f, {68, 52, 64, 96}, {100, 100}, {84, 76}},
    };
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/object-size-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string picture = std::string(folder) + "/cell.bmp";
    writeBmp(picture, 32, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameParts game;
        // Cutting five characters drops the leading "/tmp/", so the game data names the picture
        // relative to that folder.
        game.images = R"([{"id": 1, "name": "Cell", "filename": ")" + picture.substr(5) +
                      R"(", "horzDivCount": 1, "vertDivCount": 1}])";
        game.animations = R"([{"id": 1, "name": "Cell", "type": 0, "originType": )" + std::to_string(c.originType) +
                          R"(, "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1,
              "vdivCount": 1}], "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true,
              "directionList": [{"id": 1, "name": "All", "autoGeneration": true, "resourceInfoId": 1,
              "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
              "timelineInfoList": []}]}]}])";
        // The picture is reached through a chain of ids: the object names animation 1, its action
        // names motion 1, and that motion's direction names resource 1, which uses image 1. A
        // break in it leaves the object without a picture to measure.
        game.objects = "[" +
                       objectJson(1, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])", "[]",
                                  R"("animationId": 1)") +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        auto* object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        object->setScale(cocos2d::Vec2(c.scale, c.scale));
        EXPECT_EQ(object->getContentSize(), cocos2d::Size(32, 48)) << "unscaled";
        EXPECT_EQ(object->getRect(), c.rect);
        EXPECT_EQ(object->getCenterPosition(), c.centre);
        EXPECT_EQ(object->getLeftDownPosition(), c.leftDown);
        // The foot is half the unscaled height, 48 / 2 = 24, below the centre. This holds for the
        // doubled case too, where it lies at 124 and not at 148.
        EXPECT_EQ(object->getFootPosition(), c.centre + cocos2d::Vec2(0, 24));
        // Ends the round by hand so the next case loads into a fresh fixture. The test framework
        // calls TearDown once more after the body, so it has to bear being repeated.
        TearDown();
    }
    // The picture has to go first, as rmdir removes only an empty folder.
    std::remove(picture.c_str());
    rmdir(folder);
}

TEST_F(ObjectGeometryTest, DisplayDirectionOfDirectionRecords)
{
    build();
    vexa::Object* object = at(0);
    EXPECT_EQ(object->calcDispDirection(direction((1 << 2) | (1 << 8), false)), 2);
    EXPECT_EQ(object->calcDispDirection(direction(1 << 4, true)), 6) << "auto-generated in side view";
    EXPECT_EQ(object->calcDispDirection(direction(0, false)), 0);
    EXPECT_EQ(object->calcDispDirection(nullptr), 0) << "no animation shown";
    // The order of these steps matters. 4 turns the object left, 8 has no sideways part and so
    // leaves it that way, and 9, up and to the right, ends it.
    object->setDispDirection(4);
    EXPECT_TRUE(object->getFacingLeft());
    object->setDispDirection(8);
    EXPECT_TRUE(object->getFacingLeft()) << "up keeps the facing";
    object->setDispDirection(9);
    EXPECT_FALSE(object->getFacingLeft());
    EXPECT_EQ(object->getDispDirectionBit(), 1 << 9);
    // -1 means no direction and must give an empty mask, since shifting by a negative count is
    // undefined in C++.
    object->setMoveDirection(-1);
    EXPECT_EQ(object->getMoveDirectionBit(), 0);
}

TEST_F(ObjectGeometryTest, AutoGeneratedDirectionFacesDownInTopView)
{
    build("", 1);
    EXPECT_EQ(at(0)->calcDispDirection(direction(0, true)), 2);
}

TEST_F(ObjectGeometryTest, RemovalPassesOnTheSingleInstanceAndCounts)
{
    build();
    auto* single = GameManager::getInstance()->getPlayData()->getVariableData(1, vexa::Object::kVariableSingleInstanceId);
    // Names the first object, instance 5, as the single instance of its kind, so that its removal
    // has an id to pass on.
    single->setValue(5);
    vexa::Object* first = at(0);
    // Fetched before the removal: afterwards index 1 would be the object of kind 2.
    vexa::Object* second = at(1);
    ASSERT_EQ(first->getInstanceId(), 5);
    first->removeSelf(true, true);
    EXPECT_EQ(layer->getObjectList()->count(), 2);
    // The id passes to the remaining instance, 6, and the count falls from 2 to 1. Once that one
    // goes too, both are 0, the id then naming no instance.
    EXPECT_EQ(kindVariable(1, vexa::Object::kVariableSingleInstanceId), 6.0);
    EXPECT_EQ(kindVariable(1, vexa::Object::kVariableInstanceCount), 1.0);
    EXPECT_EQ(second->getPlayObjectData()->getInstanceCount(), 1);
    second->removeSelf(true, true);
    EXPECT_EQ(kindVariable(1, vexa::Object::kVariableSingleInstanceId), 0.0);
    EXPECT_EQ(kindVariable(1, vexa::Object::kVariableInstanceCount), 0.0);
}

// A single-instance id that an assignment left as no whole number names no instance: a removal
// leaves it be.
TEST_F(ObjectGeometryTest, RemovalLeavesASingleInstanceIdThatIsNoNumberBe)
{
    // None of these fits an integer type, and converting such a double to one is undefined in C++.
    // The removal must still take the object off the list.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        build();
        auto* single = GameManager::getInstance()->getPlayData()->getVariableData(1, vexa::Object::kVariableSingleInstanceId);
        single->setValue(value);
        at(0)->removeSelf(true, true);
        EXPECT_EQ(layer->getObjectList()->count(), 2) << value;
        // NaN is not equal even to itself, so that case needs its own test.
        EXPECT_TRUE(single->getValue() == value || (std::isnan(value) && std::isnan(single->getValue()))) << value;
        TearDown();
    }
}

// Every instance of a kind reads the kind's count, through its variable 20 and in its save, as
// instances are created and removed, while the other kind keeps its own.
TEST_F(ObjectGeometryTest, EveryInstanceCountsItsKindOverCreationAndRemoval)
{
    build();
    // Compares the count in three places that have to agree: the kind's variable, the play data of
    // each object on the layer, and the JSON that play data writes for a save.
    const auto expectCounts = [this](int count, const char* when) {
        EXPECT_EQ(kindVariable(1, vexa::Object::kVariableInstanceCount), count) << when;
        for (ssize_t i = 0; i < layer->getObjectList()->count(); ++i) {
            vexa::data::PlayObjectData* play = at(static_cast<int>(i))->getPlayObjectData();
            // The single object of kind 2 is never copied or removed here, so its count must stay
            // at 1 throughout.
            const int expected = play->getId() == 1 ? count : 1;
            EXPECT_EQ(play->getInstanceCount(), expected) << when << ", object " << i;
            EXPECT_EQ(play->getVariableData(vexa::Object::kVariableInstanceCount)->getValue(), expected)
                << when << ", object " << i;
            // The saved value takes its memory from this document's allocator, so the document has
            // to outlive it.
            rapidjson::Document document;
            const rapidjson::Value saved = play->json(document.GetAllocator());
            for (const auto& entry : saved["variableList"].GetArray()) {
                if (entry["id"].GetInt() == vexa::Object::kVariableInstanceCount)
                    EXPECT_EQ(entry["value"].GetDouble(), expected) << when << ", the save of object " << i;
            }
        }
    };
    expectCounts(2, "as placed");
    std::vector<vexa::Object*> created;
    for (int i = 0; i < 3; ++i)
        created.push_back(vexa::ObjectAction::createObjectOnLayer(layer, 1, cocos2d::Vec2(50.0f * i, 0.0f), -1, true));
    // Three placed and three created objects make six on the layer, five of them of kind 1.
    ASSERT_EQ(layer->getObjectList()->count(), 6);
    expectCounts(5, "after three were created");
    // Removes one created and one placed object, so both sorts are seen to lower the count: 5 - 2
    // = 3.
    created[1]->removeSelf(true, true);
    at(0)->removeSelf(true, true);
    expectCounts(3, "after two were removed");
}

TEST_F(ObjectGeometryTest, DisappearSettingRunsItsCommandsOnceBeforeRemoval)
{
    // The disappearing object takes 3 hit points from objects of kind 2 and then runs one wait of
    // 30 / 300 = 0.1 seconds before it leaves the layer.
    build(R"("disappearSettingFlag": true, "disappearSetting": {"otherObjectDecrementHp": true, "decrement": 3,
            "targetObjectType": 1, "targetObjectTypeByType": 0, "targetObjectId": 2, "damageRange": 1, "cameraRangeAdjust": 0,
            "objCommandList": [{"id": 1, "commandType": 34, "wait": {"duration300": 30}}]})");
    vexa::Object* object = at(0);
    vexa::Object* other = at(2);
    const double hp = other->getPlayObjectData()->getHp();
    object->removeSelf(true, false);
    EXPECT_TRUE(object->getDisappearFlag());
    EXPECT_EQ(object->getCurrentObjectAction()->getObjCommandList()->count(), 1);
    EXPECT_EQ(other->getPlayObjectData()->getHp(), hp - 3);
    EXPECT_EQ(layer->getObjectList()->count(), 3) << "the object stays while its commands run";
    // Twenty frames of 0.1 seconds are far more than the wait needs, so the removal falls within
    // them.
    tick(_scene, 20, 0.1f);
    EXPECT_EQ(layer->getObjectList()->count(), 2);
    // A second destruction while disappearing removes at once, without a second round.
    vexa::Object* second = at(0);
    // The second removeSelf takes the object off the layer, which may drop its last reference. The
    // extra one keeps it readable for the check of its command list.
    second->retain();
    second->removeSelf(true, false);
    second->removeSelf(true, false);
    EXPECT_EQ(second->getCurrentObjectAction()->getObjCommandList()->count(), 1);
    // Two objects have disappeared at 3 points each. A repeated round for the second would have
    // made it 9.
    EXPECT_EQ(other->getPlayObjectData()->getHp(), hp - 6);
    EXPECT_EQ(layer->getObjectList()->count(), 1);
    second->release();
}

TEST_F(ObjectGeometryTest, DefaultDamageIsTheAttackScaledByTheDamageRate)
{
    build(R"("initialDamageRate": 50)");
    vexa::Object* defender = at(0);
    vexa::Object* attacker = at(2);
    // Equal minimum and maximum leave no spread in the attack, so the damage is exact: 10 at a
    // rate of 50 percent is 5, and 100 - 5 = 95.
    attacker->getPlayObjectData()->setSystemVariableData(vexa::data::PlayObjectData::MinimumAttackId, 10);
    attacker->getPlayObjectData()->setSystemVariableData(vexa::data::PlayObjectData::MaximumAttackId, 10);
    defender->getPlayObjectData()->setHp(100);
    defender->damaged(attacker);
    EXPECT_DOUBLE_EQ(defender->getPlayObjectData()->getHp(), 95.0);
}
