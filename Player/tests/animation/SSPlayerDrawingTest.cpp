// The SpriteStudio player drawn by the renderer into a real OpenGL window: a program given to the
// node draws its plain parts, while a part with a part colour keeps its colour rule's program.
#include "../render/RenderFixtures.h"

#include "animation/SSPlayer.h"
#include "SsbpFile.h"

#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/ccShaders.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using render_test::GLRenderTest;
using render_test::pixelAt;
using render_test::Rgba;

namespace {

class DrawnSSPlayer : public vexa::SSPlayer {
};

// A quad over the canvas columns from `left` to `right` (the animation's space, origin at the
// canvas centre), the whole height, showing the whole picture.
tessal::SsbpQuad column(float left, float right)
{
    tessal::SsbpQuad quad;
    quad.x = { left, right, left, right };
    quad.y = { 32, 32, -32, -32 };
    quad.u = { 0, 1, 0, 1 };
    quad.v = { 0, 0, 1, 1 };
    return quad;
}

// One frame over a 64 x 64 canvas of one picture (200, 100, 50): the left half a plain part, the
// right half a part that adds the colour (48, 0, 0) to it.
std::string writeTwoPartFile(const std::string& folder)
{
    std::vector<unsigned char> pixels(4 * 4 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 200;
        pixels[i + 1] = 100;
        pixels[i + 2] = 50;
        pixels[i + 3] = 255;
    }
    std::ofstream(folder + "picture.png", std::ios::binary)
        << render_test::encodeImage(render_test::FileFormat::PNG, 4, 4, pixels.data());
    tessal::SsbpData data;
    data.images = { "picture.png" };
    tessal::SsbpAnimation parts;
    parts.name = "pack/parts";
    parts.frameStart = { 0, 2 };
    tessal::SsbpQuad added = column(0, 32);
    added.colorBlend = tessal::SsbpQuad::ColorAdd;
    added.rgba.fill(0x300000ffu);
    parts.quads = { column(-32, 0), added };
    data.animations = { parts };
    const std::string path = folder + "parts.ssbp";
    std::string error;
    EXPECT_TRUE(tessal::SsbpFile::write(path, data, &error)) << error;
    return path;
}

// The sprite program with the texel's red and blue exchanged.
cocos2d::GLProgramState* swappingProgram()
{
    const char* fragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord).bgra;
}
)";
    cocos2d::GLProgram* program =
        cocos2d::GLProgram::createWithByteArrays(cocos2d::ccPositionTextureColor_noMVP_vert, fragment);
    return program ? cocos2d::GLProgramState::create(program) : nullptr;
}

} // namespace

TEST_F(GLRenderTest, ASpriteStudioPlayerDrawsItsPlainPartsWithTheNodesProgram)
{
    std::string folder = testing::TempDir() + "ssplayer-program-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    folder += "/";
    const std::string path = writeTwoPartFile(folder);
    cocos2d::Scene* scene = startScene();
    const struct {
        const char* name;
        bool swapped;
        Rgba plain, added;
    } cases[] = {
        { "the sprite program", false, { 200, 100, 50, 255 }, { 248, 100, 50, 255 } },
        { "a program given to the node", true, { 50, 100, 200, 255 }, { 248, 100, 50, 255 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* player = new DrawnSSPlayer();
        ASSERT_TRUE(player->init(path));
        ASSERT_TRUE(player->play("pack/parts", 0, 0));
        // The player draws about the animation's origin, its own: placed at the window's centre,
        // the canvas box fills the window.
        player->setAnchorPoint(cocos2d::Vec2::ZERO);
        player->setPosition(kSize / 2, kSize / 2);
        player->setContentSize(cocos2d::Size(kSize, kSize));
        player->setRect(cocos2d::Rect(32, 32, kSize, kSize));
        if (c.swapped) {
            cocos2d::GLProgramState* swap = swappingProgram();
            ASSERT_NE(swap, nullptr);
            player->setGLProgramState(swap);
        }
        scene->addChild(player);
        const std::vector<unsigned char> pixels = renderScene(scene);
        render_test::expectColor(pixelAt(pixels, kSize, 16, 32), c.plain, 3);
        render_test::expectColor(pixelAt(pixels, kSize, 48, 32), c.added, 3);
        player->removeFromParent();
        player->release();
    }
    std::remove(path.c_str());
    std::remove((folder + "picture.png").c_str());
    rmdir(folder.c_str());
}
