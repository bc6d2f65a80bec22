/*
 * Stores the type, listener id and callback that a concrete listener's init supplies.
 */
#include "base/CCEventListener.h"

namespace cocos2d {

bool EventListener::init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback)
{
    _type = type;
    _listenerID = listenerID;
    _onEvent = callback;
    return true;
}

} // namespace cocos2d
