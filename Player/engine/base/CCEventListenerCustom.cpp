/*
 * Adapts a callback taking EventCustom to the base class's generic one. The event name itself
 * serves as the listener id.
 */
#include "base/CCEventListenerCustom.h"

namespace cocos2d {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    auto* listener = new EventListenerCustom();
    listener->init(eventName, callback);
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::init(const std::string& eventName, const std::function<void(EventCustom*)>& callback)
{
    _onCustomEvent = callback;
    return EventListener::init(Type::CUSTOM, eventName, [this](Event* event) {
        if (_onCustomEvent) {
            _onCustomEvent(static_cast<EventCustom*>(event));
        }
    });
}

EventListenerCustom* EventListenerCustom::clone() const
{
    // The copy takes over only name and callback; priority, node and enabled state start at their
    // defaults.
    return create(_listenerID, _onCustomEvent);
}

} // namespace cocos2d
