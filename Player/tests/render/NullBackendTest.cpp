/*
 * Runs sprites, render textures, shaders and raw triangles through the real renderer onto a device
 * that records instead of drawing, then checks the records. A test usually clears the records,
 * queues its nodes and lets the renderer run; the draws then tell target, program, uniforms,
 * textures and vertex count. Nothing reaches the device's draw list before the renderer has run.
 * Checks on the number of draws are assertions, because the lines after them index into the list.
 * The uniform scanner is tested on its own, without a device.
 */
#include "RenderFixtures.h"

#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "math/Vec4.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTrianglesCommand.h"

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

// Applies a recorded matrix, which must hold 16 floats, to a point and divides by w. The result is
// in clip coordinates, where the target reaches from -1 to 1 and (1, 1) is its top right corner.
Vec2 project(const std::vector<float>& matrix, float x, float y)
{
    Vec4 clip;
    Mat4(matrix.data()).transformVector(Vec4(x, y, 0, 1), &clip);
    return Vec2(clip.x / clip.w, clip.y / clip.w);
}

} // namespace

TEST(UniformDeclarationScan, FindsDeclaredUniformsAndSkipsComments)
{
    struct Case {
        const char* source;
        std::vector<std::string> names;
    };
    // The scanner must step over precision words, split lists at commas and leave the array length
    // out of the name. "notuniform" shows that the keyword has to be a whole word, and a type it
    // does not know yields no entry. Names are compared in the order of declaration.
    const Case cases[] = {
        {"uniform float Intensity;", {"Intensity"}},
        {"uniform lowp vec4 RgbaColor; uniform sampler2D maskTexture;", {"RgbaColor", "maskTexture"}},
        {"uniform vec2 a, b[4];", {"a", "b"}},
        {"// uniform float hidden;\n/* uniform vec3 gone; */ uniform mat4 shown;", {"shown"}},
        {"float notuniform; uniform unknownType x;", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const backend::UniformInfo& info : backend::scanUniformDeclarations(c.source))
            names.push_back(info.name);
        EXPECT_EQ(names, c.names) << c.source;
    }
}

TEST_F(NullRenderTest, TexturesKeepTheirSizesAndGoWithTheirObjects)
{
    const size_t before = device->getTextureCount();
    auto* texture = new Texture2D();
    // No data means storage is only reserved. The device gets the pixel size 300 x 20, while the
    // content size is given separately and may differ, here by half.
    ASSERT_TRUE(texture->initWithData(nullptr, 0, Texture2D::PixelFormat::A8, 300, 20, Size(150, 10)));
    const backend::NullBackend::TextureRecord* record = device->findTexture(texture->getName());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->desc.width, 300);
    EXPECT_EQ(record->desc.height, 20);
    EXPECT_EQ(record->desc.format, backend::TextureFormat::A8);
    EXPECT_EQ(texture->getContentSize(), Size(150, 10));

    texture->setAliasTexParameters();
    EXPECT_FALSE(device->findTexture(texture->getName())->desc.linear);

    // This was the only reference, so the device's texture goes with the object. The record found
    // above must not be used after this point.
    texture->release();
    EXPECT_EQ(device->getTextureCount(), before);
}

TEST_F(NullRenderTest, RenderTextureRecordsItsTargetClearAndDraws)
{
    RenderTexture* target = RenderTexture::create(128, 64, Texture2D::PixelFormat::RGBA8888, 0x88F0);
    ASSERT_NE(target, nullptr);
    const backend::NullBackend::TargetRecord* record = device->findRenderTarget(target->getRenderTarget());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->width, 128);
    EXPECT_EQ(record->height, 64);
    // The format number passed to create is GL's for a 24-bit depth buffer packed with 8 bits of
    // stencil.
    EXPECT_EQ(record->depthStencil, backend::DepthStencil::Depth24Stencil8);
    EXPECT_EQ(record->texture, target->getTexture()->getName());
    ASSERT_EQ(device->getClears().size(), 1u) << "a new render texture starts transparent";
    EXPECT_EQ(device->getClears()[0].request.a, 0.0f);
    device->forgetRecords();

    Sprite* inside = Sprite::createWithTexture(render_test::solidTexture(8, 8, Color4B::RED));
    inside->setPosition(64, 32);
    Sprite* outside = Sprite::createWithTexture(render_test::solidTexture(8, 8, Color4B::RED));
    // Beyond the 128 x 64 target but inside the 480 x 320 window, so it is still drawn once end()
    // has switched back.
    outside->setPosition(240, 160);

    target->beginWithClear(0, 0, 1, 0.5f);
    inside->visit(renderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    target->end();
    outside->visit(renderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    // Begin, clear, draws and end were only queued; they run here in the order they were added,
    // which is why the target can change between the two sprites.
    renderer()->render();

    ASSERT_EQ(device->getClears().size(), 1u);
    EXPECT_EQ(device->getClears()[0].target, target->getRenderTarget());
    EXPECT_EQ(device->getClears()[0].request.b, 1.0f);
    EXPECT_EQ(device->getClears()[0].request.a, 0.5f);
    ASSERT_EQ(device->getDraws().size(), 2u);
    EXPECT_EQ(device->getDraws()[0].target, target->getRenderTarget());
    EXPECT_EQ(device->getDraws()[1].target, 0u) << "after end() drawing goes to the window again";
    EXPECT_EQ(device->getBoundRenderTarget(), 0u);
}

// Zero, negative and too large sides give null, so the caller has to check before calling begin().
TEST_F(NullRenderTest, RenderTexturesWithoutAreaOrBeyondTheTextureLimitAreRefused)
{
    EXPECT_EQ(RenderTexture::create(0, 64), nullptr);
    EXPECT_EQ(RenderTexture::create(64, -1), nullptr);
    EXPECT_EQ(RenderTexture::create(Texture2D::MAX_SIDE + 1, 64), nullptr);
}

TEST_F(NullRenderTest, RenderTextureMapsPointsToTexelsUnlessItKeepsTheMatrix)
{
    struct Case {
        bool keepMatrix;
        Vec2 topRight; // the point that lands on the texture's top-right corner
    };
    // By default the projection covers the texture's own 128 x 64, one unit per texel. With the
    // matrix kept, the whole 480 x 320 design space is squeezed into the texture, so the point on
    // its top right corner differs.
    for (const Case& c : {Case{false, Vec2(128, 64)}, Case{true, Vec2(480, 320)}}) {
        RenderTexture* target = RenderTexture::create(128, 64);
        target->setKeepMatrix(c.keepMatrix);
        Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(4, 4, Color4B::WHITE));
        // The sprite is only there to cause a draw that carries the matrix; it lies inside the
        // view in both cases.
        sprite->setPosition(10, 10);
        device->forgetRecords();
        target->begin();
        sprite->visit(renderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
        target->end();
        renderer()->render();
        ASSERT_EQ(device->getDraws().size(), 1u);
        const std::vector<float>& projection = device->getDraws()[0].uniforms.at("CC_PMatrix");
        const Vec2 corner = project(projection, c.topRight.x, c.topRight.y);
        EXPECT_NEAR(corner.x, 1.0f, 1e-5f) << "keepMatrix " << c.keepMatrix;
        EXPECT_NEAR(corner.y, 1.0f, 1e-5f) << "keepMatrix " << c.keepMatrix;
        EXPECT_EQ(device->getViewport()[2], 480) << "the window viewport returns after end()";
    }
}

TEST_F(NullRenderTest, ShaderUniformsAndExtraTexturesReachTheDraw)
{
    const char* fragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float Intensity;
uniform sampler2D maskTexture;
void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord) * texture2D(maskTexture, v_texCoord).a * Intensity; }
)";
    const char* vertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() { gl_Position = CC_PMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }
)";
    // Both sources use CC_ names that they do not declare, so these are supplied on the way to the
    // compiler. The record checked below still holds the text as it was passed in.
    GLProgram* program = GLProgram::createWithByteArrays(vertex, fragment);
    ASSERT_NE(program, nullptr);
    const backend::NullBackend::ProgramRecord* record = device->findProgram(program->getProgram());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fragmentSource, fragment);

    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    // Since the state is shared, a uniform set on it applies to every node that draws with this
    // program's shared state.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state) << "one shared state per program";
    Texture2D* mask = render_test::solidTexture(2, 2, Color4B::BLACK);
    state->setUniformFloat("Intensity", 0.25f);
    state->setUniformTexture("maskTexture", mask);
    // No such uniform is declared in either source. Setting it must not fail, and it must not turn
    // up in the draw.
    state->setUniformFloat("Misspelt", 1.0f);

    Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(4, 4, Color4B::WHITE));
    sprite->setPosition(100, 100);
    sprite->setGLProgramState(state);
    drawNode(sprite);

    ASSERT_EQ(device->getDraws().size(), 1u);
    const backend::NullBackend::DrawRecord& draw = device->getDraws()[0];
    EXPECT_EQ(draw.program, program->getProgram());
    EXPECT_EQ(draw.uniforms.at("Intensity"), std::vector<float>{0.25f});
    // Samplers hold a unit number and not a texture name. Unit 0 belongs to the sprite's own
    // texture, so the first extra texture gets unit 1.
    EXPECT_EQ(draw.uniforms.at("maskTexture"), std::vector<float>{1.0f}) << "the mask sits on texture unit 1";
    EXPECT_EQ(draw.textures[0], sprite->getTexture()->getName());
    EXPECT_EQ(draw.textures[1], mask->getName());
    EXPECT_EQ(draw.uniforms.count("Misspelt"), 0u);
}

TEST_F(NullRenderTest, ConsecutiveSpritesOfOneTextureDrawAsOneBatch)
{
    Texture2D* red = render_test::solidTexture(4, 4, Color4B::RED);
    Texture2D* blue = render_test::solidTexture(4, 4, Color4B::BLUE);
    struct Case {
        std::vector<Texture2D*> textures;
        size_t draws;
    };
    const Case cases[] = {
        {{red, red, red}, 1},
        {{red, blue, red}, 3},
        {{red, red, blue, blue}, 2},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (Texture2D* texture : c.textures) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            // All sprites lie on the same spot, so none may be drawn ahead of an earlier one. That
            // is why red, blue, red needs three draws although it has only two textures.
            sprite->setPosition(50, 50);
            root->addChild(sprite);
        }
        device->forgetRecords();
        drawNode(root);
        ASSERT_EQ(device->getDraws().size(), c.draws);
        size_t vertices = 0;
        for (const auto& draw : device->getDraws())
            vertices += draw.vertexCount;
        // Four vertices per sprite over all draws: merging must not lose or repeat any.
        EXPECT_EQ(vertices, 4 * c.textures.size());
    }
}

// A sprite joins an earlier batch of its texture only past batches it does not overlap.
TEST_F(NullRenderTest, InterleavedTexturesBatchWhereTheyDoNotOverlap)
{
    Texture2D* red = render_test::solidTexture(8, 8, Color4B::RED);
    Texture2D* blue = render_test::solidTexture(8, 8, Color4B::BLUE);
    struct Sprite_ {
        Texture2D* texture;
        Vec2 position;
    };
    struct Case {
        const char* name;
        std::vector<Sprite_> sprites;
        // The draws in the order expected.
        std::vector<std::pair<Texture2D*, size_t>> draws; // texture and sprites per draw
    };
    // In the last case the third sprite is clear of the blue one and joins the first red batch,
    // and the fourth joins the blue batch. The fifth lies on that fourth, so moving it ahead would
    // hide it beneath the blue; it gets a draw of its own.
    const Case cases[] = {
        {"apart", {{red, {50, 50}}, {blue, {150, 50}}, {red, {250, 50}}, {blue, {350, 50}}}, {{red, 2}, {blue, 2}}},
        {"stacked", {{red, {50, 50}}, {blue, {50, 50}}, {red, {50, 50}}}, {{red, 1}, {blue, 1}, {red, 1}}},
        {"last one on a blue",
         {{red, {50, 50}}, {blue, {50, 50}}, {red, {250, 250}}, {blue, {150, 50}}, {red, {150, 50}}},
         {{red, 2}, {blue, 2}, {red, 1}}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (const Sprite_& s : c.sprites) {
            Sprite* sprite = Sprite::createWithTexture(s.texture);
            sprite->setPosition(s.position);
            root->addChild(sprite);
        }
        device->forgetRecords();
        drawNode(root);
        ASSERT_EQ(device->getDraws().size(), c.draws.size()) << c.name;
        for (size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(device->getDraws()[i].textures[0], c.draws[i].first->getName()) << c.name << " draw " << i;
            EXPECT_EQ(device->getDraws()[i].vertexCount, 4 * c.draws[i].second) << c.name << " draw " << i;
        }
    }
}

TEST_F(NullRenderTest, GlobalOrderDecidesTheDrawingOrder)
{
    Texture2D* red = render_test::solidTexture(4, 4, Color4B::RED);
    Texture2D* blue = render_test::solidTexture(4, 4, Color4B::BLUE);
    Node* root = Node::create();
    Sprite* front = Sprite::createWithTexture(red);
    // Added first but with the higher order, so it has to come last; the other sprite keeps the
    // default of 0.
    front->setGlobalZOrder(1);
    Sprite* back = Sprite::createWithTexture(blue);
    for (Sprite* sprite : {front, back}) {
        sprite->setPosition(50, 50);
        root->addChild(sprite);
    }
    drawNode(root);
    ASSERT_EQ(device->getDraws().size(), 2u);
    EXPECT_EQ(device->getDraws()[0].textures[0], blue->getName());
    EXPECT_EQ(device->getDraws()[1].textures[0], red->getName());
}

TEST_F(NullRenderTest, NodesOutsideTheViewAreNotDrawn)
{
    struct Case {
        Vec2 position;
        bool drawn;
    };
    // The sprites are 10 x 10 and centred on their position. At x = -3 one covers -8 to 2 and
    // still shows; at x = -20 it ends at -15, and at y = 400 it starts at 395, above the view's
    // height of 320.
    const Case cases[] = {
        {Vec2(240, 160), true}, {Vec2(-3, 160), true}, {Vec2(-20, 160), false}, {Vec2(240, 400), false},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(10, 10, Color4B::RED));
        sprite->setPosition(c.position);
        device->forgetRecords();
        drawNode(sprite);
        EXPECT_EQ(device->getDraws().size(), c.drawn ? 1u : 0u) << c.position.x << ", " << c.position.y;
    }
}

TEST_F(NullRenderTest, TrianglesWithIndicesPastTheirVerticesAreDropped)
{
    V3F_C4B_T2F vertices[3];
    // Three vertices allow the indices 0 to 2, so 3 points just past the end.
    const unsigned short indices[] = {0, 1, 3};
    TrianglesCommand::Triangles triangles;
    triangles.verts = vertices;
    triangles.indices = indices;
    triangles.vertCount = 3;
    triangles.indexCount = 3;
    GLProgramState* state =
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    TrianglesCommand command;
    command.init(0, nullptr, state, BlendFunc::ALPHA_PREMULTIPLIED, triangles, Mat4::IDENTITY, 0);
    // The command and the arrays behind it are passed by address and must stay alive until
    // render() has run.
    renderer()->addCommand(&command);
    renderer()->render();
    // One bad index drops the whole command; the renderer does not draw what is left of it.
    EXPECT_TRUE(device->getDraws().empty());
}
