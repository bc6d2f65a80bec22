// The quadtree broad phase: which pairs it offers, where boxes are filed, and how components
// take their owners in and out.
#include "collision/CollisionComponent.h"
#include "collision/CollisionDetaction.h"

#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<cocos2d::Node*, cocos2d::Node*>>;

// Each test files nodes in a 640 by 480 layer split to level 3 and reads what the callback
// appended to pairs. The list is never emptied by the broad phase, so a test that queries twice
// clears it in between.
class BroadPhase : public ::testing::Test {
protected:
    void SetUp() override
    {
        layer = cocos2d::Node::create();
        // Node::create returns an autoreleased node, so the fixture needs its own reference, given
        // back in TearDown.
        layer->retain();
        layer->setContentSize(cocos2d::Size(640, 480));
        detaction = new CollisionDetaction();
        // Pairs are stored in the order the callback gets them, and tests compare first and second
        // too, so swapping the arguments would fail them.
        detaction->init(layer, 3, false, [this](CollisionNode* a, CollisionNode* b) {
            pairs.emplace_back(a->getNode(), b->getNode());
        });
    }
    void TearDown() override
    {
        // The layer passed to init is released last, so it outlives the fixture's reference to the
        // broad phase.
        detaction->release();
        layer->release();
    }
    // A node whose box is centre ± size: the centre (x, y) and the extent (w, h).
    CollisionNode* add(float x, float y, float w, float h)
    {
        // The content size counts to both sides of the position: add(100, 100, 5, 5) covers 95 to
        // 105 on each axis. The test keeps no reference to the node or its entry.
        auto* node = cocos2d::Node::create();
        node->setPosition(cocos2d::Vec2(x, y));
        node->setContentSize(cocos2d::Size(w, h));
        CollisionNode* entry = CollisionNode::create(node, 0);
        detaction->addCollisionNode(entry);
        return entry;
    }

    cocos2d::Node* layer = nullptr;
    CollisionDetaction* detaction = nullptr;
    Pairs pairs;
};

// Level 3 means 8 by 8 cells: 640 / 8 = 80 and 480 / 8 = 60. All levels together hold 1 + 4 + 16 +
// 64 = 85. The Morton code puts x in the even bits and y in the odd ones: x = 011 and y = 101
// interleave to 100111.
TEST_F(BroadPhase, TheLevelSplitsTheLayerIntoCells)
{
    EXPECT_EQ(detaction->getCellSize(), cocos2d::Size(80, 60));
    EXPECT_EQ(detaction->getCellCount(), 85);
    EXPECT_EQ(CollisionDetaction::morton(3, 5), 0b100111u);
}

TEST_F(BroadPhase, PairsComeFromSharedCellsAndAncestorsOnly)
{
    CollisionNode* a = add(100, 100, 5, 5);
    detaction->update();
    EXPECT_TRUE(pairs.empty()) << "one node alone";

    // This box covers 105 to 115 by 95 to 105, so like the first it lies in column 1, row 1. The
    // far one, 495 to 505 by 395 to 405, falls in column 6, row 6.
    CollisionNode* b = add(110, 100, 5, 5);
    CollisionNode* far = add(500, 400, 5, 5);
    detaction->update();
    ASSERT_EQ(pairs.size(), 1u) << "the far node shares no cell with the two";
    EXPECT_EQ(pairs[0], std::make_pair(a->getNode(), b->getNode()));
    EXPECT_EQ(a->getCellIndex(), b->getCellIndex());
    EXPECT_GE(far->getCellIndex(), CollisionDetaction::levelOffset(3));

    pairs.clear();
    // The box runs from -30 to 10 across, past the layer's left edge.
    CollisionNode* outside = add(-10, 100, 20, 20);
    detaction->update();
    EXPECT_EQ(outside->getCellIndex(), 0) << "a box leaving the layer is filed in the root";
    int withOutside = 0;
    // The pair of the two near nodes is reported again in this update, so only pairs with the
    // outside node are counted.
    for (const auto& pair : pairs)
        withOutside += pair.first == outside->getNode() || pair.second == outside->getNode() ? 1 : 0;
    EXPECT_EQ(withOutside, 3) << "the root meets every other node";
}

// 640 / 80 = 8 is one past the last column, 7, so the far edge has to be pulled back in. Column 7,
// row 0 has the Morton code 010101, which is 21.
TEST_F(BroadPhase, ABoxEndingOnTheFarEdgeIsFiledInTheLastColumn)
{
    // 600 to 640 across and 0 to 40 up: the bottom-right cell of the deepest grid.
    CollisionNode* edge = add(620, 20, 20, 20);
    CollisionNode* beside = add(590, 20, 5, 5);
    detaction->update();
    EXPECT_EQ(edge->getCellIndex(), beside->getCellIndex());
    EXPECT_EQ(edge->getCellIndex(), CollisionDetaction::levelOffset(3) + 21);
    EXPECT_EQ(pairs.size(), 1u);
}

TEST_F(BroadPhase, AOneNodeQueryReportsItsCellItsSubtreeAndItsAncestors)
{
    CollisionNode* root = add(-10, 10, 20, 20);
    CollisionNode* neighbour = add(110, 100, 5, 5);
    CollisionNode* elsewhere = add(500, 400, 5, 5);
    CollisionNode* query = add(100, 100, 5, 5);
    // Cells must be filled before a query. Unlike update(), this reports no pairs.
    detaction->updateCells();
    EXPECT_TRUE(pairs.empty()) << "filing alone reports nothing";
    detaction->checkNode(query);
    // Cell by cell: the query's own cell first, then the cells above it up to the root's.
    Pairs expected = {{neighbour->getNode(), query->getNode()}, {root->getNode(), query->getNode()}};
    EXPECT_EQ(pairs, expected);
    (void)elsewhere;

    pairs.clear();
    // Moving the node doesn't touch the cells; checkNode itself files the query anew before it
    // looks for partners.
    query->getNode()->setPosition(cocos2d::Vec2(505, 400));
    detaction->checkNode(query);
    expected = {{elsewhere->getNode(), query->getNode()}, {root->getNode(), query->getNode()}};
    EXPECT_EQ(pairs, expected) << "re-filed at its new place";
    // Column 1, row 1 has the Morton code 3, the cell the query was in before the move.
    EXPECT_FALSE(detaction->getCell(CollisionDetaction::levelOffset(3) + 3)->contains(query))
        << "gone from its old cell";
}

// A query's mark lasts while its answer would be the same: until a node is marked stale, filed,
// added or removed, or another query is made.
TEST_F(BroadPhase, AQueryKeepsItsMarkUntilSomethingCouldChangeItsAnswer)
{
    CollisionNode* other = add(110, 100, 5, 5);
    CollisionNode* query = add(100, 100, 5, 5);
    detaction->updateCells();
    // The changes act on one shared scene and run in order: the cases that use the other node must
    // come before the one that removes it.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"another node marked stale", [&] { other->markStale(); }},
        {"another node filed", [&] { detaction->registerNode(other); }},
        {"a node added", [&] { add(300, 300, 5, 5); }},
        {"a node removed", [&] { detaction->removeCollisionNode(other); }},
        {"another query", [&] { detaction->checkNode(add(400, 400, 5, 5)); }},
        {"the cells filled again", [&] { detaction->updateCells(); }},
    };
    for (const auto& c : cases) {
        // Each pass queries again to get a fresh mark, since the change of the pass before has
        // ended the old one. A mark of 0 means that none is valid.
        detaction->checkNode(query);
        const std::uint64_t mark = detaction->getQueryMark(query);
        EXPECT_NE(mark, 0u) << c.name;
        EXPECT_EQ(detaction->getQueryMark(query), mark) << c.name << ": nothing happened yet";
        EXPECT_EQ(detaction->getQueryMark(other), 0u) << c.name << ": the last query was not the other's";
        c.change();
        EXPECT_EQ(detaction->getQueryMark(query), 0u) << c.name;
    }
}

TEST_F(BroadPhase, ComponentsTakeTheirOwnerInAndOut)
{
    auto* owner = cocos2d::Node::create();
    owner->setContentSize(cocos2d::Size(5, 5));
    CollisionComponent* component = CollisionComponent::create(detaction, 1);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getName(), "CollisionComponent1");
    owner->addComponent(component);
    // The owner is in no running scene, so the test calls onEnter and onExit itself. Entering
    // files the owner, and leaving takes it out of the list.
    component->onEnter();
    ASSERT_NE(component->getCollisionNode(), nullptr);
    ASSERT_EQ(detaction->getNodeList()->size(), 1);
    EXPECT_EQ(detaction->getNodeList()->at(0)->getNode(), owner);
    component->onExit();
    EXPECT_EQ(detaction->getNodeList()->size(), 0);
    component->onExit();
    EXPECT_EQ(detaction->getNodeList()->size(), 0) << "a second removal changes nothing";
}

} // namespace
