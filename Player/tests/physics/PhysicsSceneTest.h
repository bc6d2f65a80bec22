#pragma once

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {

constexpr float STEP = 1.0f / 60.0f;
constexpr float GRAVITY = -100.0f;
// Collision bit masks: the lowest layers, and all but the highest.
constexpr int LAYER_1 = 1 << 0;
constexpr int LAYER_2 = 1 << 1;
constexpr int ALL_BUT_HIGHEST = 0x7fffffff;

// A running scene with physics, headless; the tests step its world by hand.
class PhysicsSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cocos2d::PhysicsWorld::installSceneHooks(); // other tests may have replaced them
        scene = cocos2d::Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        world = scene->getPhysicsWorld();
        world->setAutoStep(false);
        world->setGravity(cocos2d::Vec2(0.0f, GRAVITY));
        cocos2d::Director::getInstance()->runWithScene(scene);
        cocos2d::Director::getInstance()->mainLoop(0.0f); // the scene enters
    }

    void TearDown() override { cocos2d::Director::getInstance()->reset(); }

    /** A new node carrying the body, added to the parent (the scene when none). */
    cocos2d::Node* place(cocos2d::PhysicsBody* body, const cocos2d::Vec2& position, cocos2d::Node* parent = nullptr)
    {
        auto* node = cocos2d::Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    /** A long static edge along y = 0. */
    cocos2d::Node* placeGround(cocos2d::Node* parent = nullptr)
    {
        return place(cocos2d::PhysicsBody::createEdgeSegment(cocos2d::Vec2(-1000.0f, 0.0f),
                                                             cocos2d::Vec2(1000.0f, 0.0f)),
                     cocos2d::Vec2::ZERO, parent);
    }

    void run(float seconds)
    {
        const long steps = std::lround(seconds / STEP);
        for (long i = 0; i < steps; ++i) {
            world->step(STEP);
        }
    }

    cocos2d::Scene* scene = nullptr;
    cocos2d::PhysicsWorld* world = nullptr;
};

} // namespace physics_test
