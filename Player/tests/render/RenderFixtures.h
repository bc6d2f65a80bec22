#pragma once

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCGLViewNull.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTextureCache.h"
#include "renderer/backend/CCNullBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace render_test {

// Everything made by a test goes before the next one: autoreleased objects, caches of textures
// and programs (they belong to the backend the test installed) and the director's state.
inline void releaseRenderState()
{
    cocos2d::Director::getInstance()->reset();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    cocos2d::TextureCache::destroyInstance();
    cocos2d::GLProgramCache::destroyInstance();
}

// Installs a fresh null backend (handed out in `device`) and attaches a null view of the size to
// the director; the caller releases the view.
inline cocos2d::GLViewNull* attachNullView(const cocos2d::Size& size, cocos2d::backend::NullBackend*& device)
{
    auto backend = std::make_unique<cocos2d::backend::NullBackend>();
    device = backend.get();
    cocos2d::backend::Device::install(std::move(backend));
    cocos2d::Director::getInstance()->setProjection(cocos2d::Director::Projection::_2D);
    cocos2d::GLViewNull* view = cocos2d::GLViewNull::create(size);
    view->retain();
    view->attachToDirector();
    return view;
}

// A fresh recording null backend behind a null view of 480 x 320 design points.
class NullRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = attachNullView(cocos2d::Size(480, 320), device);
        view->setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::SHOW_ALL);
        device->setRecording(true);
    }

    void TearDown() override
    {
        releaseRenderState();
        view->release();
    }

    cocos2d::Renderer* renderer() const { return cocos2d::Director::getInstance()->getRenderer(); }

    // Queues the node as a scene would, with the default projection, and draws.
    void drawNode(cocos2d::Node* node)
    {
        node->visit(renderer(), cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        renderer()->render();
    }

    cocos2d::backend::NullBackend* device = nullptr;
    cocos2d::GLViewNull* view = nullptr;
};

// A 64 x 64 offscreen window (SDL_VIDEODRIVER=offscreen: EGL, no display) with the OpenGL
// backend. Skips when no GL context can be had.
class GLRenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override
    {
        cocos2d::Director::getInstance()->setProjection(cocos2d::Director::Projection::_2D);
        view = cocos2d::GLViewImpl::createWithRect("render test", cocos2d::Rect(0, 0, kSize, kSize));
        if (!view)
            GTEST_SKIP() << "no OpenGL context through SDL (set SDL_VIDEODRIVER=offscreen and install Mesa's EGL)";
        view->retain();
        view->attachToDirector();
        view->setDesignResolutionSize(kSize, kSize, cocos2d::ResolutionPolicy::SHOW_ALL);
    }

    void TearDown() override
    {
        releaseRenderState();
        if (view) {
            view->end();
            view->release();
        }
    }

    cocos2d::Renderer* renderer() const { return cocos2d::Director::getInstance()->getRenderer(); }

    // Clears the window to the clear colour, draws the scene through its cameras and reads the
    // window back (rows bottom first).
    std::vector<unsigned char> renderScene(cocos2d::Scene* scene)
    {
        cocos2d::Director* director = cocos2d::Director::getInstance();
        renderer()->clear();
        director->pushMatrix(cocos2d::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        scene->render(renderer(), cocos2d::Mat4::IDENTITY);
        director->popMatrix(cocos2d::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
        std::vector<unsigned char> pixels(kSize * kSize * 4);
        cocos2d::backend::Device::get()->bindRenderTarget(0);
        cocos2d::backend::Device::get()->readPixels(0, 0, kSize, kSize, pixels.data());
        return pixels;
    }

    // A running scene (cameras register when it enters).
    cocos2d::Scene* startScene()
    {
        cocos2d::Scene* scene = cocos2d::Scene::create();
        cocos2d::Director::getInstance()->runWithScene(scene);
        cocos2d::Director::getInstance()->mainLoop(0.0f);
        return scene;
    }

    cocos2d::GLViewImpl* view = nullptr;
};

struct Rgba {
    int r, g, b, a;
};

// The pixel at (x, y), y up, of a bottom-first RGBA read-back of a square of `size`.
inline Rgba pixelAt(const std::vector<unsigned char>& pixels, int size, int x, int y)
{
    const unsigned char* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
}

inline void expectColor(const Rgba& actual, const Rgba& expected, int tolerance = 2)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A texture of one colour (straight alpha).
cocos2d::Texture2D* solidTexture(int width, int height, const cocos2d::Color4B& color);

enum class FileFormat { PNG, TGA, BMP, JPG, WEBP };

// RGBA pixels, rows top first, written as a file of the format.
std::string encodeImage(FileFormat format, int width, int height, const unsigned char* rgba);

// A PNG of two 8 x 8 cells side by side, green then blue: a character map of "gb".
std::string greenBlueCellsPng();

} // namespace render_test
