#pragma once

#include "base/CCEvent.h"

#include <string>

namespace cocos2d {

/** An event named by its sender; listeners subscribe to the name. */
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}

    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

private:
    void* _userData = nullptr;
    std::string _eventName;
};

} // namespace cocos2d
