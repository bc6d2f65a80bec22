#include "GameManager.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsWorld.h"

#include <gtest/gtest.h>

namespace {

class PhysicsContactRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        cocos2d::PhysicsWorld::installSceneHooks();
        manager = GameManager::getInstance();
        canvas = manager->createCanvas(0, false);
        ASSERT_NE(canvas, nullptr);
        cocos2d::Director::getInstance()->runWithScene(canvas);
        cocos2d::Director::getInstance()->mainLoop(0.0f); // the canvas enters
        manager->setGravity(10.0f, 180.0f);                // straight down
    }
    void TearDown() override
    {
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    cocos2d::Node* place(cocos2d::PhysicsBody* body, const cocos2d::Vec2& position, int group)
    {
        body->setGroup(group);
        body->setContactTestBitmask(-1); // as the owners of tiles, objects and parts ask
        auto* node = cocos2d::Node::create();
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
        cocos2d::Node* ball = place(cocos2d::PhysicsBody::createCircle(4.0f), cocos2d::Vec2(100, 140), 1);
        for (int i = 0; i < 60; ++i)
            manager->updatePhysics(1.0f / 60.0f);
        return ball->getPosition().y;
    }

    GameManager* manager = nullptr;
    cocos2d::Scene* canvas = nullptr;
};

} // namespace

TEST(PhysicsContactRule, OneWayTileEdgesStopOnlyBodiesOnTheirLeft)
{
    const cocos2d::Vec2 a(0, 0), b(10, 0);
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
    floor->setTag(0b0110);
    place(floor, cocos2d::Vec2(100, 100), 2);
    auto* ballBody = cocos2d::PhysicsBody::createCircle(4.0f);
    ballBody->setTag(0b0100);
    cocos2d::Node* ball = place(ballBody, cocos2d::Vec2(100, 140), 2);
    for (int i = 0; i < 60; ++i)
        manager->updatePhysics(1.0f / 60.0f);
    EXPECT_LT(ball->getPosition().y, 100.0f);
}
