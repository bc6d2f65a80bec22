#pragma once

#include "base/CCEvent.h"
#include "math/Vec2.h"

namespace cocos2d {

/**
 * A mouse button, move or wheel event. Cursor positions are in design-resolution points with
 * y up. Scrolling the wheel away from the user gives a negative scroll y.
 */
class EventMouse : public Event {
public:
    enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };
    enum class MouseButton {
        BUTTON_UNSET = -1,
        BUTTON_LEFT = 0,
        BUTTON_RIGHT = 1,
        BUTTON_MIDDLE = 2,
        BUTTON_4 = 3,
        BUTTON_5 = 4,
        BUTTON_6 = 5,
        BUTTON_7 = 6,
        BUTTON_8 = 7,
    };

    explicit EventMouse(MouseEventType mouseEventCode) : Event(Type::MOUSE), _mouseEventType(mouseEventCode) {}

    MouseEventType getMouseEventType() const { return _mouseEventType; }

    void setScrollData(float scrollX, float scrollY) { _scrollX = scrollX; _scrollY = scrollY; }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }

    void setCursorPosition(float x, float y) { _point.set(x, y); }
    float getCursorX() const { return _point.x; }
    float getCursorY() const { return _point.y; }
    Vec2 getLocation() const { return _point; }

    void setMouseButton(MouseButton button) { _mouseButton = button; }
    MouseButton getMouseButton() const { return _mouseButton; }

private:
    MouseEventType _mouseEventType;
    MouseButton _mouseButton = MouseButton::BUTTON_UNSET;
    Vec2 _point;
    float _scrollX = 0.0f;
    float _scrollY = 0.0f;
};

} // namespace cocos2d
