/*
 * Runs the program's main loop on SDL. A run starts SDL's events, makes sure the director has a
 * view, launches the delegate and then loops: pump events, run a director frame, wait for the next
 * one. Input goes to the event translator first; what it does not take is checked for window
 * changes and passed on to an optional handler. The director and the shared application pointer
 * are global state, so the order of set-up in run matters.
 */
#include "platform/CCApplication.h"
#include "platform/CCFramePacer.h"

#include "base/CCDirector.h"
#include "base/CCConsole.h"
#include "base/CCEventTranslatorSDL.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCGLViewNull.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace cocos2d {

Application* Application::s_sharedApplication = nullptr;

Application::Application()
{
    s_sharedApplication = this;
}

Application::~Application()
{
    // Set only by createDefaultView, whose retain this release balances. A view from the factory
    // is not ended or released here.
    if (_defaultView) {
        _defaultView->end();
        _defaultView->release();
    }
    delete _translator;
    // A later Application may have taken over the pointer, which must then stay.
    if (s_sharedApplication == this) {
        s_sharedApplication = nullptr;
    }
}

Application* Application::getInstance()
{
    return s_sharedApplication;
}

void Application::setAnimationInterval(float interval)
{
    _animationInterval = interval;
    // The loop reads the interval from the director, so storing it here alone would have no effect
    // on the pace.
    Director::getInstance()->setAnimationInterval(interval);
}

bool Application::pumpEvents()
{
    // Made at the first pump and kept for later ones.
    if (!_translator) {
        _translator = new EventTranslatorSDL(Director::getInstance()->getEventDispatcher());
    }
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // Only noted, so that events queued behind the quit are still handled.
            quit = true;
        } else if (!_translator->translate(event)) {
            handleWindowEvent(event);
            if (_sdlEventHandler)
                _sdlEventHandler(event);
        }
    }
    return quit;
}

int Application::run()
{
    // Without SDL's events nothing is launched and the exit code is 1, the same as for a failed
    // launch.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    initGLContextAttrs();
    // A view chosen by the caller (factory, headless) is there at launch; otherwise the delegate
    // may open its own, and the default window only fills in when it did not.
    if (_viewFactory || _headless)
        provideView();
    const bool launched = applicationDidFinishLaunching();
    if (launched)
        provideView();
    const int result = launched ? loop() : 1;
    SDL_QuitSubSystem(SDL_INIT_EVENTS); // balances the init above (SDL counts them)
    return result;
}

void Application::provideView()
{
    Director* director = Director::getInstance();
    // A view that is already set is kept, so the second call from run does nothing if the first
    // one, or the delegate, provided a view.
    if (!director->getOpenGLView())
        director->setOpenGLView(_viewFactory ? _viewFactory() : createDefaultView());
}

void Application::handleWindowEvent(const SDL_Event& event)
{
    if (event.type != SDL_WINDOWEVENT)
        return;
    // For this event data1 and data2 hold the new width and height.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (GLView* view = Director::getInstance()->getOpenGLView())
            view->onWindowSizeChanged(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
    }
    // Several windows may report; the application changes state once per change. A game that
    // only lost the focus (to the editor beside it, or a dialog of the editor's) goes on.
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !_inBackground) {
        _inBackground = true;
        applicationDidEnterBackground();
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && _inBackground) {
        _inBackground = false;
        applicationWillEnterForeground();
    }
}

int Application::loop()
{
    Director* director = Director::getInstance();
    using Clock = FramePacer::Clock;
    FramePacer pacer(Clock::now());
    while (!director->isEnded()) {
        if (pumpEvents()) {
            // The mainLoop call below still runs once after a quit, before the loop condition is
            // read again.
            director->end();
        }
        // Each frame advances by exactly the interval, with no waiting: at 1/60, 600 frames are 10
        // seconds of game time however fast they run.
        if (_fixedStep) {
            director->mainLoop(static_cast<float>(director->getAnimationInterval()));
            continue;
        }
        director->mainLoop();
        // Read anew each frame, so a changed interval counts from the next wait on.
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        const auto nextFrame = pacer.next(interval, Clock::now());
        // A frame that overran its time goes straight on to the next.
        if (nextFrame > Clock::now())
            std::this_thread::sleep_until(nextFrame);
    }
    return 0;
}

GLView* Application::createDefaultView()
{
    static const Size kFrameSize(960, 640);
    GLView* view = nullptr;
    if (!_headless) {
        view = GLViewImpl::createWithRect("player", Rect(Vec2::ZERO, kFrameSize));
        if (!view) {
            CCLOG("Application: no window can be opened; running without one");
        }
    }
    // Reached when headless or when the window failed to open, so the director gets a view in
    // either case.
    if (!view) {
        view = GLViewNull::create(kFrameSize);
    }
    // Keeps the view alive until the destructor, which releases it.
    view->retain();
    view->attachToDirector();
    _defaultView = view;
    return view;
}

LanguageType Application::getCurrentLanguage()
{
    static const struct {
        const char* code;
        LanguageType language;
    } kLanguages[] = {
        {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},  {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},
        {"tr", LanguageType::TURKISH},   {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},
        {"bg", LanguageType::BULGARIAN}, {"be", LanguageType::BELARUSIAN},
    };
    const std::string code = getCurrentLanguageCode();
    for (const auto& entry : kLanguages) {
        if (code == entry.code) {
            return entry.language;
        }
    }
    // A code missing from the table, such as "sv", falls back to English.
    return LanguageType::ENGLISH;
}

std::string Application::getCurrentLanguageCode()
{
    // POSIX order of precedence for the message language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // "de_DE.UTF-8" yields "de". Unset, one-letter, "C" and "POSIX" values name no language,
        // so the next variable is tried; with none left, the answer is "en".
        if (value && std::strlen(value) >= 2 && std::strcmp(value, "C") != 0 && std::strcmp(value, "POSIX") != 0) {
            return std::string(value, 2);
        }
    }
    return "en";
}

bool Application::openURL(const std::string& url)
{
    // SDL returns 0 on success and -1 on failure.
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace cocos2d
