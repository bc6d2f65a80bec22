#pragma once

#include "2d/CCAction.h"
#include "base/CCVector.h"
#include "base/ccTypes.h"
#include "math/Vec2.h"
#include "math/Vec3.h"

namespace cocos2d {

/**
 * An action that runs over its duration. The first step after startWithTarget sets the elapsed
 * time to 0 (its dt is not counted); each later step adds dt. Every step calls
 * update(min(1, elapsed / duration)); a duration of 0 or less gives progress 1 at once.
 * Done once the elapsed time reaches the duration.
 */
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval() = default;
    ~ActionInterval() override = default;

    float getElapsed() const { return _elapsed; }
    bool initWithDuration(float duration);

    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    /** The hook through which a script engine may take over update; the engine has none. */
    virtual bool sendUpdateEventToScript(float dt, Action* actionObject);

protected:
    /** Progress for the current elapsed time: elapsed / duration limited to [0, 1]. */
    float progress() const;

    float _elapsed = 0.0f;
    bool _firstTick = true;
    bool _done = false;
};

/**
 * Runs its actions one after another. Each action starts when the one before it is complete;
 * actions of zero duration complete in the update that reaches them, each exactly once.
 */
class Sequence : public ActionInterval {
public:
    Sequence() = default;
    ~Sequence() override = default;

    /** The listed actions up to the terminating nullptr; null when there is none. */
    static Sequence* create(FiniteTimeAction* action1, ...) __attribute__((sentinel));
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    bool init(const Vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    /** The reversed actions in reverse order. */
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Vector<FiniteTimeAction*> _actions;
    /** Start of each action as a fraction of the sequence's duration. */
    std::vector<float> _starts;
    ssize_t _current = -1;
    bool _currentStarted = false;
};

/** Waits. */
class DelayTime : public ActionInterval {
public:
    DelayTime() = default;
    ~DelayTime() override = default;

    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;

};

/** Moves the target's opacity from its value at the start to a given one. */
class FadeTo : public ActionInterval {
public:
    FadeTo() = default;
    ~FadeTo() override = default;

    static FadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);

    FadeTo* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    /** Opacity = from + (to − from) × t, truncated. */
    void update(float t) override;

protected:
    GLubyte _toOpacity = 0;
    GLubyte _fromOpacity = 0;
};

/** Fades to 255. */
class FadeIn : public FadeTo {
public:
    FadeIn() = default;
    ~FadeIn() override = default;

    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    /** A FadeOut of the same duration. */
    FadeTo* reverse() const override;

};

/** Fades to 0. */
class FadeOut : public FadeTo {
public:
    FadeOut() = default;
    ~FadeOut() override = default;

    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    /** A FadeIn of the same duration. */
    FadeTo* reverse() const override;

};

/**
 * Moves the target by a delta over the duration. Moves stack: when something else moves the
 * target meanwhile (another MoveBy, a setPosition), that change is kept and the remaining delta
 * is added to it.
 */
class MoveBy : public ActionInterval {
public:
    MoveBy() = default;
    ~MoveBy() override = default;

    static MoveBy* create(float duration, const Vec2& deltaPosition);
    static MoveBy* create(float duration, const Vec3& deltaPosition);
    bool initWithDuration(float duration, const Vec3& deltaPosition);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec3 _positionDelta;
    Vec3 _startPosition;
    Vec3 _previousPosition;
};

/** Runs an action on a fixed target, whatever node runs this action. */
class TargetedAction : public ActionInterval {
public:
    TargetedAction() = default;
    ~TargetedAction() override;

    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Node* getForcedTarget() const { return _forcedTarget; }

protected:
    FiniteTimeAction* _action = nullptr;
    Node* _forcedTarget = nullptr;
};

} // namespace cocos2d
