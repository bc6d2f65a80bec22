/*
 * Runs node trees through the null backend and checks what it recorded, so these tests judge
 * vertex counts, blending, programs and stencil state, not pixels. A test builds its nodes, hands
 * the root to drawNode and reads device->getDraws() in the order the draws were made. Where a test
 * draws more than once, it calls device->forgetRecords() in between so that its expectations cover
 * the new draws alone. The vertex count test asks the DrawNode directly and draws nothing.
 */
#include "RenderFixtures.h"

#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "2d/CCSprite.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCTexture2D.h"

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

using DrawNodeTest = NullRenderTest;

} // namespace

TEST_F(DrawNodeTest, ShapesBecomeTrianglesOfTheirOutline)
{
    const Vec2 triangle[] = {Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)};
    struct Case {
        const char* name;
        std::function<void(DrawNode*)> draw;
        size_t vertices;
    };
    // A line costs 4 vertices, and the other outline counts follow from that: a rect is 4 * 4 =
    // 16, a circle of 12 segments 12 * 4 = 48, and its radius line brings it to 52. A filled
    // triangle adds its own 3 vertices to 3 bordered edges, giving 15, while a transparent fill
    // adds none and leaves 12. A line of zero length and a circle of zero segments must give
    // nothing, even with the radius line asked for.
    const Case cases[] = {
        {"solid rect", [](DrawNode* n) { n->drawSolidRect(Vec2(0, 0), Vec2(10, 5), Color4F::RED); }, 4},
        {"line: one quad", [](DrawNode* n) { n->drawLine(Vec2(0, 0), Vec2(10, 0), Color4F::RED); }, 4},
        {"rect outline: four lines", [](DrawNode* n) { n->drawRect(Vec2(0, 0), Vec2(10, 5), Color4F::RED); }, 16},
        {"circle of 12 segments", [](DrawNode* n) { n->drawCircle(Vec2(5, 5), 4, 0, 12, false, Color4F::RED); }, 48},
        {"circle with radius line", [](DrawNode* n) { n->drawCircle(Vec2(5, 5), 4, 0, 12, true, Color4F::RED); }, 52},
        {"polygon with border",
         [&](DrawNode* n) { n->drawPolygon(triangle, 3, Color4F::RED, 1, Color4F::WHITE); }, 3 + 3 * 4},
        {"polygon, transparent fill", [&](DrawNode* n) { n->drawPolygon(triangle, 3, Color4F(), 1, Color4F::WHITE); },
         12},
        {"degenerate line", [](DrawNode* n) { n->drawLine(Vec2(3, 3), Vec2(3, 3), Color4F::RED); }, 0},
        {"no segments", [](DrawNode* n) { n->drawCircle(Vec2(5, 5), 4, 0, 0, true, Color4F::RED); }, 0},
    };
    for (const Case& c : cases) {
        DrawNode* node = DrawNode::create();
        c.draw(node);
        EXPECT_EQ(node->getVertexCount(), c.vertices) << c.name;
    }
    // Only a lower bound is checked here, so the number of segments in a dot can change without
    // breaking the test.
    DrawNode* dot = DrawNode::create();
    dot->drawDot(Vec2(0, 0), 20, Color4F::RED);
    EXPECT_GE(dot->getVertexCount(), 12u) << "a dot is a filled disc";
}

TEST_F(DrawNodeTest, DrawsUntexturedWithStraightAlphaFadedByOpacity)
{
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2(0, 0), Vec2(20, 20), Color4F(1, 0, 0, 0.5f));
    node->setPosition(100, 100);
    node->setOpacity(128);
    drawNode(node);
    // Fatal on purpose: the next line indexes the first record, which must exist.
    ASSERT_EQ(device->getDraws().size(), 1u);
    const backend::NullBackend::DrawRecord& draw = device->getDraws()[0];
    EXPECT_EQ(draw.program, GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP)->getProgram());
    EXPECT_EQ(draw.textures[0], 0u);
    EXPECT_EQ(draw.blend.src, BlendFunc::ALPHA_NON_PREMULTIPLIED.src);
    EXPECT_EQ(draw.blend.dst, BlendFunc::ALPHA_NON_PREMULTIPLIED.dst);
    // The 4 corners of the rect are drawn as two triangles, hence 6 indices.
    EXPECT_EQ(draw.indexCount, 6u);

    // A cleared node must issue no draw at all, not an empty one. The earlier record has to go
    // first, or the list could not be empty.
    node->clear();
    device->forgetRecords();
    drawNode(node);
    EXPECT_TRUE(device->getDraws().empty());
}

TEST_F(DrawNodeTest, ClippingWritesTheMaskDrawsInsideAndErasesTheMaskAgain)
{
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(40, 40), Color4F::WHITE);
    ClippingNode* clip = ClippingNode::create(stencil);
    Sprite* content = Sprite::createWithTexture(render_test::solidTexture(8, 8, Color4B::RED));
    content->setPosition(20, 20);
    clip->addChild(content);
    clip->setPosition(100, 100);
    drawNode(clip);

    using backend::StencilMode;
    std::vector<StencilMode> modes;
    for (const auto& draw : device->getDraws())
        modes.push_back(draw.stencil.mode);
    // The order matters: the mask must be in the stencil before the content is tested against it,
    // and is erased last so that it can't clip what is drawn later. Record 1 is therefore the
    // content, recognised below by its texture.
    EXPECT_EQ(modes, (std::vector<StencilMode>{StencilMode::Write, StencilMode::Test, StencilMode::Erase}));
    EXPECT_EQ(device->getDraws()[1].textures[0], content->getTexture()->getName());

    // Nested: the inner clip works one level up and hands the outer level back.
    ClippingNode* inner = ClippingNode::create(DrawNode::create());
    static_cast<DrawNode*>(inner->getStencil())->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F::WHITE);
    inner->setInverted(true);
    // A node can have only one parent, so the content leaves the outer clip before the inner one
    // takes it. The outer clip then holds nothing but the inner clip, and the content is drawn
    // once.
    content->removeFromParent();
    inner->addChild(content);
    clip->addChild(inner);
    device->forgetRecords();
    drawNode(clip);
    std::vector<std::pair<StencilMode, int>> levels;
    for (const auto& draw : device->getDraws())
        levels.emplace_back(draw.stencil.mode, draw.stencil.level);
    // The levels nest like brackets: 1 opens, 2 opens, the content is tested at 2, then 2 closes
    // before 1. Inverting the inner clip changes only the test mode; its mask is written and
    // erased as usual.
    EXPECT_EQ(levels, (std::vector<std::pair<StencilMode, int>>{{StencilMode::Write, 1},
                                                                 {StencilMode::Write, 2},
                                                                 {StencilMode::TestInverted, 2},
                                                                 {StencilMode::Erase, 2},
                                                                 {StencilMode::Erase, 1}}));
}

TEST_F(DrawNodeTest, ClippingWithoutAMaskShowsOnlyInvertedContent)
{
    // With no stencil node the mask is empty: nothing lies inside it, so normal clipping draws
    // nothing, and everything lies outside it, so inverted clipping draws the sprite once.
    for (bool inverted : {false, true}) {
        ClippingNode* clip = ClippingNode::create();
        clip->setInverted(inverted);
        Sprite* content = Sprite::createWithTexture(render_test::solidTexture(8, 8, Color4B::RED));
        content->setPosition(50, 50);
        clip->addChild(content);
        device->forgetRecords();
        drawNode(clip);
        EXPECT_EQ(device->getDraws().size(), inverted ? 1u : 0u) << "inverted " << inverted;
    }
}
