// Objects meeting objects in a running scene: wall areas that stop each other and report the
// sides they touch, a rider carried by a lift, and attack and hit contacts between objects.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "collision/CollisionDetaction.h"
#include "collision/CollisionNode.h"
#include "collision/ObjectCollision.h"
#include "collision/Slope.h"
#include "data/ObjectData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/PlayObjectData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace scenetest;

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class ObjectContactTest : public SceneTest {
protected:
    // Runners (32 x 32 cells, a 16 x 32 wall area at x 8) whose hit and attack areas cover the
    // cell when asked.
    void build(const std::string& parts, const std::string& tiles, const std::string& moverExtra,
               bool hitAndAttackAreas = false, bool twoLayers = false)
    {
        build(parts, tiles, moverExtra, hitAndAttackAreas ? Areas::InEveryMotion : Areas::None, twoLayers);
    }
    enum class Areas { None, InEveryMotion, InASecondMotion };
    void build(const std::string& parts, const std::string& tiles, const std::string& moverExtra, Areas areas,
               bool twoLayers)
    {
        GameParts game = runnerGame(parts, tiles, moverExtra);
        // The runners keep to the floor: their jump action does not jump.
        game.objects = replaced(game.objects, R"("jumpable": true)", R"("jumpable": false)");
        game.objects.pop_back();
        game.objects += "," + objectJson(2, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])",
                                         "[]", R"("type": 1, "animationId": 1, "collideWithPlayerGroup": true,
                                                  "collideWithTile": true, "pushedbackByObject": true,
                                                  "gravity": 100)") +
                        "," + objectJson(3, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])",
                                         "[]", R"("type": 0, "animationId": 1, "collideWithPlayerGroup": true,
                                                  "collideWithTile": true, "gravity": 100)") + "]";
        if (twoLayers)
            game.scenes = replaced(game.scenes, R"("layer1": {)", R"("layer2": {"name": "Back", "tile": {}}, "layer1": {)");
        if (wideScene)
            game.scenes = replaced(game.scenes, R"("horzScreenCount": 4)", R"("horzScreenCount": 8)");
        const std::string area = R"("areaList": [{"frame": 0, "x": 0, "y": 0, "width": 32, "height": 32,
            "valid": true, "interpType": 0, "backside": false}]})";
        const std::string hitAndAttack = R"({"id": 2, "name": "Hit", "timelineType": 1, )" + area +
                                         R"(, {"id": 3, "name": "Attack", "timelineType": 2, )" + area;
        if (areas == Areas::InEveryMotion) {
            game.animations = replaced(game.animations, R"("timelineInfoList": [)",
                                       R"("timelineInfoList": [)" + hitAndAttack + ",");
        } else if (areas == Areas::InASecondMotion) {
            game.animations = replaced(game.animations, R"("motionList": [)",
                                       R"("motionList": [{"id": 2, "name": "Fight", "infiniteLoop": true,
                "directionList": [{"id": 1, "name": "All", "autoGeneration": true, "resourceInfoId": 1,
                "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
                "timelineInfoList": [)" + hitAndAttack + "]}]},");
        }
        loadGame(game);
        ASSERT_NE(GameManager::getInstance()->getProjectData(), nullptr);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        // Objects join the broad phases when they enter the running scene.
        _scene->onEnter();
        layer = _scene->getSceneLayer(1);
        ASSERT_NE(layer, nullptr);
    }
    vexa::Object* object(int index) const
    {
        return static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(index));
    }
    vexa::Object* placed(int instanceId) const
    {
        for (ssize_t i = 0; i < layer->getObjectList()->count(); ++i) {
            if (object(static_cast<int>(i))->getInstanceId() == instanceId)
                return object(static_cast<int>(i));
        }
        return nullptr;
    }
    // How often the list names the other object.
    static int names(const vexa::ObjectContactList* list, vexa::Object* other)
    {
        int count = 0;
        for (const vexa::ObjectContactList::Contact& entry : *list)
            count += entry.object == other ? 1 : 0;
        return count;
    }
    static cocos2d::Rect wall(vexa::Object* o)
    {
        std::vector<vexa::Vertex4> quads;
        o->getTimelineList(0, quads);
        return vexa::Vertex4::getRectMerge(quads);
    }

    vexa::SceneLayer* layer = nullptr;
    bool wideScene = false; // 8 screens (5,120 units) wide instead of 4
};

// A floor along row 29 (top at layer y 32) and a wall in column 20 (x 640).
std::string floorAndWall()
{
    std::string tiles;
    for (int column = 0; column < 30; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 29);
    for (int row = 20; row < 29; ++row)
        tiles += "," + tileJson(20, row);
    return tiles;
}

TEST_F(ObjectContactTest, ARunnerStopsAtAnotherRunnersWallAreaAndBothReportTheSide)
{
    // The front runner reaches the tile wall first; the one behind runs into it.
    build("[" + placedJson(100, 1, 560, 880) + "," + placedJson(101, 1, 480, 880) + "]", floorAndWall(),
          R"("collideWithPlayerGroup": true, "collideWithTile": true)");
    vexa::Object* front = placed(100);
    vexa::Object* back = placed(101);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    pressOperationKey(kRightKey, true);
    for (int i = 0; i < 240; ++i) {
        tick(_scene, 1);
        // Wall areas never overlap by more than the edge tolerance.
        ASSERT_LE(wall(back).getMaxX(), wall(front).getMinX() + 0.61f) << "frame " << i;
    }
    pressOperationKey(kRightKey, false);
    EXPECT_NEAR(wall(front).getMaxX(), 640.0f, 0.01f) << "the front runner stands at the tile wall";
    EXPECT_NEAR(wall(back).getMaxX(), wall(front).getMinX(), 0.61f) << "the back runner stands against it";
    EXPECT_TRUE(back->getWallObjectSides().contains(front, 4));
    EXPECT_TRUE(front->getWallObjectSides().contains(back, 2));
    EXPECT_EQ(back->getObjectWallBit() & 4, 4);
    EXPECT_EQ(front->getObjectWallBit() & 2, 2);
    EXPECT_EQ(back->getObjectSameLayerWallBit() & 4, 4);
}

// A runner whose wall area is cut in two halves, upper and lower, touches the one beside it with
// both: each lists the other once for each half, with the side it touches on.
TEST_F(ObjectContactTest, AnObjectIsListedOnceForEachOfItsWallAreasThatTouches)
{
    const std::string whole = R"("areaList": [{"frame": 0, "x": 8,
          "y": 0, "width": 16, "height": 32, "valid": true, "interpType": 0, "backside": false}]})";
    GameParts game = runnerGame("[" + placedJson(100, 1, 560, 880) + "," + placedJson(101, 1, 480, 880) + "]",
                                floorAndWall(), R"("collideWithPlayerGroup": true, "collideWithTile": true)");
    ASSERT_NE(game.animations.find(whole), std::string::npos);
    game.animations = replaced(game.animations, whole,
                               R"("areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16, "height": 16, "valid": true,
          "interpType": 0, "backside": false}]}, {"id": 4, "name": "Lower", "timelineType": 0, "areaList": [{"frame": 0,
          "x": 8, "y": 16, "width": 16, "height": 16, "valid": true, "interpType": 0, "backside": false}]})");
    game.objects = replaced(game.objects, R"("jumpable": true)", R"("jumpable": false)");
    loadGame(game);
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    _scene->onEnter();
    layer = _scene->getSceneLayer(1);
    ASSERT_NE(layer, nullptr);
    vexa::Object* front = placed(100);
    vexa::Object* back = placed(101);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    pressOperationKey(kRightKey, true);
    tick(_scene, 240);
    pressOperationKey(kRightKey, false);
    auto entries = [](vexa::Object* of, vexa::Object* other) {
        std::vector<int> sides;
        for (const vexa::ObjectSideList::Entry& entry : of->getWallObjectSides())
            if (entry.object == other)
                sides.push_back(entry.sides);
        return sides;
    };
    // Each half of one runner meets the half of the other beside it.
    EXPECT_EQ(entries(back, front), std::vector<int>(2, vexa::kWallRight)) << "the back runner's list";
    EXPECT_EQ(entries(front, back), std::vector<int>(2, vexa::kWallLeft)) << "the front runner's list";
    back->getWallObjectSides().remove(front);
    EXPECT_TRUE(entries(back, front).empty()) << "a removal takes every entry of the object";
}

// The ways "Disabled" and "Free move" of an object change: a value written by a command or a
// plug-in (setValue), one taken over from the live object (setExternalValue), a loaded save's new
// switch list or new state (loaded holds the switch on).
struct SwitchChange {
    const char* name;
    void (*turnOn)(vexa::Object* object, int id, vexa::data::PlayObjectData* loaded);
};
const SwitchChange switchChanges[] = {
    {"setValue", [](vexa::Object* o, int id, vexa::data::PlayObjectData*) {
         o->getPlayObjectData()->getSwitchData(id)->setValue(true);
     }},
    {"setExternalValue", [](vexa::Object* o, int id, vexa::data::PlayObjectData*) {
         o->getPlayObjectData()->getSwitchData(id)->setExternalValue(true);
     }},
    {"loadedSwitchList", [](vexa::Object* o, int, vexa::data::PlayObjectData* loaded) {
         o->getPlayObjectData()->setSwitchList(loaded->getSwitchList());
     }},
    {"loadedState", [](vexa::Object* o, int, vexa::data::PlayObjectData* loaded) { o->setPlayObjectData(loaded); }},
};

class ObjectWallSwitchTest : public ObjectContactTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// What the wall step asks of every object it meets ("Disabled", and "Free move" through
// isIgnoringObjectWalls) follows each way the switch changes, after it was asked once, and a
// reset that turns it back off.
TEST_P(ObjectWallSwitchTest, TheWallStepSeesTheOthersSwitchHoweverItChanges)
{
    const int id = std::get<0>(GetParam());
    const SwitchChange& change = switchChanges[std::get<1>(GetParam())];
    SCOPED_TRACE(change.name);
    build("[" + placedJson(100, 1, 560, 880) + "]", floorAndWall(), R"("collideWithPlayerGroup": true)");
    vexa::Object* object = placed(100);
    ASSERT_NE(object, nullptr);
    auto asked = [object, id] {
        return id == vexa::Object::kSwitchDisabled ? object->getDisabled() : object->isIgnoringObjectWalls();
    };
    vexa::data::Retained<vexa::data::PlayObjectData> loaded;
    loaded.reset(vexa::data::PlayObjectData::create(object->getObjectData()));
    ASSERT_NE(loaded.get(), nullptr);
    loaded.get()->getSwitchData(id)->setValue(true);
    tick(_scene, 1);
    ASSERT_FALSE(asked());
    change.turnOn(object, id, loaded.get());
    EXPECT_TRUE(asked()) << "after the change";
    tick(_scene, 1);
    EXPECT_TRUE(asked()) << "in the next tick";
    object->getPlayObjectData()->reset();
    EXPECT_FALSE(asked()) << "after a reset";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ObjectWallSwitchTest,
                         testing::Combine(testing::Values(vexa::Object::kSwitchDisabled, vexa::Object::kSwitchFreeMove),
                                          testing::Range(0, static_cast<int>(std::size(switchChanges)))));

TEST_F(ObjectContactTest, AnObjectItsPhysicsPartsCarryMeetsNoOtherObjectsWallAreas)
{
    // The runner stops at the standing object; that one, carried by its physics parts, does not
    // look for the walls around it.
    build("[" + placedJson(100, 1, 560, 880) + "," + placedJson(102, 3, 600, 880) + "]", floorAndWall(),
          R"("collideWithPlayerGroup": true, "collideWithTile": true)");
    vexa::Object* runner = placed(100);
    vexa::Object* carried = placed(102);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(carried, nullptr);
    vexa::data::ObjectData* definition = carried->getObjectData();
    ASSERT_NE(definition->getPhysicsSetting(), nullptr);
    definition->setPhysicsSettingFlag(true);
    definition->getPhysicsSetting()->setFollowConnectedPhysics(true);
    pressOperationKey(kRightKey, true);
    tick(_scene, 120);
    pressOperationKey(kRightKey, false);
    EXPECT_NEAR(wall(runner).getMaxX(), wall(carried).getMinX(), 0.61f) << "the runner stands against it";
    EXPECT_TRUE(runner->getWallObjectSides().contains(carried, 4));
    EXPECT_FALSE(carried->getWallObjectSides().touches(2));
    EXPECT_EQ(carried->getObjectWallBit(), 0);
}

TEST_F(ObjectContactTest, RunnersThatDoNotCollideWithTheirGroupPassEachOther)
{
    build("[" + placedJson(100, 1, 560, 880) + "," + placedJson(101, 1, 480, 880) + "]", floorAndWall(),
          R"("collideWithTile": true)");
    vexa::Object* front = placed(100);
    vexa::Object* back = placed(101);
    pressOperationKey(kRightKey, true);
    tick(_scene, 240);
    pressOperationKey(kRightKey, false);
    EXPECT_NEAR(wall(back).getMaxX(), 640.0f, 0.01f) << "both end at the tile wall";
    EXPECT_NEAR(wall(front).getMaxX(), 640.0f, 0.01f);
    EXPECT_FALSE(back->getWallObjectSides().touches(4));
    EXPECT_EQ(back->getObjectWallBit(), 0);
}

TEST_F(ObjectContactTest, ARunnerShovesABoxUntilTheBoxMeetsATileWall)
{
    // Object 2 is a box of the enemy group that objects push back, with the runner's animation.
    build("[" + placedJson(100, 1, 400, 880) + "," + placedJson(101, 2, 520, 880) + "]", floorAndWall(),
          R"("collideWithEnemyGroup": true, "collideWithTile": true)");
    vexa::Object* runner = placed(100);
    vexa::Object* box = placed(101);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(box, nullptr);
    pressOperationKey(kRightKey, true);
    bool shoved = false;
    for (int i = 0; i < 300; ++i) {
        tick(_scene, 1);
        ASSERT_LE(wall(runner).getMaxX(), wall(box).getMinX() + 0.61f) << "frame " << i;
        ASSERT_LE(wall(box).getMaxX(), 640.0f + 0.01f) << "the box never enters the tile wall, frame " << i;
        shoved = shoved || wall(box).getMinX() > 520.0f + 8.0f + 1.0f;
    }
    pressOperationKey(kRightKey, false);
    EXPECT_TRUE(shoved) << "the box moved";
    EXPECT_NEAR(wall(box).getMaxX(), 640.0f, 0.01f) << "the box ends at the tile wall";
    EXPECT_NEAR(wall(runner).getMaxX(), wall(box).getMinX(), 0.61f) << "the runner ends against the box";
}

TEST_F(ObjectContactTest, AShovedBoxIsLiftedOntoARampInsteadOfIntoIt)
{
    // A ramp rises from the floor at x 560 to x 720, 45 degrees: its line is y = x - 528 in the layer.
    // The box steps before the runner, so the runner's shove is the box's last move in a frame.
    build("[" + placedJson(101, 2, 500, 880) + "," + placedJson(100, 1, 400, 880) + "," +
              slopeJson(1, 560, 928, 720, 768) + "]",
          floorAndWall(), R"("collideWithEnemyGroup": true, "collideWithTile": true)");
    vexa::Object* runner = placed(100);
    vexa::Object* box = placed(101);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(box, nullptr);
    pressOperationKey(kRightKey, true);
    float lowest = 0.0f; // how far the box's lower right corner went under the ramp
    for (int i = 0; i < 240; ++i) {
        tick(_scene, 1);
        const cocos2d::Rect b = wall(box);
        if (b.getMaxX() > 560.0f && b.getMaxX() < 720.0f)
            lowest = std::min(lowest, b.getMinY() - (b.getMaxX() - 528.0f));
    }
    pressOperationKey(kRightKey, false);
    EXPECT_GT(wall(box).getMinY(), 32.0f + 32.0f) << "the box went up the ramp";
    EXPECT_GT(lowest, -2.0f) << "the box never sank into the ramp";
}

TEST_F(ObjectContactTest, ARiderStandingOnAMovingObjectIsCarriedAlong)
{
    // The runner is the lift; object 3, of the player group but not steered, rides on it.
    build("[" + placedJson(100, 1, 200, 880) + "," + placedJson(101, 3, 200, 820) + "]", floorAndWall(),
          R"("collideWithPlayerGroup": true, "collideWithTile": true)");
    vexa::Object* lift = placed(100);
    vexa::Object* rider = placed(101);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(rider, nullptr);
    tick(_scene, 90);
    ASSERT_NEAR(wall(rider).getMinY(), wall(lift).getMaxY(), 0.61f) << "the rider stands on the lift";
    ASSERT_TRUE(rider->getWallObjectSides().contains(lift, 8));
    const float offset = wall(rider).getMinX() - wall(lift).getMinX();
    const float start = wall(rider).getMinX();
    pressOperationKey(kRightKey, true);
    for (int i = 0; i < 40; ++i) {
        tick(_scene, 1);
        ASSERT_NEAR(wall(rider).getMinX() - wall(lift).getMinX(), offset, 1.0f) << "frame " << i;
    }
    pressOperationKey(kRightKey, false);
    EXPECT_GT(wall(rider).getMinX(), start + 20.0f) << "carried to the right";
    EXPECT_NEAR(wall(rider).getMinY(), wall(lift).getMaxY(), 0.61f) << "still on top";
}

// The group of wall areas other objects' steps read is kept between their reads: it follows
// every move and scale of its object all the same, and the areas of the next animation frame.
TEST_F(ObjectContactTest, TheWallAreasOtherObjectsReadFollowTheObjectsMovesScalesAndFrames)
{
    build("[" + placedJson(100, 1, 200, 880) + "]", floorAndWall(), R"("collideWithTile": true)");
    vexa::Object* runner = placed(100);
    ASSERT_NE(runner, nullptr);
    vexa::ObjectCollision* collision = runner->getObjectCollision();
    ASSERT_NE(collision, nullptr);
    auto readByOthers = [collision] {
        collision->updateWallHitInfoGroup();
        return collision->getWallHitInfoGroup()->getRect();
    };
    auto expectCurrent = [&](const char* after) {
        const cocos2d::Rect read = readByOthers();
        EXPECT_TRUE(read.equals(wall(runner))) << after << ": read " << read.origin.x << "," << read.origin.y << " "
                                               << read.size.width << "x" << read.size.height;
    };
    expectCurrent("at the start");
    expectCurrent("read again");
    runner->setPosition(runner->getPosition() + cocos2d::Vec2(10.0f, -6.0f));
    expectCurrent("a move");
    runner->getPlayer()->setScale(2.0f, 2.0f);
    expectCurrent("a scale");
    tick(_scene, 1);
    expectCurrent("a tick");
    pressOperationKey(kRightKey, true);
    tick(_scene, 5);
    pressOperationKey(kRightKey, false);
    expectCurrent("a run");
}

TEST_F(ObjectContactTest, AttackAndHitContactsAreRecordedOnBothObjectsOncePerTick)
{
    // Two runners side by side whose areas overlap; each may attack the player group.
    build("[" + placedJson(100, 1, 100, 880) + "," + placedJson(101, 1, 120, 880) + "]", floorAndWall(),
          R"("collideWithTile": true, "hitPlayerGroup": true, "hp": 100, "maxHp": 100, "minAttack": 5,
             "maxAttack": 5, "initialDamageRate": 100)",
          true);
    vexa::Object* a = placed(100);
    vexa::Object* b = placed(101);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(layer->getCollisionDetaction(), nullptr);
    ASSERT_NE(a->getComponent("CollisionComponent0"), nullptr);
    ASSERT_NE(a->getComponent("CollisionComponent1"), nullptr);
    ASSERT_TRUE(a->isRunning());
    ASSERT_EQ(layer->getCollisionDetaction()->getNodeList()->size(), 2u) << "both objects take part";
    tick(_scene, 1);
    EXPECT_EQ(names(a->getCollisionAttackHitList(), b), 1) << "a hit b with its attack area";
    EXPECT_EQ(names(b->getCollisionHitAttackList(), a), 1);
    EXPECT_EQ(names(b->getCollisionAttackHitList(), a), 1) << "and the reverse";
    EXPECT_EQ(names(a->getCollisionHitAttackList(), b), 1);
    EXPECT_EQ(names(a->getCollisionHitHitList(), b), 1) << "hit areas against hit areas, once per tick";
    EXPECT_EQ(names(b->getCollisionHitHitList(), a), 1);
    EXPECT_TRUE(a->getAttackedFlag());
    EXPECT_LT(a->getPlayObjectData()->getHp(), 100.0);
    EXPECT_LT(b->getPlayObjectData()->getHp(), 100.0);
    EXPECT_EQ(a->getObjectCollision()->getPairCandidateCount(), 0u) << "no candidate is kept past the tick";
}

TEST_F(ObjectContactTest, ACrowdOnOneSpotListsEachTouchingObjectOnceInABlockOfItsSizeAndKeepsNoCrowdSizedCandidateBlock)
{
    // Runners stacked on one spot, each meeting every other with its wall and hit areas: more
    // of them than an object keeps the candidate block of from one step to the next.
    constexpr int kCrowd = 80;
    std::string parts;
    for (int i = 0; i < kCrowd; ++i)
        parts += (parts.empty() ? "" : ",") + placedJson(100 + i, 1, 300, 880);
    build("[" + parts + "]", floorAndWall(), R"("collideWithTile": true, "collideWithPlayerGroup": true)", true);
    vexa::Object* first = placed(100);
    ASSERT_NE(first, nullptr);
    tick(_scene, 2);
    const vexa::ObjectSideList& sides = first->getWallObjectSides();
    std::set<const vexa::Object*> named;
    for (const vexa::ObjectSideList::Entry& entry : sides)
        EXPECT_TRUE(named.insert(entry.object).second) << "listed twice: " << entry.object->getListSlot();
    EXPECT_EQ(named.size(), static_cast<std::size_t>(kCrowd - 1)) << "every other runner touches it";
    EXPECT_EQ(sides.touchedSides(), vexa::kWallUp | vexa::kWallLeft | vexa::kWallRight | vexa::kWallDown) << "on every side";
    EXPECT_EQ(first->getObjectWallBit(), sides.touchedSides());
    int hits = 0;
    for (const vexa::ObjectContactList::Contact& entry : *first->getCollisionHitHitList())
        hits += entry.object != first && entry.wallBit != 0 ? 1 : 0;
    EXPECT_EQ(hits, kCrowd - 1) << "a hit contact with each other runner";
    EXPECT_LE(first->getCollisionHitHitList()->bytes(), first->getCollisionHitHitList()->count() * sizeof(std::uint32_t))
        << "the list takes one block of its pairs at most, not one grown to twice that";
    for (int i = 0; i < kCrowd; ++i) {
        vexa::Object* runner = placed(100 + i);
        EXPECT_LT(runner->getObjectCollision()->getPairCandidateBytes(), (kCrowd - 1) * sizeof(std::uint32_t))
            << "runner " << i;
        EXPECT_LT(runner->getObjectWallCollision()->getObjectList()->capacity(), kCrowd - 1) << "runner " << i;
    }
}

TEST_F(ObjectContactTest, ASideListKeepsItsEntriesAndTheirOrderInTheSmallerForm)
{
    constexpr int kCrowd = 80;
    std::string parts;
    for (int i = 0; i < kCrowd; ++i)
        parts += (parts.empty() ? "" : ",") + placedJson(100 + i, 1, 40 * (i % 20), 880 - 40 * (i / 20));
    build("[" + parts + "]", floorAndWall(), "", false);
    std::vector<vexa::Object*> byPlace;
    for (int i = 0; i < kCrowd; ++i)
        byPlace.push_back(placed(100 + i));
    ASSERT_EQ(std::count(byPlace.begin(), byPlace.end(), nullptr), 0);
    std::sort(byPlace.begin(), byPlace.end(),
              [](const vexa::Object* a, const vexa::Object* b) { return a->getListSlot() < b->getListSlot(); });
    std::vector<vexa::Object*> down(byPlace.rbegin(), byPlace.rend());
    auto round = [](std::vector<vexa::Object*> objects, int from) {
        std::rotate(objects.begin(), objects.begin() + from, objects.end());
        return objects;
    };
    std::vector<vexa::Object*> twoTurns = round(byPlace, 30);
    std::swap(twoTurns[5], twoTurns[6]);
    // The order a crowd's list comes in: the objects met after the object, then those before it.
    const struct {
        const char* name;
        std::vector<vexa::Object*> order;
        bool smaller;
    } cases[] = {
        {"up", byPlace, true},
        {"up round from the middle", round(byPlace, 37), true},
        {"down round from the middle", round(down, 11), true},
        {"round twice", twoTurns, false},
    };
    using Listed = std::vector<std::pair<vexa::Object*, int>>;
    auto read = [](const vexa::ObjectSideList& list) {
        Listed entries;
        for (const vexa::ObjectSideList::Entry& entry : list)
            entries.emplace_back(entry.object, entry.sides);
        return entries;
    };
    // Every place but one of the range, each with sides of its own.
    auto fill = [](vexa::ObjectSideList& list, const std::vector<vexa::Object*>& order) {
        Listed entries;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int sides = static_cast<int>(i % 15) + 1;
            if (i != 20) {
                list.add(order[i], sides);
                entries.emplace_back(order[i], sides);
            }
        }
        return entries;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vexa::ObjectSideList list;
        Listed expected = fill(list, c.order);
        const std::size_t listBytes = list.bytes();
        list.compact();
        EXPECT_EQ(read(list), expected);
        EXPECT_EQ(list.count(), expected.size());
        EXPECT_EQ(list.bytes() < listBytes, c.smaller) << list.bytes() << " bytes, " << listBytes << " as a list";
        EXPECT_EQ(list.touchedSides(), vexa::kWallUp | vexa::kWallLeft | vexa::kWallRight | vexa::kWallDown);
        EXPECT_TRUE(list.contains(c.order[3], 4)) << "sides 4";
        EXPECT_FALSE(list.contains(c.order[3], 3));
        EXPECT_FALSE(list.contains(c.order[20], 15)) << "not listed";

        list.remove(c.order[0]);
        list.remove(c.order[20]);
        expected.erase(expected.begin());
        EXPECT_EQ(read(list), expected) << "the first entry taken off";
        EXPECT_FALSE(list.contains(c.order[0], 15));
        list.add(c.order[20], 8);
        expected.emplace_back(c.order[20], 8);
        EXPECT_EQ(read(list), expected) << "an entry added after the others";

        vexa::ObjectSideList released;
        const unsigned held = c.order[7]->getReferenceCount();
        fill(released, c.order);
        released.compact();
        released.release();
        EXPECT_EQ(released.count(), 0u);
        EXPECT_FALSE(released.begin() != released.end());
        EXPECT_EQ(c.order[7]->getReferenceCount(), held) << "the list lets go of what it listed";
    }
}

TEST_F(ObjectContactTest, ContactsFollowTheAnimationIntoAndOutOfAMotionWithHitAndAttackAreas)
{
    build("[" + placedJson(100, 1, 100, 880) + "," + placedJson(101, 1, 120, 880) + "]", floorAndWall(),
          R"("collideWithTile": true, "hitPlayerGroup": true, "hp": 100, "maxHp": 100)", Areas::InASecondMotion,
          false);
    vexa::Object* a = placed(100);
    vexa::Object* b = placed(101);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto hitsBetween = [a, b] { return a->getCollisionHitHitList()->count() + b->getCollisionHitHitList()->count(); };
    tick(_scene, 1);
    EXPECT_EQ(hitsBetween(), 0) << "the running motion has no hit areas";
    for (vexa::Object* o : {a, b})
        o->getPlayer()->play(2, 1, false);
    tick(_scene, 1);
    EXPECT_EQ(hitsBetween(), 2) << "the fighting motion's hit areas meet";
    for (vexa::Object* o : {a, b})
        o->getPlayer()->play(1, 1, false);
    tick(_scene, 1);
    EXPECT_EQ(hitsBetween(), 0) << "back in the running motion";
}

TEST_F(ObjectContactTest, ObjectsOnDifferentLayersRecordNoContact)
{
    build("[" + placedJson(100, 1, 100, 880) + "," + placedJson(101, 1, 120, 880, 1) + "]", floorAndWall(),
          R"("hitPlayerGroup": true, "hp": 100, "maxHp": 100)", true, true);
    ASSERT_NE(_scene->getSceneLayer(2), nullptr);
    ASSERT_EQ(layer->getObjectList()->count(), 1);
    ASSERT_EQ(_scene->getSceneLayer(2)->getObjectList()->count(), 1);
    tick(_scene, 2);
    for (vexa::SceneLayer* each : {layer, _scene->getSceneLayer(2)}) {
        auto* o = static_cast<vexa::Object*>(each->getObjectList()->getObjectAtIndex(0));
        EXPECT_EQ(o->getCollisionHitHitList()->count(), 0);
        EXPECT_EQ(o->getCollisionAttackHitList()->count(), 0);
        EXPECT_FALSE(o->getAttackedFlag());
    }
}

// A child that may not attack its parent keeps its parent when it changes layers; each layer
// numbers its objects from 0, so there it meets an object of its parent's number that it may attack.
TEST_F(ObjectContactTest, AChildThatChangedLayersAttacksTheNamesakeOfItsParent)
{
    build("[" + placedJson(100, 1, 400, 880) + "," + placedJson(101, 1, 120, 880) + "," +
              placedJson(102, 1, 100, 880, 1) + "]",
          floorAndWall(), R"("hitPlayerGroup": true, "hp": 100, "maxHp": 100, "unattackableToParent": true)", true,
          true);
    vexa::Object* parent = placed(100);
    vexa::Object* child = placed(101);
    vexa::SceneLayer* back = _scene->getSceneLayer(2);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->getObjectList()->count(), 1);
    auto* namesake = static_cast<vexa::Object*>(back->getObjectList()->getObjectAtIndex(0));
    ASSERT_EQ(namesake->getId(), parent->getId());
    parent->addChildObject(child, child->getPosition() - parent->getPosition(), -1);
    back->takeObject(child);
    ASSERT_EQ(child->getOwnParentObject(), parent) << "the child keeps its parent on its new layer";
    ASSERT_EQ(child->getId(), 1u);
    EXPECT_TRUE(child->checkAttackableObject(namesake));
    EXPECT_FALSE(child->checkAttackableObject(parent));
    tick(_scene, 1);
    EXPECT_EQ(names(namesake->getCollisionHitAttackList(), child), 1) << "the child attacked the namesake";
    EXPECT_EQ(names(child->getCollisionAttackHitList(), namesake), 1);
    EXPECT_EQ(names(child->getCollisionHitAttackList(), namesake), 1) << "and the namesake the child";
}

TEST_F(ObjectContactTest, WallAreasOfAnotherObjectPushAnAreaBackOutOfThem)
{
    auto* group = vexa::WallHitInfoGroup::create(nullptr);
    vexa::Vertex4 quad;
    quad[0] = {100, 132};
    quad[1] = {132, 132};
    quad[2] = {132, 100};
    quad[3] = {100, 100};
    group->addWallHitInfo(quad);
    // An area that stepped right into the group by 4 units ends with its right edge on its left edge.
    vexa::WallHitInfo info;
    info.boundMin = {88, 110};
    info.boundMax = {104, 126};
    info.size = cocos2d::Size(16, 16);
    bool xHit = false, yHit = false;
    EXPECT_EQ(vexa::ObjectCollision::pushOutOfWallHitInfoGroup(info, &xHit, &yHit, group, {4, 0}), 1);
    EXPECT_TRUE(xHit);
    EXPECT_FALSE(yHit);
    EXPECT_NEAR(info.boundMax.x, 100.0f, 0.001f);
    // Falling onto it: the area rests on its top.
    info.boundMin = {108, 128};
    info.boundMax = {124, 144};
    EXPECT_EQ(vexa::ObjectCollision::pushOutOfWallHitInfoGroup(info, &xHit, &yHit, group, {0, -6}), 1);
    EXPECT_TRUE(yHit);
    EXPECT_NEAR(info.boundMin.y, 132.0f, 0.001f);
    // At rest inside it (a pile on one spot): no side to leave by, nothing moves, both flags clear.
    info.boundMin = {108, 108};
    info.boundMax = {124, 124};
    EXPECT_EQ(vexa::ObjectCollision::pushOutOfWallHitInfoGroup(info, &xHit, &yHit, group, {0, 0}), 0);
    EXPECT_FALSE(xHit);
    EXPECT_FALSE(yHit);
    EXPECT_EQ(info.boundMin, cocos2d::Vec2(108, 108));

    // A previous place overlapping only the group's upper-left is freed upwards and to the left.
    cocos2d::Rect box(90, 125, 16, 16);
    cocos2d::Vec2 step(0, -2);
    EXPECT_TRUE(vexa::ObjectCollision::pushBackFromObjectWalls(step, group, box, cocos2d::Rect(90, 123, 16, 16)));
    EXPECT_FALSE(cocos2d::Rect(100.6f, 100.6f, 30.8f, 30.8f).intersectsRect(box)) << "free of the shrunk area";
    // Blocked on two diagonal quarters only: nowhere to go.
    auto* two = vexa::WallHitInfoGroup::create(nullptr);
    vexa::Vertex4 upperLeft, lowerRight;
    upperLeft[0] = {0, 20}, upperLeft[1] = {6, 20}, upperLeft[2] = {6, 14}, upperLeft[3] = {0, 14};
    lowerRight[0] = {14, 6}, lowerRight[1] = {20, 6}, lowerRight[2] = {20, 0}, lowerRight[3] = {14, 0};
    two->addWallHitInfo(upperLeft);
    two->addWallHitInfo(lowerRight);
    cocos2d::Rect stuck(0, 0, 20, 20);
    EXPECT_FALSE(vexa::ObjectCollision::pushBackFromObjectWalls(step, two, stuck, stuck));
    EXPECT_EQ(stuck.origin, cocos2d::Vec2::ZERO);
}

TEST(PushVectorTest, APushClearsTheShovedAreasOfThePusher)
{
    auto group = [](float x, float y) {
        auto* g = vexa::WallHitInfoGroup::create(nullptr);
        vexa::Vertex4 quad;
        quad[0] = {x, y + 32}, quad[1] = {x + 16, y + 32}, quad[2] = {x + 16, y}, quad[3] = {x, y};
        g->addWallHitInfo(quad);
        return g;
    };
    // Shoved to the right: the box's left edge ends on the pusher's right edge.
    cocos2d::Vec2 push = vexa::ObjectCollision::getPushVector(group(115, 0), {4, 0}, cocos2d::Rect(100, 0, 16, 32));
    EXPECT_NEAR(push.x, 1.0f, 0.001f);
    EXPECT_NEAR(push.y, 0.0f, 0.001f);
    // Standing straight above the pusher's place and overlapping it: up by the overlap and 0.1.
    push = vexa::ObjectCollision::getPushVector(group(0, 30), cocos2d::Vec2::ZERO, cocos2d::Rect(0, 0, 16, 32));
    EXPECT_NEAR(push.x, 0.0f, 0.001f);
    EXPECT_NEAR(push.y, 1.5f, 0.001f);
    // Clear of the pusher: no push.
    push = vexa::ObjectCollision::getPushVector(group(200, 0), {4, 0}, cocos2d::Rect(100, 0, 16, 32));
    EXPECT_EQ(push, cocos2d::Vec2::ZERO);
}

TEST(PushVectorTest, AnObjectThatIsNotPushedBackStopsAPushByItsOverlap)
{
    const cocos2d::Rect wall(120, 0, 16, 32);
    const cocos2d::Rect before(100, 0, 16, 32);
    const cocos2d::Rect moved(106, 0, 16, 32);
    // Moved 6 to the right into a wall 4 away: the push is cut by what went too far.
    EXPECT_NEAR(vexa::ObjectCollision::checkPushRect(6, true, false, moved, wall, before.unionWithRect(moved), nullptr,
                                                     nullptr),
                -2.6f, 0.001f);
    EXPECT_EQ(vexa::ObjectCollision::checkPushRect(0, true, false, moved, wall, before.unionWithRect(moved), nullptr,
                                                   nullptr),
              0.0f)
        << "no push, nothing to cut";
}

} // namespace

// Records the pairs a broad phase over the layer's objects offers.
class OfferedPairs : public CollisionDetaction {
public:
    void onHit(CollisionNode* a, CollisionNode* b) override { pairs.emplace_back(a->getNode(), b->getNode()); }
    std::vector<std::pair<cocos2d::Node*, cocos2d::Node*>> pairs;
};

TEST_F(ObjectContactTest, TheHitBroadPhaseOffersOnlyObjectsWhoseAreaBoxesMeetInTheirListOrder)
{
    // Four runners, 100 to 103, all in one cell of the layer, filed in the order 103, 101, 102, 100.
    struct Case {
        const char* name;
        std::array<int, 4> x; // of 100 to 103
        std::vector<std::pair<int, int>> expected;
    };
    const std::vector<Case> cases = {
        // Whose boxes, by their left edges, come in another order than the list's.
        {"two overlapping pairs 100 units apart", {100, 120, 220, 240}, {{103, 102}, {101, 100}}},
        // Whose equal left edges keep the list's order: the sweep finds the pairs in order.
        {"a pile on one spot", {100, 100, 100, 100}, {{103, 101}, {103, 102}, {103, 100}, {101, 102}, {101, 100}, {102, 100}}},
    };
    for (const Case& c : cases) {
        build("[" + placedJson(100, 1, c.x[0], 880) + "," + placedJson(101, 1, c.x[1], 880) + "," +
                  placedJson(102, 1, c.x[2], 880) + "," + placedJson(103, 1, c.x[3], 880) + "]",
              floorAndWall(), "", true);
        tick(_scene, 1);
        auto* detection = new OfferedPairs();
        detection->autorelease();
        ASSERT_TRUE(detection->init(layer, 3, false, nullptr)) << c.name;
        for (int id : {103, 101, 102, 100}) {
            ASSERT_NE(placed(id), nullptr) << c.name;
            detection->addCollisionNode(CollisionNode::create(placed(id), 0));
        }
        detection->update();
        std::vector<std::pair<cocos2d::Node*, cocos2d::Node*>> expected;
        for (const auto& pair : c.expected)
            expected.emplace_back(placed(pair.first), placed(pair.second));
        EXPECT_EQ(detection->pairs, expected) << c.name << ": the far pairs are not offered; the near ones in list order";
    }
}

TEST_F(ObjectContactTest, AWallQueryOffersOnlyTheObjectsWhoseFiledBoxesMeetItsOwnInTheirOrder)
{
    // Runners whose wall areas come within reach of the query's (the runner at 100): one 20 units
    // on, one 20 units back; and one 92 units back, in a cell below the query's.
    build("[" + placedJson(100, 1, 100, 880) + "," + placedJson(101, 1, 120, 880) + "," +
              placedJson(102, 1, 8, 880) + "," + placedJson(103, 1, 80, 880) + "]",
          floorAndWall(), R"("collideWithPlayerGroup": true, "collideWithTile": true)");
    tick(_scene, 1);
    for (int id : {100, 101, 102, 103})
        ASSERT_NE(placed(id), nullptr);
    std::vector<cocos2d::Node*> offered;
    auto query = [this, &offered] {
        offered.clear();
        _scene->updateWallCollision(placed(100), [&offered](CollisionNode* other) { offered.push_back(other->getNode()); });
    };
    query();
    const std::vector<cocos2d::Node*> expected = {placed(101), placed(103)};
    EXPECT_EQ(offered, expected) << "the near runners in the order they came in, the far one not";

    // A runner moved since it was filed is met where it is now.
    placed(102)->setPosition(placed(102)->getPosition() + cocos2d::Vec2(100, 0));
    query();
    EXPECT_NE(std::find(offered.begin(), offered.end(), placed(102)), offered.end()) << "the moved runner is offered";
}

namespace {

// The objects a wall query of the scene offers for the object, in their order.
std::vector<cocos2d::Node*> offeredTo(vexa::Scene* scene, vexa::Object* object)
{
    std::vector<cocos2d::Node*> offered;
    scene->updateWallCollision(object, [&offered](CollisionNode* other) { offered.push_back(other->getNode()); });
    return offered;
}

// The full search: every object of the scene's wall broad phase filed afresh where it is now in
// one cell, in the order of the broad phase's list, offered when its box meets the object's.
std::vector<cocos2d::Node*> fullSearch(vexa::Scene* scene, vexa::Object* object)
{
    std::vector<cocos2d::Node*> offered;
    CollisionDetaction* detection = scene->getWallCollisionDetection();
    auto* area = cocos2d::Node::create();
    area->setContentSize(cocos2d::Size(scene->getSceneSize().x, scene->getSceneSize().y));
    auto* full = new CollisionDetaction();
    full->init(area, 0, false, [&offered](CollisionNode* a, CollisionNode*) { offered.push_back(a->getNode()); });
    CollisionNode* query = nullptr;
    for (CollisionNode* node : detection->getNodeList()->getList()) {
        CollisionNode* copy = CollisionNode::create(node->getNode(), node->getId());
        full->addCollisionNode(copy);
        query = node->getNode() == object ? copy : query;
    }
    full->updateCells();
    if (query)
        full->checkNode(query);
    full->release();
    return offered;
}

} // namespace

TEST_F(ObjectContactTest, AWallQueryOffersEveryObjectTheFullSearchMeets)
{
    // Random crowds of runners and pushable blocks on a scene of 4 screens and on one of 8, whose
    // cells are finer; between frames some are pushed or carried away and some grow.
    std::mt19937 random(84);
    for (bool wide : {false, true}) {
        wideScene = wide;
        const int width = wide ? 5120 : 2560;
        std::string parts;
        for (int i = 0; i < 80; ++i) {
            const int kind = 1 + static_cast<int>(random() % 3);
            const double x = 40 + random() % static_cast<unsigned>(width / 4) + (i % 4) * (width / 4 - 80);
            parts += (parts.empty() ? "" : ",") + placedJson(100 + i, kind, x, 700 + random() % 180);
        }
        std::string floor;
        for (int column = 0; column < width / 32; ++column)
            floor += (floor.empty() ? "" : ",") + tileJson(column, 29);
        build("[" + parts + "]", floor, R"("collideWithPlayerGroup": true, "collideWithEnemyGroup": true)");
        ASSERT_EQ(layer->getObjectList()->count(), 80);
        pressOperationKey(kRightKey, true);
        for (int frame = 0; frame < 12; ++frame) {
            tick(_scene, 1);
            for (int n = 0; n < 12; ++n) {
                vexa::Object* moved = object(static_cast<int>(random() % 80));
                const float dx = static_cast<float>(static_cast<int>(random() % 401) - 200);
                if (n % 3 == 2)
                    moved->setScale(cocos2d::Vec2(1.0f + (random() % 20) / 10.0f, 1.0f + (random() % 20) / 10.0f));
                else
                    moved->setPosition(moved->getPosition() + cocos2d::Vec2(dx, -static_cast<float>(random() % 40)));
            }
            for (int i = 0; i < 80; ++i) {
                // The query meets them cell by cell: the order is not the list's.
                std::vector<cocos2d::Node*> full = fullSearch(_scene, object(i));
                std::vector<cocos2d::Node*> offered = offeredTo(_scene, object(i));
                std::sort(full.begin(), full.end());
                std::sort(offered.begin(), offered.end());
                offered.erase(std::remove_if(offered.begin(), offered.end(),
                                             [&full](cocos2d::Node* node) {
                                                 return std::find(full.begin(), full.end(), node) == full.end();
                                             }),
                              offered.end());
                ASSERT_EQ(offered, full) << (wide ? "wide" : "narrow") << " scene, frame " << frame << ", object " << i;
            }
        }
        pressOperationKey(kRightKey, false);
        TearDown();
    }
}

namespace {

vexa::Vertex4 quadOf(const cocos2d::Rect& r)
{
    vexa::Vertex4 quad;
    quad[0] = {r.getMinX(), r.getMaxY()}, quad[1] = {r.getMaxX(), r.getMaxY()};
    quad[2] = {r.getMaxX(), r.getMinY()}, quad[3] = {r.getMinX(), r.getMinY()};
    return quad;
}

// Where the object's wall areas were at the end of the last frame.
void setFormerWalls(vexa::Object* object, const cocos2d::Rect& rect)
{
    vexa::WallHitInfoGroup* former = object->getObjectWallCollision()->getOldWallHitInfoGroup();
    former->remove();
    former->addWallHitInfo(quadOf(rect));
}

} // namespace

TEST_F(ObjectContactTest, ABoxThatWentUpARampThisFrameIsShovedOnFromWhereItStands)
{
    // The ramp's line is y = x - 528 in the layer; the box comes to rest on it.
    build("[" + placedJson(101, 2, 600, 820) + "," + slopeJson(1, 560, 928, 720, 768) + "]", floorAndWall(),
          R"("collideWithEnemyGroup": true, "collideWithTile": true)");
    vexa::Object* box = placed(101);
    ASSERT_NE(box, nullptr);
    tick(_scene, 60);
    const cocos2d::Rect now = wall(box);
    ASSERT_NEAR(now.getMinY(), now.getMaxX() - 528.0f, 0.7f) << "the box stands on the ramp";
    // It went 4 up the ramp by itself this frame; then a pusher from the left shoves it 6 on.
    setFormerWalls(box, cocos2d::Rect(now.origin - cocos2d::Vec2(4, 4), now.size));
    const cocos2d::Rect pusher(now.getMinX() - 10.0f, now.getMinY(), 16, 32);
    box->getObjectWallCollision()->pushObject({6, 0}, pusher, nullptr);
    const cocos2d::Rect after = wall(box);
    // Six along the 45-degree ramp from where it stands, its own step kept.
    EXPECT_NEAR(after.getMinX() - now.getMinX(), 6.0f / std::sqrt(2.0f), 0.2f);
    EXPECT_NEAR(after.getMinY(), after.getMaxX() - 528.0f, 0.7f) << "still on the ramp";
}

TEST_F(ObjectContactTest, AShovedBoxForgetsThePassableSlopesItIsNoLongerNear)
{
    // The box rests on the ramp of the test above; a second slope lies far to its left.
    build("[" + placedJson(101, 2, 600, 820) + "," + slopeJson(1, 560, 928, 720, 768) + "," +
              slopeJson(2, 64, 928, 160, 832) + "]",
          floorAndWall(), R"("collideWithEnemyGroup": true, "collideWithTile": true)");
    vexa::Object* box = placed(101);
    ASSERT_NE(box, nullptr);
    tick(_scene, 60);
    cocos2d::__Array* slopes = layer->getSlopeList();
    ASSERT_NE(slopes, nullptr);
    ASSERT_EQ(slopes->count(), 2);
    vexa::Slope* far = nullptr;
    for (ssize_t i = 0; i < slopes->count(); ++i) {
        auto* slope = static_cast<vexa::Slope*>(slopes->getObjectAtIndex(i));
        if (slope->getWorldEndPoint().x < 300.0f)
            far = slope;
    }
    ASSERT_NE(far, nullptr);
    // As if the box had passed through the far slope some frames ago.
    cocos2d::__Array* passable = box->getPassableSlopeTouchedList();
    passable->addObject(far);
    const cocos2d::Rect now = wall(box);
    box->getObjectWallCollision()->pushObject({6, 0}, cocos2d::Rect(now.getMinX() - 10.0f, now.getMinY(), 16, 32),
                                              nullptr);
    ASSERT_GT(wall(box).getMinX(), now.getMinX()) << "the box was shoved";
    EXPECT_FALSE(passable->containsObject(far));
}

TEST_F(ObjectContactTest, AOneWayFloorHoldsAPushedObjectOnlyWhenItStoodAboveTheFloorTheFrameBefore)
{
    // A one-way floor along row 25 (its top at layer y 160) under a box.
    std::string tiles = floorAndWall();
    for (int column = 2; column < 12; ++column)
        tiles += "," + tileJson(column, 25, 1);
    build("[" + placedJson(101, 2, 200, 640) + "]", tiles, R"("collideWithEnemyGroup": true, "collideWithTile": true)");
    vexa::Object* box = placed(101);
    ASSERT_NE(box, nullptr);
    tick(_scene, 60);
    ASSERT_NEAR(wall(box).getMinY(), 160.0f, 0.7f) << "the box landed on the one-way floor";
    struct Case {
        const char* name;
        float formerBottom; // of the box's wall area the frame before; NAN: none yet
        float bottom;       // expected after a push 3 down
    };
    // The box stands 1 into the floor, as when it rises through it.
    const Case cases[] = {
        {"rising through it from below", 149.0f, 156.0f},
        {"standing on it", 160.0f, 160.0f},
        {"new, judged by where it stands", NAN, 160.0f},
    };
    for (const Case& c : cases) {
        // Scene positions grow downwards.
        box->setPosition(box->getPosition() + cocos2d::Vec2(0, wall(box).getMinY() - 159.0f));
        const cocos2d::Rect now = wall(box);
        ASSERT_NEAR(now.getMinY(), 159.0f, 0.01f) << c.name;
        if (std::isnan(c.formerBottom))
            box->getObjectWallCollision()->getOldWallHitInfoGroup()->remove();
        else
            setFormerWalls(box, cocos2d::Rect(now.getMinX(), c.formerBottom, now.size.width, now.size.height));
        cocos2d::Vec2 push(0, -3);
        box->getObjectCollision()->pushRect(push, now, cocos2d::__Array::create());
        EXPECT_NEAR(wall(box).getMinY(), c.bottom, 0.7f) << c.name;
        EXPECT_NEAR(push.y, c.bottom - 159.0f, 0.7f) << c.name << ": the push says how far it went";
    }
}

TEST_F(ObjectContactTest, ADisabledObjectDoesNotStopARowOfShovedObjects)
{
    // Three runners that objects push back stand in a row, the last against the tile wall at x 640.
    build("[" + placedJson(100, 1, 584, 880) + "," + placedJson(101, 1, 600, 880) + "," +
              placedJson(102, 1, 616, 880) + "]",
          floorAndWall(), R"("collideWithPlayerGroup": true, "collideWithTile": true, "pushedbackByObject": true)");
    vexa::Object* first = placed(100);
    vexa::Object* second = placed(101);
    vexa::Object* last = placed(102);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(last, nullptr);
    tick(_scene, 10);
    ASSERT_NEAR(wall(last).getMaxX(), 640.0f, 0.01f);
    ASSERT_NEAR(wall(second).getMaxX(), wall(last).getMinX(), 0.01f);
    ASSERT_NEAR(wall(first).getMaxX(), wall(second).getMinX(), 0.01f);
    // Wall steps pass through a disabled object; so does a row that is shoved.
    last->setDisabled(true);
    const cocos2d::Rect firstBefore = wall(first);
    const cocos2d::Rect secondBefore = wall(second);
    const cocos2d::Rect pusher(firstBefore.getMinX() - 10.0f, firstBefore.getMinY(), 16, 32);
    first->getObjectWallCollision()->pushObject({6, 0}, pusher, nullptr);
    EXPECT_NEAR(wall(first).getMinX() - firstBefore.getMinX(), 6.0f, 0.01f);
    EXPECT_GE(wall(second).getMinX(), wall(first).getMaxX() - 0.61f) << "the second went along";
    EXPECT_GT(wall(second).getMinX(), secondBefore.getMinX() + 5.0f);
    EXPECT_NEAR(wall(last).getMaxX(), 640.0f, 0.01f) << "the disabled object stays where it is";
}
