// Node corners and edges, a small circle against them, and segment crossings.
#include "collision/NodeEdges.h"
#include "collision/ObjectCollision.h"

#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Checks each coordinate within 0.001 and goes on after a failure, so one run shows every corner
// that is off.
void expectAt(const cocos2d::Vec2& actual, float x, float y, const char* what)
{
    EXPECT_NEAR(actual.x, x, 0.001f) << what;
    EXPECT_NEAR(actual.y, y, 0.001f) << what;
}

// A node 20 by 10 centred on (100, 100), so its sides lie at x = 90 and 110 and at y = 95 and 105.
// The expected numbers below follow from these.
class NodeEdgesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        node = cocos2d::Node::create();
        // The created node is autoreleased; this reference keeps it until TearDown.
        node->retain();
        node->setContentSize(cocos2d::Size(20, 10));
        node->setPosition(cocos2d::Vec2(100, 100));
        node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    }
    void TearDown() override { node->release(); }

    cocos2d::Node* node = nullptr;
};

TEST_F(NodeEdgesTest, CornersFollowTheAnchorAndTurnClockwise)
{
    vexa::NodeCorners corners = vexa::getNodeCorners(node);
    expectAt(corners.topRight, 110, 105, "top right");
    expectAt(corners.topLeft, 90, 105, "top left");
    expectAt(corners.bottomRight, 110, 95, "bottom right");
    expectAt(corners.bottomLeft, 90, 95, "bottom left");
    expectAt(corners.center, 100, 100, "centre");
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    // With this anchor the position is the bottom left corner: the node covers 100 to 120 by 100
    // to 110, so the centre moves although the position doesn't.
    expectAt(vexa::getNodeCorners(node).center, 110, 105, "centre with anchor (0, 0)");
    node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // Positive rotation is clockwise in cocos2d. The corner's offset (10, 5) becomes (5, -10),
    // which gives (105, 90).
    node->setRotation(90);
    expectAt(vexa::getNodeCorners(node).topRight, 105, 90, "turned a quarter clockwise");
}

// The order of the edges and their bits is fixed here, and so is their direction, clockwise round
// the node. The top edge runs by (20, 0), its left-hand normal is (0, 20), and the dot product
// with (0, 5) from the centre is 100, above 0.
TEST_F(NodeEdgesTest, EdgesRunRoundTheRectangleWithOutwardNormals)
{
    const vexa::NodeCorners corners = vexa::getNodeCorners(node);
    const std::vector<vexa::CornerEdge> edges = vexa::getCornerEdges(corners);
    ASSERT_EQ(edges.size(), 4u);
    const int bits[] = {1, 4, 8, 2};
    for (size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(edges[i].wallBit, bits[i]);
        const cocos2d::Vec2 d = edges[i].end - edges[i].start;
        const cocos2d::Vec2 mid = (edges[i].start + edges[i].end) * 0.5f;
        // The left-hand normal points away from the centre.
        EXPECT_GT(cocos2d::Vec2(-d.y, d.x).dot(mid - corners.center), 0.0f) << "edge " << i;
    }
}

// The 4.0f passed is the circle's full width: it rests at 105 + 4 / 2 = 107. An end at 106 is only
// 1 from the edge and so counts as a hit without crossing. With a repulsion of 0.5, a speed of -6
// turns into 3.
TEST_F(NodeEdgesTest, ACircleStopsBouncesOrPassesAtAnEdge)
{
    const vexa::NodeCorners corners = vexa::getNodeCorners(node);
    const std::vector<vexa::CornerEdge> edges = vexa::getCornerEdges(corners);
    cocos2d::Vec2 position, velocity;
    const struct {
        cocos2d::Vec2 end;
        float repulsion;
        cocos2d::Vec2 velocity;
        bool facingOnly;
        bool hit;
        cocos2d::Vec2 position;
        cocos2d::Vec2 newVelocity;
    } cases[] = {
        // Crossing the top edge: it rests the radius above it and stops.
        {{100, 104}, 0.0f, {0, -6}, false, true, {100, 107}, {0, 0}},
        // Ending within the radius without crossing.
        {{100, 106}, 0.0f, {0, -6}, false, true, {100, 107}, {0, 0}},
        // A bounce keeps half its speed.
        {{100, 104}, 0.5f, {0, -6}, false, true, {100, 107}, {0, 3}},
        // Moving away from the edge it faces is not stopped when only facing edges count.
        {{100, 106}, 0.0f, {0, 6}, true, false, {}, {}},
    };
    for (const auto& c : cases) {
        // Values that no case expects after a hit, so an output written on a miss would show.
        position = cocos2d::Vec2(-1, -1);
        velocity = cocos2d::Vec2(-1, -1);
        // 15 is 1 | 2 | 4 | 8, so all four edges are asked for.
        const bool hit = vexa::hitCircleEdges(edges, {{100, 110}, c.end}, 4.0f, 15, c.repulsion, c.velocity,
                                              position, velocity, c.facingOnly);
        ASSERT_EQ(hit, c.hit) << "to " << c.end.y;
        if (!hit) {
            expectAt(position, -1, -1, "outputs unchanged without a hit");
            continue;
        }
        expectAt(position, c.position.x, c.position.y, "rest position");
        expectAt(velocity, c.newVelocity.x, c.newVelocity.y, "velocity after the edge");
    }
    // The first case again with bit 1, the top edge's, left out of the mask: the path crosses that
    // edge and still reports nothing.
    EXPECT_FALSE(vexa::hitCircleEdges(edges, {{100, 110}, {100, 104}}, 4.0f, 2 | 4 | 8, 0.0f, {0, -6}, position,
                                      velocity, false))
        << "the up edge's bit is not asked for";
}

// A shared end point counts as a crossing. Segments on one line don't, even where they overlap, as
// here from 5 to 10, because there is no single point to return.
TEST(SegmentCrossTest, EndsCountParallelAndCollinearSegmentsNever)
{
    cocos2d::Vec2 point;
    EXPECT_TRUE(vexa::getSegmentCrossPoint({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, point));
    expectAt(point, 5, 5, "crossing");
    EXPECT_TRUE(vexa::getSegmentCrossPoint({{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}, point)) << "meeting at an end";
    expectAt(point, 10, 0, "end point");
    EXPECT_FALSE(vexa::getSegmentCrossPoint({{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, point)) << "parallel";
    EXPECT_FALSE(vexa::getSegmentCrossPoint({{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, point)) << "collinear";
    EXPECT_FALSE(vexa::getSegmentCrossPoint({{0, 0}, {10, 0}}, {{11, -1}, {11, 1}}, point)) << "short of it";
}

// Only the last quad counts; the first has no effect. Fractions are dropped and the maximum is
// taken one unit in: 42.5 gives 41 and 52 gives 51. The centre is the middle of these, 30.5 and
// 35.5, rounded down to 30 and 35.
TEST(AreaBoundsTest, TheLastQuadDecidesInWholeUnits)
{
    vexa::Vertex4 first, last;
    first[0] = {0, 10}, first[1] = {10, 10}, first[2] = {10, 0}, first[3] = {0, 0};
    last[0] = {20.5f, 52}, last[1] = {42.5f, 52}, last[2] = {42.5f, 20}, last[3] = {20.5f, 20};
    cocos2d::Vec2 center, min, max;
    vexa::ObjectCollision::getAreaArrayBounds({first, last}, center, min, max);
    expectAt(min, 20, 20, "min");
    expectAt(max, 41, 51, "max, one unit in");
    expectAt(center, 30, 35, "centre rounded down");
    // An empty list gives bounds without limits instead of leaving the last results in place.
    vexa::ObjectCollision::getAreaArrayBounds({}, center, min, max);
    EXPECT_EQ(min.x, -FLT_MAX);
    EXPECT_EQ(max.y, FLT_MAX);

    cocos2d::Node* parent = cocos2d::Node::create();
    cocos2d::Node* child = cocos2d::Node::create();
    parent->addChild(child);
    parent->setPosition(cocos2d::Vec2(100, 50));
    child->setPosition(cocos2d::Vec2(5, 5));
    child->setContentSize(cocos2d::Size(10, 21));
    // Here the maximum isn't taken one unit in: 55 + 21 = 76. The centre is still rounded down,
    // from 65.5 to 65.
    vexa::ObjectCollision::getNodeBounds(child, center, min, max);
    expectAt(min, 105, 55, "min with the parent's place");
    expectAt(max, 115, 76, "max");
    expectAt(center, 110, 65, "centre");
}

} // namespace
