// The particles' own picture reads back what was drawn into it, at its place in the frame, and the
// particle manager makes its pictures only when asked for them.
#include "RenderFixtures.h"

#include "particle/ParticleManager.h"
#include "particle/ParticleRenderTexture.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "renderer/CCImage.h"

#include <gtest/gtest.h>

namespace {

using ParticleCaptureGLTest = render_test::GLRenderTest;

TEST_F(ParticleCaptureGLTest, ACaptureHandsOverThePixelsDrawnBeforeItAndTheTexturesNode)
{
    startScene();
    vexa::ParticleRenderTexture* texture = vexa::ParticleRenderTexture::create(kSize, kSize);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), kSize);
    cocos2d::Node* owner = cocos2d::Node::create();
    texture->setNode(owner);
    cocos2d::Sprite* red = cocos2d::Sprite::createWithTexture(render_test::solidTexture(16, 16, cocos2d::Color4B(255, 0, 0, 255)));
    // The sprite is placed by its centre, so 16 by 16 pixels around (8, kSize - 8) fill the
    // top-left corner. Scene y points up while the image's rows run from the top down, so this
    // corner must come back as the first pixel.
    red->setPosition(cocos2d::Vec2(8, kSize - 8));
    texture->beginWithClear(0, 0, 0, 0);
    red->visit(renderer(), cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    texture->end();

    int calls = 0;
    render_test::Rgba topLeft{}, bottomRight{};
    // The callback holds the test's locals by reference, so it has to run before the test returns;
    // the render call below sees to that.
    texture->capture([&](cocos2d::Image* image, cocos2d::Node* node) {
        ++calls;
        EXPECT_EQ(node, owner);
        // A failed ASSERT here leaves only the callback, and both colours then stay zero.
        ASSERT_EQ(image->getWidth(), kSize);
        const unsigned char* p = image->getData();
        topLeft = {p[0], p[1], p[2], p[3]};
        // The last pixel's offset: for a side of 64 it is (4096 - 1) * 4 = 16380 bytes.
        const unsigned char* q = p + (static_cast<size_t>(kSize) * kSize - 1) * 4;
        bottomRight = {q[0], q[1], q[2], q[3]};
    });
    EXPECT_EQ(calls, 0) << "the read waits for its turn in the frame";
    renderer()->render();
    EXPECT_EQ(calls, 1);
    render_test::expectColor(topLeft, {255, 0, 0, 255});
    render_test::expectColor(bottomRight, {0, 0, 0, 0});
}

TEST_F(ParticleCaptureGLTest, TheManagersPicturesAreMadeOnceOnFirstUse)
{
    vexa::ParticleManager* manager = vexa::ParticleManager::getInstance();
    vexa::ParticleRenderTexture* texture = manager->getRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), kSize);
    EXPECT_EQ(manager->getRenderTexture(), texture);
    ASSERT_NE(manager->getSceneLayerRenderTexture(), nullptr);
    EXPECT_EQ(manager->getSceneLayerRenderTexture()->getPixelsHigh(), kSize);
    manager->setCapture(3, 20);
    EXPECT_EQ(manager->getCaptureOffset(), 3);
    EXPECT_EQ(manager->getCaptureSize(), 20);
    // Setting the offset and size does not switch capturing on.
    EXPECT_FALSE(manager->getCapture());
    // Comes last because the pointers taken above are not used after it.
    vexa::ParticleManager::purge();
}

} // namespace
