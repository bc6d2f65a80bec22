/*
 * Turns the base class's single callback into six controller callbacks. create() runs init(),
 * which installs a lambda; on each event the lambda picks a callback by the event's type and state
 * and skips it when unset. Button callbacks depend on the pad's stored key status, so the sender
 * must update that before dispatching.
 */
#include "base/CCEventListenerController.h"

#include "base/CCController.h"
#include "base/CCEventController.h"

namespace cocos2d {

const std::string EventListenerController::LISTENER_ID = "__cc_controller";

EventListenerController* EventListenerController::create()
{
    auto* listener = new EventListenerController();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerController::init()
{
    return EventListener::init(Type::GAME_CONTROLLER, LISTENER_ID, [this](Event* event) {
        auto* padEvent = static_cast<EventController*>(event);
        Controller* pad = padEvent->getController();
        const int code = padEvent->getKeyCode();
        switch (padEvent->getControllerEventType()) {
        case EventController::ControllerEventType::CONNECTION: {
            const auto& callback = padEvent->isConnected() ? onConnected : onDisconnected;
            if (callback) {
                callback(pad, event);
            }
            break;
        }
        case EventController::ControllerEventType::BUTTON_STATUS_CHANGED: {
            // Repeat is tested first because a held button also reads as pressed and would
            // otherwise arrive as another onKeyDown.
            const auto& callback = padEvent->isRepeat() ? onKeyRepeat
                                 : pad->getKeyStatus(code).isPressed ? onKeyDown : onKeyUp;
            if (callback) {
                callback(pad, code, event);
            }
            break;
        }
        case EventController::ControllerEventType::AXIS_STATUS_CHANGED:
            if (onAxisEvent) {
                onAxisEvent(pad, code, event);
            }
            break;
        }
    });
}

EventListenerController* EventListenerController::clone() const
{
    // create() gives the copy a lambda bound to itself; copying _onEvent instead would call back
    // into the original, whose this it captured.
    EventListenerController* copy = create();
    copy->onConnected = onConnected;
    copy->onDisconnected = onDisconnected;
    copy->onKeyDown = onKeyDown;
    copy->onKeyUp = onKeyUp;
    copy->onKeyRepeat = onKeyRepeat;
    copy->onAxisEvent = onAxisEvent;
    return copy;
}

} // namespace cocos2d
