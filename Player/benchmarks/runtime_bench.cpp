// Frame time of the running scene: 1,000 objects running action programs with link conditions,
// headless. Not a test: run it by hand (cmake --build build --target runtime_bench).
#include "../tests/scene/FixtureGame.h"

#include "GameManager.h"
#include "base/CCAutoreleasePool.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <chrono>
#include <cstdio>

namespace {

// The fixture's loader lives in a test fixture; this drives it outside a test.
class Bench : public scenetest::SceneTest {
public:
    void TestBody() override {}
    vexa::Scene* build(int objects)
    {
        loadGame(scenetest::fixtureGame(objects));
        return buildScene(1);
    }
    void finish() { TearDown(); }
};

} // namespace

int main()
{
    constexpr int kObjects = 1000;
    constexpr int kWarmup = 30;
    constexpr int kFrames = 600;
    Bench bench;
    vexa::Scene* scene = bench.build(kObjects);
    if (!scene) {
        std::fprintf(stderr, "the benchmark scene does not build\n");
        return 1;
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < kWarmup; ++i) {
        scene->update(dt);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        scene->update(dt);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("objects: %zd, frames: %d, mean frame time: %.3f ms (goal <= 4 ms)\n",
                scene->getObjectAll(vexa::SceneLayer::kTypeScene)->count(), kFrames, ms / kFrames);
    bench.finish();
    return 0;
}
