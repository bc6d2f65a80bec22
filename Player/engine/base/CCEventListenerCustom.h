/*
 * Declares the listener for named custom events, which takes its name and callback at creation
 * rather than through public fields.
 */
#pragma once

#include "base/CCEventCustom.h"
#include "base/CCEventListener.h"

#include <functional>

namespace cocos2d {

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
    EventListenerCustom* clone() const override;
    // An empty callback makes the listener unavailable, though the handler would merely skip it.
    bool checkAvailable() override { return static_cast<bool>(_onCustomEvent); }

protected:
    EventListenerCustom() = default;
    bool init(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    std::function<void(EventCustom*)> _onCustomEvent;
};

} // namespace cocos2d
