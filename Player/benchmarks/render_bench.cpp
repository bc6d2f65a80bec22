// 1,000 moving sprites stepped and drawn through the director, first with the null backend,
// then with OpenGL on an offscreen window (SDL_VIDEODRIVER=offscreen needs no display); each
// once moved by hand and once as physics bodies bouncing inside walls.
// Prints frames per second for each; not a test.

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCGLViewNull.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeEdgeSegment.h"
#include "physics/CCPhysicsWorld.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kSprites = 1000;
constexpr int kFrames = 600;
constexpr float kWidth = 960;
constexpr float kHeight = 640;

Texture2D* checkerTexture()
{
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const unsigned char v = ((x / 8 + y / 8) % 2) ? 255 : 64;
            pixels.insert(pixels.end(), {v, v, 255, 255});
        }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 32, 32, Size(32, 32));
    texture->autorelease();
    return texture;
}

// Walls around the screen and a body per sprite, moving at the given velocity without gravity.
void addBodies(Scene* scene, const std::vector<std::pair<Sprite*, Vec2>>& sprites)
{
    scene->getPhysicsWorld()->setGravity(Vec2::ZERO);
    const PhysicsMaterial bouncy(1.0f, 1.0f, 0.0f);
    const Vec2 corners[] = {Vec2(0, 0), Vec2(kWidth, 0), Vec2(kWidth, kHeight), Vec2(0, kHeight)};
    auto* walls = Node::create();
    PhysicsBody* wallBody = PhysicsBody::create();
    for (int i = 0; i < 4; ++i)
        wallBody->addShape(PhysicsShapeEdgeSegment::create(corners[i], corners[(i + 1) % 4], bouncy));
    wallBody->setDynamic(false);
    walls->setPhysicsBody(wallBody);
    scene->addChild(walls);
    for (const auto& entry : sprites) {
        PhysicsBody* body = PhysicsBody::createCircle(8.0f, bouncy);
        body->setGravityEnable(false);
        body->setVelocity(entry.second);
        entry.first->setPhysicsBody(body);
    }
}

// Fills the running scene with bouncing sprites and runs the frames; returns frames per second.
double runFrames(GLView* view, bool withPhysics)
{
    Director* director = Director::getInstance();
    view->attachToDirector();
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);

    Scene* scene = withPhysics ? Scene::createWithPhysics() : Scene::create();
    Texture2D* texture = checkerTexture();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0, kWidth), up(0, kHeight), speed(-120, 120);
    struct Mover {
        Sprite* sprite;
        Vec2 velocity;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(across(random), up(random));
        scene->addChild(sprite);
        movers.push_back({sprite, Vec2(speed(random), speed(random))});
    }
    if (withPhysics) {
        std::vector<std::pair<Sprite*, Vec2>> sprites;
        for (const Mover& m : movers)
            sprites.emplace_back(m.sprite, m.velocity);
        addBodies(scene, sprites);
    } else {
        scene->schedule(
        [&movers](float dt) {
            for (Mover& m : movers) {
                Vec2 p = m.sprite->getPosition() + m.velocity * dt;
                if (p.x < 0 || p.x > kWidth)
                    m.velocity.x = -m.velocity.x;
                if (p.y < 0 || p.y > kHeight)
                    m.velocity.y = -m.velocity.y;
                m.sprite->setPosition(p);
                m.sprite->setRotation(m.sprite->getRotation() + 90 * dt);
            }
        },
        "move");
    }
    director->runWithScene(scene);
    director->mainLoop(0.0f);

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        director->mainLoop(1.0f / 60.0f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("  batches per frame: %zu, vertices per frame: %zu\n", director->getRenderer()->getDrawnBatches(),
                director->getRenderer()->getDrawnVertices());

    director->reset();
    PoolManager::getInstance()->getCurrentPool()->clear();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    return kFrames / seconds;
}

} // namespace

int main()
{
    Director::getInstance()->setProjection(Director::Projection::_2D);

    GLViewNull* nullView = GLViewNull::create(Size(kWidth, kHeight));
    nullView->retain();
    PhysicsWorld::installSceneHooks();
    for (bool withPhysics : {false, true}) {
        std::printf("null backend, %d sprites%s:\n", kSprites, withPhysics ? " with physics bodies" : "");
        std::printf("  %.0f frames per second\n", runFrames(nullView, withPhysics));
    }
    nullView->release();

    GLViewImpl* glView = GLViewImpl::createWithRect("render bench", Rect(0, 0, kWidth, kHeight));
    if (!glView) {
        std::printf("opengl backend: no context (try SDL_VIDEODRIVER=offscreen)\n");
        return 0;
    }
    glView->retain();
    SDL_GL_SetSwapInterval(0);
    for (bool withPhysics : {false, true}) {
        std::printf("opengl backend (%s), %d sprites%s:\n", SDL_GetCurrentVideoDriver(), kSprites,
                    withPhysics ? " with physics bodies" : "");
        std::printf("  %.0f frames per second\n", runFrames(glView, withPhysics));
    }
    glView->end();
    glView->release();
    return 0;
}
