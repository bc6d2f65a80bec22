/*
 * Declares the mouse listener with four optional callbacks, which receive the event already cast
 * to EventMouse.
 */
#pragma once

#include "base/CCEventListener.h"
#include "base/CCEventMouse.h"

#include <functional>

namespace cocos2d {

class EventListenerMouse : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerMouse* create();
    EventListenerMouse* clone() const override;
    // Holds even with nothing assigned, because unset callbacks are skipped at dispatch.
    bool checkAvailable() override { return true; }

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    EventListenerMouse() = default;
    bool init();
};

} // namespace cocos2d
