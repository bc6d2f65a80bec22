// The debug shapes' sizes and read-back values, and their lifetimes.
#include "scene/PrimitiveManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PrimitiveShapeTest, RoundShapesAreSizedByTheirRadiiAndAnchoredAtTheirOrigin)
{
    // The manager is one shared instance, so the shapes, list and clock of a test would reach the
    // next one. Each test here therefore ends with purge.
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    const cocos2d::Color4F white(1, 1, 1, 1);
    struct Case {
        PrimitiveNode* node;
        cocos2d::Size size;
    };
    // A disk or circle reports the number it was made with as both sides, so 3 gives 3 x 3. An
    // ellipse reports twice each radius, so 5 and 2 give 10 x 4.
    const Case cases[] = {{manager->createDisk(10, 20, 3, white), {3, 3}},
                          {manager->createCircle(10, 20, 4, white), {4, 4}},
                          {manager->createEllipse(10, 20, 5, 2, 7, white), {10, 4}}};
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getContentSize(), c.size) << "type " << c.node->getType();
        EXPECT_EQ(c.node->getAnchorPoint(), cocos2d::Vec2::ZERO) << "type " << c.node->getType();
        EXPECT_EQ(c.node->getPosition(), cocos2d::Vec2(10, 20));
    }
    float x = 0, y = 0, rx = 0, ry = 0, fifth = 0;
    // The values come back through the pointers as they were handed to createEllipse, including
    // the fifth one, which plays no part in the size.
    cases[2].node->getEllipse(&x, &y, &rx, &ry, &fifth);
    EXPECT_EQ((std::vector<float>{x, y, rx, ry, fifth}), (std::vector<float>{10, 20, 5, 2, 7}));
    cases[0].node->getDisk(&x, &y, &rx);
    EXPECT_EQ((std::vector<float>{x, y, rx}), (std::vector<float>{10, 20, 3}));

    // A shape with a lifetime goes in the update after it has run out.
    manager->setTimer(cases[0].node, 0.5);
    // The one-argument form sets the manager's own clock, not a shape's lifetime. Starting it at 0
    // makes the later sum 0.4 + 0.2 + 0 = 0.6.
    manager->setTimer(0.0);
    manager->update(0.4f);
    EXPECT_TRUE(manager->getPrimList()->containsObject(cases[0].node));
    // This brings the shape to 0.6, past its 0.5. The following update removes it although no time
    // passes in it.
    manager->update(0.2f);
    manager->update(0.0f);
    EXPECT_FALSE(manager->getPrimList()->containsObject(cases[0].node));
    EXPECT_NEAR(manager->getTimer(), 0.6, 1e-6) << "the manager counts every update's time";
    PrimitiveManager::purge();
}

// A list handed to the manager is the one it keeps and expires; a lifetime set up again starts
// from nothing.
TEST(PrimitiveShapeTest, TheManagerWorksOnTheListItIsGiven)
{
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    PrimitiveNode* kept = manager->createPlate(0, 0, 4, 4, cocos2d::Color4F::WHITE);
    // The test keeps its own hold on the node, because the update below drops it from the list
    // while the pointer is still in use.
    kept->retain();
    cocos2d::__Array* list = cocos2d::__Array::create();
    list->addObject(kept);
    manager->setPrimList(list);
    EXPECT_EQ(manager->getPrimList(), list);
    EXPECT_EQ(list->getReferenceCount(), 2u) << "the manager holds the list it was given";

    kept->setTimer(1.0);
    PrimitiveTimer* timer = kept->getPrimTimer();
    // 1.5 passes the lifetime of 1.0, and isDuration is true only while a lifetime is still
    // running. Calling init then has to clear the elapsed 1.5 as well as set the new length, or
    // the shape would have just 0.5 left.
    timer->update(1.5f);
    ASSERT_FALSE(timer->isDuration());
    timer->init(2.0);
    EXPECT_EQ(timer->getTimer(), 0.0);
    EXPECT_EQ(timer->getDuration(), 2.0);
    EXPECT_TRUE(timer->isDuration());
    timer->update(2.5f);
    manager->update(0.0f);
    EXPECT_EQ(list->count(), 0) << "the update expired the shapes of the given list";

    PrimitiveManager::purge();
    EXPECT_EQ(list->getReferenceCount(), 1u) << "the manager let its list go";
    kept->release();
}

// Handing over no list leaves the manager without shapes, as removeAll does, and it goes on
// making, expiring and removing them.
TEST(PrimitiveShapeTest, NoListGivenLeavesTheManagerWithAnEmptyOne)
{
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    PrimitiveNode* before = manager->createPlate(0, 0, 4, 4, cocos2d::Color4F::WHITE);
    cocos2d::Node parent;
    parent.addChild(before);
    // Null is replaced by a fresh empty list, so getPrimList still returns something that can be
    // counted and added to.
    manager->setPrimList(nullptr);
    ASSERT_NE(manager->getPrimList(), nullptr);
    EXPECT_EQ(manager->getPrimList()->count(), 0);
    EXPECT_EQ(before->getParent(), &parent) << "the shapes stay where their parents put them";

    PrimitiveNode* after = manager->createDisk(0, 0, 2, cocos2d::Color4F::WHITE);
    ASSERT_NE(after, nullptr);
    manager->setTimer(after, 0.5);
    manager->update(1.0f);
    manager->update(0.0f);
    EXPECT_EQ(manager->getPrimList()->count(), 0) << "the new shape's lifetime ran out";
    // The manager's current list no longer holds this shape, so removing it has to cope with a
    // shape it does not find.
    manager->remove(before);
    manager->removeFromParent(before);
    manager->removeAll();
    EXPECT_EQ(before->getParent(), nullptr);
    PrimitiveManager::purge();
}

TEST(PrimitiveShapeTest, AnEllipseWithOneRadiusZeroIsDrawnAsAStroke)
{
    PrimitiveManager* manager = PrimitiveManager::getInstance();
    const cocos2d::Color4F white(1, 1, 1, 1);
    // An ordinary ellipse comes first, then one flattened to a vertical line and one to a
    // horizontal line. The flat ones enclose no area, yet redraw must still produce vertices for
    // them.
    const struct {
        float radiusX, radiusY;
    } cases[] = {{5, 2}, {0, 6}, {6, 0}};
    for (const auto& c : cases) {
        PrimitiveNode* node = manager->createEllipse(0, 0, c.radiusX, c.radiusY, 0, white);
        ASSERT_NE(node, nullptr);
        node->redraw();
        EXPECT_GT(node->getVertexCount(), 0u) << "radii " << c.radiusX << ", " << c.radiusY;
    }
    PrimitiveManager::purge();
}

} // namespace
