/*
 * Drives the director by hand, one mainLoop call per frame with an explicit frame time, and checks
 * what each frame does and in which order. Requests such as runWithScene, replaceScene and end
 * only record what is wanted; the following mainLoop carries it out, so the tests count frames
 * carefully. Scenes and render hooks write to one log owned by the fixture, and comparing that
 * list proves both order and absence of calls. Physics and drawing are replaced by hooks, so no
 * real world or renderer is needed.
 */
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class EngineDirector : public enginetest::DirectorTest {
protected:
    std::vector<std::string> log; // outlives the scenes, which still log their exit in TearDown
};

/** Logs its life cycle and updates under its name. */
class LoggingScene : public Scene {
public:
    // The scene comes back autoreleased, so the director must take it before the pool is next
    // drained. The label and log are set after init but before the scene can run, which is enough
    // because only onEnter, onExit and update read them. The log is borrowed and must outlive the
    // scene.
    static LoggingScene* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* scene = new LoggingScene();
        scene->init();
        scene->_label = name;
        scene->_log = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        _log->push_back(_label + " enter");
        // Without this the scheduler would not call update, and the tests would see only enter and
        // exit lines.
        scheduleUpdate();
    }
    void onExit() override
    {
        _log->push_back(_label + " exit");
        Scene::onExit();
    }
    // std::to_string prints six decimals, so a frame time of 0.25 appears in the expected lists as
    // "0.250000".
    void update(float dt) override { _log->push_back(_label + " update " + std::to_string(dt)); }

private:
    std::string _label;
    std::vector<std::string>* _log = nullptr;
};

// Takes the place of a PhysicsWorld behind reinterpret_cast. That works only because the hooks
// cast the pointer back before touching it.
struct FakeWorld {
    std::vector<float> steps;
    bool destroyed = false;
};

} // namespace

TEST_F(EngineDirector, SceneStackChangesTakeEffectAtTheNextFrame)
{
    director->runWithScene(LoggingScene::create("A", &log));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // This frame's updates run before A is entered, so it logs "A enter" and no update; the second
    // 0.5 frame logs A's first update. After replaceScene, the first 0.25 frame updates A, then
    // exits A and enters B, and the second one updates B.
    director->mainLoop(0.5f);
    director->mainLoop(0.5f);
    director->replaceScene(LoggingScene::create("B", &log));
    director->mainLoop(0.25f);
    director->mainLoop(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A update 0.500000", "A update 0.250000", "A exit", "B enter",
                                             "B update 0.250000"}))
        << "the frame's callbacks run before the change; the replaced scene is cleaned up";
}

TEST_F(EngineDirector, EndPurgesAtTheNextFrame)
{
    director->runWithScene(LoggingScene::create("A", &log));
    director->mainLoop(0.0f);
    director->end();
    // end() only leaves a request, so the director still counts as running until another frame has
    // passed.
    EXPECT_FALSE(director->isEnded());
    director->mainLoop(0.0f);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log.back(), "A exit");
}

TEST_F(EngineDirector, FrameTimeZeroOnRequestAndStoppedAnimation)
{
    director->runWithScene(LoggingScene::create("A", &log));
    director->mainLoop(0.5f);
    director->setNextDeltaTimeZero(true);
    director->mainLoop(0.5f);
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    director->stopAnimation();
    // While stopped, a frame makes no update at all, so this call adds nothing to the log. The two
    // zero updates come from the requested zero frame before it and the restart frame after it.
    director->mainLoop(0.5f);
    director->startAnimation(); // the first frame after a restart has no elapsed time
    director->mainLoop(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A update 0.000000", "A update 0.000000"}));
}

TEST_F(EngineDirector, AutoreleasePoolIsDrainedEveryFrame)
{
    runScene();
    Node* kept = Node::create();
    // Creation gives one reference, which the pool will drop, and this adds a second. After the
    // drain the count is 2 - 1 = 1, while the node created next has no other owner and is
    // destroyed.
    kept->retain();
    Node::create();
    EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->size(), 2u);
    director->mainLoop(0.0f);
    EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->size(), 0u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST_F(EngineDirector, PhysicsHooksCreateStepAndDestroyTheWorld)
{
    // The hooks are static and shared by all scenes, so they are cleared first to make the check
    // independent of what was set earlier.
    Scene::setPhysicsHooks(Scene::PhysicsHooks());
    EXPECT_EQ(Scene::createWithPhysics(), nullptr) << "without a physics side there is no physics scene";

    FakeWorld world;
    // A static local can be used by a lambda without a capture, which lets createWorld reach this
    // test's world.
    static FakeWorld* s_world = nullptr;
    s_world = &world;
    Scene::PhysicsHooks hooks;
    hooks.createWorld = [](Scene*) { return reinterpret_cast<PhysicsWorld*>(s_world); };
    hooks.stepWorld = [](PhysicsWorld* w, float dt) { reinterpret_cast<FakeWorld*>(w)->steps.push_back(dt); };
    hooks.destroyWorld = [](PhysicsWorld* w) { reinterpret_cast<FakeWorld*>(w)->destroyed = true; };
    Scene::setPhysicsHooks(hooks);

    Scene* scene = Scene::createWithPhysics();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPhysicsWorld(), reinterpret_cast<PhysicsWorld*>(&world));
    director->runWithScene(scene);
    director->mainLoop(0.25f);
    director->mainLoop(0.5f);
    // The 0.25 step shows that the world is stepped after the scene change within a frame: the
    // scene became the running one in that same frame. Scheduler updates, in contrast, first reach
    // a new scene one frame later.
    EXPECT_EQ(world.steps, (std::vector<float>{0.25f, 0.5f}));
    // The reset must come while world is still in scope, because dropping the scene calls
    // destroyWorld, which writes to it.
    director->reset();
    EXPECT_TRUE(world.destroyed);
}

TEST_F(EngineDirector, RenderHooksFrameEachCamera)
{
    Director::RenderHooks hooks;
    hooks.beginFrame = [this] { log.push_back("begin"); };
    hooks.beginCamera = [this](Camera*) { log.push_back("camera"); };
    hooks.flush = [this] { log.push_back("flush"); };
    hooks.endFrame = [this] { log.push_back("end"); };
    director->setRenderHooks(hooks);
    runScene();
    // Clears what the hooks logged while runScene set up its scene, so that only the two frames
    // below are compared.
    log.clear();
    int fakeRenderer = 0;
    // Only a non-null pointer is needed here, since the hooks do the drawing steps. It is set back
    // to null before the second frame, which then logs just "begin" and "end".
    director->setRenderer(reinterpret_cast<Renderer*>(&fakeRenderer));
    director->mainLoop(0.0f);
    director->setRenderer(nullptr);
    director->mainLoop(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "camera", "flush", "end", "begin", "end"}))
        << "without a renderer nothing is visited for drawing";
}

TEST_F(EngineDirector, ViewGeometryAndMatrixStacks)
{
    director->setViewGeometry(Size(960, 640), Rect(80, 0, 800, 640));
    EXPECT_EQ(director->getWinSize(), Size(960, 640));
    EXPECT_EQ(director->getVisibleSize(), Size(800, 640));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2(80, 0));
    // Only y is flipped, within the full window height: 640 - 40 = 600. The 80 point offset of the
    // visible area does not shift x.
    EXPECT_EQ(director->convertToGL(Vec2(10, 40)), Vec2(10, 600));

    Mat4 shift;
    Mat4::createTranslation(1, 2, 3, &shift);
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, shift);
    EXPECT_EQ(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW), shift);
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW); // unbalanced: keeps the bottom entry
    EXPECT_TRUE(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW).isIdentity());
}
