#pragma once

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "math/Mat4.h"

#include <gtest/gtest.h>

namespace enginetest {

/**
 * A clean, headless director with a 480×320 design size and the 2D projection, as the runtime
 * sets it. The drawing setup and the physics hooks of the program are put back afterwards.
 */
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director = cocos2d::Director::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        director->setRenderHooks(cocos2d::Director::RenderHooks());
        director->setAnimationInterval(1.0 / 60.0);
        director->setViewGeometry(cocos2d::Size(480, 320));
        director->setProjection(cocos2d::Director::Projection::_2D);
    }
    void TearDown() override
    {
        director->reset();
        director->setRenderer(_savedRenderer);
        director->setRenderHooks(_savedRenderHooks);
        cocos2d::Scene::setPhysicsHooks(_savedPhysicsHooks);
    }

    /** Runs a fresh scene and steps once so that it has entered. */
    cocos2d::Scene* runScene()
    {
        cocos2d::Scene* scene = cocos2d::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.0f);
        return scene;
    }

    cocos2d::Director* director = nullptr;

private:
    cocos2d::Renderer* _savedRenderer = cocos2d::Director::getInstance()->getRenderer();
    cocos2d::Director::RenderHooks _savedRenderHooks = cocos2d::Director::getInstance()->getRenderHooks();
    cocos2d::Scene::PhysicsHooks _savedPhysicsHooks = cocos2d::Scene::getPhysicsHooks();
};

inline void expectMatrixNear(const cocos2d::Mat4& actual, const cocos2d::Mat4& expected, float tolerance = 1e-4f)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i << " (column " << i / 4 << ", row "
                                                          << i % 4 << ")";
    }
}

} // namespace enginetest
