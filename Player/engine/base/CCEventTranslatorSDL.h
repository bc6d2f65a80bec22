#pragma once

#include "math/Vec2.h"

#include <functional>

union SDL_Event;

namespace cocos2d {

class Controller;
class EventDispatcher;

/**
 * Turns SDL events into engine events and dispatches them: keys (SDL key symbols to
 * EventKeyboard::KeyCode; auto-repeats of a held key are dropped), mouse buttons, motion and wheel (EventMouse, in design points, y up),
 * and joystick arrival, removal, buttons, hats and axes (EventController with raw numbers; a hat
 * is four buttons after the pad's own, up, right, down, left; a press of a button that is held
 * already, such as a hat direction kept while the hat turns, is a repeat).
 * Needs no window: tests feed it hand-made SDL_Event values.
 */
class EventTranslatorSDL {
public:
    /** Window pixels (origin top-left) to design points (origin bottom-left). */
    using PointMapper = std::function<Vec2(float windowX, float windowY)>;

    explicit EventTranslatorSDL(EventDispatcher* dispatcher);

    /**
     * The view sets this when its window size or design resolution changes. The default maps
     * 1:1 and flips y over the director's win size.
     */
    void setPointMapper(PointMapper mapper) { _pointMapper = std::move(mapper); }

    /** Dispatches the matching engine event; false for events it does not handle. */
    bool translate(const SDL_Event& event);

    /** The engine key for an SDL key symbol (KEY_NONE when there is none). */
    static int keyCodeFromSDL(int sdlKeySym);

private:
    bool translateKey(const SDL_Event& event);
    bool translateMouse(const SDL_Event& event);
    bool translateJoystick(const SDL_Event& event);
    void dispatchButton(Controller* pad, int button, bool pressed);
    Vec2 mapPoint(float x, float y) const;

    EventDispatcher* _dispatcher;
    PointMapper _pointMapper;
    Vec2 _lastCursor;
    int _pressedButton = -1;
};

} // namespace cocos2d
