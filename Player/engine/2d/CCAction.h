#pragma once

#include "base/CCRef.h"

#include <string>

namespace cocos2d {

class Node;

/**
 * Something a node does over time, run by the ActionManager:
 * startWithTarget(node) once, then step(dt) every frame until isDone(), then stop().
 * step turns the frame time into progress and calls update(progress) with 0..1.
 */
class Action : public Ref, public Clonable {
public:
    Action() = default;
    ~Action() override = default;

    static constexpr int INVALID_TAG = -1;

    virtual std::string description() const;
    Action* clone() const override = 0;
    virtual Action* reverse() const = 0;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    /** Called once when the action completes; the target is forgotten. Removing an action early does not call it. */
    virtual void stop();
    virtual void step(float dt);
    /** Progress from 0 to 1. */
    virtual void update(float time);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* originalTarget) { _originalTarget = originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }

protected:
    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

/** An action with a duration. */
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction() = default;
    ~FiniteTimeAction() override = default;

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float _duration = 0.0f;
};

} // namespace cocos2d
