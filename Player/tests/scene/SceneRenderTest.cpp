// How a running scene is shown: the game scene layer puts the chains of its background and layers
// in place of them, the layers and background carry the scene's effects, and the background
// places, tiles and scrolls its image.
#include "SceneTestSupport.h"

#include "../GifWriter.h"

#include "GameManager.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTextureCache.h"
#include "renderer/backend/CCRenderBackend.h"
#include "data/ProjectData.h"
#include "data/Retained.h"
#include "renderer/CCTexture2D.h"
#include "scene/BaseLayer.h"
#include "scene/Camera.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneBackground.h"
#include "scene/SceneBackgroundSprite.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace scenetest;
using vexa::Shader;

namespace {

// Each test writes a small project through the JSON helpers below, and build() leaves the scene in
// the fixture's _scene. Tests that need the scene on show then add it to a BaseLayer and take it
// out again before the base layer is released.
class SceneRenderTest : public SceneTest {
protected:
    // A one-screen scene of two layers with the extra scene members, its background image (id 1)
    // of the given size when it has one.
    vexa::Scene* build(const std::string& sceneExtra, int imageWidth = 0, int imageHeight = 0)
    {
        // sceneExtra is a run of JSON members without braces around it. sceneJson() writes it
        // ahead of its own members, so it can also override the defaults, such as the screen
        // counts.
        GameParts game;
        // With a width of 0 no file is written and the image list stays at its default, so image()
        // only makes sense together with a size. writeImage() returns the path without its leading
        // /tmp/, because the project is loaded with /tmp/ as its folder.
        if (imageWidth > 0)
            game.images = R"([{"id": 1, "name": "Bg", "filename": ")" + writeImage("bg.bmp", imageWidth, imageHeight) +
                          R"(", "folder": false}])";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front"}, "layer2": {"name": "Back"})", "[]", sceneExtra) + "]";
        loadGame(game);
        // buildScene() lets go of the scene of an earlier call, so one test may build several
        // scenes in a row, but pointers into the former scene are dead after that.
        return buildScene(1);
    }
    static std::string image(int placement, double speed, double direction = 270.0)
    {
        // A speed of 0 gives a still background with one sprite, any other speed used here a
        // scrolling one with four. Direction 270 moves the picture to the left.
        return R"("setBgImageFlag": true, "bgImageId": 1, "bgImagePlacement": )" + std::to_string(placement) +
               R"(, "bgImageMoveSpeed": )" + std::to_string(speed) + R"(, "bgImageMoveDirection": )" +
               std::to_string(direction);
    }
    static std::string filter(int id, int layerIndex, const std::string& effect, bool disabled = false)
    {
        // The layer index counts from 0 while layer ids count from 1, so index 1 names layer 2.
        // Index -1 means every layer and the background as well, and -2 the background alone.
        return R"({"id": )" + std::to_string(id) + R"(, "layerIndex": )" + std::to_string(layerIndex) + R"(, "disabled": )" +
               (disabled ? "true" : "false") + R"(, "filterEffect": {)" + effect + "}}";
    }
    vexa::SceneBackgroundSprite* backgroundSprite(int index)
    {
        // The list holds plain cocos2d objects and the cast is unchecked. The scene must have a
        // background, and the index must be below the list's count, which tests assert first where
        // the count is in question.
        auto* list = _scene->getSceneBackground()->getSpriteBackgroundList();
        return static_cast<vexa::SceneBackgroundSprite*>(list->getObjectAtIndex(index));
    }
};

} // namespace

TEST_F(SceneRenderTest, GameSceneLayerShowsTheChainsInPlaceOfTheSceneParts)
{
    // Building alone does not put the scene on show. The checks below are about what happens when
    // the scene is added to a base layer.
    ASSERT_NE(build(""), nullptr);
    vexa::BaseLayer* base = vexa::BaseLayer::create();
    base->retain();
    // The z order given here is the one the chains count from: the background takes 1000 itself
    // and each layer above it 10 more, which makes 1010 for the back layer, 1020 for the front and
    // 1030 for the HUD.
    base->addChild(_scene, 1000, 1);
    vexa::SceneLayer* front = _scene->getSceneLayer(1);
    vexa::SceneLayer* back = _scene->getSceneLayer(2);
    vexa::SceneLayer* hud = _scene->getMenuLayer(vexa::data::SceneData::HUD_LAYER_ID);
    ASSERT_TRUE(front && back && hud);
    // A generic lambda, because the background and the layers are both asked for their chain in
    // the same way.
    const auto firstOf = [](auto* owner) { return owner->getRenderTexture()->getFirstRenderTexture(); };
    // The scene's layer order is the highest index first: the back layer sits below the front.
    EXPECT_EQ(firstOf(_scene->getSceneBackground())->getParent(), base);
    EXPECT_EQ(firstOf(_scene->getSceneBackground())->getLocalZOrder(), 1000);
    EXPECT_EQ(firstOf(back)->getLocalZOrder(), 1010);
    EXPECT_EQ(firstOf(front)->getLocalZOrder(), 1020);
    EXPECT_EQ(firstOf(hud)->getLocalZOrder(), 1030);
    EXPECT_EQ(firstOf(front)->getParent(), base);
    EXPECT_EQ(firstOf(front->getSubSceneLayer())->getParent(), base) << "the additive companion shows too";
    EXPECT_EQ(front->getParent(), _scene) << "the layer node itself stays with the scene";
    EXPECT_EQ(_scene->getParent(), base);
    EXPECT_EQ(_scene->getCamera()->getLayer(), base);
    const auto menuOnly = static_cast<unsigned short>(cocos2d::CameraFlag::USER1);
    EXPECT_EQ(firstOf(hud)->getCameraMask(), menuOnly) << "menu layers are seen by the menu camera only";
    // cocos2d tests the camera mask node by node, so the sprite that draws the texture needs the
    // menu mask as much as the render texture that owns it. With only one of them set, the picture
    // would be missing or seen by the wrong camera.
    EXPECT_EQ(firstOf(hud)->getSprite()->getCameraMask(), menuOnly);
    EXPECT_EQ(firstOf(front)->getCameraMask(), static_cast<unsigned short>(cocos2d::CameraFlag::DEFAULT));

    // A shader added now puts its texture beside the first one, menu camera included.
    hud->setShader(Shader::kColorGray, 1.0f, 0.0f);
    // After the shader is added the last texture is no longer the first one, so this looks at a
    // node that did not exist when the scene joined the base layer.
    EXPECT_EQ(hud->getRenderTexture()->getLastRenderTexture()->getParent(), base);
    EXPECT_EQ(hud->getRenderTexture()->getLastRenderTexture()->getCameraMask(), menuOnly);

    // The removal gives up the parent's reference. This retain and the release below bracket the
    // checks, and the fixture's own reference carries the scene on to TearDown().
    _scene->retain();
    base->removeChild(_scene, true);
    // The chains are children of the base layer and not of the scene, so they do not leave with
    // the scene node by themselves. Removing the scene has to take them out and also unhook the
    // camera from the layer.
    EXPECT_EQ(firstOf(front)->getParent(), nullptr);
    EXPECT_EQ(firstOf(_scene->getSceneBackground())->getParent(), nullptr);
    EXPECT_EQ(_scene->getCamera()->getLayer(), nullptr);
    EXPECT_EQ(_scene->getParent(), nullptr);
    _scene->release();
    base->release();
}

TEST_F(SceneRenderTest, FilterEffectsReachTheLayersTheyNameAfterTheScreenEffects)
{
    // Durations named with 300 count three hundredths to the second, so the first effect takes one
    // second. The others give no duration. The five entries cover every layer, one layer by index,
    // a disabled effect, the background alone, and a fill for everything.
    const std::string effects = R"("sceneFilterEffectList": [)" +
                                filter(1, -1, R"("effectType": 2, "monochrome": 50, "duration300": 300)") + "," +
                                filter(2, 1, R"("effectType": 7, "darkness": 40)") + "," +
                                filter(3, 0, R"("effectType": 0, "noise": 30)", true) + "," +
                                filter(4, -2, R"("effectType": 7, "darkness": 20)") + "," +
                                filter(5, -1, R"("effectType": 9, "fillR": 200, "fillG": 100, "fillB": 50, "fillA": 255)") +
                                "]";
    ASSERT_NE(build(effects), nullptr);
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // Flags and values run in parallel: entries 0 and 2 are on with 40 and 100, and entry 1 is
    // off. Both lists are set after the scene is built but before it joins the base layer, and no
    // tick comes before the chain is checked, so joining must be enough to take them up. The
    // closing nullptr ends the argument list of create().
    project->setScreenEffectFlagList(cocos2d::__Array::create(cocos2d::__Bool::create(true), cocos2d::__Bool::create(false),
                                                              cocos2d::__Bool::create(true), nullptr));
    project->setScreenEffectValueList(cocos2d::__Array::create(cocos2d::__Double::create(40), cocos2d::__Double::create(0),
                                                               cocos2d::__Double::create(100), nullptr));
    vexa::BaseLayer* base = vexa::BaseLayer::create();
    // tick() empties the autorelease pool after each update. The base layer has no parent here, so
    // without this reference it would be freed by the first tick.
    base->retain();
    base->addChild(_scene, 0, 1);

    vexa::SceneLayer* front = _scene->getSceneLayer(1);
    vexa::SceneLayer* back = _scene->getSceneLayer(2);
    // This list belongs to the chain and holds the screen effects too, whereas getShader() on the
    // layer finds only the effects set on the layer itself.
    auto* shaders = front->getRenderTexture()->getShaderList();
    ASSERT_GE(shaders->count(), 2);
    EXPECT_EQ(static_cast<Shader*>(shaders->getObjectAtIndex(0))->getKind(), Shader::kCRTMonitor);
    // The switched-off entry 1 leaves no gap, so the effect of entry 2 stands at index 1 of the
    // chain.
    EXPECT_EQ(static_cast<Shader*>(shaders->getObjectAtIndex(1))->getKind(), Shader::kColorGameBoy);
    EXPECT_EQ(front->getShader(Shader::kCRTMonitor), nullptr) << "the screen effects are not the layer's own";
    ASSERT_NE(front->getShader(Shader::kColorGray), nullptr) << "layer index -1 reaches every layer";
    ASSERT_NE(back->getShader(Shader::kColorGray), nullptr);
    EXPECT_NE(back->getShader(Shader::kColorDarkMask), nullptr) << "layer index 1 is the layer with id 2";
    ASSERT_NE(front->getShader(Shader::kColorDarkMask), nullptr) << "every layer has the darkness its lights lift";
    // Darkness 40 went to layer 2 and darkness 20 to the background. A value other than 0 here
    // would mean that one of them leaked to the front layer.
    EXPECT_FLOAT_EQ(front->getShader(Shader::kColorDarkMask)->getIntensity(), 0.0f)
        << "at nothing where the scene sets no darkness";
    EXPECT_EQ(front->getShader(Shader::kNoisy), nullptr) << "a disabled effect does nothing";
    ASSERT_NE(front->getShader(Shader::kColorRgba), nullptr);
    // Read before any tick: the fill of 200, 100, 50, 255 is not yet visible, although it has no
    // duration of its own.
    EXPECT_EQ(front->getShader(Shader::kColorRgba)->getShaderRgbaColor(), cocos2d::Color4B(0, 0, 0, 0))
        << "the fill starts from intensity 0";

    vexa::SceneBackground* background = _scene->getSceneBackground();
    // The same effect type 7 becomes a different shader by its target, with a mask on layers and
    // without one on the background.
    EXPECT_NE(background->getShader(Shader::kColorDark), nullptr) << "darkness without a mask on the background";
    EXPECT_NE(background->getShader(Shader::kColorGray), nullptr);
    EXPECT_EQ(background->getShader(Shader::kColorDarkMask), nullptr);

    // The monochrome fades in over its second.
    Shader* gray = front->getShader(Shader::kColorGray);
    tick(_scene, 1, 0.5f);
    // Monochrome 50 is a target of 0.5, reached over 300 / 300 = 1 second. Half a second in, it
    // stands at 0.5 x 0.5 = 0.25, and after the second half at the full 0.5.
    EXPECT_FLOAT_EQ(gray->getIntensity(), 0.25f);
    tick(_scene, 1, 0.5f);
    EXPECT_FLOAT_EQ(gray->getIntensity(), 0.5f);

    _scene->retain();
    base->removeChild(_scene, true);
    _scene->release();
    base->release();
}

TEST_F(SceneRenderTest, BackgroundImageIsPlacedAndCopiedOnlyToScroll)
{
    ASSERT_NE(build(""), nullptr);
    EXPECT_EQ(_scene->getSceneBackground()->getSpriteBackgroundList()->count(), 0) << "no image, no sprite";
    // The colour plate is a child of its own and does not depend on an image.
    EXPECT_NE(_scene->getSceneBackground()->getChildByName("bgcolor"), nullptr);

    ASSERT_NE(build(image(0, 0.0), 100, 60), nullptr);
    ASSERT_EQ(_scene->getSceneBackground()->getSpriteBackgroundList()->count(), 1);
    // The position is the picture's lower left corner: (640 - 100) / 2 = 270 across and (360 - 60)
    // / 2 = 150 up.
    EXPECT_EQ(backgroundSprite(0)->getPosition(), cocos2d::Vec2(270, 150)) << "centred in the first screen";

    ASSERT_NE(build(image(1, 2.0), 100, 60), nullptr);
    ASSERT_EQ(_scene->getSceneBackground()->getSpriteBackgroundList()->count(), 4) << "scrolling takes four copies";
    // Placement 1 scales each axis by its own ratio, 640 / 100 = 6.4 and 360 / 60 = 6, so the
    // picture's proportions are not kept.
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getScaleX(), 6.4f) << "stretched over the scene";
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getScaleY(), 6.0f);

    ASSERT_NE(build(image(3, 0.0), 100, 60), nullptr);
    // Placement 3 compares the same two ratios, 6.4 and 6, and takes the larger so that no edge
    // stays bare.
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getScaleX(), 6.4f) << "covering takes the larger ratio";
    // At 6.4 the image is 60 x 6.4 = 384 high, 24 more than the screen, and half of that lies
    // below the lower edge.
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getPosition().y, -12.0f) << "the overflow is split";
}

TEST_F(SceneRenderTest, TiledImageRepeatsFromAPowerOfTwoTexture)
{
    // A still tiled background needs one sprite only, because the shader repeats the texture
    // instead of many sprites standing side by side.
    ASSERT_NE(build(image(2, 0.0), 100, 60), nullptr);
    vexa::SceneBackground* background = _scene->getSceneBackground();
    ASSERT_EQ(background->getSpriteBackgroundList()->count(), 1);
    cocos2d::Texture2D* texture = backgroundSprite(0)->getTexture();
    // Each side grows to the next power of two, 100 to 128 and 60 to 64. OpenGL ES 2 repeats
    // textures only at such sizes.
    EXPECT_EQ(texture->getPixelsWide(), 128);
    EXPECT_EQ(texture->getPixelsHigh(), 64);
    // Seven images of 100 are the first whole number to cover 640, and six of 60 make exactly 360,
    // so no extra row is added.
    EXPECT_EQ(background->getSceneBackgroundSize(), cocos2d::Size(700, 360)) << "whole images covering 640 x 360";
    ASSERT_NE(background->getShader(), nullptr);
    EXPECT_EQ(background->getShader()->getKind(), Shader::kTextureRepeat);
    EXPECT_FALSE(background->getShader()->getIgnored());
    // The same object and not merely an equal one: the values the shader sets reach the drawing
    // only because the sprite uses its program state.
    EXPECT_EQ(backgroundSprite(0)->getGLProgramState(), background->getShader()->getProgramState());
}

TEST_F(SceneRenderTest, ScrollingBackgroundSnapsBackAfterOneWholeWidth)
{
    // Tiled 100 wide: the covered width is 700, the first sprite starts at 0; three pixels left
    // per tick, whatever the tick's length.
    ASSERT_NE(build(image(2, 3.0, 270.0), 100, 60), nullptr);
    vexa::SceneBackground* background = _scene->getSceneBackground();
    // The numbers further down rest on these two starting values, so the test stops here if they
    // differ.
    ASSERT_EQ(background->getSceneBackgroundSize().width, 700.0f);
    ASSERT_EQ(backgroundSprite(0)->getPosition().x, 0.0f);
    // 233 steps of 3 pixels make 699, one pixel short of the covered width. The ticks alternate
    // between a second and a millisecond, so movement that scaled with time would land elsewhere.
    for (int i = 0; i < 233; ++i)
        background->update(i % 2 ? 1.0f : 0.001f);
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getPosition().x, -699.0f);
    // The second sprite starts one covered width to the right, and 700 - 699 leaves 1.
    EXPECT_FLOAT_EQ(backgroundSprite(1)->getPosition().x, 1.0f) << "the copies move along";
    background->update(0.016f);
    // The 234th step would reach -702, past the width of 700. The sprites go back to exactly 0 and
    // 700 and not to -2 and 698, so the overshoot is dropped.
    EXPECT_FLOAT_EQ(backgroundSprite(0)->getPosition().x, 0.0f) << "back to the start past one whole width";
    EXPECT_FLOAT_EQ(backgroundSprite(1)->getPosition().x, 700.0f);
}

TEST_F(SceneRenderTest, LayerShadersReachTheCompanionAndLeaveAfterTheirFade)
{
    ASSERT_NE(build(""), nullptr);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    vexa::SceneLayer* companion = layer->getSubSceneLayer();
    ASSERT_NE(companion, nullptr);
    // The second argument is the intensity to reach and the third the seconds to get there; 0 sets
    // it without a fade.
    Shader* sepia = layer->setShader(Shader::kColorSepia, 1.0f, 0.0f);
    layer->setShader(Shader::kColorDarkMask, 1.0f, 0.0f);
    ASSERT_NE(sepia, nullptr);
    ASSERT_NE(companion->getShader(Shader::kColorSepia), nullptr) << "the companion takes the same effect";
    // Each added shader brings a new last texture, and that one is what shows. It has to take over
    // the additive blending, or the companion would cover the layer instead of brightening it.
    EXPECT_EQ(companion->getRenderTexture()->getLastRenderTexture()->getSprite()->getBlendFunc(),
              cocos2d::BlendFunc::ADDITIVE)
        << "the companion's picture keeps adding";
    // A layer holds one shader of a kind. Setting the kind again retargets the existing one, so
    // pointers to it stay good and the chain does not grow.
    EXPECT_EQ(layer->setShader(Shader::kColorSepia, 0.5f, 0.0f), sepia) << "a second set moves the same shader";

    // Removing with a time only starts a fade. The shader stays in the chain and can still be
    // found until the fade is over.
    layer->removeShader(Shader::kColorSepia, 0.5f);
    layer->removeShader(Shader::kColorDarkMask, 0.0f);
    // An update of no length lets a removal without a fade take effect, while the half-second fade
    // has not moved yet. The darkness mask must survive even that.
    layer->update(0.0f);
    EXPECT_EQ(layer->getShader(Shader::kColorSepia), sepia) << "still fading out";
    EXPECT_NE(layer->getShader(Shader::kColorDarkMask), nullptr) << "the darkness mask stays on the chain";
    // The fade of 0.5 seconds is still running after the first 0.3 and is over at 0.6.
    tick(_scene, 3, 0.3f); // the fade ends in the second tick's drawing, the shader leaves in the third
    EXPECT_EQ(layer->getShader(Shader::kColorSepia), nullptr);
    EXPECT_EQ(companion->getShader(Shader::kColorSepia), nullptr) << "and from the companion";
    // What remains is the first texture and the one that the darkness mask keeps.
    EXPECT_EQ(layer->getRenderTexture()->getRenderTextureList()->count(), 2) << "its texture left with it";
    // With the sepia texture gone another texture is last, and it has to be additive again.
    EXPECT_EQ(companion->getRenderTexture()->getLastRenderTexture()->getSprite()->getBlendFunc(),
              cocos2d::BlendFunc::ADDITIVE);
}

TEST_F(SceneRenderTest, UndecodableAnimatedBackgroundLeavesTheSceneWithoutOne)
{
    const std::string path = tempFolder() + "/bg.gif";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The opening bytes are a proper GIF signature, so the file passes for an animation by its
    // start and fails only when the rest is decoded.
    std::fputs("GIF89a but not really", file);
    std::fclose(file);
    GameParts game;
    game.images = R"([{"id": 1, "name": "Bg", "filename": ")" + path.substr(5) + R"(", "folder": false}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front"})", "[]", image(0, 1.0)) + "]";
    loadGame(game);
    vexa::Scene* scene = buildScene(1);
    std::remove(path.c_str());
    ASSERT_NE(scene, nullptr);
    // The scene is still made, but its background is null, so code that asks a scene for its
    // background has to expect that.
    EXPECT_EQ(scene->getSceneBackground(), nullptr);
    // Two updates show that the scene's own update gets along without a background.
    tick(scene, 2);
    EXPECT_NE(scene->getSceneLayer(1), nullptr);
}

TEST_F(SceneRenderTest, AnimatedBackgroundShowsEachFrameOnEverySprite)
{
    // A frame of 2 x 2 pixels takes four entries, and all four are alike, so the two frames differ
    // in every pixel.
    const std::vector<uint8_t> red(4, 1);
    const std::vector<uint8_t> blue(4, 3);
    const std::string path = test_support::writeGif("scene-bg", 2, 2, 0,
                                                    {{10, -1, 0, 0, 2, 2, red}, {10, -1, 0, 0, 2, 2, blue}});
    // Searching backwards from position 0 can match only at the very start. The check matters
    // because substr(5) below cuts off five characters whatever they are.
    ASSERT_EQ(path.rfind("/tmp/", 0), 0u) << "the fixture's images live under /tmp/";
    GameParts game;
    game.images = R"([{"id": 1, "name": "Bg", "filename": ")" + path.substr(5) + R"(", "folder": false}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Front"})", "[]", image(2, 1.0)) + "]";
    loadGame(game);
    vexa::Scene* scene = buildScene(1);
    // The file is gone before the second frame is asked for, so the frames have to come from what
    // was read while the scene was built.
    std::remove(path.c_str());
    ASSERT_NE(scene, nullptr);
    vexa::SceneBackground* background = scene->getSceneBackground();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->getGifAnimation(), nullptr);
    // Tiled and moving, hence four sprites, unlike the single one of a still tiled image.
    ASSERT_EQ(background->getSpriteBackgroundList()->count(), 4);
    cocos2d::Texture2D* first = backgroundSprite(0)->getTexture();
    // Were the first texture freed on the frame change, a new one could land at the same address,
    // and comparing pointers would then tell nothing.
    vexa::data::Retained<cocos2d::Texture2D> keep; // its address stays its own
    keep.reset(first);
    // Two is a power of two already, so tiling has no reason to enlarge the frame.
    EXPECT_EQ(first->getPixelsWide(), 2) << "frame 0 as it is";
    background->update(0.05f);
    EXPECT_EQ(backgroundSprite(0)->getTexture(), first) << "frame 0 still shows";
    // GIF delays count hundredths of a second, so a frame lasts 0.1. The first update stops at
    // 0.05, and this one brings the total to 0.11.
    background->update(0.06f);
    cocos2d::Texture2D* second = backgroundSprite(0)->getTexture();
    EXPECT_NE(second, first) << "the next frame has its own picture";
    // All the copies must change in the same update, or neighbouring tiles would show different
    // frames while scrolling.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(backgroundSprite(i)->getTexture(), second) << "sprite " << i;
}

TEST_F(SceneRenderTest, TheGameSceneLayerShowsTheSceneThroughItsChainsOnTheDevice)
{
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's EGL keeps allocations that the leak check reports; the plain test binary runs this.
    GTEST_SKIP() << "a GL context is not made under AddressSanitizer";
#endif
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setProjection(cocos2d::Director::Projection::_2D);
    cocos2d::GLViewImpl* view = cocos2d::GLViewImpl::createWithRect("scene", cocos2d::Rect(0, 0, 640, 360));
    if (!view)
        GTEST_SKIP() << "no OpenGL context through SDL (set SDL_VIDEODRIVER=offscreen and install Mesa's EGL)";
    // This reference keeps the view until the last line of the test, past the director's reset,
    // because the textures and programs destroyed in between still need its context.
    view->retain();
    view->attachToDirector();
    // The design size equals the window size, so one scene unit is one pixel and the read below
    // covers the picture exactly.
    view->setDesignResolutionSize(640, 360, cocos2d::ResolutionPolicy::SHOW_ALL);
    cocos2d::Scene* stage = cocos2d::Scene::create();
    director->runWithScene(stage);
    // runWithScene() only queues the first scene; a pass of the main loop makes it the running
    // one.
    director->mainLoop(0.0f);

    // Without a duration the monochrome has no fade to wait for, and index -2 puts it on the
    // background alone.
    ASSERT_NE(build(R"("bgColorR": 255, "bgColorG": 0, "bgColorB": 0, "sceneFilterEffectList": [)" +
                    filter(1, -2, R"("effectType": 2, "monochrome": 100)") + "]"),
              nullptr);
    vexa::BaseLayer* base = vexa::BaseLayer::create();
    // Here the base layer needs no retain of its own, since the stage holds it.
    stage->addChild(base);
    base->addChild(_scene, 0, 1);
    tick(_scene, 2);
    EXPECT_EQ(_scene->getCamera()->getNodePosition(), cocos2d::Vec2::ZERO) << "a one-screen scene fills the screen";
    cocos2d::Renderer* renderer = director->getRenderer();
    // The frame is drawn by hand, because the main loop would end by swapping the buffers, and the
    // content of the back buffer is undefined after that. The matrix push and pop keep the
    // director's stack as it was.
    renderer->clear();
    director->pushMatrix(cocos2d::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    stage->render(renderer, cocos2d::Mat4::IDENTITY);
    director->popMatrix(cocos2d::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    std::vector<unsigned char> pixels(640 * 360 * 4);
    // Target 0 is the window itself. Drawing the chains binds their own targets, so the window is
    // bound explicitly before reading.
    cocos2d::backend::Device::get()->bindRenderTarget(0);
    cocos2d::backend::Device::get()->readPixels(0, 0, 640, 360, pixels.data());
    // The red plate through the background's full monochrome: 0.299 of full in every channel,
    // and nowhere plain red; the column is taken whole, wherever the camera looks.
    int grey = 0;
    int red = 0;
    for (int row = 0; row < 360; ++row) {
        // Four bytes to a pixel and 640 pixels to a row: row 1 starts its middle pixel at (640 +
        // 320) x 4 = 3840.
        const unsigned char* p = &pixels[(static_cast<size_t>(row) * 640 + 320) * 4];
        // 0.299 x 255 is about 76, and the 3 either way allows for rounding on the device. The
        // comparison adds 1 for a matching pixel and 0 otherwise.
        grey += std::abs(p[0] - 76) <= 3 && std::abs(p[1] - 76) <= 3 && std::abs(p[2] - 76) <= 3;
        red += p[0] > 200 && p[1] < 50;
    }
    EXPECT_GT(grey, 0) << "the background shows through its chain";
    EXPECT_EQ(red, 0) << "and only through its shader";

    _scene->retain();
    base->removeChild(_scene, true);
    _scene->release();
    // The order matters: the director lets go of the stage, the pool frees what was waiting in it,
    // and the caches delete their textures and programs, all before view->end() closes the context
    // they belong to.
    director->reset();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    cocos2d::TextureCache::destroyInstance();
    cocos2d::GLProgramCache::destroyInstance();
    view->end();
    view->release();
}

TEST_F(SceneRenderTest, ARemovedBackgroundFilterFadesOutOverItsTimeBeforeItGoes)
{
    ASSERT_NE(build(""), nullptr);
    vexa::BaseLayer* base = vexa::BaseLayer::create();
    base->retain();
    base->addChild(_scene, 1000, 1);
    vexa::SceneBackground* background = _scene->getSceneBackground();
    ASSERT_NE(background->setShader(Shader::kColorGray, 1.0f, 0.0f), nullptr);
    // One tick brings the new filter to its full intensity, which the fade below starts from.
    tick(_scene, 1, 0.1f);
    Shader* gray = background->getShader(Shader::kColorGray);
    ASSERT_NE(gray, nullptr);
    ASSERT_FLOAT_EQ(gray->getIntensity(), 1.0f);

    background->removeShader(Shader::kColorGray, 1.0f);
    tick(_scene, 1, 0.5f);
    // The value expected is near 0.5. The wide bounds tell a running fade from a filter that is
    // cut at once or has not begun to fade.
    EXPECT_GT(gray->getIntensity(), 0.2f) << "half way through its second the filter still shows";
    EXPECT_LT(gray->getIntensity(), 0.8f);
    tick(_scene, 1, 0.5f);
    // The last point where the plain pointer may be read: at intensity 0 the shader is still in
    // the chain, and the ticks below drop it.
    EXPECT_FLOAT_EQ(gray->getIntensity(), 0.0f);
    tick(_scene, 2, 0.1f);
    EXPECT_EQ(background->getShader(Shader::kColorGray), nullptr) << "a faded-out filter leaves the chain";

    _scene->retain();
    base->removeChild(_scene, true);
    _scene->release();
    base->release();
}
