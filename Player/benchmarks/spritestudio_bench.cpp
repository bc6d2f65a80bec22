// 100 SpriteStudio players of 30 parts each, every one on another frame of a turning animation,
// drawn once a frame through the engine's renderer with the null backend: the players' share
// of a runtime frame. Three of the parts are masks over the other 27, written as the converter
// writes them (the stencil cleared and rebuilt at each mask), and an effect of 100 particles
// draws under them. Checks that every part, mask and particle of every player reached the
// renderer, and with no argument that a frame takes at most 4 ms on one core.
//   spritestudio_bench [small]
// "small" runs a few frames and checks only the counts (the tests run it so).

#include "SsbpFile.h"
#include "animation/SSPlayer.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewNull.h"
#include "renderer/CCImage.h"
#include "renderer/CCRenderer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 100;
constexpr int kParts = 30;
constexpr int kMasks = 3;
constexpr int kParticles = 100;
// The parts, each mask drawn once for each mask before it and itself, and the particles.
constexpr int kQuadsDrawn = kParts - kMasks + kMasks * (kMasks + 1) / 2 + kParticles;
constexpr int kFrames = 60;
constexpr double kBudgetMs = 4.0;

tessal::SsbpQuad square(float cx, float cy, float half, uint8_t stencil)
{
    tessal::SsbpQuad quad;
    quad.x = {cx - half, cx + half, cx - half, cx + half};
    quad.y = {cy + half, cy + half, cy - half, cy - half};
    quad.u = {0, 1, 0, 1};
    quad.v = {0, 0, 1, 1};
    quad.stencil = stencil;
    return quad;
}

// An animation whose 27 parts circle the canvas's centre, each frame on, under three masks
// that turn the other way, with a ring of particles that widens.
tessal::SsbpData turningParts()
{
    tessal::SsbpData data;
    data.images = {"parts.png"};
    tessal::SsbpAnimation animation;
    animation.name = "bench/turn";
    animation.fps = 60;
    animation.canvasWidth = animation.canvasHeight = 128;
    animation.frameStart.push_back(0);
    using Quad = tessal::SsbpQuad;
    Quad clear;
    clear.stencil = Quad::StencilClear;
    for (int frame = 0; frame < kFrames; ++frame) {
        std::vector<Quad> masks;
        for (int m = 0; m < kMasks; ++m) {
            const float angle = static_cast<float>((-frame * 6 + m * 120) * M_PI / 180);
            masks.push_back(square(30 * std::cos(angle), 30 * std::sin(angle), 12, Quad::StencilMaskIncrement));
            masks.back().maskThreshold = 255;
        }
        animation.quads.push_back(clear);
        animation.quads.insert(animation.quads.end(), masks.begin(), masks.end());
        for (int part = 0; part < kParts - kMasks; ++part) {
            const float angle = static_cast<float>((frame * 6 + part * 12) * M_PI / 180);
            animation.quads.push_back(square(40 * std::cos(angle), 40 * std::sin(angle), 8, Quad::StencilOutsideMasks));
        }
        for (int particle = 0; particle < kParticles; ++particle) {
            const float angle = static_cast<float>(particle * 3.6 * M_PI / 180), reach = static_cast<float>(frame);
            Quad quad = square(reach * std::cos(angle), reach * std::sin(angle), 4, Quad::StencilOutsideMasks);
            quad.blend = 2;
            quad.colorBlend = Quad::ColorMul;
            quad.rgba = {0xffc080ffu, 0xffc080ffu, 0xffc080ffu, 0xffc080ffu};
            animation.quads.push_back(quad);
        }
        for (int m = 0; m < kMasks; ++m) {
            animation.quads.push_back(clear);
            animation.quads.insert(animation.quads.end(), masks.begin() + m + 1, masks.end());
        }
        animation.frameStart.push_back(static_cast<uint32_t>(animation.quads.size()));
    }
    data.animations.push_back(animation);
    return data;
}

// The players are made directly from the file, without a project around them.
class BenchPlayer : public vexa::SSPlayer {
public:
    BenchPlayer() = default;
};

} // namespace

int main(int argc, char** argv)
{
    const bool small = argc > 1 && std::string(argv[1]) == "small";
    char folder[] = "/tmp/spritestudio-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string path = std::string(folder) + "/bench.ssbp";
    std::string error;
    std::vector<unsigned char> pixels(16 * 16 * 4, 255);
    cocos2d::Image image;
    if (!tessal::SsbpFile::write(path, turningParts(), &error) ||
        !image.initWithRawData(pixels.data(), pixels.size(), 16, 16, 8) ||
        !image.saveToFile(std::string(folder) + "/parts.png", false)) {
        std::fprintf(stderr, "spritestudio_bench: cannot write the animation: %s\n", error.c_str());
        return 1;
    }
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setOpenGLView(cocos2d::GLViewNull::create(cocos2d::Size(960, 640)));

    std::vector<vexa::SSPlayer*> players;
    for (int i = 0; i < kPlayers; ++i) {
        auto* player = new BenchPlayer;
        if (!player->init(path) || !player->play("bench/turn", 0, i % kFrames)) {
            std::fprintf(stderr, "spritestudio_bench: the player does not load the animation\n");
            return 1;
        }
        player->setContentSize(cocos2d::Size(128, 128));
        players.push_back(player);
    }
    cocos2d::Renderer renderer;
    const cocos2d::Mat4 transform;
    const int frames = small ? 5 : 600;
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPlayers; ++i) {
            players[static_cast<size_t>(i)]->play("bench/turn", 0, (i + frame) % kFrames);
            players[static_cast<size_t>(i)]->draw(&renderer, transform, 0);
        }
        renderer.render();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const size_t drawn = renderer.getDrawnVertices();
        renderer.clean();
        if (drawn < static_cast<size_t>(kPlayers * kQuadsDrawn * 4)) {
            std::fprintf(stderr, "spritestudio_bench: frame %d drew %zu vertices, not the %d of every part, mask and "
                                 "particle\n",
                         frame, drawn, kPlayers * kQuadsDrawn * 4);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%d SpriteStudio players of %d parts (%d masks) and %d particles: median frame %.3f ms, slowest %.3f ms\n",
                kPlayers, kParts, kMasks, kParticles, median, times.back());
    for (vexa::SSPlayer* player : players)
        player->release();
    std::system((std::string("rm -rf '") + folder + "'").c_str());
    if (!small && median > kBudgetMs) {
        std::fprintf(stderr, "spritestudio_bench: the median frame took longer than %.1f ms\n", kBudgetMs);
        return 1;
    }
    return 0;
}
