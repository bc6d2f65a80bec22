/*
 * Checks which bodies the game lets collide, by calling the static pass rules directly and by
 * dropping a ball in a real physics world. The fixture builds a running canvas with downward
 * gravity; a drop places a fixed floor and a ball, steps one second, and compares the ball's
 * height with the floor's centre at y = 100. Above it the ball was stopped, below it the ball
 * passed. Tests that need two drops rebuild the fixture in between.
 */
#include "GameManager.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "collision/Slope.h"
#include "base/CCDirector.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsWorld.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsRopeParts.h"
#include "../PhysicsPartJson.h"

#include <gtest/gtest.h>

namespace {

// Serves parts whose create takes no arguments; rope parts need the specialisation below, since
// theirs takes the part's data.
template <class Part>
Part* makePart()
{
    return Part::create();
}

// A segment of no length: the tests give it the body they drop.
template <>
vexa::PhysicsRopeParts* makePart<vexa::PhysicsRopeParts>()
{
    return vexa::PhysicsRopeParts::create(
        test_support::physicsPart(test_support::physicsPartJson(1, 3, test_support::physicsRopeJson(4, 2, 1))),
        nullptr, 1, 0);
}

// Owns the manager and the canvas for one drop. Some tests call TearDown and SetUp themselves to
// get an empty world, after which nodes and parts from before must not be used.
class PhysicsContactRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        cocos2d::PhysicsWorld::installSceneHooks();
        manager = GameManager::getInstance();
        canvas = manager->createCanvas(0, false);
        ASSERT_NE(canvas, nullptr);
        // runWithScene just queues the scene; it becomes the running one in the next mainLoop.
        cocos2d::Director::getInstance()->runWithScene(canvas);
        cocos2d::Director::getInstance()->mainLoop(0.0f); // the canvas enters
        manager->setGravity(10.0f, 180.0f);                // straight down
    }
    void TearDown() override
    {
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        // Comes last so that autoreleased nodes, parts and bodies that nothing else holds are
        // freed before another world is built.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    // Puts a body into the canvas. The group tells the contact rules what kind of body it is: the
    // tests pass -2 with tile edges, -3 with slopes and 3 with rope segments. An owner becomes the
    // body's node, so that the rules can reach the slope's or part's own data; without one a plain
    // node serves.
    cocos2d::Node* place(cocos2d::PhysicsBody* body, const cocos2d::Vec2& position, int group,
                         cocos2d::Node* owner = nullptr)
    {
        body->setGroup(group);
        // The default mask of 0 reports no contacts in cocos2d-x, so the rules would not be asked.
        body->setContactTestBitmask(-1); // as the owners of tiles, objects and parts ask
        cocos2d::Node* node = owner ? owner : cocos2d::Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        canvas->addChild(node);
        return node;
    }
    /** Where a small ball dropped above a one-way tile edge from a to b ends after a second. */
    float dropOnto(const cocos2d::Vec2& a, const cocos2d::Vec2& b)
    {
        auto* edge = cocos2d::PhysicsBody::createEdgeSegment(a, b);
        edge->setDynamic(false);
        place(edge, cocos2d::Vec2(100, 100), -2);
        // The ball starts 40 above the edge. With a radius of 4 it comes to rest near y = 104 if
        // stopped, and is well below 100 after a second if not.
        cocos2d::Node* ball = place(cocos2d::PhysicsBody::createCircle(4.0f), cocos2d::Vec2(100, 140), 1);
        for (int i = 0; i < 60; ++i)
            manager->updatePhysics(1.0f / 60.0f);
        return ball->getPosition().y;
    }

    /** Where a ball part ends a second after it is dropped above a floor part. */
    float dropPartOnto(vexa::PhysicsBase* floorPart, int floorGroup, vexa::PhysicsBase* ballPart, int ballGroup)
    {
        // The box is 10 high about y = 100, so its top is at 105 and a stopped ball rests near
        // 109.
        auto* floor = cocos2d::PhysicsBody::createBox(cocos2d::Size(200, 10));
        floor->setDynamic(false);
        place(floor, cocos2d::Vec2(100, 100), floorGroup, floorPart);
        cocos2d::Node* ball = place(cocos2d::PhysicsBody::createCircle(4.0f), cocos2d::Vec2(100, 140), ballGroup, ballPart);
        for (int i = 0; i < 60; ++i)
            manager->updatePhysics(1.0f / 60.0f);
        return ball->getPosition().y;
    }
    // Sets the two values that the rules compare between parts: the layer, and the id shared by
    // the segments of one rope.
    template <class Part>
    Part* part(int layerId, int scenePartsId)
    {
        Part* made = makePart<Part>();
        made->setLayerId(layerId);
        made->setScenePartsId(scenePartsId);
        return made;
    }

    GameManager* manager = nullptr;
    cocos2d::Scene* canvas = nullptr;
};

} // namespace

TEST(PhysicsContactRule, OneWayTileEdgesStopOnlyBodiesOnTheirLeft)
{
    const cocos2d::Vec2 a(0, 0), b(10, 0);
    // Despite the name, true means that the edge stops the body. Going from a to b, left is the
    // side of greater y, so (5, 1) is stopped and (5, -1) is not; swapping the ends, as in the
    // last check, swaps the sides.
    EXPECT_TRUE(GameManager::checkPassTile(a, b, {5, 1}));
    EXPECT_FALSE(GameManager::checkPassTile(a, b, {5, -1}));
    EXPECT_FALSE(GameManager::checkPassTile(a, b, {20, 0})) << "a body on the edge's line passes";
    EXPECT_FALSE(GameManager::checkPassTile(b, a, {5, 1}));
}

TEST_F(PhysicsContactRules, ABallLandsOnAnEdgeFromItsLeftAndFallsThroughTheOtherWay)
{
    EXPECT_GT(dropOnto({-50, 0}, {50, 0}), 100.0f) << "seen from the left end, the ball above is on the left";
}

TEST_F(PhysicsContactRules, AReversedEdgeLetsTheBallThrough)
{
    EXPECT_LT(dropOnto({50, 0}, {-50, 0}), 100.0f);
}

TEST_F(PhysicsContactRules, BodiesSharingATagBitNeverCollide)
{
    auto* floor = cocos2d::PhysicsBody::createBox(cocos2d::Size(200, 10));
    floor->setDynamic(false);
    // The tags 0110 and 0100 have the bit 0100 in common, which is enough to let the ball through
    // although the groups would allow a collision.
    floor->setTag(0b0110);
    place(floor, cocos2d::Vec2(100, 100), 2);
    auto* ballBody = cocos2d::PhysicsBody::createCircle(4.0f);
    ballBody->setTag(0b0100);
    cocos2d::Node* ball = place(ballBody, cocos2d::Vec2(100, 140), 2);
    for (int i = 0; i < 60; ++i)
        manager->updatePhysics(1.0f / 60.0f);
    EXPECT_LT(ball->getPosition().y, 100.0f);
}

TEST(PhysicsContactRule, OneWaySlopesLetBodiesThroughFromTheirPassableSide)
{
    // A rising slope: above its line is the upper side.
    const cocos2d::Vec2 start(0, 0), end(10, 10), above(0, 5), below(5, 0);
    // As with tile edges, true means stopped. The line is y = x, so (0, 5) is above it and (5, 0)
    // below. With fromUpper alone set, the body above passes (false) and the one below is stopped
    // (true).
    const struct {
        bool fromUpper;
        bool fromLower;
        bool stopsAbove;
        bool stopsBelow;
    } cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::checkPassSlope(start, end, c.fromUpper, c.fromLower, above), c.stopsAbove);
        EXPECT_EQ(GameManager::checkPassSlope(start, end, c.fromUpper, c.fromLower, below), c.stopsBelow);
    }
    EXPECT_TRUE(GameManager::checkPassSlope(start, end, true, true, {20, 20})) << "a body on the line collides";
}

TEST_F(PhysicsContactRules, ASlopeStopsAFallingBallUnlessItIsPassableFromAbove)
{
    for (const bool passableFromUpper : {false, true}) {
        // Placed at (100, 100), the edge runs from (-400, 95) to (600, 105) and crosses y = 100
        // right under the ball. The slope is given the same rise of 10 over 1000.
        auto* edge = cocos2d::PhysicsBody::createEdgeSegment({-500, -5}, {500, 5});
        edge->setDynamic(false);
        place(edge, cocos2d::Vec2(100, 100), -3, vexa::Slope::create({0, 0}, {1000, 10}, passableFromUpper, false));
        cocos2d::Node* ball = place(cocos2d::PhysicsBody::createCircle(4.0f), cocos2d::Vec2(100, 140), 1);
        for (int i = 0; i < 60; ++i)
            manager->updatePhysics(1.0f / 60.0f);
        EXPECT_EQ(ball->getPosition().y > 100.0f, !passableFromUpper) << passableFromUpper;
        // The position is read before this, as removal may free the ball. Emptying the canvas
        // keeps the first slope from stopping the ball of the second pass.
        ball->removeFromParent();
        canvas->removeAllChildren();
    }
}

TEST_F(PhysicsContactRules, PartsMeetOnlyOnTheirOwnLayer)
{
    EXPECT_GT(dropPartOnto(part<vexa::PhysicsBase>(1, 1), 2, part<vexa::PhysicsBase>(1, 2), 2), 100.0f);
    // A fresh world, since the first floor would otherwise still lie under the second ball.
    TearDown();
    SetUp();
    EXPECT_LT(dropPartOnto(part<vexa::PhysicsBase>(1, 1), 2, part<vexa::PhysicsBase>(2, 2), 2), 100.0f)
        << "a part on layer 2 falls through one on layer 1";
}

TEST_F(PhysicsContactRules, SegmentsOfOneRopeNeverCollideThoseOfTwoRopesDo)
{
    // Both parts have layer 1 and id 7, so they count as one rope and pass; in the second drop the
    // ids 7 and 8 make them two ropes, which collide.
    EXPECT_LT(dropPartOnto(part<vexa::PhysicsRopeParts>(1, 7), 3, part<vexa::PhysicsRopeParts>(1, 7), 3), 100.0f);
    TearDown();
    SetUp();
    EXPECT_GT(dropPartOnto(part<vexa::PhysicsRopeParts>(1, 7), 3, part<vexa::PhysicsRopeParts>(1, 8), 3), 100.0f);
}

TEST_F(PhysicsContactRules, ARopeSegmentIsMarkedOnContactAndPassesTheBodyItIgnores)
{
    auto* floorPart = part<vexa::PhysicsBase>(1, 1);
    auto* segment = part<vexa::PhysicsRopeParts>(1, 2);
    EXPECT_GT(dropPartOnto(floorPart, 2, segment, 3), 100.0f);
    EXPECT_TRUE(segment->getIsContacting());
    TearDown();
    SetUp();
    // TearDown emptied the pool that kept the earlier parts alive, so both pointers are taken
    // anew.
    floorPart = part<vexa::PhysicsBase>(1, 1);
    segment = part<vexa::PhysicsRopeParts>(1, 2);
    auto* floor = cocos2d::PhysicsBody::createBox(cocos2d::Size(200, 10));
    floor->setDynamic(false);
    place(floor, cocos2d::Vec2(100, 100), 2, floorPart);
    // Set before the segment enters the canvas, so it holds from the first contact. Layers and
    // groups are as in the first drop, which leaves the ignored body as the sole reason to fall
    // through.
    segment->setIgnoreBody(floor);
    cocos2d::Node* ball = place(cocos2d::PhysicsBody::createCircle(4.0f), cocos2d::Vec2(100, 140), 3, segment);
    for (int i = 0; i < 60; ++i)
        manager->updatePhysics(1.0f / 60.0f);
    EXPECT_LT(ball->getPosition().y, 100.0f) << "the ignored body lets the segment through";
}
