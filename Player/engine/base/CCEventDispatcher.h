#pragma once

#include "base/CCEventListener.h"
#include "base/CCRef.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;

/**
 * Delivers events to listeners, in this order: fixed priorities below 0 (ascending), then the
 * scene-graph listeners from the top-most node down (the reverse of the drawing order of the
 * running scene), then fixed priorities above 0 (ascending). A listener of a node hears only
 * while the node is running; it is removed when the node is cleaned up. A listener stops the
 * rest with Event::stopPropagation. Listeners added while an event is delivered hear from the
 * next event on; removed ones hear nothing more.
 */
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /** Bound to the node; paused while the node is not running. */
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /** fixedPriority must not be 0 (reserved for scene-graph listeners). */
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type listenerType);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    void setPriority(EventListener* listener, int fixedPriority);
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);
    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

private:
    void addListener(EventListener* listener);
    void detach(EventListener* listener);
    void forEachListenerOfTarget(Node* target, bool recursive, const std::function<void(EventListener*)>& action);
    std::vector<EventListener*> orderedListeners(const EventListener::ListenerID& id) const;
    void releaseDetached();

    std::unordered_map<EventListener::ListenerID, std::vector<EventListener*>> _listeners;
    std::vector<EventListener*> _detached;
    int _inDispatch = 0;
    bool _isEnabled = true;
};

} // namespace cocos2d
