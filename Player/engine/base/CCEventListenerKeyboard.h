/*
 * Declares the keyboard listener, whose two public callbacks receive the engine key code and the
 * event.
 */
#pragma once

#include "base/CCEventKeyboard.h"
#include "base/CCEventListener.h"

#include <functional>

namespace cocos2d {

class EventListenerKeyboard : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerKeyboard* create();
    EventListenerKeyboard* clone() const override;
    // False until at least one of the two callbacks is set.
    bool checkAvailable() override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() = default;
    bool init();
};

} // namespace cocos2d
