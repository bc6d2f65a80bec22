// Frame time of the running scene, headless: 1,000 objects running action programs with link
// conditions, then 1,000 player characters that take keyboard input, accelerate, jump, fall and
// collide with tiles, and the same characters on a scene with slopes as well. At the end every
// object's exact position and velocity go into a state digest that must match the known one: a
// change that makes frames quicker must leave the game alone. A different digest exits with 1.
// Last, objects of one kind are created in two equal halves (10,000 in all, 500 for "small"):
// creation costs the same for each object, so both halves take about as long, and every instance
// must read the kind's count at the end.
// "save" loads saves of the Starter sample's field, grown to 20 x 20 screens without gravity: 10,000
// and 20,000 walkers and flags (hit areas; the flags' link asks whether the hero is near) spread
// over it, then 1,000 walkers on one spot, each through the game's own load road in a process of
// its own, timing the load and the frames after it. Each must bring back every saved object and
// end on its known digest. "spot" runs the 1,000 on one spot alone, whose frame is to fit in 1 s.
//   runtime_bench [small | 10000 | train | save | spot [objects [frames]]]
// "small" runs 50 objects for 60 frames and small saves (the tests run it so); "10000" runs ten
// thousand objects for 120 frames, whose frame must fit in one frame of a 60 Hz game; "train" runs
// other sizes than the measured ones, unchecked, for the runtime's profile-guided build.
#include "../tests/scene/FixtureGame.h"

#include "GameManager.h"
#include "GameScene.h"

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "data/ProjectData.h"
#include "data/PlayVariableData.h"
#include "data/PlaySwitchData.h"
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
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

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

// Before an action switch put the object right against walls at once, each wall area applied the
// slope effects, pushes met slopes before tiles and broad-phase queries met cell by cell, the
// moving scenes ended on a34b1370edecd104 and 281b5955ec7dada2 (1000), 00a6438d637bc695 (the
// slopes of "small"), b4a0ec9f7f955bb9 and aac977ea392f2aa0 (10000). Before an object's first
// action gave its speeds at once rather than over the take-over time, they ended on
// dc5e1097593d0104 and 7bd297fc16877dea (1000), 3495a388454a984d and 771a491b093cfd0b (small),
// 9294103fe3c613b9 and f05b232c5cfb20c9 (10000).
const Size kSizes[] = {
    {"", 1000, 600, 4.0, {0x6b49e7e90fadcfc5ull, 0xda081ccb4fa3c954ull, 0x4b8ce095b0f85782ull}, true, 10000},
    {"small", 50, 60, 4.0, {0xf98fdf987a46b84dull, 0x76b70c19c3cf584dull, 0x2f27eb6626c64012ull}, true, 500},
    {"10000", 10000, 120, 16.0, {0x22b518b728e17565ull, 0x8f20636827a645d5ull, 0x9b4dac8c52814f17ull}, true, 10000},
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

// A save of many objects, loaded the way a player loads one: the Starter sample's field grown to
// 20 x 20 screens and without gravity, so that what is placed stays where it was saved.
struct SaveCase {
    const char* name;
    int objects;
    bool stacked;       // every object on one spot, copies of one walker
    int frames;
    std::uint64_t digest; // of every object's position after the frames
};

struct SaveTimes {
    double loadMs = 0.0;  // the frame that loads the save and settles its scene (processor)
    double frameMs = 0.0; // the mean frame after the load (processor)
};

class SaveLoadRun {
public:
    ~SaveLoadRun()
    {
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        if (_canvas)
            _canvas->release();
        InputManager::purge();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        if (!_folder.empty())
            std::system(("rm -rf '" + _folder + "'").c_str());
    }

    bool start()
    {
        const std::string folder = std::string(PLAYER_SAMPLES_DIR) + "/Starter/";
        std::ifstream file(folder + "data/project.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        rapidjson::Document document;
        document.Parse(text.c_str());
        if (document.HasParseError() || !document.HasMember("sceneList") || !document["sceneList"].IsArray())
            return false;
        for (rapidjson::Value& scene : document["sceneList"].GetArray()) {
            if (!scene.IsObject() || !scene.HasMember("id") || scene["id"].GetInt() != 1)
                continue;
            scene["horzScreenCount"].SetInt(20);
            scene["vertScreenCount"].SetInt(20);
            scene["gravityAccel"].SetDouble(0.0);
        }
        vexa::data::ProjectData* project = vexa::data::ProjectData::create(document, folder);
        char pattern[] = "/tmp/tessal-bench-save-XXXXXX";
        if (!project || !mkdtemp(pattern))
            return false;
        _folder = pattern;
        _manager = GameManager::getInstance();
        _manager->setProjectData(project);
        cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
        _manager->setPlayData(vexa::data::PlayData::create(project));
        _manager->setSaveFolderPath(_folder + "/save/");
        _canvas = _manager->createCanvas(0, false);
        _canvas->retain();
        cocos2d::Director::getInstance()->runWithScene(_canvas);
        _game = static_cast<GameScene*>(_manager->getCurrentLayer());
        return runUntil([this] { return sceneId() == 1 && settled(); });
    }

    // Places the objects on the field and saves the game.
    bool save(const SaveCase& c)
    {
        vexa::SceneLayer* layer = _manager->getCurrentScene()->getSceneLayer(1);
        if (!layer)
            return false;
        for (int i = 0; i < c.objects; ++i) {
            // A grid of 200 x 100 places 64 x 72 apart, taken evenly whatever the count.
            const int place = static_cast<int>(static_cast<long long>(i) * 20000 / c.objects);
            const cocos2d::Vec2 at = c.stacked ? cocos2d::Vec2(240.0f, 200.0f)
                                               : cocos2d::Vec2(32.0f + place % 200 * 64.0f, 40.0f + place / 200 * 72.0f);
            if (!vexa::ObjectAction::createObjectOnLayer(layer, c.stacked ? 2 : 2 + i % 2, at, -1, true))
                return false;
        }
        _saved = layer->getObjectList()->count();
        vexa::data::PlayData* play = _manager->getPlayData();
        play->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
        _manager->saveData();
        // Loaded from the goal scene, so that the fade before the load runs on a small scene.
        _manager->setNextSceneId(2);
        _manager->setNeedTerminateScene(true);
        return runUntil([this] { return sceneId() == 2 && settled(); });
    }

    // Loads the save; the longest frame of the load's fades is the one that builds the scene.
    bool load(SaveTimes& times)
    {
        _manager->getPlayData()->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
        if (!runUntil([this] { return _game->getMoveState() == GameScene::kMoveLoadData; }))
            return false;
        for (int i = 0; i < kFrameLimit && _game->getMoveState() != GameScene::kMoveNone; ++i)
            times.loadMs = std::max(times.loadMs, frame());
        return _game->getMoveState() == GameScene::kMoveNone && sceneId() == 1;
    }

    void play(int frames, SaveTimes& times)
    {
        for (int i = 0; i < std::min(kWarmup, frames); ++i)
            frame();
        double total = 0.0;
        for (int i = 0; i < frames; ++i)
            total += frame();
        times.frameMs = total / frames;
    }

    ssize_t saved() const { return _saved; }
    cocos2d::__Array* objects() const { return _manager->getCurrentScene()->getSceneLayer(1)->getObjectList(); }

private:
    static constexpr int kFrameLimit = 600;

    int sceneId() const
    {
        vexa::Scene* scene = _manager->getCurrentScene();
        return scene && scene->getSceneData() ? static_cast<int>(scene->getSceneData()->getId()) : -1;
    }
    bool settled() const { return _game->getMoveState() == GameScene::kMoveNone; }
    double frame()
    {
        const double start = threadCpuMs();
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
        return threadCpuMs() - start;
    }
    bool runUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (condition())
                return true;
            frame();
        }
        return condition();
    }

    GameManager* _manager = nullptr;
    cocos2d::Scene* _canvas = nullptr;
    GameScene* _game = nullptr;
    std::string _folder;
    ssize_t _saved = 0;
};

bool runSaveLoad(const SaveCase& c, SaveTimes& times)
{
    SaveLoadRun run;
    if (!run.start() || !run.save(c)) {
        std::fprintf(stderr, "%s: the save was not made\n", c.name);
        return false;
    }
    if (!run.load(times)) {
        std::fprintf(stderr, "%s: the save did not load\n", c.name);
        return false;
    }
    const ssize_t loaded = run.objects()->count();
    run.play(c.frames, times);
    cocos2d::__Array* objects = run.objects();
    std::uint64_t digest = 14695981039346656037ull;
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        addToDigest(digest, object->getPosition().x);
        addToDigest(digest, object->getPosition().y);
    }
    std::printf("%s: %zd objects saved, %zd loaded; load %.1f ms (processor), then %d frames of %.3f ms (%.3f us an "
                "object), state digest %016llx\n",
                c.name, run.saved(), loaded, times.loadMs, c.frames, times.frameMs,
                loaded > 0 ? times.frameMs * 1000.0 / loaded : 0.0, static_cast<unsigned long long>(digest));
    if (loaded != run.saved()) {
        std::fprintf(stderr, "%s: the load brought back %zd of the %zd saved objects\n", c.name, loaded, run.saved());
        return false;
    }
    if (c.digest != 0 && digest != c.digest) {
        std::fprintf(stderr, "%s: the state digest differs from the known %016llx\n", c.name,
                     static_cast<unsigned long long>(c.digest));
        return false;
    }
    return true;
}

// The case in a process of its own, as a player starts the game and loads a save: the heap that
// an earlier case left behind does not weigh on the next.
bool runSaveLoadApart(const SaveCase& c, SaveTimes& times)
{
    int channel[2];
    if (pipe(channel) != 0)
        return runSaveLoad(c, times);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return runSaveLoad(c, times);
    }
    if (child == 0) {
        close(channel[0]);
        const bool passed = runSaveLoad(c, times);
        std::fflush(stdout);
        std::fflush(stderr);
        const bool sent = write(channel[1], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
        _exit(passed && sent ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
    close(channel[0]);
    int status = 0;
    return waitpid(child, &status, 0) == child && received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The spread-out saves in pairs of n and 2n, then the stacked one; the load of the larger spread
// save is to fit in 3 s and its frame in 2.3 times the smaller one's (printed, not failed: the
// figures come from a quiet machine).
bool runSaveLoads(const SaveCase (&cases)[3])
{
    SaveTimes times[3];
    for (int i = 0; i < 3; ++i)
        if (!runSaveLoadApart(cases[i], times[i]))
            return false;
    std::printf("loading saves: %d objects load in %.0f ms (goal <= 3000 ms); their frame is %.2f times that of %d "
                "(goal <= 2.3)\n",
                cases[1].objects, times[1].loadMs, times[0].frameMs > 0.0 ? times[1].frameMs / times[0].frameMs : 0.0,
                cases[0].objects);
    return true;
}

// The stacked save alone: every walker touches every other, so its frame is the cost of those
// contacts (printed, not failed, like the goals above).
bool runStackedSaveLoad(const SaveCase& c)
{
    SaveTimes times;
    if (!runSaveLoadApart(c, times))
        return false;
    std::printf("stacked save: %d objects take %.0f ms a frame (goal <= 1000 ms)\n", c.objects, times.frameMs);
    return true;
}

} // namespace

const SaveCase kSaves[3] = {
    {"save of 10000 spread out", 10000, false, 60, 0x57bafcbfb413f445ull},
    {"save of 20000 spread out", 20000, false, 60, 0xbb938f6a7611eec5ull},
    {"save of 1000 on one spot", 1000, true, 60, 0x3cd465d708527e05ull},
};
const SaveCase kSmallSaves[3] = {
    {"save of 200 spread out", 200, false, 30, 0xb34d9d4252d84105ull},
    {"save of 400 spread out", 400, false, 30, 0xfcdaf705a1229845ull},
    {"save of 50 on one spot", 50, true, 30, 0x3b169dd9ea244415ull},
};

int main(int argc, char** argv)
{
    // Each result line shows as soon as it is known, also when the output goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string sizeName = argc > 1 ? argv[1] : "";
    if (sizeName == "save")
        return runSaveLoads(kSaves) ? 0 : 1;
    if (sizeName == "spot") {
        // Another count of stacked walkers (their digest not known) for their time and memory.
        SaveCase stacked = kSaves[2];
        if (argc > 2) {
            stacked.objects = std::max(1, std::atoi(argv[2]));
            stacked.frames = argc > 3 ? std::max(1, std::atoi(argv[3])) : stacked.frames;
            stacked.digest = stacked.objects == kSaves[2].objects && stacked.frames == kSaves[2].frames ? stacked.digest : 0;
            stacked.name = "save on one spot";
        }
        return runStackedSaveLoad(stacked) ? 0 : 1;
    }
    const Size* size = nullptr;
    for (const Size& known : kSizes)
        size = known.name == sizeName ? &known : size;
    if (!size) {
        std::fprintf(stderr, "usage: runtime_bench [small | 10000 | train | save | spot [objects [frames]]]\n");
        return 2;
    }
    if (sizeName == "small" && !runSaveLoads(kSmallSaves))
        return 1;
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
