/*
 * Checks the quad a sprite builds: where its corners lie, which texture coordinates they read and
 * what colour they carry. All but the last test read the quad straight after the setters, without
 * drawing, so the sprite must keep it up to date by itself. The last one draws through the null
 * backend and looks at the recorded draws. The helpers take a label that is printed with a
 * failure, since one test checks several corners or cases.
 */
#include "RenderFixtures.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "renderer/CCTexture2D.h"

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

struct Uv {
    float u, v;
};

// Compares with a tolerance of a few float steps, since coordinates such as 0.1 and 0.3 come from
// divisions and aren't exact.
void expectUv(const V3F_C4B_T2F& vertex, const Uv& expected, const std::string& where)
{
    EXPECT_FLOAT_EQ(vertex.texCoords.u, expected.u) << where;
    EXPECT_FLOAT_EQ(vertex.texCoords.v, expected.v) << where;
}

// Only x and y are compared; the depth of the corner is left out.
void expectCorner(const V3F_C4B_T2F& vertex, float x, float y, const std::string& where)
{
    EXPECT_FLOAT_EQ(vertex.vertices.x, x) << where;
    EXPECT_FLOAT_EQ(vertex.vertices.y, y) << where;
}

using SpriteTest = NullRenderTest;

} // namespace

TEST_F(SpriteTest, TextureRectChoosesTextureCoordinatesWithFlips)
{
    Texture2D* texture = render_test::solidTexture(100, 50, Color4B::WHITE);
    struct Case {
        const char* name;
        bool flipX, flipY;
        // Two opposite corners are enough: they hold both ends of the u range and of the v range,
        // so a flip on either axis changes them.
        Uv tl, br;
    };
    // Rectangle (10, 5, 40, 20) of 100 x 50: u 0.1 - 0.5, v 0.1 - 0.5 (v grows downwards).
    const Case cases[] = {
        {"plain", false, false, {0.1f, 0.1f}, {0.5f, 0.5f}},
        {"flipped x", true, false, {0.5f, 0.1f}, {0.1f, 0.5f}},
        {"flipped y", false, true, {0.1f, 0.5f}, {0.5f, 0.1f}},
        {"flipped both", true, true, {0.5f, 0.5f}, {0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        // A new sprite for each case, so that no flip carries over from the case before.
        Sprite* sprite = Sprite::createWithTexture(texture, Rect(10, 5, 40, 20));
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        expectUv(sprite->getQuad().tl, c.tl, c.name);
        expectUv(sprite->getQuad().br, c.br, c.name);
        EXPECT_EQ(sprite->getContentSize(), Size(40, 20)) << c.name;
        // A flip swaps texture coordinates only. The corners keep their places, so the top right
        // stays at (40, 20) in all four cases.
        expectCorner(sprite->getQuad().tr, 40, 20, c.name);
    }
}

TEST_F(SpriteTest, RotatedFramesReadTheirRectangleTurnedAQuarter)
{
    // A 40 x 20 picture stored turned in the texture occupies 20 x 40 texels from (10, 5).
    Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(100, 50, Color4B::WHITE),
                                               Rect(10, 5, 40, 20), true);
    const V3F_C4B_T2F_Quad& quad = sprite->getQuad();
    // The stored area spans u from 10 / 100 = 0.1 to 30 / 100 = 0.3 and v from 5 / 50 = 0.1 to 45
    // / 50 = 0.9. The picture's top edge runs down the right side of that area, so going from top
    // left to top right changes v and leaves u at 0.3.
    expectUv(quad.tl, {0.3f, 0.1f}, "top left");
    expectUv(quad.tr, {0.3f, 0.9f}, "top right");
    expectUv(quad.bl, {0.1f, 0.1f}, "bottom left");
    expectUv(quad.br, {0.1f, 0.9f}, "bottom right");
    // The rectangle is given in the size shown, 40 x 20; only the reading of the texture is
    // turned.
    expectCorner(quad.tr, 40, 20, "displayed size");
}

TEST_F(SpriteTest, ContentSizeStretchesThePicture)
{
    Sprite* sprite = Sprite::createWithTexture(render_test::solidTexture(16, 8, Color4B::WHITE));
    sprite->setContentSize(Size(64, 16));
    expectCorner(sprite->getQuad().bl, 0, 0, "bottom left");
    expectCorner(sprite->getQuad().tr, 64, 16, "top right");
    // Flipping touches the quad again, which must not bring it back to the texture's own 16 x 8.
    sprite->setFlippedX(true);
    expectCorner(sprite->getQuad().tr, 64, 16, "flipping keeps the stretch");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 16));
}

TEST_F(SpriteTest, TrimmedFramesSitAtTheirOffsetInsideTheUntrimmedSize)
{
    Texture2D* texture = render_test::solidTexture(64, 64, Color4B::WHITE);
    // 20 x 10 kept of a 40 x 40 picture, 4 right of and 2 above the centre.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 20, 10), false, Vec2(4, 2), Size(40, 40));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    // The kept part is centred in the full picture and then moved by the offset: x = (40 - 20) / 2
    // + 4 = 14 and y = (40 - 10) / 2 + 2 = 17. Adding 20 x 10 gives the top right, (34, 27).
    expectCorner(sprite->getQuad().bl, 14, 17, "bottom left");
    expectCorner(sprite->getQuad().tr, 34, 27, "top right");
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    SpriteFrame* shown = sprite->getSpriteFrame();
    EXPECT_EQ(shown->getRect(), frame->getRect());
    EXPECT_EQ(shown->getOriginalSize(), frame->getOriginalSize());
}

TEST_F(SpriteTest, VertexColourCarriesOpacityTheWayTheTextureBlends)
{
    struct Case {
        bool premultipliedTexture;
        Color4B expected;
        BlendFunc blend;
    };
    // With premultiplied alpha the colour is scaled by the opacity: 200 * 128 / 255 gives 100 and
    // 100 * 128 / 255 gives 50. Otherwise it stays as set and the blend function applies the
    // alpha, which is 128 in both cases.
    const Case cases[] = {
        {true, Color4B(100, 50, 0, 128), BlendFunc::ALPHA_PREMULTIPLIED},
        {false, Color4B(200, 100, 0, 128), BlendFunc::ALPHA_NON_PREMULTIPLIED},
    };
    for (const Case& c : cases) {
        Texture2D* texture = render_test::solidTexture(4, 4, Color4B::WHITE);
        // Set before the sprite is made, so that the sprite meets the texture in its final state
        // when its blend function is settled.
        texture->setPremultipliedAlpha(c.premultipliedTexture);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setColor(Color3B(200, 100, 0));
        sprite->setOpacity(128);
        EXPECT_EQ(sprite->getQuad().tl.colors, c.expected) << "premultiplied " << c.premultipliedTexture;
        EXPECT_EQ(sprite->getBlendFunc(), c.blend) << "premultiplied " << c.premultipliedTexture;
    }
}

TEST_F(SpriteTest, ARectangleWithoutTextureDrawsPlainColourAndAnEmptySpriteNothing)
{
    Sprite* empty = Sprite::create();
    empty->setPosition(100, 100);
    drawNode(empty);
    // Nothing recorded here also means that the single draw expected further down belongs to the
    // plate, without clearing the records in between.
    EXPECT_TRUE(device->getDraws().empty());

    Sprite* plate = Sprite::create();
    plate->setTextureRect(Rect(0, 0, 30, 20));
    plate->setPosition(100, 100);
    drawNode(plate);
    ASSERT_EQ(device->getDraws().size(), 1u);
    // No texture was ever given to the plate, yet it has one by the time it is drawn, and the draw
    // must use that one.
    ASSERT_NE(plate->getTexture(), nullptr);
    EXPECT_EQ(device->getDraws()[0].textures[0], plate->getTexture()->getName());
    EXPECT_EQ(plate->getContentSize(), Size(30, 20));
}
