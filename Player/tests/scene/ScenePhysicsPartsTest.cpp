// The physics parts a running scene makes on its layers: bodies falling onto tiles, ropes,
// pins and springs joined in the game's physics world.
#include "FixtureGame.h"
#include "SceneTestSupport.h"
#include "../PhysicsPartJson.h"

#include "GameManager.h"
#include "GameScene.h"
#include "object/Object.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsForceBase.h"
#include "physics/PhysicsRopeParts.h"
#include "physics/PhysicsSpring.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsJointGroove.h"
#include "physics/CCPhysicsJointLimit.h"
#include "physics/CCPhysicsJointPin.h"
#include "physics/CCPhysicsJointSpring.h"
#include "physics/CCPhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scenetest;
using test_support::physicsPartJson;
using test_support::physicsVisualJson;

namespace {

constexpr int kFloorRow = 10; // tiles of 32: the floor's top is at scene y 320
constexpr float kPi = 3.14159265f;

std::string floorTiles()
{
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += std::string(column ? "," : "") + "\"" + std::to_string(column) + "," + std::to_string(kFloorRow) +
                 "\": {\"tilesetId\": 1, \"x\": 0, \"y\": 0}";
    return tiles;
}

std::string pinJson(int upperId, int lowerId)
{
    return physicsVisualJson() + R"(, "width": 6, "height": 6, "upperId": )" + std::to_string(upperId) +
           R"(, "upperX": 0, "upperY": 0, "lowerId": )" + std::to_string(lowerId) + R"(, "lowerX": 0, "lowerY": 0)";
}

std::string springJson(double constant, double naturalLength, int id1, int id2)
{
    return physicsVisualJson() + R"(, "fixConnectAngle1": false, "fixConnectAngle2": false, "springConstant": )" +
           std::to_string(constant) + R"(, "dampingCoefficient": 1, "naturalLength": )" +
           std::to_string(naturalLength) + R"(, "width": 6, "connectId1": )" + std::to_string(id1) +
           R"(, "connectX1": 0, "connectY1": 0, "connectId2": )" + std::to_string(id2) +
           R"(, "connectX2": 200, "connectY2": 100)";
}

// A rope from the point (x, 40) down through its points 10 apart, free at its end.
std::string ropeFrom(double width, double length, int points)
{
    std::string list;
    for (int i = 0; i < points; ++i)
        list += std::string(i ? ", " : "") + "[400, " + std::to_string(60 + 10 * i) + "]";
    return physicsVisualJson() + R"(, "length": )" + std::to_string(length) + R"(, "width": )" +
           std::to_string(width) + R"(, "pointList": [)" + list +
           R"(], "connectId1": 0, "connectX1": 400, "connectY1": 40, "connectId2": 0, "connectX2": 400,
              "connectY2": 200)";
}

class ScenePhysicsParts : public SceneTest {
protected:
    // Plays a scene of the parts (JSON texts) over a tile floor, on a running canvas, with the
    // project's objects when given.
    void play(const std::vector<std::string>& parts, const std::string& objects = "[]",
              const std::string& animations = "[]")
    {
        GameParts game;
        game.objects = objects;
        game.animations = animations;
        game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                            "horzTileCount": 1, "vertTileCount": 1, "wallSetting": [15], "tileData": {}}])";
        game.images = R"([{"id": 1, "name": "Tiles", "filename": ")" + writeImage("tiles.bmp", 32, 32) +
                      R"(", "folder": false}])";
        std::string list;
        for (const std::string& part : parts)
            list += (list.empty() ? "" : ",") + part;
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "Ground", "tile": {)" + floorTiles() +
                                       R"(}}, "layer2": {"name": "Front", "tile": {}})",
                                "[" + list + "]", R"("gravityAccel": 9.8, "gravityDirection": 180)") +
                      "]";
        loadGame(game);
        manager = GameManager::getInstance();
        ASSERT_TRUE(startOnCanvas(1)) << "the scene starts";
    }
    vexa::SceneLayer* layer(int id) const
    {
        vexa::Scene* scene = manager ? manager->getCurrentScene() : nullptr;
        return scene ? scene->getSceneLayer(id) : nullptr;
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            cocos2d::Director::getInstance()->mainLoop(kFrame);
    }
    // The layer's parts of that scene part, in the order the layer made them.
    std::vector<vexa::PhysicsBase*> partsOf(int layerId, int scenePartsId) const
    {
        std::vector<vexa::PhysicsBase*> found;
        cocos2d::__Array* parts = layer(layerId)->getPhysicsObjectList();
        for (ssize_t i = 0; i < parts->count(); ++i) {
            auto* part = static_cast<vexa::PhysicsBase*>(parts->getObjectAtIndex(i));
            if (part->getScenePartsId() == scenePartsId)
                found.push_back(part);
        }
        return found;
    }
    // The layer's explosion or force (these keep no scene part id).
    vexa::PhysicsForceBase* forcePart() const
    {
        cocos2d::__Array* parts = layer(1)->getPhysicsObjectList();
        for (ssize_t i = 0; i < parts->count(); ++i) {
            if (auto* force = dynamic_cast<vexa::PhysicsForceBase*>(parts->getObjectAtIndex(i)))
                return force;
        }
        return nullptr;
    }
    cocos2d::Vec2 scenePosition(const cocos2d::Node* node) const
    {
        return vexa::Scene::getPositionSceneFromCocos2d(node->getPosition(), manager->getCurrentScene());
    }

    GameManager* manager = nullptr;
};

} // namespace

TEST_F(ScenePhysicsParts, ABoxDroppedOnTheTileFloorComesToRestOnIt)
{
    play({physicsPartJson(10, 1, test_support::physicsBodyJson(100, 200, 32, 32, 1))});
    const auto boxes = partsOf(1, 10);
    ASSERT_EQ(boxes.size(), 1u);
    frames(180);
    EXPECT_NEAR(scenePosition(boxes[0]).y, kFloorRow * 32 - 16, 1.5f) << "the box lies on the floor's top";
    const float resting = boxes[0]->getPosition().y;
    frames(30);
    EXPECT_NEAR(boxes[0]->getPosition().y, resting, 0.2f) << "and stays there";
}

TEST_F(ScenePhysicsParts, APartIsMadeOnlyByTheLayerOfItsIndex)
{
    play({physicsPartJson(10, 1, test_support::physicsBodyJson(100, 200, 32, 32, 1), 1)});
    EXPECT_TRUE(partsOf(1, 10).empty());
    ASSERT_EQ(partsOf(2, 10).size(), 1u);
    EXPECT_EQ(partsOf(2, 10)[0]->getLayerId(), 2);
    EXPECT_EQ(partsOf(2, 10)[0]->getPhysicsBody()->getCategoryBitmask(), 2);
}

TEST_F(ScenePhysicsParts, ARopeIsCutIntoSegmentsNoLongerThanItsLengthAllows)
{
    play({physicsPartJson(20, 3, ropeFrom(4, 2, 5))});
    const auto segments = partsOf(1, 20);
    ASSERT_EQ(segments.size(), 6u) << "five listed points and two ends make six segments";
    for (size_t i = 0; i < segments.size(); ++i) {
        auto* segment = dynamic_cast<vexa::PhysicsRopeParts*>(segments[i]);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->getIdx(), static_cast<int>(i));
        // Each segment reaches 4 beyond both ends of its stretch.
        EXPECT_LE(segment->getContentSize().height - 8.0f, 2 * 48 / 5.0f + 1e-3f) << "segment " << i;
    }
    frames(120);
    for (size_t i = 1; i < segments.size(); ++i)
        EXPECT_GT(scenePosition(segments[i]).y, scenePosition(segments[i - 1]).y) << "the rope hangs, segment " << i;
    for (vexa::PhysicsBase* segment : segments)
        EXPECT_FALSE(segment->getIsContacting()) << "segments of one rope never touch each other";
}

// A rope laid out level from a fixed point, its second end connected to nothing (the editor
// makes a new rope with the id -1 there and shows "Connection point: None"): the free end swings
// down, which it could not if that end were held where it was laid.
TEST_F(ScenePhysicsParts, ARopesUnconnectedSecondEndHangsFree)
{
    for (const int secondId : {-1, 0}) {
        SCOPED_TRACE(secondId);
        const std::string rope = physicsVisualJson() + R"(, "length": 2, "width": 4,
            "pointList": [[430, 40], [460, 40], [490, 40]], "connectId1": 0, "connectX1": 400, "connectY1": 40,
            "connectId2": )" + std::to_string(secondId) + R"(, "connectX2": 520, "connectY2": 40)";
        play({physicsPartJson(20, 3, rope)});
        const auto segments = partsOf(1, 20);
        ASSERT_EQ(segments.size(), 4u);
        frames(30);
        EXPECT_GT(scenePosition(segments.back()).y, 80.0f) << "the free end fell below the line it was laid on";
        TearDown();
    }
}

// The editor keeps a connected end's point relative to the part it holds ("connectX1" and
// "connectY1" 0, 5: five below the disk's centre), so the rope begins where it is tied, not at
// that offset read as a point of the scene.
TEST_F(ScenePhysicsParts, ARopeTiedToAPartBeginsAtThePointItIsTiedTo)
{
    std::string rope = ropeFrom(4, 2, 5);
    rope.replace(rope.find(R"("connectId1": 0, "connectX1": 400, "connectY1": 40)"),
                 std::string(R"("connectId1": 0, "connectX1": 400, "connectY1": 40)").size(),
                 R"("connectId1": 10, "connectSubId1": -1, "connectX1": 0, "connectY1": 5)");
    play({physicsPartJson(10, 0, test_support::physicsBodyJson(400, 35, 20, 20, 1)), physicsPartJson(20, 3, rope)});
    const auto disks = partsOf(1, 10);
    const auto segments = partsOf(1, 20);
    ASSERT_EQ(disks.size(), 1u);
    ASSERT_EQ(segments.size(), 6u);
    // The first segment runs from the tied point, five below the disk's centre, towards the first
    // listed point (400, 60), and stays there as the scene plays.
    for (int frame : {0, 30}) {
        frames(frame);
        const cocos2d::Vec2 disk = scenePosition(disks[0]);
        const cocos2d::Vec2 segment = scenePosition(segments[0]);
        EXPECT_NEAR(segment.x, 400.0f, 2.0f) << "after " << frame << " frames";
        EXPECT_GT(segment.y, disk.y) << "after " << frame << " frames";
        EXPECT_LT(segment.distance(disk), 20.0f) << "after " << frame << " frames";
    }
}

TEST_F(ScenePhysicsParts, APinWithAFreeLowerEndHoldsItsBodyWithoutJoints)
{
    play({physicsPartJson(10, 0, test_support::physicsBodyJson(300, 100, 20, 20, 1)),
          physicsPartJson(11, 2, pinJson(10, -1))});
    const auto disks = partsOf(1, 10);
    ASSERT_EQ(disks.size(), 1u);
    cocos2d::PhysicsBody* body = disks[0]->getPhysicsBody();
    EXPECT_FALSE(body->isDynamic()) << "the pin holds the disk in place";
    EXPECT_TRUE(body->getJoints().empty());
    const cocos2d::Vec2 start = disks[0]->getPosition();
    frames(60);
    EXPECT_EQ(disks[0]->getPosition(), start);
}

TEST_F(ScenePhysicsParts, ASpringGetsItsStiffnessAndRestLengthInPixels)
{
    play({physicsPartJson(10, 0, test_support::physicsBodyJson(200, 150, 20, 20, 1)),
          physicsPartJson(12, 4, springJson(48, 2, -1, 10))});
    const auto springs = partsOf(1, 12);
    ASSERT_EQ(springs.size(), 1u);
    auto* spring = dynamic_cast<vexa::PhysicsSpring*>(springs[0]);
    ASSERT_NE(spring, nullptr);
    ASSERT_NE(spring->getJoint(), nullptr);
    EXPECT_NEAR(spring->getJoint()->getStiffness(), 1000.0f, 1e-3f);
    EXPECT_NEAR(spring->getJoint()->getRestLength(), 96.0f, 1e-3f);
    frames(30);
    EXPECT_GT(spring->getScaleY(), 0.0f) << "the drawing follows the joint";
}

TEST_F(ScenePhysicsParts, DisablingALayerTakesItsPartsOutOfTheSimulation)
{
    play({physicsPartJson(10, 1, test_support::physicsBodyJson(100, 100, 32, 32, 1))});
    const auto boxes = partsOf(1, 10);
    ASSERT_EQ(boxes.size(), 1u);
    layer(1)->setPhysicsPartsEnabled(false);
    EXPECT_FALSE(boxes[0]->getPhysicsBody()->isEnabled());
    const cocos2d::Vec2 held = boxes[0]->getPosition();
    frames(30);
    EXPECT_EQ(boxes[0]->getPosition(), held) << "a disabled body does not fall";
    layer(1)->setPhysicsPartsEnabled(true);
    frames(30);
    EXPECT_LT(boxes[0]->getPosition().y, held.y) << "enabled again, it falls";
}

namespace {

// An explosion or force at the scene point, its rays around the direction (degrees clockwise
// from up) across a fan of 90 degrees, 200 long.
std::string forceJson(int x, int y, double direction, double strength, const std::string& kind)
{
    return R"("rotateAccordingToConnectedObject": false, "limitDirectionRange": true, "enableBySwitch": false,
        "strength": )" + std::to_string(strength) + R"(, "direction": )" + std::to_string(direction) +
           R"(, "rangeType": 0, "fanAngle": 90, "bandWidth": 0, "connectId": 0, "connectX": )" + std::to_string(x) +
           R"(, "connectY": )" + std::to_string(y) + R"(, "useVerificationKey": false, )" + kind;
}

const char* kExplosion = R"("duration300": 0, "effectiveDistance": 200, "effectiveInfinite": false, "switchId": 0,
    "switchObjectId": 0, "switchQualifierId": 0, "keyId": 0)";
const char* kMagnet = R"("attractiveForce": true, "constantForce": true, "distance": 200, "infinite": false,
    "attractiveForceSwitchId": 0, "attractiveForceSwitchObjectId": 0, "attractiveForceSwitchQualifierId": 0,
    "repulsiveForceSwitchId": 0, "repulsiveForceSwitchObjectId": 0, "repulsiveForceSwitchQualifierId": 0,
    "attractiveForceKeyId": 0, "repulsiveForceKeyId": 0)";

} // namespace

TEST_F(ScenePhysicsParts, AnExplosionThrowsTheBoxAwayAndAMagnetPullsIt)
{
    // Boxes resting on the floor; the explosion left of the first fires right, the magnet right
    // of the second looks left at it.
    play({physicsPartJson(10, 1, test_support::physicsBodyJson(200, 300, 20, 20, 1)),
          physicsPartJson(11, 6, forceJson(150, 300, 90, 20000, kExplosion)),
          physicsPartJson(12, 1, test_support::physicsBodyJson(450, 300, 20, 20, 1)),
          physicsPartJson(13, 7, forceJson(550, 300, 270, 20000, kMagnet))});
    const auto thrown = partsOf(1, 10);
    const auto pulled = partsOf(1, 12);
    ASSERT_EQ(thrown.size(), 1u);
    ASSERT_EQ(pulled.size(), 1u);
    const float thrownStart = thrown[0]->getPosition().x;
    const float pulledStart = pulled[0]->getPosition().x;
    frames(30);
    EXPECT_GT(thrown[0]->getPosition().x, thrownStart + 5.0f) << "the explosion pushes the box away from it";
    EXPECT_GT(pulled[0]->getPosition().x, pulledStart + 5.0f) << "the magnet pulls the box toward it";
}

TEST_F(ScenePhysicsParts, AnObjectsPartsAreMadeBesideItAndDrawnByItsPriority)
{
    // Object 1 carries a disk behind it (priority 0 below 2), laid out at a fraction of a unit, and
    // a rectangle in front (priority 2).
    const std::string parts = "[" + physicsPartJson(1, 0, test_support::physicsBodyJson(20.5, -10.25, 10, 10, 1), 0, 0) +
                              "," + physicsPartJson(2, 1, test_support::physicsBodyJson(0, 0, 8, 8, 1), 0, 2) + "]";
    const std::string objects = "[" +
                                objectJson(1, "[" + actionJson(1) + "]", "[]",
                                           R"("type": 1, "physicsSettingFlag": true, "priorityInPhysics": 2,
                                              "physicsSetting": {"physicsAffected": false, "affectPhysics": false,
                                              "followConnectedPhysics": false, "density": 1, "mass": 1,
                                              "friction": 0.5, "repulsion": 0, "nonCollisionGroup": []},
                                              "physicsPartList": )" + parts) +
                                "]";
    play({placedJson(5, 1, 300, 100)}, objects);
    auto* object = static_cast<vexa::Object*>(layer(1)->getObjectList()->getObjectAtIndex(0));
    ASSERT_EQ(object->getPhysicsPartsList()->count(), 2);
    ASSERT_EQ(object->getDrawBackPhysicsPartsList()->count(), 1);
    ASSERT_EQ(object->getDrawFrontPhysicsPartsList()->count(), 1);
    auto* behind = static_cast<vexa::PhysicsBase*>(object->getDrawBackPhysicsPartsList()->getObjectAtIndex(0));
    EXPECT_EQ(behind->getName(), "Disk");
    EXPECT_EQ(behind->getRootObject(), object);
    EXPECT_FALSE(behind->isVisible()) << "the object draws its parts";
    const cocos2d::Vec2 at = vexa::Scene::getPositionCocos2dFromScene(object->getPosition(), manager->getCurrentScene());
    EXPECT_NEAR(behind->getPosition().x, at.x + 20.5f, 1e-3f);
    EXPECT_NEAR(behind->getPosition().y, at.y + 10.25f, 1.0f) << "placed from the object, y up";
    EXPECT_TRUE(layer(1)->getPhysicsObjectList()->containsObject(behind));

    behind->retain();
    object->removeAllPhysicsParts();
    EXPECT_FALSE(layer(1)->getPhysicsObjectList()->containsObject(behind)) << "removed parts leave the layer";
    EXPECT_EQ(behind->getParent(), nullptr);
    EXPECT_EQ(behind->getRootObject(), nullptr) << "and hold nothing";
    behind->release();
}

TEST_F(ScenePhysicsParts, OnlyAnObjectsPinThatFollowsItIsAmongItsParts)
{
    // Pin 2 ties the object's disk to the object itself (99999998, its body: the object has an
    // animation), so it follows the object; pin 3 holds the disk with a free lower end and follows
    // nothing; axis 4 turns the disk.
    std::string axis = test_support::physicsAxisJson(10, false, false);
    const std::string unconnected = R"("upperId": 0)";
    axis.replace(axis.find(unconnected), unconnected.size(), R"("upperId": 1)");
    const std::string parts = "[" + physicsPartJson(1, 0, test_support::physicsBodyJson(20, -10, 10, 10, 1), 0, 0) +
                              "," + physicsPartJson(2, 2, pinJson(1, 99999998), 0, 2) + "," +
                              physicsPartJson(3, 2, pinJson(1, -1), 0, 3) + "," + physicsPartJson(4, 5, axis, 0, 4) +
                              "]";
    const std::string objects = "[" +
                                objectJson(1, R"([{"id": 1, "name": "Run", "objCommandList": [], "animMotionId": 1}])", "[]",
                                           R"("type": 1, "physicsSettingFlag": true, "priorityInPhysics": 2,
                                              "physicsSetting": {"physicsAffected": false, "affectPhysics": false,
                                              "followConnectedPhysics": false, "density": 1, "mass": 1,
                                              "friction": 0.5, "repulsion": 0, "nonCollisionGroup": []},
                                              "animationId": 1, "physicsPartList": )" + parts) +
                                "]";
    play({placedJson(5, 1, 300, 100)}, objects, runnerGame("[]", "").animations);
    auto* object = static_cast<vexa::Object*>(layer(1)->getObjectList()->getObjectAtIndex(0));
    ASSERT_NE(object->getphysicsNode(), nullptr);
    std::vector<int> listed;
    for (ssize_t i = 0; i < object->getPhysicsPartsList()->count(); ++i)
        listed.push_back(static_cast<vexa::PhysicsBase*>(object->getPhysicsPartsList()->getObjectAtIndex(i))
                             ->getScenePartsId());
    EXPECT_EQ(listed, (std::vector<int>{1, 2})) << "the disk and the pin that follows the object, not the axis";
    cocos2d::__Array* front = object->getDrawFrontPhysicsPartsList();
    ASSERT_EQ(front->count(), 3) << "both pins and the axis are drawn with the object";
    auto* idle = static_cast<vexa::PhysicsBase*>(front->getObjectAtIndex(1));
    ASSERT_EQ(idle->getScenePartsId(), 3);
    EXPECT_EQ(idle->getFollowObject(), nullptr);

    idle->retain();
    object->removeAllPhysicsParts();
    EXPECT_EQ(idle->getParent(), nullptr) << "the pin that follows nothing goes with the object too";
    EXPECT_EQ(idle->getRootObject(), nullptr);
    idle->release();
}

TEST_F(ScenePhysicsParts, AnEndOnARopePointHoldsTheSegmentAtThatPoint)
{
    // The rope of five points runs from (400, 40) through (400, 60) .. (400, 100) to (400, 200) in
    // six segments; an explosion is tied to one of its points, numbered from 0 at its start. The
    // point's number is the x of the explosion's connection.
    const struct {
        const char* name;
        int point;
        int segment;
    } cases[] = {
        {"the rope's start", 0, 0},
        {"its second inner point", 2, 2},
        {"its end", 6, 5},
    };
    for (const auto& c : cases) {
        std::string force = forceJson(c.point, 0, 90, 0, kExplosion);
        const std::string unconnected = R"("connectId": 0)";
        force.replace(force.find(unconnected), unconnected.size(), R"("connectId": 20, "connectSubId": -1)");
        play({physicsPartJson(20, 3, ropeFrom(4, 2, 5)), physicsPartJson(21, 6, force)});
        vexa::PhysicsForceBase* tied = forcePart();
        ASSERT_NE(tied, nullptr) << c.name;
        auto* segment = dynamic_cast<vexa::PhysicsRopeParts*>(tied->getConnectedTarget());
        ASSERT_NE(segment, nullptr) << c.name << ": the explosion holds a segment of the rope";
        EXPECT_EQ(segment->getIdx(), c.segment) << c.name;
        const float half = segment->getContentSize().height * 0.5f;
        EXPECT_NEAR(tied->getConnectedAnchor().getLength(), half, 0.01f) << c.name << ": at the segment's end";
        TearDown(); // each case on a canvas of its own
    }
}

// An explosion or a force tied to a point of a rectangle laid turned by 30 degrees (and held
// there by a pin with nothing below it) casts its rays from that point from its first frame on.
TEST_F(ScenePhysicsParts, APartTiedToATurnedBodyCastsFromThePointItIsTiedTo)
{
    const struct {
        const char* name;
        int type;
        const char* kind;
    } cases[] = {{"an explosion", 6, kExplosion}, {"a force", 7, kMagnet}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string force = forceJson(30, 0, 90, 0, c.kind);
        const std::string unconnected = R"("connectId": 0)";
        force.replace(force.find(unconnected), unconnected.size(), R"("connectId": 10, "connectSubId": -1)");
        std::string box = test_support::physicsBodyJson(300, 100, 60, 20, 1);
        box.replace(box.find(R"("rotation": 0)"), std::string(R"("rotation": 0)").size(), R"("rotation": 30)");
        play({physicsPartJson(10, 1, box), physicsPartJson(11, 2, pinJson(10, -1)),
              physicsPartJson(12, c.type, force)});
        const auto boxes = partsOf(1, 10);
        ASSERT_EQ(boxes.size(), 1u);
        const vexa::PhysicsForceBase* tied = forcePart();
        ASSERT_NE(tied, nullptr);
        ASSERT_NEAR(boxes[0]->getRotation(), 30.0f, 1e-3f);
        // 30 along the box's length from its centre: turned clockwise by 30 degrees, so below right
        // of the centre in the scene (y down).
        const cocos2d::Vec2 point = scenePosition(boxes[0]) + cocos2d::Vec2(30.0f * std::cos(kPi / 6), 30.0f * 0.5f);
        for (int frame : {0, 1, 30}) {
            frames(frame);
            const cocos2d::Vec2 at = scenePosition(tied);
            EXPECT_LT(at.distance(point), 0.01f) << "after " << frame << " frames the rays start at " << at.x << ", "
                                                 << at.y << ", not at " << point.x << ", " << point.y;
        }
        TearDown();
    }
}

namespace {

// Where the joints on the body hold it, in the world: its side of every limit, spring and groove
// joint (a groove's own body at the groove's start).
std::vector<cocos2d::Vec2> attachmentsOn(cocos2d::PhysicsBody* body)
{
    std::vector<cocos2d::Vec2> points;
    for (cocos2d::PhysicsJoint* joint : body->getJoints()) {
        const bool isA = joint->getBodyA() == body;
        cocos2d::Vec2 anchor;
        if (auto* limit = dynamic_cast<cocos2d::PhysicsJointLimit*>(joint))
            anchor = isA ? limit->getAnchr1() : limit->getAnchr2();
        else if (auto* spring = dynamic_cast<cocos2d::PhysicsJointSpring*>(joint))
            anchor = isA ? spring->getAnchr1() : spring->getAnchr2();
        else if (auto* groove = dynamic_cast<cocos2d::PhysicsJointGroove*>(joint))
            anchor = isA ? groove->getGrooveA() : groove->getAnchr2();
        else
            continue;
        points.push_back(body->local2World(anchor));
    }
    return points;
}

// Where the rope's segments tied to the body hold on, in the world.
std::vector<cocos2d::Vec2> ropeEndsOn(cocos2d::PhysicsBody* body)
{
    std::vector<cocos2d::Vec2> points;
    for (cocos2d::PhysicsJoint* joint : body->getJoints()) {
        if (auto* limit = dynamic_cast<cocos2d::PhysicsJointLimit*>(joint)) {
            const bool isA = joint->getBodyA() == body;
            cocos2d::PhysicsBody* segment = isA ? joint->getBodyB() : joint->getBodyA();
            points.push_back(segment->local2World(isA ? limit->getAnchr2() : limit->getAnchr1()));
        }
    }
    return points;
}

// The angle between a groove on the body and the line from its start to the spring's other end,
// in degrees; 0 when the groove runs along the spring.
float grooveAngleOn(cocos2d::PhysicsBody* body)
{
    cocos2d::Vec2 groove;
    cocos2d::Vec2 spring;
    for (cocos2d::PhysicsJoint* joint : body->getJoints()) {
        if (auto* g = dynamic_cast<cocos2d::PhysicsJointGroove*>(joint); g && joint->getBodyA() == body)
            groove = body->local2World(g->getGrooveB()) - body->local2World(g->getGrooveA());
        if (auto* s = dynamic_cast<cocos2d::PhysicsJointSpring*>(joint))
            spring = joint->getBodyB()->local2World(s->getAnchr2()) - body->local2World(s->getAnchr1());
    }
    return std::abs(groove.getAngle(spring)) * 180.0f / kPi;
}

} // namespace

// A rope's first end and a spring's first end tied 30 along a rectangle laid turned by 30
// degrees, the rectangle held by a pin or free to fall: the joint holds the rectangle at that
// point of it, not at one turned once more, and the rope's end settles there.
TEST_F(ScenePhysicsParts, AJointTiedToATurnedBodyHoldsItAtThePointItIsTiedTo)
{
    std::string rope = ropeFrom(4, 2, 5);
    const std::string ropeStart = R"("connectId1": 0, "connectX1": 400, "connectY1": 40)";
    rope.replace(rope.find(ropeStart), ropeStart.size(), R"("connectId1": 10, "connectSubId1": -1, "connectX1": 30,
        "connectY1": 0)");
    std::string spring = springJson(1, 2, 10, -1);
    const std::string springStart = R"("connectX1": 0)";
    spring.replace(spring.find(springStart), springStart.size(), R"("connectSubId1": -1, "connectX1": 30)");
    std::string fixed = spring;
    const std::string loose = R"("fixConnectAngle1": false, "fixConnectAngle2": false)";
    fixed.replace(fixed.find(loose), loose.size(), R"("fixConnectAngle1": true, "fixConnectAngle2": true)");
    const struct {
        const char* name;
        int type;
        const std::string& part;
        bool held;
    } cases[] = {
        {"a rope held", 3, rope, true},
        {"a rope free", 3, rope, false},
        {"a spring held", 4, spring, true},
        {"a spring free", 4, spring, false},
        {"a spring of fixed angles", 4, fixed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rope's end on the pinned box has settled within a second.
        const bool settles = c.type == 3 && c.held;
        std::string box = test_support::physicsBodyJson(370, 40, 60, 20, 1);
        box.replace(box.find(R"("rotation": 0)"), std::string(R"("rotation": 0)").size(), R"("rotation": 30)");
        std::vector<std::string> parts {physicsPartJson(10, 1, box), physicsPartJson(12, c.type, c.part)};
        if (c.held)
            parts.push_back(physicsPartJson(11, 2, pinJson(10, -1)));
        play(parts);
        const auto boxes = partsOf(1, 10);
        ASSERT_EQ(boxes.size(), 1u);
        cocos2d::PhysicsBody* body = boxes[0]->getPhysicsBody();
        // A free box has begun to fall by the time the scene runs.
        ASSERT_NEAR(body->getRotation(), 30.0f, c.held ? 1e-3f : 5.0f);
        // 30 along the box's length from its centre, turned clockwise with the box (y up).
        const auto tiedPoint = [body] {
            const float turned = -body->getRotation() * kPi / 180.0f;
            return body->getPosition() + cocos2d::Vec2(30.0f * std::cos(turned), 30.0f * std::sin(turned));
        };
        for (int frame : {0, 1}) {
            frames(frame);
            const cocos2d::Vec2 tied = tiedPoint();
            const auto points = attachmentsOn(body);
            ASSERT_FALSE(points.empty());
            for (const cocos2d::Vec2& at : points)
                EXPECT_LT(at.distance(tied), 0.01f) << "after " << frame << " frames the joint holds the box at "
                                                    << at.x << ", " << at.y << ", not at " << tied.x << ", "
                                                    << tied.y;
            if (&c.part == &fixed) {
                EXPECT_EQ(points.size(), 3u) << "the spring and both grooves";
                EXPECT_LT(grooveAngleOn(body), 0.01f)
                    << "after " << frame << " frames the box's groove runs along the spring";
            }
        }
        if (settles) {
            frames(60);
            const auto ends = ropeEndsOn(body);
            ASSERT_FALSE(ends.empty());
            for (const cocos2d::Vec2& end : ends)
                EXPECT_LT(end.distance(tiedPoint()), 1.0f) << "the rope's end settled at " << end.x << ", " << end.y;
        }
        TearDown();
    }
}
