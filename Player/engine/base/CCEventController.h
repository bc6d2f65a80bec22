#pragma once

#include "base/CCEvent.h"

namespace cocos2d {

class Controller;

/** A pad connecting or disconnecting, a raw button changing or a raw axis moving. */
class EventController : public Event {
public:
    enum class ControllerEventType { CONNECTION, BUTTON_STATUS_CHANGED, AXIS_STATUS_CHANGED };

    EventController(ControllerEventType type, Controller* controller, int keyCode)
        : Event(Type::GAME_CONTROLLER), _controllerEventType(type), _controller(controller), _keyCode(keyCode)
    {
    }
    EventController(ControllerEventType type, Controller* controller, bool isConnected)
        : Event(Type::GAME_CONTROLLER), _controllerEventType(type), _controller(controller), _isConnected(isConnected)
    {
    }

    ControllerEventType getControllerEventType() const { return _controllerEventType; }
    Controller* getController() const { return _controller; }
    /** The raw button or axis number. */
    int getKeyCode() const { return _keyCode; }
    void setKeyCode(int keyCode) { _keyCode = keyCode; }
    bool isConnected() const { return _isConnected; }
    void setConnectStatus(bool isConnected) { _isConnected = isConnected; }
    /** A button event produced by holding the button (no state change). */
    bool isRepeat() const { return _isRepeat; }
    void setRepeat(bool repeat) { _isRepeat = repeat; }

private:
    ControllerEventType _controllerEventType;
    Controller* _controller;
    int _keyCode = 0;
    bool _isConnected = true;
    bool _isRepeat = false;
};

} // namespace cocos2d
