#pragma once

#include <functional>
#include <string>

union SDL_Event;

namespace cocos2d {

class EventTranslatorSDL;
class GLView;

enum class LanguageType {
    ENGLISH = 0, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE, HUNGARIAN,
    PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN, BELARUSIAN,
};

/**
 * The program's host: the subclass (the game's delegate) launches the game in
 * applicationDidFinishLaunching; run() then drives the director at its animation interval
 * until the director has ended, reading SDL's events between frames.
 *
 * With a view factory or headless running, run() gives the director its view before launching
 * (the factory's, or the null view). Otherwise the delegate may open its own view while it
 * launches; when it did not, run() then opens a GL window, or the null view when no display can
 * be had (a server, CI), so that the game logic runs either way.
 * The window being minimised calls applicationDidEnterBackground, being restored
 * applicationWillEnterForeground; one without the input focus plays on. Window events that the input translator does not take go to
 * the SDL event handler.
 */
class Application {
public:
    using ViewFactory = std::function<GLView*()>;
    using SDLEventHandler = std::function<void(const SDL_Event&)>;

    Application();
    virtual ~Application();

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void initGLContextAttrs() {}

    /** Launches, then loops until the director ends; the exit code of the program. */
    virtual int run();
    /** The loop's pace in seconds (the director's interval is set from it). */
    virtual void setAnimationInterval(float interval);

    void setViewFactory(ViewFactory factory) { _viewFactory = std::move(factory); }
    /** Runs on the null view even where a display exists. */
    void setHeadless(bool headless) { _headless = headless; }
    /** Steps every frame by the animation interval and never waits between frames: for runs no one
        watches, whose frames are then the same on any machine and come as fast as they are made. */
    void setFixedStep(bool fixedStep) { _fixedStep = fixedStep; }
    void setSDLEventHandler(SDLEventHandler handler) { _sdlEventHandler = std::move(handler); }
    EventTranslatorSDL* getEventTranslator() const { return _translator; }

    /** Reads the pending SDL events and dispatches them; true when the program should quit. */
    bool pumpEvents();

    virtual LanguageType getCurrentLanguage();
    /** Two-letter ISO 639 code of the user's language ("en" when unknown). */
    virtual std::string getCurrentLanguageCode();
    virtual std::string getVersion() { return std::string(); }
    virtual bool openURL(const std::string& url);

protected:
    /** Frames until the director has ended. */
    int loop();
    /** The GL window, or the null view when headless or when no window opens; attached and kept. */
    GLView* createDefaultView();
    /** Gives the director the factory's or the default view when it has none. */
    void provideView();
    void handleWindowEvent(const SDL_Event& event);

    ViewFactory _viewFactory;
    SDLEventHandler _sdlEventHandler;
    EventTranslatorSDL* _translator = nullptr;
    double _animationInterval = 1.0 / 60.0;
    bool _headless = false;
    bool _fixedStep = false;
    bool _inBackground = false;
    GLView* _defaultView = nullptr;

private:
    static Application* s_sharedApplication;
};

} // namespace cocos2d
