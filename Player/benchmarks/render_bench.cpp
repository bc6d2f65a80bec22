// 1,000 moving sprites stepped and drawn through the director, first with the null backend,
// then with OpenGL on an offscreen window (SDL_VIDEODRIVER=offscreen needs no display); each
// once moved by hand and once as physics bodies bouncing inside walls.
// Then the engine against plain GL that draws the same quads in the same painter's order with one
// buffer upload and one draw per run of sprites of one texture: 1,000 and 10,000 sprites of
// 32 x 32 over one texture and over two interleaved ones, engine and reference in turns, with the
// median frame times and their ratio. Before any time counts, a frame of each is read back and
// compared pixel by pixel: a picture that differs ends the run with exit code 1.
//   render_bench [ratios | small]
// "ratios" runs only the comparison with plain GL; "small" runs it with few sprites and frames
// (the tests run it so). Prints frames per second and frame times; not a test.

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

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kSprites = 1000;
constexpr int kFrames = 600;
constexpr float kWidth = 960;
constexpr float kHeight = 640;

constexpr float kSide = 32;

// Pixels may differ at the sprites' edges, where the two sides round corners apart (a pixel or
// two has been seen); a sixteenth of one sprite's pixels is well below a sprite left out, moved
// or drawn in another order, even one that others mostly cover.
constexpr int kChannelTolerance = 16;
constexpr size_t kDifferingPixelsAllowed = 64;

using Pixels = std::vector<unsigned char>;

// The frame drawn so far, before it is shown.
Pixels readFrame()
{
    Pixels pixels(static_cast<size_t>(kWidth * kHeight * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(kWidth), static_cast<GLsizei>(kHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return pixels;
}

// Counts the pixels that differ by more than the tolerance in any channel.
size_t differingPixels(const Pixels& a, const Pixels& b)
{
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a[i + c]) - int(b[i + c])) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

// Whether any pixel is not the clear colour: a frame of nothing compares equal to nothing.
bool drawsAnything(const Pixels& pixels)
{
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] || pixels[i + 1] || pixels[i + 2])
            return true;
    }
    return false;
}

// 32 x 32 opaque checks, bluish for the first texture, reddish for the second.
std::vector<unsigned char> checkerPixels(int kind)
{
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const unsigned char v = ((x / 8 + y / 8) % 2) ? 255 : 64;
            if (kind == 0)
                pixels.insert(pixels.end(), {v, v, 255, 255});
            else
                pixels.insert(pixels.end(), {255, v, v, 255});
        }
    return pixels;
}

Texture2D* checkerTexture(int kind = 0)
{
    const std::vector<unsigned char> pixels = checkerPixels(kind);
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


// Sprites bouncing inside the screen and turning, the same for the engine and the reference.
struct Field {
    std::vector<Vec2> positions;
    std::vector<Vec2> velocities;
    std::vector<float> rotations;

    explicit Field(int count)
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> across(0, kWidth), up(0, kHeight), speed(-120, 120);
        for (int i = 0; i < count; ++i) {
            positions.emplace_back(across(random), up(random));
            velocities.emplace_back(speed(random), speed(random));
            rotations.push_back(0);
        }
    }

    void step(float dt)
    {
        for (size_t i = 0; i < positions.size(); ++i) {
            Vec2 p = positions[i] + velocities[i] * dt;
            if (p.x < 0 || p.x > kWidth)
                velocities[i].x = -velocities[i].x;
            if (p.y < 0 || p.y > kHeight)
                velocities[i].y = -velocities[i].y;
            positions[i] = p;
            rotations[i] += 90 * dt;
        }
    }
};

GLuint compileStage(GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Plain GL: every frame the quads of all sprites, grouped by texture, go up in one buffer upload
// and are drawn with one call per texture. The index buffer is uploaded once.
class PlainSprites {
public:
    PlainSprites(const Field& field, int textures)
        : _field(field), _textures(textures)
    {
        const char* vertex = "#version 120\nuniform mat4 P;\nattribute vec4 a_position;\nattribute vec4 a_color;\n"
                             "attribute vec2 a_texCoord;\nvarying vec4 v_color;\nvarying vec2 v_uv;\n"
                             "void main() { gl_Position = P * a_position; v_color = a_color; v_uv = a_texCoord; }\n";
        const char* fragment = "#version 120\nuniform sampler2D T;\nvarying vec4 v_color;\nvarying vec2 v_uv;\n"
                               "void main() { gl_FragColor = v_color * texture2D(T, v_uv); }\n";
        _program = glCreateProgram();
        const GLuint vs = compileStage(GL_VERTEX_SHADER, vertex), fs = compileStage(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glBindAttribLocation(_program, 0, "a_position");
        glBindAttribLocation(_program, 1, "a_color");
        glBindAttribLocation(_program, 2, "a_texCoord");
        glLinkProgram(_program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        glUseProgram(_program);
        const float projection[16] = {2 / kWidth, 0, 0, 0, 0, 2 / kHeight, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(glGetUniformLocation(_program, "P"), 1, GL_FALSE, projection);
        glUniform1i(glGetUniformLocation(_program, "T"), 0);

        for (int kind = 0; kind < textures; ++kind) {
            const std::vector<unsigned char> pixels = checkerPixels(kind);
            glGenTextures(1, &_names[kind]);
            glBindTexture(GL_TEXTURE_2D, _names[kind]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        const size_t quads = field.positions.size();
        std::vector<unsigned short> indices;
        for (size_t q = 0; q < quads; ++q) {
            const auto base = static_cast<unsigned short>(4 * q);
            indices.insert(indices.end(), {base, static_cast<unsigned short>(base + 1),
                                           static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3),
                                           static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 1)});
        }
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
        _vertices.resize(4 * quads);
    }

    ~PlainSprites()
    {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
        glDeleteTextures(_textures, _names);
        glDeleteProgram(_program);
    }

    // Draws the frame and leaves it unshown.
    void draw()
    {
        for (size_t i = 0; i < _field.positions.size(); ++i)
            writeQuad(i, &_vertices[4 * i]);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<GLsizei>(kWidth), static_cast<GLsizei>(kHeight));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(_program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(backend::Vertex)),
                     _vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        const GLsizei stride = sizeof(backend::Vertex);
        for (GLuint attribute = 0; attribute < 3; ++attribute)
            glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(backend::Vertex, x)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(backend::Vertex, r)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(backend::Vertex, u)));
        glActiveTexture(GL_TEXTURE0);
        // Painter's order: sprite i has texture i % textures, so a run of one texture ends
        // wherever the next sprite takes the other.
        const size_t count = _field.positions.size();
        for (size_t first = 0; first < count;) {
            size_t end = first + 1;
            while (end < count && textureOf(end) == textureOf(first))
                ++end;
            glBindTexture(GL_TEXTURE_2D, _names[textureOf(first)]);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * (end - first)), GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(first * 6 * sizeof(unsigned short)));
            first = end;
        }
    }

    void drawFrame(SDL_Window* window)
    {
        draw();
        SDL_GL_SwapWindow(window);
    }

private:
    // The sprite's corners turned clockwise about its centre.
    void writeQuad(size_t i, backend::Vertex* out) const
    {
        const float radians = -_field.rotations[i] * static_cast<float>(M_PI) / 180;
        const float c = std::cos(radians), s = std::sin(radians);
        const Vec2& p = _field.positions[i];
        const float corners[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
        for (int k = 0; k < 4; ++k) {
            const float x = corners[k][0] * kSide / 2, y = corners[k][1] * kSide / 2;
            out[k] = {p.x + c * x - s * y, p.y + s * x + c * y, 0, 255, 255, 255, 255, corners[k][2], corners[k][3]};
        }
    }

    size_t textureOf(size_t sprite) const { return sprite % static_cast<size_t>(_textures); }

    const Field& _field;
    int _textures;
    GLuint _program = 0;
    GLuint _names[2] = {0, 0};
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::vector<backend::Vertex> _vertices;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds per frame over `frames` frames of `frame`, finished on the GPU side.
template <typename Frame>
double frameMilliseconds(int frames, Frame frame)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// One engine frame, read back before it is shown.
Pixels engineFrame(Director* director, float dt)
{
    const Director::RenderHooks hooks = director->getRenderHooks();
    Director::RenderHooks reading = hooks;
    Pixels pixels;
    reading.endFrame = [&pixels, show = hooks.endFrame] {
        pixels = readFrame();
        if (show)
            show();
    };
    director->setRenderHooks(reading);
    director->mainLoop(dt);
    director->setRenderHooks(hooks);
    return pixels;
}

// The engine and the reference in turns over the same moving field; prints median frame times
// and the median of the turn-by-turn ratios. False when their pictures differ.
bool compareWithPlainGL(GLViewImpl* view, int sprites, int textures, int rounds, int frames)
{
    Director* director = Director::getInstance();
    view->attachToDirector();
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);

    Field engineField(sprites), plainField(sprites);
    Scene* scene = Scene::create();
    Texture2D* kinds[2] = {checkerTexture(0), checkerTexture(1)};
    std::vector<Sprite*> nodes;
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(kinds[i % textures]);
        scene->addChild(sprite);
        nodes.push_back(sprite);
    }
    scene->schedule(
        [&engineField, &nodes](float dt) {
            engineField.step(dt);
            for (size_t i = 0; i < nodes.size(); ++i) {
                nodes[i]->setPosition(engineField.positions[i]);
                nodes[i]->setRotation(engineField.rotations[i]);
            }
        },
        "move");
    director->runWithScene(scene);
    director->mainLoop(0.0f);

    PlainSprites plain(plainField, textures);
    backend::Device::get()->resetState();
    // The same step of the same field on both sides, compared before anything is timed.
    const Pixels enginePixels = engineFrame(director, 1.0f / 60.0f);
    backend::Device::get()->resetState();
    plainField.step(1.0f / 60.0f);
    plain.draw();
    const Pixels plainPixels = readFrame();
    SDL_GL_SwapWindow(view->getWindow());
    backend::Device::get()->resetState();
    const size_t differing = differingPixels(enginePixels, plainPixels);
    const bool same = drawsAnything(plainPixels) && differing <= kDifferingPixelsAllowed;
    std::printf("%6d sprites, %d texture%s: %zu of %zu pixels differ by more than %d levels (at most %zu allowed)%s\n",
                sprites, textures, textures > 1 ? "s" : " ", differing, plainPixels.size() / 4, kChannelTolerance,
                kDifferingPixelsAllowed, same ? "" : ": NOT THE SAME PICTURE");
    auto engineFrame = [director] { director->mainLoop(1.0f / 60.0f); };
    auto plainFrame = [&plainField, &plain, view] {
        plainField.step(1.0f / 60.0f);
        plain.drawFrame(view->getWindow());
    };
    std::vector<double> engineTimes, plainTimes, ratios;
    for (int round = -1; same && round < rounds; ++round) { // the first turn warms up
        const double engine = frameMilliseconds(frames, engineFrame);
        backend::Device::get()->resetState(); // the reference leaves its own GL state behind
        const double reference = frameMilliseconds(frames, plainFrame);
        backend::Device::get()->resetState();
        if (round < 0)
            continue;
        engineTimes.push_back(engine);
        plainTimes.push_back(reference);
        ratios.push_back(engine / reference);
    }
    if (same)
        std::printf("%6d sprites, %d texture%s: engine %.3f ms, plain GL %.3f ms, ratio %.2f (min %.2f, max %.2f); "
                "engine batches per frame %zu\n",
                sprites, textures, textures > 1 ? "s" : " ", median(engineTimes), median(plainTimes), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                director->getRenderer()->getDrawnBatches());

    director->reset();
    PoolManager::getInstance()->getCurrentPool()->clear();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool small = mode == "small";
    const bool ratiosOnly = mode == "ratios" || small;
    Director::getInstance()->setProjection(Director::Projection::_2D);

    GLViewNull* nullView = GLViewNull::create(Size(kWidth, kHeight));
    nullView->retain();
    PhysicsWorld::installSceneHooks();
    for (bool withPhysics : {false, true}) {
        if (ratiosOnly)
            break;
        std::printf("null backend, %d sprites%s:\n", kSprites, withPhysics ? " with physics bodies" : "");
        std::printf("  %.0f frames per second\n", runFrames(nullView, withPhysics));
    }
    nullView->release();

    GLViewImpl* glView = GLViewImpl::createWithRect("render bench", Rect(0, 0, kWidth, kHeight));
    if (!glView) {
        // Nothing was compared: not a pass (77 is the tests' code for a skipped run).
        std::printf("opengl backend: no context (try SDL_VIDEODRIVER=offscreen)\n");
        return 77;
    }
    glView->retain();
    SDL_GL_SetSwapInterval(0);
    for (bool withPhysics : {false, true}) {
        if (ratiosOnly)
            break;
        std::printf("opengl backend (%s), %d sprites%s:\n", SDL_GetCurrentVideoDriver(), kSprites,
                    withPhysics ? " with physics bodies" : "");
        std::printf("  %.0f frames per second\n", runFrames(glView, withPhysics));
    }
    std::printf("opengl backend (%s) against plain GL, sprites of 32 x 32, frame times are medians:\n",
                SDL_GetCurrentVideoDriver());
    bool same = true;
    for (int sprites : {1000, 10000}) {
        for (int textures : {1, 2}) {
            const int count = small ? sprites / 10 : sprites;
            const int frames = small ? 2 : std::max(10, 60000 / count);
            same = compareWithPlainGL(glView, count, textures, small ? 1 : 7, frames) && same;
        }
    }
    glView->end();
    glView->release();
    return same ? 0 : 1;
}
