/*
 * Steps a single layer through turning, mirroring, scaling and resetting with hand-fed time, and
 * checks the node values that come out. Requests only set a change going; update carries it
 * forward, so the tests request first, tick next and read last.
 */
#include "scene/BaseLayer.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class BaseLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layer = vexa::BaseLayer::create();
        ASSERT_NE(layer, nullptr);
        // The fixture's own reference keeps the layer alive whatever the autorelease pool does;
        // TearDown gives it back before emptying the pool.
        layer->retain();
    }
    void TearDown() override
    {
        layer->release();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    // Ticks until the layer's timers have run for the seconds (and one more tick to settle).
    void run(float seconds)
    {
        // The extra 0.05 keeps float rounding from costing the last step: run(0.2f) makes at least
        // five steps, 0.25 seconds.
        for (float t = 0.0f; t <= seconds + 0.05f; t += 0.05f)
            layer->update(0.05f);
    }

    vexa::BaseLayer* layer = nullptr;
};

} // namespace

TEST_F(BaseLayerTest, TurnsEasingOutAndKeepsAHeadingItAlreadyHas)
{
    layer->setRotation(90.0f, cocos2d::Vec2(0.25f, 0.5f), 1.0f);
    // A tick of no length takes up the request without using any of its second, so the 0.5 below
    // is exactly half-way.
    layer->update(0.0f);
    EXPECT_EQ(layer->getAnchorPoint(), cocos2d::Vec2(0.25f, 0.5f)) << "the anchor moves at once";
    layer->update(0.5f);
    // Half-way through an ease-out: 90 + (0 - 90) × 0.5² = 67.5.
    EXPECT_NEAR(layer->getRotation(), 67.5f, 0.01f);

    layer->setRotation(90.0f, cocos2d::Vec2(0.75f, 0.5f), 10.0f);
    layer->update(0.0f);
    EXPECT_EQ(layer->getAnchorPoint(), cocos2d::Vec2(0.75f, 0.5f)) << "the anchor still moves";
    layer->update(0.5f);
    layer->update(0.05f);
    // The first turn ends during these ticks, while one restarted from 67.5 over ten seconds would
    // be only near 70.
    EXPECT_NEAR(layer->getRotation(), 90.0f, 0.01f) << "the same heading does not restart over ten seconds";
}

TEST_F(BaseLayerTest, MirrorsOnceAndScalesWithTheMirror)
{
    layer->setScale(cocos2d::Vec2(2.0f, 1.0f), 0.0f);
    layer->setFlipX(true, cocos2d::Vec2(0.5f, 0.5f), 0.2f);
    run(0.2f);
    EXPECT_TRUE(layer->getFlipX());
    EXPECT_FALSE(layer->getFlipY());
    EXPECT_NEAR(layer->getScaleX(), -2.0f, 0.001f) << "mirrored at scale 2";

    layer->setFlipX(true, cocos2d::Vec2(0.5f, 0.5f), 0.2f);
    EXPECT_EQ(layer->getTimerFlipX()->getState(), vexa::EventTimer::kStateIdle) << "already mirrored: nothing starts";
}

TEST_F(BaseLayerTest, ResetLeavesAnUnturnedUnmirroredViewThatStaysPut)
{
    layer->setRotation(45.0f, cocos2d::Vec2(0.0f, 0.0f), 1.0f);
    layer->setFlipY(true, cocos2d::Vec2(0.0f, 0.0f), 1.0f);
    layer->setScale(cocos2d::Vec2(3.0f, 3.0f), 1.0f);
    // Stops all three one-second changes part-way; the full second after reset would expose one
    // that was still running.
    layer->update(0.3f);
    layer->reset();
    run(1.0f);
    EXPECT_FLOAT_EQ(layer->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_FALSE(layer->getFlipY());
    EXPECT_EQ(layer->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
}
