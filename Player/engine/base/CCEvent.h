#pragma once

#include "base/CCRef.h"

namespace cocos2d {

class Node;

/** Something that happened, delivered by the EventDispatcher to the matching listeners. */
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    ~Event() override = default;

    Type getType() const { return _type; }
    /** No further listener receives this event. */
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    /** The node of the scene-graph listener being called, or nullptr. */
    Node* getCurrentTarget() const { return _currentTarget; }

protected:
    friend class EventDispatcher;
    void setCurrentTarget(Node* target) { _currentTarget = target; }

    Type _type;
    bool _isStopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace cocos2d
