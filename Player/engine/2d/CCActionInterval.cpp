/*
 * Turns frame time into progress and lets timed actions act on it. step keeps the elapsed time and
 * passes a fraction from 0 to 1 to the virtual update, where fades, moves, sequences and wrappers
 * do their work. Sequence and TargetedAction pass progress straight to the update of their inner
 * actions, without going through the inner step. Starting comes before updating, since it records
 * the target and the values to work from.
 */
#include "2d/CCActionInterval.h"

#include "2d/CCNode.h"
#include "base/ccMacros.h"

#include <algorithm>
#include <cstdarg>

namespace cocos2d {

// --- ActionInterval -----------------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration)
{
    _duration = duration;
    _elapsed = 0.0f;
    _firstTick = true;
    _done = false;
    return true;
}

bool ActionInterval::isDone() const
{
    return _done;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Clears what an earlier run left, so the same object can be started again.
    _elapsed = 0.0f;
    _firstTick = true;
    _done = false;
}

float ActionInterval::progress() const
{
    if (_duration <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(_elapsed / _duration, 0.0f, 1.0f);
}

void ActionInterval::step(float dt)
{
    // With a duration of 1 and frames of 0.5, three steps give progress 0, 0.5 and 1, and the
    // third ends the action.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0f;
    } else {
        _elapsed += dt;
    }
    const float t = progress();
    // A true result replaces update for this step; the done flag is still refreshed below.
    if (!sendUpdateEventToScript(t, this)) {
        update(t);
    }
    _done = _elapsed >= _duration;
}

bool ActionInterval::sendUpdateEventToScript(float, Action*)
{
    return false;
}

// --- Sequence -----------------------------------------------------------------------------

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    Vector<FiniteTimeAction*> actions;
    va_list args;
    va_start(args, action1);
    for (FiniteTimeAction* action = action1; action; action = va_arg(args, FiniteTimeAction*)) {
        actions.pushBack(action);
    }
    va_end(args);
    return create(actions);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>([&actions](Sequence* s) { return s->init(actions); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    // A null first action ends the list at once and gives null; a null second leaves a sequence of
    // one.
    return create(one, two, nullptr);
}

bool Sequence::init(const Vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) {
        return false;
    }
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        // A negative duration counts as 0, which keeps the start fractions from running backwards.
        total += std::max(0.0f, action->getDuration());
    }
    _actions = actions;
    _starts.clear();
    double start = 0.0;
    for (FiniteTimeAction* action : actions) {
        // Durations 1, 0 and 3 give starts 0, 0.25 and 0.25. If the total is 0, every start is 0
        // and nothing is divided.
        _starts.push_back(total > 0.0 ? static_cast<float>(start / total) : 0.0f);
        start += std::max(0.0f, action->getDuration());
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const
{
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) {
        copies.pushBack(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    Vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        reversed.pushBack((*it)->reverse());
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No child starts here: update starts each in its turn, so a fade or move reads its starting
    // value after the earlier children have finished.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // Only a child in mid-run needs stopping. After a full run the index equals the count, so no
    // child is stopped twice.
    if (_current >= 0 && static_cast<size_t>(_current) < _actions.size() && _currentStarted) {
        _actions.at(static_cast<size_t>(_current))->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    // Finish every action whose span ends by t (instant ones included), then run the one t is in.
    const size_t count = _actions.size();
    // One call can pass several children. With starts 0, 0.25 and 0.25, a jump from progress 0 to
    // 0.5 finishes the first, starts and finishes the second, and gives the third (0.5 - 0.25) /
    // 0.75, about 0.33.
    while (_current >= 0 && static_cast<size_t>(_current) < count) {
        const auto index = static_cast<size_t>(_current);
        FiniteTimeAction* action = _actions.at(index);
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        const float start = _starts[index];
        const float end = index + 1 < count ? _starts[index + 1] : 1.0f;
        // A span of no width counts as complete, which also avoids dividing by zero.
        const float local = end > start ? (t - start) / (end - start) : 1.0f;
        if (local < 1.0f) {
            action->update(std::max(0.0f, local));
            return;
        }
        // Sends exactly 1 even when the frame overshot, so the child lands on its end value. stop
        // has to follow, because it clears the target that update uses.
        action->update(1.0f);
        action->stop();
        ++_current;
        _currentStarted = false;
    }
}

// --- DelayTime ----------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    return createAutoreleased<DelayTime>([duration](DelayTime* a) { return a->initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(_duration);
}

void DelayTime::update(float) {}

// --- FadeTo, FadeIn, FadeOut --------------------------------------------------------------

FadeTo* FadeTo::create(float duration, GLubyte opacity)
{
    return createAutoreleased<FadeTo>([=](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, GLubyte opacity)
{
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const
{
    return create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const
{
    // The opacity it came from is known only once it runs; before that it is 255.
    return create(_duration, _target ? _fromOpacity : 255);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _fromOpacity = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t)
{
    if (_target) {
        // From 200 to 100 at progress 0.25 this gives 175.
        const float opacity = _fromOpacity + (static_cast<int>(_toOpacity) - static_cast<int>(_fromOpacity)) * t;
        _target->setOpacity(static_cast<GLubyte>(opacity));
    }
}

FadeIn* FadeIn::create(float duration)
{
    // Only the end value is fixed: the fade begins at the target's current opacity, so a node
    // already at 255 shows no change.
    return createAutoreleased<FadeIn>([duration](FadeIn* a) { return a->initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>([duration](FadeOut* a) { return a->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(_duration);
}

// --- MoveBy -------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition)
{
    return create(duration, Vec3(deltaPosition.x, deltaPosition.y, 0.0f));
}

MoveBy* MoveBy::create(float duration, const Vec3& deltaPosition)
{
    return createAutoreleased<MoveBy>([&](MoveBy* a) { return a->initWithDuration(duration, deltaPosition); });
}

bool MoveBy::initWithDuration(float duration, const Vec3& deltaPosition)
{
    _positionDelta = deltaPosition;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _positionDelta);
}

MoveBy* MoveBy::reverse() const
{
    return create(_duration, -_positionDelta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _previousPosition = _startPosition = target->getPosition3D();
}

void MoveBy::update(float t)
{
    if (!_target) {
        return;
    }
    // Keep whatever moved the target since the last update, then add this move's share.
    _startPosition += _target->getPosition3D() - _previousPosition;
    // With a delta of 10 from 0, progress 0.5 gives 5. If something else then moves the target to
    // 8, the start shifts by 3 and the move ends at 13.
    const Vec3 position = _startPosition + _positionDelta * t;
    _target->setPosition3D(position);
    // Remembers what was written here, so the next difference holds only movement from elsewhere.
    _previousPosition = position;
}

// --- TargetedAction -----------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action)
{
    return createAutoreleased<TargetedAction>([=](TargetedAction* a) { return a->initWithTarget(target, action); });
}

TargetedAction::~TargetedAction()
{
    CC_SAFE_RELEASE(_forcedTarget);
    CC_SAFE_RELEASE(_action);
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action)
{
    if (!target || !action) {
        return false;
    }
    // Retaining before releasing keeps an object alive when it is passed in again and this action
    // held its last reference.
    target->retain();
    action->retain();
    CC_SAFE_RELEASE(_forcedTarget);
    CC_SAFE_RELEASE(_action);
    _forcedTarget = target;
    _action = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

TargetedAction* TargetedAction::clone() const
{
    // The target is shared, but the inner action is copied because it carries its own running
    // state.
    return create(_forcedTarget, _action->clone());
}

TargetedAction* TargetedAction::reverse() const
{
    return create(_forcedTarget, _action->reverse());
}

void TargetedAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action gets the fixed target, while this action's own target remains the node that
    // runs it.
    _action->startWithTarget(_forcedTarget);
}

void TargetedAction::stop()
{
    _action->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t)
{
    _action->update(t);
}

} // namespace cocos2d
