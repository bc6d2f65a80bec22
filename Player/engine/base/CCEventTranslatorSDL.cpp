/*
 * Turns SDL events into engine keyboard, mouse and controller events and dispatches them before
 * returning. translate() offers the event to the key, mouse and joystick handlers in turn, and the
 * first that recognises its type consumes it, even when nothing is dispatched. Mouse handling
 * remembers the last cursor position and button for later wheel and move events, while joystick
 * handling updates the pad's stored status before dispatching. The engine events are stack
 * objects, so a listener must not keep a pointer to one past its callback.
 */
#include "base/CCEventTranslatorSDL.h"

#include "base/CCController.h"
#include "base/CCDirector.h"
#include "base/CCEventController.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventMouse.h"

#include <SDL2/SDL.h>

#include <unordered_map>

namespace cocos2d {

namespace {

using KeyCode = EventKeyboard::KeyCode;

// SDL's hat bits in the order of Controller::HatButton.
const Uint8 kHatMasks[Controller::HAT_BUTTONS] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};

// Built on the first call and then shared, so the returned reference stays valid. Several SDL keys
// may share one engine code, e.g. both GUI keys give KEY_HYPER, so the table cannot be inverted.
// Keypad digits map to the navigation codes whatever the Num Lock state.
const std::unordered_map<int, KeyCode>& keyTable()
{
    static const std::unordered_map<int, KeyCode> table = [] {
        std::unordered_map<int, KeyCode> t = {
            {SDLK_PAUSE, KeyCode::KEY_PAUSE},
            {SDLK_SCROLLLOCK, KeyCode::KEY_SCROLL_LOCK},
            {SDLK_PRINTSCREEN, KeyCode::KEY_PRINT},
            {SDLK_SYSREQ, KeyCode::KEY_SYSREQ},
            {SDLK_ESCAPE, KeyCode::KEY_ESCAPE},
            {SDLK_AC_BACK, KeyCode::KEY_BACK},
            {SDLK_BACKSPACE, KeyCode::KEY_BACKSPACE},
            {SDLK_TAB, KeyCode::KEY_TAB},
            {SDLK_RETURN, KeyCode::KEY_ENTER},
            {SDLK_RETURN2, KeyCode::KEY_RETURN},
            {SDLK_CAPSLOCK, KeyCode::KEY_CAPS_LOCK},
            {SDLK_LSHIFT, KeyCode::KEY_LEFT_SHIFT},
            {SDLK_RSHIFT, KeyCode::KEY_RIGHT_SHIFT},
            {SDLK_LCTRL, KeyCode::KEY_LEFT_CTRL},
            {SDLK_RCTRL, KeyCode::KEY_RIGHT_CTRL},
            {SDLK_LALT, KeyCode::KEY_LEFT_ALT},
            {SDLK_RALT, KeyCode::KEY_RIGHT_ALT},
            {SDLK_MENU, KeyCode::KEY_MENU},
            {SDLK_APPLICATION, KeyCode::KEY_MENU},
            {SDLK_LGUI, KeyCode::KEY_HYPER},
            {SDLK_RGUI, KeyCode::KEY_HYPER},
            {SDLK_INSERT, KeyCode::KEY_INSERT},
            {SDLK_HOME, KeyCode::KEY_HOME},
            {SDLK_PAGEUP, KeyCode::KEY_PG_UP},
            {SDLK_DELETE, KeyCode::KEY_DELETE},
            {SDLK_END, KeyCode::KEY_END},
            {SDLK_PAGEDOWN, KeyCode::KEY_PG_DOWN},
            {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
            {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
            {SDLK_UP, KeyCode::KEY_UP_ARROW},
            {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
            {SDLK_NUMLOCKCLEAR, KeyCode::KEY_NUM_LOCK},
            {SDLK_KP_PLUS, KeyCode::KEY_KP_PLUS},
            {SDLK_KP_MINUS, KeyCode::KEY_KP_MINUS},
            {SDLK_KP_MULTIPLY, KeyCode::KEY_KP_MULTIPLY},
            {SDLK_KP_DIVIDE, KeyCode::KEY_KP_DIVIDE},
            {SDLK_KP_ENTER, KeyCode::KEY_KP_ENTER},
            {SDLK_KP_7, KeyCode::KEY_KP_HOME},
            {SDLK_KP_8, KeyCode::KEY_KP_UP},
            {SDLK_KP_9, KeyCode::KEY_KP_PG_UP},
            {SDLK_KP_4, KeyCode::KEY_KP_LEFT},
            {SDLK_KP_5, KeyCode::KEY_KP_FIVE},
            {SDLK_KP_6, KeyCode::KEY_KP_RIGHT},
            {SDLK_KP_1, KeyCode::KEY_KP_END},
            {SDLK_KP_2, KeyCode::KEY_KP_DOWN},
            {SDLK_KP_3, KeyCode::KEY_KP_PG_DOWN},
            {SDLK_KP_0, KeyCode::KEY_KP_INSERT},
            {SDLK_KP_PERIOD, KeyCode::KEY_KP_DELETE},
            {SDLK_KP_EQUALS, KeyCode::KEY_EQUAL},
            {SDLK_SPACE, KeyCode::KEY_SPACE},
            {SDLK_EXCLAIM, KeyCode::KEY_EXCLAM},
            {SDLK_QUOTEDBL, KeyCode::KEY_QUOTE},
            {SDLK_HASH, KeyCode::KEY_NUMBER},
            {SDLK_DOLLAR, KeyCode::KEY_DOLLAR},
            {SDLK_PERCENT, KeyCode::KEY_PERCENT},
            {SDLK_CARET, KeyCode::KEY_CIRCUMFLEX},
            {SDLK_AMPERSAND, KeyCode::KEY_AMPERSAND},
            {SDLK_QUOTE, KeyCode::KEY_APOSTROPHE},
            {SDLK_LEFTPAREN, KeyCode::KEY_LEFT_PARENTHESIS},
            {SDLK_RIGHTPAREN, KeyCode::KEY_RIGHT_PARENTHESIS},
            {SDLK_ASTERISK, KeyCode::KEY_ASTERISK},
            {SDLK_PLUS, KeyCode::KEY_PLUS},
            {SDLK_COMMA, KeyCode::KEY_COMMA},
            {SDLK_MINUS, KeyCode::KEY_MINUS},
            {SDLK_PERIOD, KeyCode::KEY_PERIOD},
            {SDLK_SLASH, KeyCode::KEY_SLASH},
            {SDLK_COLON, KeyCode::KEY_COLON},
            {SDLK_SEMICOLON, KeyCode::KEY_SEMICOLON},
            {SDLK_LESS, KeyCode::KEY_LESS_THAN},
            {SDLK_EQUALS, KeyCode::KEY_EQUAL},
            {SDLK_GREATER, KeyCode::KEY_GREATER_THAN},
            {SDLK_QUESTION, KeyCode::KEY_QUESTION},
            {SDLK_AT, KeyCode::KEY_AT},
            {SDLK_LEFTBRACKET, KeyCode::KEY_LEFT_BRACKET},
            {SDLK_BACKSLASH, KeyCode::KEY_BACK_SLASH},
            {SDLK_RIGHTBRACKET, KeyCode::KEY_RIGHT_BRACKET},
            {SDLK_UNDERSCORE, KeyCode::KEY_UNDERSCORE},
            {SDLK_BACKQUOTE, KeyCode::KEY_GRAVE},
            {SDLK_AC_SEARCH, KeyCode::KEY_SEARCH},
            {SDLK_AUDIOPLAY, KeyCode::KEY_PLAY},
        };
        // Ranges: F1-F12, digits and letters (SDL reports letters as lower case).
        for (int i = 0; i < 12; ++i) {
            // Works only while both enums number F1 to F12 consecutively: i = 4 pairs SDLK_F5 with
            // KEY_F1 + 4.
            t[SDLK_F1 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + i);
        }
        for (int i = 0; i < 10; ++i) {
            t[SDLK_0 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + i);
        }
        for (int i = 0; i < 26; ++i) {
            // SDLK_a is the character code of 'a', so i = 2 gives 'c', stored as KEY_A + 2. Shift
            // does not change the keysym, so one entry serves both cases.
            t[SDLK_a + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + i);
        }
        return t;
    }();
    return table;
}

// SDL counts left 1, middle 2, right 3 while the engine has left 0, right 1, middle 2, so
// subtracting 1 would swap middle and right. Button numbers not listed give BUTTON_UNSET.
EventMouse::MouseButton mouseButtonFromSDL(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return EventMouse::MouseButton::BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return EventMouse::MouseButton::BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return EventMouse::MouseButton::BUTTON_MIDDLE;
    case SDL_BUTTON_X1: return EventMouse::MouseButton::BUTTON_4;
    case SDL_BUTTON_X2: return EventMouse::MouseButton::BUTTON_5;
    default: return EventMouse::MouseButton::BUTTON_UNSET;
    }
}

// The signs need separate divisors: -16384 gives -0.5, whereas dividing -32768 by 32767 would fall
// just below -1.
float axisValue(Sint16 raw)
{
    // SDL's range is -32768..32767; both ends map to exactly -1 and 1.
    return raw < 0 ? raw / 32768.0f : raw / 32767.0f;
}

} // namespace

EventTranslatorSDL::EventTranslatorSDL(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {}

// Keys absent from the table give KEY_NONE, which translateKey takes as a signal to dispatch
// nothing.
int EventTranslatorSDL::keyCodeFromSDL(int sdlKeySym)
{
    auto it = keyTable().find(sdlKeySym);
    return static_cast<int>(it == keyTable().end() ? KeyCode::KEY_NONE : it->second);
}

// The handlers accept disjoint event types, so their order does not affect the result. True means
// the type was recognised, not that a listener was called.
bool EventTranslatorSDL::translate(const SDL_Event& event)
{
    return translateKey(event) || translateMouse(event) || translateJoystick(event);
}

// An installed mapper replaces the default conversion entirely. Without one, x is kept and only y
// is flipped: with a window height of 640, SDL's y = 100 becomes 540.
Vec2 EventTranslatorSDL::mapPoint(float x, float y) const
{
    if (_pointMapper) {
        return _pointMapper(x, y);
    }
    return Vec2(x, Director::getInstance()->getWinSize().height - y);
}

bool EventTranslatorSDL::translateKey(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return false;
    }
    if (event.key.repeat) {
        return true; // a held key is one press: repeats would count as new presses downstream
    }
    const auto code = static_cast<KeyCode>(keyCodeFromSDL(event.key.keysym.sym));
    if (code == KeyCode::KEY_NONE) {
        return true; // a key without an engine code is consumed silently
    }
    EventKeyboard keyEvent(code, event.type == SDL_KEYDOWN);
    _dispatcher->dispatchEvent(&keyEvent);
    return true;
}

bool EventTranslatorSDL::translateMouse(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        EventMouse mouseEvent(down ? EventMouse::MouseEventType::MOUSE_DOWN : EventMouse::MouseEventType::MOUSE_UP);
        _lastCursor = mapPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const EventMouse::MouseButton button = mouseButtonFromSDL(event.button.button);
        // Kept as an int for the motion branch, which casts it back: a left press stores 0, so
        // moves report BUTTON_LEFT; its release stores -1, which is BUTTON_UNSET.
        _pressedButton = down ? static_cast<int>(button) : -1;
        mouseEvent.setCursorPosition(_lastCursor.x, _lastCursor.y);
        mouseEvent.setMouseButton(button);
        _dispatcher->dispatchEvent(&mouseEvent);
        return true;
    }
    case SDL_MOUSEMOTION: {
        EventMouse mouseEvent(EventMouse::MouseEventType::MOUSE_MOVE);
        _lastCursor = mapPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        mouseEvent.setCursorPosition(_lastCursor.x, _lastCursor.y);
        mouseEvent.setMouseButton(static_cast<EventMouse::MouseButton>(_pressedButton));
        _dispatcher->dispatchEvent(&mouseEvent);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        EventMouse mouseEvent(EventMouse::MouseEventType::MOUSE_SCROLL);
        // Flipped scrolling reverses SDL's signs and this factor undoes it: a turn away from the
        // user arrives as y = 1 normally and -1 when flipped, and both end as -1.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // Away from the user is negative, as the engine's users expect.
        mouseEvent.setScrollData(static_cast<float>(event.wheel.x) * flip, -static_cast<float>(event.wheel.y) * flip);
        // The position comes from the last button or motion event.
        mouseEvent.setCursorPosition(_lastCursor.x, _lastCursor.y);
        _dispatcher->dispatchEvent(&mouseEvent);
        return true;
    }
    default:
        return false;
    }
}

// Buttons and hat directions both pass through here. A press of a button already held is marked as
// a repeat, a release never is. The new status is stored before dispatch because
// EventListenerController reads it back to tell onKeyDown from onKeyUp.
void EventTranslatorSDL::dispatchButton(Controller* pad, int button, bool pressed)
{
    // Must be read before setKeyStatus overwrites it, or every press would count as a repeat.
    const bool wasPressed = pad->getKeyStatus(button).isPressed;
    pad->setKeyStatus(button, pressed);
    EventController padEvent(EventController::ControllerEventType::BUTTON_STATUS_CHANGED, pad, button);
    padEvent.setRepeat(pressed && wasPressed);
    _dispatcher->dispatchEvent(&padEvent);
}

bool EventTranslatorSDL::translateJoystick(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYDEVICEADDED: {
        // In this event "which" is a device index, but in the other joystick events below it is an
        // instance id, so the id is fetched from the opened joystick.
        SDL_Joystick* joystick = SDL_JoystickOpen(event.jdevice.which);
        if (!joystick) {
            return true;
        }
        const int instanceId = SDL_JoystickInstanceID(joystick);
        if (Controller::getControllerByInstanceId(instanceId)) {
            // SDL counts opens per device, so this gives back only the extra open made above.
            SDL_JoystickClose(joystick); // already known from discovery
            return true;
        }
        const char* name = SDL_JoystickName(joystick);
        Controller* pad = Controller::attach(name ? name : "", instanceId, joystick);
        EventController padEvent(EventController::ControllerEventType::CONNECTION, pad, true);
        _dispatcher->dispatchEvent(&padEvent);
        return true;
    }
    case SDL_JOYDEVICEREMOVED: {
        Controller* pad = Controller::getControllerByInstanceId(event.jdevice.which);
        if (pad) {
            EventController padEvent(EventController::ControllerEventType::CONNECTION, pad, false);
            // Listeners are told while the pad is still attached, so onDisconnected can query it;
            // detaching comes last.
            _dispatcher->dispatchEvent(&padEvent);
            Controller::detach(pad);
        }
        return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        Controller* pad = Controller::getControllerByInstanceId(event.jbutton.which);
        // Input from a device that has no attached pad is consumed without an event.
        if (pad)
            dispatchButton(pad, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
        return true;
    }
    case SDL_JOYHATMOTION: {
        Controller* pad = Controller::getControllerByInstanceId(event.jhat.which);
        if (pad) {
            // Hats appear as extra buttons after the real ones, one block per hat. With 10 buttons
            // and 4 directions per hat, hat 1 starts at 10 + 1 * 4 = 14, and its left direction,
            // last in the mask order, is 17.
            const int first = pad->getButtonCount() + event.jhat.hat * Controller::HAT_BUTTONS;
            for (int direction = 0; direction < Controller::HAT_BUTTONS; ++direction) {
                // The hat value is a bit set, so a diagonal has two directions pressed. Moving
                // from up to up-right sends a repeat for up and a new press for right; returning
                // to centre then sends a release for both.
                const bool pressed = (event.jhat.value & kHatMasks[direction]) != 0;
                // Directions that were and stay released say nothing.
                if (pressed || pad->getKeyStatus(first + direction).isPressed)
                    dispatchButton(pad, first + direction, pressed);
            }
        }
        return true;
    }
    case SDL_JOYAXISMOTION: {
        Controller* pad = Controller::getControllerByInstanceId(event.jaxis.which);
        if (pad) {
            // Stored before dispatch because the event carries only the axis number, and a
            // listener fetches the value from the pad.
            pad->setAxisRawStatus(event.jaxis.axis, axisValue(event.jaxis.value));
            EventController padEvent(EventController::ControllerEventType::AXIS_STATUS_CHANGED, pad,
                                     static_cast<int>(event.jaxis.axis));
            _dispatcher->dispatchEvent(&padEvent);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace cocos2d
