// A light's picture, drawn into a light mask, keeps the darkness shader (kind 9) off the pixels
// it covers, on the device.
#include "RenderFixtures.h"

#include "data/ObjectViewportLightSettingData.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Shader.h"
#include "scene/ViewportLightSprite.h"

#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

using LightMaskGLTest = render_test::GLRenderTest;

// The picture of a round light of the radius, as a sprite.
cocos2d::Sprite* lightSprite(int radius)
{
    // A full circle in opaque white at normal scale; only the radius varies. Without adjustment or
    // connection the picture depends on nothing but this setting.
    const std::string json = R"({"id": 1, "name": "Lamp", "viewport": false, "objectSwitch": true,
        "objectSwitchId": -1, "systemSwitchId": -1, "angleRange": 360, "radius": )" + std::to_string(radius) +
                             R"(, "scaleX": 100, "scaleY": 100, "rotation": 0, "coloring": true, "a": 255, "r": 255,
        "g": 255, "b": 255, "defocusCircumferenceFlag": false, "defocusCircumference": 0, "positionType": 0,
        "connectionId": 0, "adjustX": 0, "adjustY": 0})";
    rapidjson::Document document;
    document.Parse(json.c_str());
    auto* setting = vexa::data::ObjectViewportLightSettingData::create(document);
    int width = 0, height = 0;
    // createPixels also fills in width and height, so it has to run before the texture is
    // described with them.
    const std::vector<uint8_t> pixels = vexa::ViewportLightSprite::createPixels(setting, width, height);
    auto* texture = new cocos2d::Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), cocos2d::Texture2D::PixelFormat::RGBA8888, width, height,
                          cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
    // Gives up the reference that came with new; from then on the sprite keeps the texture alive.
    texture->autorelease();
    return cocos2d::Sprite::createWithTexture(texture);
}

} // namespace

TEST_F(LightMaskGLTest, ALitPointStaysBrightAndAnUnlitPointGoesDark)
{
    cocos2d::Scene* scene = startScene();
    cocos2d::Sprite* ground = cocos2d::Sprite::createWithTexture(
        render_test::solidTexture(kSize, kSize, cocos2d::Color4B::WHITE));
    // Anchored at its corner, the white ground covers the whole picture, so any dark pixel is the
    // shader's doing.
    ground->setAnchorPoint(cocos2d::Vec2::ZERO);
    scene->addChild(ground);

    // The light around (16, 32) goes into the mask, as a layer's lights do every frame.
    auto* mask = cocos2d::RenderTexture::create(kSize, kSize);
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask);
    // As a child the mask lives as long as the scene, but it must not be drawn itself, or the
    // light's picture would cover the ground.
    mask->setVisible(false);
    cocos2d::Sprite* light = lightSprite(10);
    light->setPosition(16, 32);
    // Cleared to transparent, which stands for unlit; only the light's picture adds alpha.
    mask->beginWithClear(0, 0, 0, 0);
    // The light is not in the scene, so it is visited by hand. Between begin and end its draw goes
    // into the mask.
    light->visit(renderer(), cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    mask->end();

    vexa::RenderTextureCtrl* chain = vexa::RenderTextureCtrl::create(ground, cocos2d::Size(kSize, kSize), 0);
    ASSERT_NE(chain, nullptr);
    scene->addChild(chain);
    vexa::Shader* darkness = chain->addShader(vexa::Shader::kColorDarkMask, 1.0f, 0.0f);
    ASSERT_NE(darkness, nullptr);
    // The shader needs the mask before update() prepares the chain for this frame.
    darkness->setMaskTexture(mask->getSprite()->getTexture());
    chain->update(0.0f, cocos2d::Mat4::IDENTITY, nullptr);
    const std::vector<unsigned char> pixels = renderScene(scene);
    const render_test::Rgba lit = render_test::pixelAt(pixels, kSize, 16, 32);
    // With radius 10 the light reaches from x 6 to 26, so x = 48 is well outside. The bounds of
    // 240 and 15 leave room for soft edges and rounding.
    const render_test::Rgba unlit = render_test::pixelAt(pixels, kSize, 48, 32);
    EXPECT_GT(lit.r, 240) << "inside the light the ground shows";
    EXPECT_LT(unlit.r, 15) << "outside it the darkness covers the ground";
}
