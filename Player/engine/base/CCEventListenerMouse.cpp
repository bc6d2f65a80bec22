/*
 * Routes a mouse event to one of four callbacks by its type. create() runs init(), which installs
 * the selecting lambda in the base class; clone() goes through create() too, so a copy's lambda
 * reads its own callbacks.
 */
#include "base/CCEventListenerMouse.h"

namespace cocos2d {

const std::string EventListenerMouse::LISTENER_ID = "__cc_mouse";

EventListenerMouse* EventListenerMouse::create()
{
    auto* listener = new EventListenerMouse();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerMouse::init()
{
    return EventListener::init(Type::MOUSE, LISTENER_ID, [this](Event* event) {
        auto* mouseEvent = static_cast<EventMouse*>(event);
        // A pointer avoids copying the std::function and stays null for MOUSE_NONE, which calls
        // nothing; an unset callback is caught by the second test below.
        const std::function<void(EventMouse*)>* callback = nullptr;
        switch (mouseEvent->getMouseEventType()) {
        case EventMouse::MouseEventType::MOUSE_DOWN: callback = &onMouseDown; break;
        case EventMouse::MouseEventType::MOUSE_UP: callback = &onMouseUp; break;
        case EventMouse::MouseEventType::MOUSE_MOVE: callback = &onMouseMove; break;
        case EventMouse::MouseEventType::MOUSE_SCROLL: callback = &onMouseScroll; break;
        case EventMouse::MouseEventType::MOUSE_NONE: break;
        }
        if (callback && *callback) {
            (*callback)(mouseEvent);
        }
    });
}

EventListenerMouse* EventListenerMouse::clone() const
{
    EventListenerMouse* copy = create();
    copy->onMouseDown = onMouseDown;
    copy->onMouseUp = onMouseUp;
    copy->onMouseMove = onMouseMove;
    copy->onMouseScroll = onMouseScroll;
    return copy;
}

} // namespace cocos2d
