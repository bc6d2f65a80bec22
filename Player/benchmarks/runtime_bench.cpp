// Frame time of the running scene, headless: 1,000 objects running action programs with link
// conditions, then 1,000 player characters that take keyboard input, accelerate, jump, fall and
// collide with tiles, and the same characters on a scene with slopes as well.
// Not a test: run it by hand (cmake --build build --target runtime_bench).
#include "../tests/scene/FixtureGame.h"

#include "base/CCAutoreleasePool.h"
#include "data/PlayData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace {

constexpr int kObjects = 1000;
constexpr int kWarmup = 30;
constexpr int kFrames = 600;
constexpr int kLeft = 11, kRight = 12;

// The fixture's loader lives in a test fixture; this drives it outside a test.
class Bench : public scenetest::SceneTest {
public:
    void TestBody() override {}
    vexa::Scene* build(const scenetest::GameParts& game)
    {
        loadGame(game);
        scenetest::sizeRunnerImage();
        vexa::Scene* scene = buildScene(1);
        // As in the game, the objects take part in the broad phases of the running scene.
        if (scene)
            scene->onEnter();
        return scene;
    }
    void finish() { TearDown(); }
};

// A digest of every object's exact position and move velocity: a speed change must leave it alone.
void addToDigest(std::uint64_t& digest, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    digest = (digest ^ bits) * 1099511628211ull;
}

struct FrameTime {
    double wallMs;
    double cpuMs; // this thread's processor time: steadier on a shared machine
};

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Runs the frames (input step first, as the scheduler orders it) and gives the mean frame time.
FrameTime measure(vexa::Scene* scene, const std::function<void(int)>& beforeFrame)
{
    const float dt = 1.0f / 60.0f;
    auto frame = [&](int i) {
        beforeFrame(i);
        InputManager::getInstance()->update(dt);
        scene->update(dt);
        InputManager::getInstance()->afterUpdate(dt);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    };
    for (int i = 0; i < kWarmup; ++i)
        frame(i);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs();
    for (int i = 0; i < kFrames; ++i)
        frame(kWarmup + i);
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {wall / kFrames, (threadCpuMs() - cpuStart) / kFrames};
}

bool run(const char* name, const scenetest::GameParts& game, const std::function<void(int)>& beforeFrame)
{
    Bench bench;
    vexa::Scene* scene = bench.build(game);
    if (!scene) {
        std::fprintf(stderr, "the %s scene does not build\n", name);
        return false;
    }
    const FrameTime time = measure(scene, beforeFrame);
    cocos2d::__Array* objects = scene->getObjectAll(vexa::SceneLayer::kTypeScene);
    int falling = 0;
    int jumping = 0;
    int onFloor = 0;
    int onSlope = 0;
    std::uint64_t digest = 14695981039346656037ull;
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        falling += object->getFalling() ? 1 : 0;
        jumping += object->getJumping() ? 1 : 0;
        onFloor += object->getTileWallBit() & 8 ? 1 : 0;
        onSlope += object->getSlopeBit() & 8 ? 1 : 0;
        addToDigest(digest, object->getPosition().x);
        addToDigest(digest, object->getPosition().y);
        if (vexa::ObjectMovement* movement = object->getObjectMovement()) {
            addToDigest(digest, movement->getMoveVelocity().x);
            addToDigest(digest, movement->getMoveVelocity().y);
            addToDigest(digest, movement->getVertVelocity().y);
        }
    }
    std::printf("%s: objects: %zd, frames: %d, mean frame time: %.3f ms (processor %.3f ms; goal <= 4 ms); "
                "at the end %d falling, %d jumping, %d on a tile, %d on a slope, state digest %016llx\n",
                name, objects->count(), kFrames, time.wallMs, time.cpuMs, falling, jumping, onFloor, onSlope,
                static_cast<unsigned long long>(digest));
    bench.finish();
    return true;
}

} // namespace

// With an argument, only the scene of that name runs.
int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&only](const char* name) { return only.empty() || only == name; };
    if (wanted("action programs") && !run("action programs", scenetest::fixtureGame(kObjects), [](int) {}))
        return 1;
    // Right for a second, then left for a second, and so on.
    auto steer = [](int frame) {
        const bool right = (frame / 60) % 2 == 0;
        if (frame % 60 == 0) {
            scenetest::pressOperationKey(right ? kLeft : kRight, false);
            scenetest::pressOperationKey(right ? kRight : kLeft, true);
        }
    };
    if (wanted("moving, jumping, falling, colliding with tiles") &&
        !run("moving, jumping, falling, colliding with tiles", scenetest::movingFixtureGame(kObjects), steer))
        return 1;
    if (wanted("moving, jumping, falling, colliding with tiles and slopes") &&
        !run("moving, jumping, falling, colliding with tiles and slopes", scenetest::movingFixtureGame(kObjects, true),
             steer))
        return 1;
    return 0;
}
