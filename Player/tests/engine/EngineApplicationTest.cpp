/*
 * Runs Application objects against the director and checks launching, the choice of view, input
 * pumping and window events. Small subclasses play the game: they start a scene in
 * applicationDidFinishLaunching and end the director from a scheduled callback, which makes run()
 * return. Tests of input skip run(); they push events into SDL's queue and call pumpEvents
 * themselves, so SDL's event subsystem must be started first. Views made by a test are retained by
 * it, and the director has to let go of them before the last release.
 */
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCScheduler.h"
#include "platform/CCApplication.h"
#include "platform/CCGLViewNull.h"
#include "renderer/CCRenderer.h"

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
    // With false, launching reports failure and nothing is scheduled.
    explicit ThreeFrameApp(bool launches) : _launches(launches) {}

    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        // Noted before the launch can fail or a scene runs, so it shows what the application had
        // set up by itself.
        viewAtLaunch = director->getOpenGLView();
        if (!_launches) {
            return false;
        }
        director->runWithScene(Scene::create());
        // An interval of 0 calls this once per frame. The comparison with exactly 3 ends the
        // director once, even if another frame should follow.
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
    // The director drops its view before the base class tears down, as a test may have given it a
    // pointer that is no longer valid.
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
    // Only the address of this int matters: it is compared as a view pointer and must not be used
    // as a real one.
    int fakeView = 0;
    app.setViewFactory([&fakeView] { return reinterpret_cast<GLView*>(&fakeView); });
    // A short frame interval keeps the three frames quick.
    app.setAnimationInterval(1.0f / 240.0f);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(app.viewAtLaunch, reinterpret_cast<GLView*>(&fakeView)) << "the factory's view is in place at launch";
    EXPECT_TRUE(director->isEnded());
}

TEST_F(EngineApplication, WithoutAFactoryRunsOnTheNullViewWhenAskedOrWithoutDisplay)
{
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied because the setenv in the loop may invalidate what getenv returned.
    const std::string savedDriver = saved ? saved : "";
    // The asked-for round comes first, while the video driver is still the environment's own; the
    // second round replaces it.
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
            GLView* viewWhileRunning = nullptr;
            // The view is noted during the frames because it is gone once the application has been
            // destroyed.
            director->getScheduler()->schedule([&](float) { viewWhileRunning = director->getOpenGLView(); }, &app,
                                               0.0f, false, "view");
            EXPECT_EQ(app.run(), 0);
            EXPECT_EQ(app.frames, 3);
            // Checked while app is still in scope, since its view goes away with it and the cast
            // needs a living object.
            EXPECT_NE(dynamic_cast<GLViewNull*>(viewWhileRunning), nullptr);
            if (headless) {
                EXPECT_EQ(app.viewAtLaunch, viewWhileRunning) << "asked for: in place at launch";
            } else {
                EXPECT_EQ(app.viewAtLaunch, nullptr) << "the delegate may open its own view while launching";
            }
        }
        EXPECT_EQ(director->getOpenGLView(), nullptr) << "the application takes its view down with it";
        // The director has ended; without a reset the second round could not start from a fresh
        // state.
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
    // Headless keeps the test from needing a display, so the result 1 comes from the refused
    // launch alone.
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
    // Fixed priorities must not be 0, which cocos2d keeps for listeners tied to the scene graph.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    std::vector<Uint32> others;
    app.setSDLEventHandler([&others](const SDL_Event& event) { others.push_back(event.type); });

    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F5;
    SDL_PushEvent(&event);
    // The event is cleared before reuse, so that no key data is left in the union.
    event = SDL_Event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    // One call handles both queued events, and false means that no quit was among them.
    EXPECT_FALSE(app.pumpEvents());
    EXPECT_EQ(keys, (std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_F5}));
    // The key press went to the engine's listener only; the handler gets the user event.
    EXPECT_EQ(others, (std::vector<Uint32>{SDL_USEREVENT}));

    event = SDL_Event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // True tells the caller to stop; the quit event is the only one queued here.
    EXPECT_TRUE(app.pumpEvents());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

namespace {

/** Opens its own view while launching, when there is none yet. */
class OwnViewApp : public ThreeFrameApp {
public:
    OwnViewApp() : ThreeFrameApp(true) {}

    // A view that is already in place is kept and ownView stays null, which is how the test can
    // tell whether one was made earlier.
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView()) {
            ownView = GLViewNull::create(Size(320, 240));
            // The new view is autoreleased, so this reference keeps it valid for checks after
            // run(). The test gives it back with release().
            ownView->retain();
            director->setOpenGLView(ownView);
        }
        return ThreeFrameApp::applicationDidFinishLaunching();
    }

    void applicationDidEnterBackground() override { changes.push_back("background"); }
    void applicationWillEnterForeground() override { changes.push_back("foreground"); }

    GLViewNull* ownView = nullptr;
    std::vector<std::string> changes;
};

} // namespace

TEST_F(EngineApplication, DelegateOpensItsOwnViewWhenNoneWasChosen)
{
    OwnViewApp app;
    app.setAnimationInterval(1.0f / 240.0f);
    EXPECT_EQ(app.run(), 0);
    ASSERT_NE(app.ownView, nullptr) << "no view is made before launching";
    EXPECT_EQ(director->getOpenGLView(), app.ownView) << "the default view does not replace the delegate's";
    // The director lets go first, so the release below does not leave it with a dead view.
    director->setOpenGLView(nullptr);
    app.ownView->release();
}

// A window that only loses the focus (to the editor's window or dialog beside it) plays on; a
// minimised one goes to the background until it is restored.
TEST_F(EngineApplication, MinimisingMovesTheApplicationBetweenBackgroundAndForeground)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    OwnViewApp app;
    std::vector<Uint8> handled;
    app.setSDLEventHandler([&handled](const SDL_Event& event) { handled.push_back(event.window.event); });
    // The repeated events matter: a second minimise or restore must not report the same change
    // twice. Of the eight, the second, fifth and eighth change the state, and the focus events
    // change nothing.
    for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                         SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED,
                         SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    EXPECT_FALSE(app.pumpEvents());
    EXPECT_EQ(app.changes, (std::vector<std::string>{"background", "foreground", "background"}));
    EXPECT_EQ(handled.size(), 8u) << "window events still reach the handler";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The window manager has the last word on a window's size: a size it gives after the menu bar's
// band was reserved (its first configure of a new window, or a user's drag) becomes the frame,
// and the play area stays below the band at whatever size the window ends.
TEST_F(EngineApplication, AWindowSizeChangeKeepsThePlayAreaBelowTheMenuBar)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    ThreeFrameApp app(true);
    GLViewNull* view = GLViewNull::create(Size(640, 480));
    view->retain();
    view->attachToDirector();
    view->setDesignResolutionSize(640, 480, ResolutionPolicy::SHOW_ALL);
    // The frame is 19 higher than the design size and the inset takes those 19 away again, so play
    // starts at its full 480.
    view->setFrameSize(640, 499);
    view->setTopInset(19);
    struct Case {
        const char* name;
        int width, height;
        Rect playArea;
    };
    // At 640 by 480 the band leaves 461 in height. The scale is 461 / 480, about 0.96, which makes
    // the width about 614.67 and centres it at x of about 12.67. At 640 by 499 the band leaves
    // 480, so the scale is 1 and nothing is cut.
    const Case cases[] = {
        {"the window kept at the play size", 640, 480, Rect((640 - 640 * 461 / 480.0f) / 2, 0, 640 * 461 / 480.0f, 461)},
        {"the window grown by the band", 640, 499, Rect(0, 0, 640, 480)},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = c.width;
        event.window.data2 = c.height;
        SDL_PushEvent(&event);
        EXPECT_FALSE(app.pumpEvents());
        EXPECT_EQ(view->getFrameSize(), Size(c.width, c.height)) << c.name;
        const Rect& viewport = view->getViewPortRect();
        EXPECT_FLOAT_EQ(viewport.origin.x, c.playArea.origin.x) << c.name;
        EXPECT_FLOAT_EQ(viewport.origin.y, c.playArea.origin.y) << c.name;
        EXPECT_FLOAT_EQ(viewport.size.width, c.playArea.size.width) << c.name;
        EXPECT_FLOAT_EQ(viewport.size.height, c.playArea.size.height) << c.name;
        // The origin is at the bottom, so the top edge must not pass the height less 19: 461 in
        // the first case, 480 in the second.
        EXPECT_LE(viewport.getMaxY(), c.height - 19.0f) << c.name << ": the bar lies over the play area";
        // The renderer keeps a viewport of its own, which must follow the view's or drawing would
        // use the old area.
        EXPECT_EQ(director->getRenderer()->getWindowViewport(), viewport) << c.name;
    }
    view->end(); // the director lets go of the view and its renderer
    view->release();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
