/*
 * Declares the listener for game controller events, with optional callbacks for connection,
 * buttons and axes that are assigned after create().
 */
#pragma once

#include "base/CCEventListener.h"

#include <functional>

namespace cocos2d {

class Controller;

class EventListenerController : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerController* create();
    EventListenerController* clone() const override;
    // True even with no callback set, since the handler skips empty ones.
    bool checkAvailable() override { return true; }

    std::function<void(Controller*, Event*)> onConnected;
    std::function<void(Controller*, Event*)> onDisconnected;
    /** Raw button number. */
    std::function<void(Controller*, int, Event*)> onKeyDown;
    std::function<void(Controller*, int, Event*)> onKeyUp;
    // Called instead of onKeyDown when the event is marked as a repeat.
    std::function<void(Controller*, int, Event*)> onKeyRepeat;
    /** Raw axis number; the value is Controller::getAxisRawStatus(axis). */
    std::function<void(Controller*, int, Event*)> onAxisEvent;

protected:
    EventListenerController() = default;
    bool init();
};

} // namespace cocos2d
