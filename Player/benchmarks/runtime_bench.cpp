// Frame time of the running scene, headless: 1,000 objects running action programs with link
// conditions, then 1,000 player characters that take keyboard input, accelerate, jump, fall and
// collide with tiles, and the same characters on a scene with slopes as well. At the end every
// object's exact position and velocity go into a state digest that must match the known one: a
// change that makes frames quicker must leave the game alone. A different digest exits with 1.
// Last, objects of one kind are created in two equal halves (10,000 in all, 500 for "small"):
// creation costs the same for each object, so both halves take about as long, and every instance
// must read the kind's count at the end.
//   runtime_bench [small | 10000 | train]
// "small" runs 50 objects for 60 frames (the tests run it so); "10000" runs ten thousand objects
// for 120 frames, whose frame must fit in one frame of a 60 Hz game; "train" runs other sizes than
// the measured ones, unchecked, for the runtime's profile-guided build.
#include "../tests/scene/FixtureGame.h"

#include "base/CCAutoreleasePool.h"
#include "data/PlayData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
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

constexpr int kWarmup = 30;
constexpr int kLeft = 11, kRight = 12;

const char* const kActionPrograms = "action programs";
const char* const kTiles = "moving, jumping, falling, colliding with tiles";
const char* const kSlopes = "moving, jumping, falling, colliding with tiles and slopes";

// The state digests of the scenes at the end of a run, by size; none for a run that is not checked.
struct Size {
    const char* name;
    int objects;
    int frames;
    double goalMs;
    std::uint64_t digests[3];
    bool checked;
    int created;
};

const Size kSizes[] = {
    {"", 1000, 600, 4.0, {0x6b49e7e90fadcfc5ull, 0x2135277c1851bb7dull, 0x50aef8f20792e414ull}, true, 10000},
    {"small", 50, 60, 4.0, {0xf98fdf987a46b84dull, 0x3495a388454a984dull, 0x00a6438d637bc695ull}, true, 500},
    {"10000", 10000, 120, 16.0, {0x22b518b728e17565ull, 0x9bbd52a6e4ff6406ull, 0x3ce2d6a68e2046a5ull}, true, 10000},
    {"train", 400, 300, 4.0, {0, 0, 0}, false, 2000},
};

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
FrameTime measure(vexa::Scene* scene, int frames, const std::function<void(int)>& beforeFrame)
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
    for (int i = 0; i < frames; ++i)
        frame(kWarmup + i);
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {wall / frames, (threadCpuMs() - cpuStart) / frames};
}

bool run(const char* name, const scenetest::GameParts& game, const Size& size, std::uint64_t knownDigest,
         const std::function<void(int)>& beforeFrame)
{
    Bench bench;
    vexa::Scene* scene = bench.build(game);
    if (!scene) {
        std::fprintf(stderr, "the %s scene does not build\n", name);
        return false;
    }
    const FrameTime time = measure(scene, size.frames, beforeFrame);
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
    const double perObjectUs = objects->count() > 0 ? time.cpuMs * 1000.0 / objects->count() : 0.0;
    std::printf("%s: objects: %zd, frames: %d, mean frame time: %.3f ms (processor %.3f ms, %.3f us an object; "
                "goal <= %g ms); at the end %d falling, %d jumping, %d on a tile, %d on a slope, state digest %016llx\n",
                name, objects->count(), size.frames, time.wallMs, time.cpuMs, perObjectUs, size.goalMs, falling, jumping,
                onFloor, onSlope, static_cast<unsigned long long>(digest));
    bench.finish();
    if (size.checked && digest != knownDigest) {
        std::fprintf(stderr, "%s: the state digest differs from the known %016llx\n", name,
                     static_cast<unsigned long long>(knownDigest));
        return false;
    }
    return true;
}

// Creates size.created objects of the first placed object's kind, in two halves, each timed.
bool runCreation(const Size& size)
{
    Bench bench;
    vexa::Scene* scene = bench.build(scenetest::fixtureGame(2));
    vexa::SceneLayer* layer = scene ? scene->getSceneLayer(1) : nullptr;
    if (!layer || layer->getObjectList()->count() == 0) {
        std::fprintf(stderr, "the creation scene does not build\n");
        return false;
    }
    const int kind = static_cast<int>(
        static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->getObjectData()->getId());
    const int before = scene->getObjectInstanceCount(kind);
    double halves[2] = {0.0, 0.0};
    for (double& half : halves) {
        const double start = threadCpuMs();
        for (int i = 0; i < size.created / 2; ++i)
            vexa::ObjectAction::createObjectOnLayer(layer, kind, cocos2d::Vec2(16.0f + i % 2000, 16.0f), -1, true);
        half = threadCpuMs() - start;
    }
    const int expected = before + size.created / 2 * 2;
    int wrong = scene->getObjectInstanceCount(kind) == expected ? 0 : 1;
    cocos2d::__Array* objects = layer->getObjectList();
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (static_cast<int>(object->getObjectData()->getId()) == kind
            && object->getPlayObjectData()->getInstanceCount() != expected)
            ++wrong;
    }
    std::printf("creating objects: %d of one kind in %.1f ms (processor; first half %.1f ms, second half %.1f ms, "
                "%.2f us an object); %d counts wrong\n",
                size.created, halves[0] + halves[1], halves[0], halves[1],
                (halves[0] + halves[1]) * 1000.0 / size.created, wrong);
    bench.finish();
    if (wrong > 0)
        std::fprintf(stderr, "creating objects: an instance does not read its kind's count of %d\n", expected);
    return wrong == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string sizeName = argc > 1 ? argv[1] : "";
    const Size* size = nullptr;
    for (const Size& known : kSizes)
        size = known.name == sizeName ? &known : size;
    if (!size) {
        std::fprintf(stderr, "usage: runtime_bench [small | 10000 | train]\n");
        return 2;
    }
    if (!run(kActionPrograms, scenetest::fixtureGame(size->objects), *size, size->digests[0], [](int) {}))
        return 1;
    // Right for a second, then left for a second, and so on.
    auto steer = [](int frame) {
        const bool right = (frame / 60) % 2 == 0;
        if (frame % 60 == 0) {
            scenetest::pressOperationKey(right ? kLeft : kRight, false);
            scenetest::pressOperationKey(right ? kRight : kLeft, true);
        }
    };
    if (!run(kTiles, scenetest::movingFixtureGame(size->objects), *size, size->digests[1], steer))
        return 1;
    if (!run(kSlopes, scenetest::movingFixtureGame(size->objects, true), *size, size->digests[2], steer))
        return 1;
    return runCreation(*size) ? 0 : 1;
}
