/*
 * Renders small scenes with real shaders and compares single pixels with colours worked out by
 * hand. A test takes a scene from startScene, adds nodes, and reads the image from renderScene
 * through pixelAt, whose x and y match the node positions. Probes sit just inside or outside an
 * edge, or where sprites overlap, so a wrong size, order or blend shows up as a wrong colour. The
 * helpers build plain sprites, fragment effects and offscreen passes, which the shader chain test
 * joins together.
 */
#include "RenderFixtures.h"

#include "2d/CCCamera.h"
#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/ccShaders.h"

using namespace cocos2d;
using render_test::GLRenderTest;
using render_test::pixelAt;
using render_test::Rgba;

namespace {

// Width given to pixelAt and side of the offscreen targets. Many positions are plain numbers that
// rely on it: a kSize sprite centred at (32, 32) fills 0..64 exactly, so changing this means
// working those out again.
constexpr int kSize = 64;

Sprite* solidSprite(int width, int height, const Color4B& color, const Vec2& position)
{
    Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(width, height, color));
    sprite->setPosition(position);
    return sprite;
}

// A program over the sprite vertex stage whose fragment stage transforms the texel `c`.
GLProgramState* effect(const std::string& uniforms, const std::string& transform)
{
    // `transform` is pasted in as a GLSL expression that must yield a vec4, and `uniforms` goes
    // before main as whole declarations. The varyings must match the outputs of the vertex stage
    // in name and type, or the program will not link.
    const std::string fragment = "varying lowp vec4 v_fragmentColor;\nvarying mediump vec2 v_texCoord;\n" + uniforms
        + "\nvoid main() {\n    vec4 c = texture2D(CC_Texture0, v_texCoord);\n    gl_FragColor = " + transform
        + ";\n}\n";
    GLProgram* program = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, fragment.c_str());
    // Each call makes a state of its own, so uniforms set on one effect don't reach another. A
    // null result means that the program could not be built; callers check for it.
    return program ? GLProgramState::create(program) : nullptr;
}

// Draws `source` into a new screen-sized render texture and returns it (its sprite at the origin).
RenderTexture* pass(Node* source)
{
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    // The sprite stays at position (0, 0), so with this anchor it covers 0..64. With a centred
    // anchor, only a quarter of it would land in the next target.
    target->getSprite()->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    target->beginWithClear(0, 0, 0, 0);
    source->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    target->end();
    return target;
}

} // namespace

// Centred at (32, 32), a 16 x 8 sprite spans x 24..40 and y 28..36. The probe at (24, 28) is its
// corner pixel, while x 22 and y 37 fall just outside.
TEST_F(GLRenderTest, SpriteCoversItsRectangle)
{
    Scene* scene = startScene();
    scene->addChild(solidSprite(16, 8, Color4B(255, 0, 0, 255), Vec2(32, 32)));
    const std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 32, 32), {255, 0, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 24, 28), {255, 0, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 22, 32), {0, 0, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 32, 37), {0, 0, 0, 255});
}

TEST_F(GLRenderTest, RenderTextureChainAppliesItsShadersInOrder)
{
    Scene* scene = startScene(); // first: starting drains the autorelease pool
    GLProgramState* tint = effect("uniform vec3 Tint;", "vec4(c.rgb * Tint, c.a)");
    GLProgramState* swap = effect("", "c.bgra");
    ASSERT_NE(tint, nullptr);
    ASSERT_NE(swap, nullptr);
    tint->setUniformVec3("Tint", Vec3(1.0f, 0.5f, 0.0f));

    Sprite* source = solidSprite(kSize, kSize, Color4B(200, 100, 50, 255), Vec2(32, 32));
    // A shader set on a target's sprite runs when that target is drawn onwards, not while it is
    // filled. The tint must therefore be set before the second pass draws `first`, and the swap
    // runs when the scene draws `second`. The order is visible in the result: swapping first would
    // give (50, 100, 200), then (50, 50, 0) after the tint.
    RenderTexture* first = pass(source);
    first->getSprite()->setGLProgramState(tint);
    RenderTexture* second = pass(first);
    second->getSprite()->setGLProgramState(swap);
    scene->addChild(second);
    // (200, 100, 50) tinted to (200, 50, 0), then red and blue swapped.
    render_test::expectColor(pixelAt(renderScene(scene), kSize, 10, 50), {0, 50, 200, 255});
}

TEST_F(GLRenderTest, CameraScrollAndZoomMoveTheView)
{
    Scene* scene = startScene();
    scene->addChild(solidSprite(8, 8, Color4B(0, 255, 0, 255), Vec2(16, 16)));
    Camera* camera = scene->getDefaultCamera();

    camera->setPosition(Vec2(-16, -16)); // scrolled left and down: the sprite shows at (32, 32)
    std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 32, 32), {0, 255, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 16, 16), {0, 0, 0, 255});

    // Scrolling is undone first so that the zoom is measured alone. The sprite covers 12..20 in
    // the scene, and half the camera scale doubles that to 24..40.
    camera->setPosition(Vec2::ZERO);
    camera->setScale(0.5f); // zoomed in twice: the sprite spans 24..40
    pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 25, 25), {0, 255, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 39, 39), {0, 255, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 21, 32), {0, 0, 0, 255});
}

// Sprites of two textures in turns: batching by texture must keep every overlap as drawn.
TEST_F(GLRenderTest, BatchingAcrossTexturesKeepsOverlapsInOrder)
{
    Scene* scene = startScene();
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
    Texture2D* textures[] = {render_test::solidTexture(12, 12, red), render_test::solidTexture(12, 12, blue)};
    // Red and blue alternate; the last red pair lies on blues, the blue at (16, 48) under a red.
    const Vec2 positions[] = {Vec2(16, 16), Vec2(16, 16), Vec2(48, 48), Vec2(48, 16), Vec2(48, 16), Vec2(16, 48),
                              Vec2(20, 48)};
    // Even indices are red and odd ones blue, so the order of `positions` decides both colour and
    // stacking.
    for (size_t i = 0; i < 7; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[i % 2]);
        sprite->setPosition(positions[i]);
        scene->addChild(sprite);
    }
    const std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 16, 16), {0, 0, 255, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 48, 48), {255, 0, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 48, 16), {255, 0, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 12, 48), {0, 0, 255, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 20, 48), {255, 0, 0, 255});
    // Reds 0 and 2 share a batch because nothing drawn between them overlaps red 2. Blues 1, 3 and
    // 5 form the second. Reds 4 and 6 lie over blues 3 and 5, so they can't join the first batch
    // and need a third. Strict drawing order would take 7.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 3u) << "red, blue, and the red ones over blue";
}

TEST_F(GLRenderTest, AdditiveBlendAddsColours)
{
    Scene* scene = startScene();
    Sprite* red = solidSprite(32, 32, Color4B(160, 0, 0, 255), Vec2(24, 32));
    Sprite* blue = solidSprite(32, 32, Color4B(160, 0, 100, 255), Vec2(40, 32));
    // The sprites span x 8..40 and 24..56, so both cover 24..40. There red adds up to 160 + 160 =
    // 320 and is clamped to 255, while blue stays at 0 + 100.
    blue->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(red);
    scene->addChild(blue);
    const std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 12, 32), {160, 0, 0, 255});
    // Red saturates where both add.
    render_test::expectColor(pixelAt(pixels, kSize, 32, 32), {255, 0, 100, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 52, 32), {160, 0, 100, 255});
}

TEST_F(GLRenderTest, ClippingShowsContentOnlyInsideTheMask)
{
    Scene* scene = startScene();
    DrawNode* mask = DrawNode::create();
    // The mask covers the left half and the content the whole screen, so only the mask can make x
    // 16 and x 48 differ.
    mask->drawSolidRect(Vec2(0, 0), Vec2(32, 64), Color4F::WHITE);
    ClippingNode* clip = ClippingNode::create(mask);
    clip->addChild(solidSprite(kSize, kSize, Color4B(255, 255, 0, 255), Vec2(32, 32)));
    scene->addChild(clip);
    const std::vector<unsigned char> pixels = renderScene(scene);
    render_test::expectColor(pixelAt(pixels, kSize, 16, 32), {255, 255, 0, 255});
    render_test::expectColor(pixelAt(pixels, kSize, 48, 32), {0, 0, 0, 255});
}
