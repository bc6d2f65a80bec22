#pragma once

#include "base/CCRef.h"

#include <functional>
#include <string>

namespace cocos2d {

class Event;
class Node;

/**
 * Receives events of one kind (its listener id) from the EventDispatcher. A listener is either
 * bound to a node (scene-graph priority: it hears while the node is running, top-most node
 * first) or has a fixed priority.
 */
class EventListener : public Ref, public Clonable {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, ACCELERATION, FOCUS,
                      GAME_CONTROLLER, CUSTOM };
    using ListenerID = std::string;

    /** Whether the callbacks needed to be useful are set. */
    virtual bool checkAvailable() = 0;
    EventListener* clone() const override = 0;

    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    int getFixedPriority() const { return _fixedPriority; }
    Node* getAssociatedNode() const { return _node; }
    bool isRegistered() const { return _isRegistered; }
    bool isPaused() const { return _paused; }

protected:
    friend class EventDispatcher;
    EventListener() = default;
    ~EventListener() override = default;
    bool init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback);

    std::function<void(Event*)> _onEvent;
    Type _type = Type::UNKNOWN;
    ListenerID _listenerID;
    bool _isRegistered = false;
    bool _paused = true;
    bool _isEnabled = true;
    int _fixedPriority = 0;
    Node* _node = nullptr;
};

} // namespace cocos2d
