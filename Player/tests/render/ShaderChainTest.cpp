// Shader effects and render-texture chains on the recording null backend: which uniforms are
// written, in which order the chain draws and through which programs.
#include "RenderFixtures.h"

#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Shader.h"

#include <string>
#include <vector>

using render_test::NullRenderTest;
using vexa::RenderTextureCtrl;
using vexa::Shader;

namespace {

// The value the program holds for a uniform (written straight into it); NaN when none is.
std::vector<float> programUniform(const Shader* shader, const std::string& name)
{
    // A shader of an unknown kind may have no program. The location then stays -1 and the loop
    // below runs over an empty list, so the helper can be called on such a shader as well.
    cocos2d::GLProgram* program = shader->getGLProgram();
    const int location = program ? program->getUniformLocation(name) : -1;
    // One branch of the conditional is a temporary, so the whole expression yields a vector by
    // value. The range-for keeps it alive until the loop ends.
    for (const cocos2d::backend::UniformValue& value : program ? program->getProgramUniforms()
                                                               : std::vector<cocos2d::backend::UniformValue>()) {
        // Four floats are returned whatever the uniform's type. A scalar such as Intensity is in
        // element 0, and a test reads only as many elements as its uniform has.
        if (value.location == location)
            return std::vector<float>(value.f, value.f + 4);
    }
    // An empty vector stands for a uniform with no recorded value. A caller's .at(0) then throws
    // std::out_of_range, which fails the test instead of reading past the end.
    return {};
}

// Gives -1 when the program holds no Intensity, so a missing uniform can't be mistaken for the 0
// that an ignored shader writes.
float intensity(const Shader* shader)
{
    std::vector<float> value = programUniform(shader, "Intensity");
    return value.empty() ? -1.0f : value[0];
}

using ShaderTest = NullRenderTest;

// Puts a white 16 x 16 sprite under a plain parent node, with no scene and no main loop. A test
// builds a chain on the sprite, runs frames by hand and reads the backend's draw records to see
// what went where.
class RenderChainTest : public NullRenderTest {
protected:
    void SetUp() override
    {
        // The base class installs the null backend, and the texture made below needs a backend to
        // belong to, so this call comes first.
        NullRenderTest::SetUp();
        parent = cocos2d::Node::create();
        // The node comes autoreleased. This reference keeps it for the whole test and is given
        // back in TearDown; the sprite lives through its parent.
        parent->retain();
        base = cocos2d::Sprite::createWithTexture(render_test::solidTexture(16, 16, cocos2d::Color4B::WHITE));
        parent->addChild(base);
    }
    void TearDown() override
    {
        // The fixture's own reference goes before the base TearDown clears the autorelease pool
        // and destroys the texture cache, so the nodes don't outlive the state they were made
        // with.
        parent->release();
        NullRenderTest::TearDown();
    }
    // The render targets drawn into, in drawing order, one entry per draw.
    std::vector<cocos2d::backend::Handle> drawTargets()
    {
        std::vector<cocos2d::backend::Handle> targets;
        for (const auto& draw : device->getDraws())
            targets.push_back(draw.target);
        return targets;
    }
    // Finds the first draw whose target is the texture, or nullptr when nothing was drawn into it.
    // The pointer leads into the backend's own records, so it is good only until the next frame()
    // forgets them.
    const cocos2d::backend::NullBackend::DrawRecord* drawInto(cocos2d::RenderTexture* texture)
    {
        for (const auto& draw : device->getDraws()) {
            if (draw.target == texture->getRenderTarget())
                return &draw;
        }
        return nullptr;
    }
    // One frame of the chain: queued by its update, drawn by the renderer.
    void frame(RenderTextureCtrl* chain, float seconds = 0.0f)
    {
        // Drops the draws of earlier frames, so drawTargets() and drawInto() describe this frame
        // alone. The update only queues the chain's draws; they are recorded when the renderer
        // runs.
        device->forgetRecords();
        chain->update(seconds, cocos2d::Mat4::IDENTITY, nullptr);
        renderer()->render();
    }

    cocos2d::Node* parent = nullptr;
    cocos2d::Sprite* base = nullptr;
};

} // namespace

TEST_F(ShaderTest, KindsStartWithTheirCatalogueUniformsAndIntensityZero)
{
    // No update is run in this test, so every value read below was written by create() itself.
    Shader* blur = Shader::create(cocos2d::Size(320, 240), Shader::kBlur);
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->getIgnored()) << "a new shader is ignored";
    EXPECT_FLOAT_EQ(blur->getIntensity(), 0.0f);
    EXPECT_EQ(programUniform(blur, "blurRadius").at(0), 5.0f);
    EXPECT_EQ(programUniform(blur, "sampleNum").at(0), 5.0f);
    EXPECT_EQ(programUniform(blur, "resolution").at(0), 320.0f);
    EXPECT_EQ(programUniform(blur, "resolution").at(1), 240.0f);
    EXPECT_EQ(intensity(blur), 0.0f);

    Shader* mosaic = Shader::create(cocos2d::Size::ZERO, Shader::kMosaic);
    EXPECT_EQ(programUniform(mosaic, "u_mosaicLevel").at(0), 10.0f);
    EXPECT_EQ(programUniform(mosaic, "u_texSize").at(0), 480.0f) << "an empty size takes the view's";

    Shader* rgba = Shader::create(cocos2d::Size(8, 8), Shader::kColorRgba);
    EXPECT_EQ(programUniform(rgba, "RgbaColor"), std::vector<float>({1, 1, 1, 1}));
    Shader* silhouette = Shader::create(cocos2d::Size(8, 8), Shader::kColorShilhouetteimage);
    EXPECT_EQ(programUniform(silhouette, "RgbaColor"), std::vector<float>({1, 1, 1, 0}));
    EXPECT_EQ(programUniform(silhouette, "Alpha").at(0), 1.0f);

    // The kind and size equal those of the first blur, yet the programs must differ. Uniforms are
    // written into the program, so a shared one would let one shader's intensity overwrite the
    // other's.
    Shader* another = Shader::create(cocos2d::Size(320, 240), Shader::kBlur);
    EXPECT_NE(another->getGLProgram(), blur->getGLProgram()) << "every shader compiles its own program";
}

TEST_F(ShaderTest, IntensityFadesLinearlyAndRestsWhereItEnded)
{
    Shader* shader = Shader::create(cocos2d::Size(8, 8), Shader::kColorGray);
    // An ignored shader writes intensity 0 whatever its fade has reached, so it has to be enabled
    // before the fade can be seen.
    shader->setIgnored(false);
    shader->setIntensity(1.0f, 2.0f);
    std::vector<float> written;
    // The fade from 0 to 1 takes 2 seconds, so a step of 0.5 adds 0.25. The fourth step reaches 1
    // and the fifth must not go beyond it. These fractions are exact in binary, which is why the
    // lists can be compared with ==.
    for (int i = 0; i < 5; ++i) {
        shader->update(0.5f);
        written.push_back(intensity(shader));
    }
    EXPECT_EQ(written, std::vector<float>({0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));

    shader->setIntensity(0.5f, 0.0f);
    EXPECT_EQ(intensity(shader), 1.0f) << "a change of no time lands at the next update";
    shader->update(0.1f);
    EXPECT_EQ(intensity(shader), 0.5f);

    // No update follows this call: unlike a new intensity, which waits for the next update,
    // ignoring the shader brings the uniform to 0 at once. The getter reports 0 too.
    EXPECT_TRUE(shader->setIgnored(true) == false);
    EXPECT_EQ(intensity(shader), 0.0f) << "an ignored shader draws with intensity 0";
    EXPECT_FLOAT_EQ(shader->getIntensity(), 0.0f);
}

TEST_F(ShaderTest, PauseFreezesTimeAndFadeUntilResumed)
{
    Shader* shader = Shader::create(cocos2d::Size(8, 8), Shader::kCRTMonitor);
    shader->setIgnored(false);
    shader->setIntensity(1.0f, 1.0f);
    shader->update(0.25f);
    // Only the 0.25 seconds before the pause count. The two updates after it leave both the fade
    // and the Time uniform at 0.25.
    shader->pause();
    shader->update(0.25f);
    shader->update(0.25f);
    EXPECT_FLOAT_EQ(intensity(shader), 0.25f);
    EXPECT_FLOAT_EQ(programUniform(shader, "Time").at(0), 0.25f);
    EXPECT_FALSE(shader->isRunning());

    shader->resume();
    // Paused time isn't caught up: 0.25 before the pause and 0.25 now give 0.5, where counting the
    // paused updates would give 1.0.
    shader->update(0.25f);
    EXPECT_FLOAT_EQ(intensity(shader), 0.5f) << "the fade goes on from where it stood";
    EXPECT_FLOAT_EQ(programUniform(shader, "Time").at(0), 0.5f);

    // No update runs between the two calls. The state is read after the next update, so a pause
    // that took hold late would show as well.
    shader->pause();
    shader->resume();
    shader->update(0.25f);
    EXPECT_TRUE(shader->isRunning()) << "a resume after a pause in the same step wins";
}

TEST_F(ShaderTest, ColourSettersReachOnlyTheirKinds)
{
    Shader* fill = Shader::create(cocos2d::Size(8, 8), Shader::kColorRgba);
    fill->setIgnored(false);
    fill->setShaderRgbaColor(cocos2d::Color4B(200, 100, 50, 255));
    fill->setIntensity(0.5f, 0.0f);
    // An intensity change of no duration still needs an update to land, and one of 0 seconds is
    // enough.
    fill->update(0.0f);
    // The getter scales each channel by the intensity and cuts off the fraction: 200, 100 and 50
    // halve to 100, 50 and 25, and 255 gives 127 from 127.5. The uniform keeps the unscaled
    // colour, 200 / 255, since intensity has a uniform of its own.
    EXPECT_EQ(fill->getShaderRgbaColor(), cocos2d::Color4B(100, 50, 25, 127));
    EXPECT_FLOAT_EQ(programUniform(fill, "RgbaColor").at(0), 200.0f / 255.0f);

    Shader* gray = Shader::create(cocos2d::Size(8, 8), Shader::kColorGray);
    // A kind without a colour uniform drops the value: the getter stays at white, unscaled even
    // though this shader's intensity is 0, and nothing is written into the program.
    gray->setShaderRgbaColor(cocos2d::Color4B(200, 100, 50, 255));
    EXPECT_EQ(gray->getShaderRgbaColor(), cocos2d::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(programUniform(gray, "RgbaColor").empty());

    Shader* repeat = Shader::create(cocos2d::Size(8, 8), Shader::kTextureRepeat);
    // The first size goes to TexSize and the second to Resolution. Checking the width of one and
    // the height of the other tells the two apart, and the setter writes them without an update.
    repeat->setShaderTextureRepeat(cocos2d::Size(100, 60), cocos2d::Size(128, 64));
    EXPECT_EQ(programUniform(repeat, "TexSize").at(0), 100.0f);
    EXPECT_EQ(programUniform(repeat, "Resolution").at(1), 64.0f);

    // The mask kinds keep their values in the program state, texture included.
    Shader* mask = Shader::create(cocos2d::Size(8, 8), Shader::kColorDarkMask);
    mask->setMaskTexture(render_test::solidTexture(4, 4, cocos2d::Color4B::WHITE));
    std::vector<cocos2d::backend::UniformValue> values;
    // The array starts zeroed, so a non-zero handle in slot 1 can only have been put there by
    // collectUniforms.
    cocos2d::backend::Handle textures[4] = {};
    mask->getProgramState()->collectUniforms(&values, textures);
    EXPECT_NE(textures[1], 0u) << "the mask is bound beside the drawn texture";

    // A kind with no program still gives a shader object, but one without a program state. The
    // calls after the check have no expectations of their own; they must simply get through
    // without that state.
    Shader* unknown = Shader::create(cocos2d::Size(8, 8), 40);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getProgramState(), nullptr);
    unknown->setIgnored(false);
    unknown->setShaderRgbaColor(cocos2d::Color4B::WHITE);
    unknown->update(0.1f);
}

TEST_F(RenderChainTest, EachShaderDrawsTheLinkBeforeItAndOnlyTheLastShows)
{
    // The chain puts its first texture beside the sprite, under the sprite's parent and at the z
    // order given here, which is how the picture takes the sprite's place in the tree.
    RenderTextureCtrl* chain = RenderTextureCtrl::create(base, cocos2d::Size(64, 64), 5);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->getFirstRenderTexture()->getParent(), parent);
    EXPECT_EQ(chain->getFirstRenderTexture()->getLocalZOrder(), 5);
    Shader* a = chain->addShader(Shader::kColorGray, 1.0f, 0.0f);
    Shader* b = chain->addShader(Shader::kColorNega, 1.0f, 0.0f);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->getIgnored()) << "the chain draws its shaders at their intensity";
    EXPECT_EQ(chain->getShader(Shader::kColorGray), a);

    frame(chain);
    // The first texture and one for each of the two shaders make three. The count is asserted
    // because the lines below index the list.
    auto* list = chain->getRenderTextureList();
    ASSERT_EQ(list->count(), 3);
    std::vector<vexa::RenderTexture*> textures;
    for (ssize_t i = 0; i < list->count(); ++i)
        textures.push_back(static_cast<vexa::RenderTexture*>(list->getObjectAtIndex(i)));
    // The order matters as much as the set of targets: a texture reads the picture of the one
    // before it, so that picture must be finished first. One entry for each target also shows that
    // no link is drawn twice.
    EXPECT_EQ(drawTargets(), std::vector<cocos2d::backend::Handle>({textures[0]->getRenderTarget(),
                                                                    textures[1]->getRenderTarget(),
                                                                    textures[2]->getRenderTarget()}));
    // A shader sits on its texture's sprite: A acts where the next texture draws it, B on screen.
    EXPECT_NE(drawInto(textures[1])->program, a->getGLProgram()->getProgram());
    EXPECT_EQ(drawInto(textures[2])->program, a->getGLProgram()->getProgram()) << "the last texture draws A's picture";
    EXPECT_FLOAT_EQ(drawInto(textures[2])->uniforms.at("Intensity").at(0), 1.0f);
    EXPECT_EQ(textures[2]->getSprite()->getGLProgramState(), b->getProgramState()) << "the screen sees B";
    // These flags are read after the frame. The sprites of the earlier links have been drawn into
    // the next texture by then, yet must not be left showing on the screen.
    EXPECT_FALSE(textures[0]->getSprite()->isVisible());
    EXPECT_FALSE(textures[1]->getSprite()->isVisible());
    EXPECT_TRUE(textures[2]->getSprite()->isVisible()) << "only the last picture is shown";
    EXPECT_FALSE(base->isVisible()) << "the node shows through the chain alone";

    chain->removeShader(a);
    EXPECT_EQ(textures[1]->getParent(), nullptr) << "the removed link leaves the node tree";
    // With the middle link gone, the last texture draws the first one directly, so two draws
    // remain and the order of the others is kept.
    frame(chain);
    EXPECT_EQ(drawTargets(), std::vector<cocos2d::backend::Handle>({textures[0]->getRenderTarget(),
                                                                    textures[2]->getRenderTarget()}));
    EXPECT_EQ(chain->getShaderList()->count(), 1);
}

TEST_F(RenderChainTest, SceneLayerComposesTilesObjectsAndItsOtherChildren)
{
    cocos2d::Node* layer = cocos2d::Node::create();
    parent->addChild(layer);
    cocos2d::Node* tiles = cocos2d::Node::create();
    tiles->addChild(cocos2d::Sprite::createWithTexture(render_test::solidTexture(8, 8, cocos2d::Color4B::RED)));
    layer->addChild(tiles);
    // Stands for the second copy of a looping tile map: invisible in the tree, but handed to the
    // chain in the maps array, so it must still reach the tile texture.
    cocos2d::Node* hiddenCopy = cocos2d::Node::create();
    hiddenCopy->addChild(cocos2d::Sprite::createWithTexture(render_test::solidTexture(8, 8, cocos2d::Color4B::RED)));
    hiddenCopy->setVisible(false);
    layer->addChild(hiddenCopy);
    layer->addChild(cocos2d::Sprite::createWithTexture(render_test::solidTexture(8, 8, cocos2d::Color4B::BLUE)));
    RenderTextureCtrl* chain = RenderTextureCtrl::createForSceneLayer(layer, cocos2d::Size(64, 64), 7);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->getFirstRenderTexture()->getParent(), nullptr) << "the game scene layer places it";
    // The list of arguments ends at the nullptr, so it has to stay last when a map is added.
    auto* maps = cocos2d::__Array::create(tiles, hiddenCopy, nullptr);

    device->forgetRecords();
    chain->update(0.0f, cocos2d::Mat4::IDENTITY, static_cast<cocos2d::__Array*>(nullptr), cocos2d::__Array::create(), maps, false);
    renderer()->render();
    // Five draws are expected: one sprite for each of the two maps, then the tile picture, the
    // object picture and the blue sprite. A sixth would mean that a map was drawn again with the
    // layer's other children.
    const cocos2d::backend::Handle tileTarget = chain->getTileRenderTexture()->getRenderTarget();
    const cocos2d::backend::Handle first = chain->getFirstRenderTexture()->getRenderTarget();
    // Both tile maps (the loop copy too) into the tile texture; then the tile and object
    // pictures and the layer's own sprite into the first texture, the tiles not again.
    EXPECT_EQ(drawTargets(), std::vector<cocos2d::backend::Handle>({tileTarget, tileTarget, first, first, first}));
    EXPECT_TRUE(tiles->isVisible());
    EXPECT_FALSE(hiddenCopy->isVisible()) << "a loop copy stays hidden outside its pass";
    EXPECT_FALSE(layer->isVisible()) << "the layer shows through its chain alone";
    EXPECT_TRUE(chain->getFirstRenderTexture()->getSprite()->isVisible());
}

namespace {

using ShaderGLTest = render_test::GLRenderTest;

} // namespace

TEST_F(ShaderGLTest, EveryKindCompilesOnTheDevice)
{
    // A kind that fails to compile gives a shader without a program state. That is an EXPECT, so
    // the loop goes on and one run names every failing kind.
    for (int kind = 0; kind < Shader::kKindCount; ++kind) {
        Shader* shader = Shader::create(cocos2d::Size(64, 64), kind);
        ASSERT_NE(shader, nullptr);
        EXPECT_NE(shader->getProgramState(), nullptr) << "kind " << kind << " does not compile";
    }
    EXPECT_NE(Shader::createShaderParticleAfterimage(), nullptr);
}

TEST_F(ShaderGLTest, ChainShowsTheNodeThroughItsShader)
{
    cocos2d::Scene* scene = startScene();
    cocos2d::Sprite* red = cocos2d::Sprite::createWithTexture(render_test::solidTexture(kSize, kSize, cocos2d::Color4B::RED));
    // With the default centre anchor, a sprite at the origin would cover only -32 to 32 on each
    // axis; anchored at its corner it fills the window.
    red->setAnchorPoint(cocos2d::Vec2::ZERO);
    scene->addChild(red);
    RenderTextureCtrl* chain = RenderTextureCtrl::create(red, cocos2d::Size(kSize, kSize), 0);
    ASSERT_NE(chain, nullptr);
    scene->addChild(chain);
    chain->addShader(Shader::kColorGray, 1.0f, 0.0f);
    // Updated before the scene is rendered, so that the chain's picture is ready when the window
    // is read back.
    chain->update(0.0f, cocos2d::Mat4::IDENTITY, nullptr);
    const std::vector<unsigned char> pixels = renderScene(scene);
    // The byte offset of pixel (32, 32) in a read-back 64 wide: (32 * 64 + 32) * 4 = 8320. The
    // three channels from there must all be near 0.299 * 255, about 76.
    const size_t centre = (static_cast<size_t>(kSize / 2) * kSize + kSize / 2) * 4;
    // Red at full monochrome is grey: 0.299 of full.
    EXPECT_NEAR(pixels[centre], 76, 3);
    EXPECT_NEAR(pixels[centre + 1], 76, 3);
    EXPECT_NEAR(pixels[centre + 2], 76, 3);
}
