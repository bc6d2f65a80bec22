/*
 * Routes a key event to onKeyPressed or onKeyReleased according to its pressed flag. create() runs
 * init(), which hands the base class a lambda that reads the public callbacks at dispatch time, so
 * they may be set or replaced after creation.
 */
#include "base/CCEventListenerKeyboard.h"

namespace cocos2d {

const std::string EventListenerKeyboard::LISTENER_ID = "__cc_keyboard";

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* listener = new EventListenerKeyboard();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerKeyboard::init()
{
    return EventListener::init(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
        auto* keyEvent = static_cast<EventKeyboard*>(event);
        const auto& callback = keyEvent->isPressed() ? onKeyPressed : onKeyReleased;
        if (callback) {
            callback(keyEvent->getKeyCode(), event);
        }
    });
}

EventListenerKeyboard* EventListenerKeyboard::clone() const
{
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

bool EventListenerKeyboard::checkAvailable()
{
    // One callback is enough, as the handler tests the chosen one before calling.
    return onKeyPressed || onKeyReleased;
}

} // namespace cocos2d
