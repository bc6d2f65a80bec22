#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCScheduler.h"
#include "platform/CCApplication.h"
#include "platform/CCGLViewNull.h"

#include "EngineTestSupport.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

/** Launches a scene that ends the director after three frames. */
class ThreeFrameApp : public Application {
public:
    explicit ThreeFrameApp(bool launches) : _launches(launches) {}

    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        viewAtLaunch = director->getOpenGLView();
        if (!_launches) {
            return false;
        }
        director->runWithScene(Scene::create());
        director->getScheduler()->schedule([this, director](float) {
            if (++frames == 3) {
                director->end();
            }
        }, this, 0.0f, false, "count");
        return true;
    }

    GLView* viewAtLaunch = nullptr;
    int frames = 0;

private:
    bool _launches;
};

class EngineApplication : public enginetest::DirectorTest {
protected:
    void TearDown() override
    {
        director->setOpenGLView(nullptr);
        DirectorTest::TearDown();
    }
};

} // namespace

TEST_F(EngineApplication, RunsTheDirectorUntilItEnds)
{
    ThreeFrameApp app(true);
    EXPECT_EQ(Application::getInstance(), &app);
    int fakeView = 0;
    app.setViewFactory([&fakeView] { return reinterpret_cast<GLView*>(&fakeView); });
    app.setAnimationInterval(1.0f / 240.0f);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(app.viewAtLaunch, reinterpret_cast<GLView*>(&fakeView)) << "the factory's view is in place at launch";
    EXPECT_TRUE(director->isEnded());
}

TEST_F(EngineApplication, WithoutAFactoryRunsOnTheNullViewWhenAskedOrWithoutDisplay)
{
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = saved ? saved : "";
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "asked" : "no display");
        if (!headless) {
            // A video driver that does not exist stands for a machine without display.
            setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
        }
        {
            ThreeFrameApp app(true);
            app.setHeadless(headless);
            app.setAnimationInterval(1.0f / 240.0f);
            EXPECT_EQ(app.run(), 0);
            EXPECT_EQ(app.frames, 3);
            EXPECT_NE(dynamic_cast<GLViewNull*>(app.viewAtLaunch), nullptr);
        }
        EXPECT_EQ(director->getOpenGLView(), nullptr) << "the application takes its view down with it";
        director->reset();
    }
    if (saved) {
        setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

TEST_F(EngineApplication, FailedLaunchEndsAtOnce)
{
    ThreeFrameApp app(false);
    app.setHeadless(true);
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(app.frames, 0);
}

TEST_F(EngineApplication, PumpsInputAndReportsQuit)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    ThreeFrameApp app(true);
    std::vector<EventKeyboard::KeyCode> keys;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](EventKeyboard::KeyCode code, Event*) { keys.push_back(code); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    std::vector<Uint32> others;
    app.setSDLEventHandler([&others](const SDL_Event& event) { others.push_back(event.type); });

    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F5;
    SDL_PushEvent(&event);
    event = SDL_Event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    EXPECT_FALSE(app.pumpEvents());
    EXPECT_EQ(keys, (std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_F5}));
    EXPECT_EQ(others, (std::vector<Uint32>{SDL_USEREVENT}));

    event = SDL_Event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_TRUE(app.pumpEvents());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
