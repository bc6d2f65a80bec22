/*
 * Runs a list of finite-time actions back to back on one clock, holding that clock while a
 * predicate action answers false. The create calls funnel into init, which turns the durations
 * into start and length shares of the total; startWithTarget then begins the first action, and
 * step turns elapsed time into a progress from 0 to 1 that update hands to the current action.
 * _currentIndex ties these together: update moves it forward, step and isDone read it.
 */
#include "Sequence.h"

#include "IfCallFunc.h"

#include "base/ccMacros.h"

namespace vexa {
namespace {

/** The predicate action at that place answers false: the sequence waits there. */
bool waitsAt(cocos2d::FiniteTimeAction* action)
{
    // Other actions cast to null and never wait. Each question runs execute() afresh, and a tick
    // can ask twice, once in step and once in update.
    auto* gate = dynamic_cast<IfCallFunc*>(action);
    return gate && !gate->execute();
}

} // namespace

Sequence* Sequence::create(cocos2d::FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    Sequence* sequence = createWithVariableList(action1, args);
    va_end(args);
    return sequence;
}

Sequence* Sequence::createWithVariableList(cocos2d::FiniteTimeAction* action1, va_list args)
{
    return cocos2d::createAutoreleased<Sequence>(
        [&](Sequence* sequence) { return sequence->initWithVariableList(action1, args); });
}

Sequence* Sequence::create(const cocos2d::Vector<cocos2d::FiniteTimeAction*>& actions)
{
    return cocos2d::createAutoreleased<Sequence>([&actions](Sequence* sequence) { return sequence->init(actions); });
}

bool Sequence::initWithVariableList(cocos2d::FiniteTimeAction* action1, va_list args)
{
    if (!action1)
        return false;
    cocos2d::Vector<cocos2d::FiniteTimeAction*> actions;
    for (cocos2d::FiniteTimeAction* action = action1; action; action = va_arg(args, cocos2d::FiniteTimeAction*))
        actions.pushBack(action);
    return init(actions);
}

bool Sequence::init(const cocos2d::Vector<cocos2d::FiniteTimeAction*>& actions)
{
    if (actions.empty())
        return false;
    float total = 0.0f;
    for (cocos2d::FiniteTimeAction* action : actions)
        total += action->getDuration();
    initWithDuration(total);
    _actions = actions;
    float start = 0.0f;
    for (cocos2d::FiniteTimeAction* action : actions) {
        // Shares of the whole, so update needs no seconds: durations 1, 0 and 3 give starts 0,
        // 0.25, 0.25 and lengths 0.25, 0, 0.75. If all are 0 the shares are 0/0, NaN, which
        // update's comparison treats as finished.
        _startRates.pushBack(cocos2d::__Float::create(start / total));
        _durationRates.pushBack(cocos2d::__Float::create(action->getDuration() / total));
        start += action->getDuration();
    }
    return true;
}

Sequence* Sequence::clone() const { return _actions.empty() ? nullptr : create(_actions); }

// The order stays the same; nothing runs backwards.
Sequence* Sequence::reverse() const { return clone(); }

bool Sequence::isDone() const
{
    const int last = static_cast<int>(_actions.size()) - 1;
    if (_currentIndex != last)
        return false;
    auto* gate = dynamic_cast<IfCallFunc*>(_actions.at(last));
    return gate ? gate->result() : true;
}

void Sequence::startWithTarget(cocos2d::Node* target)
{
    if (!target || _actions.empty())
        return;
    cocos2d::ActionInterval::startWithTarget(target);
    _currentIndex = 0;
    _actions.at(0)->startWithTarget(target);
}

void Sequence::stop()
{
    for (cocos2d::FiniteTimeAction* action : _actions)
        action->stop();
    cocos2d::ActionInterval::stop();
}

void Sequence::step(float dt)
{
    // The first tick drops its dt, so a sequence with a length begins at progress 0.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0f;
    } else if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_actions.size())
               && waitsAt(_actions.at(_currentIndex))) {
        // Returning before _elapsed grows keeps the later actions from losing the time spent
        // waiting.
        _actions.at(_currentIndex)->update(dt);
        return;
    } else {
        _elapsed += dt;
    }
    float progress = _duration > 0.0f ? std::min(1.0f, _elapsed / _duration) : 1.0f;
    if (!(progress > 0.0f))
        progress = 0.0f;
    if (!sendUpdateEventToScript(progress, this))
        update(progress);
}

void Sequence::update(float time)
{
    const int count = static_cast<int>(_actions.size());
    if (_currentIndex < 0 || _currentIndex >= count)
        return;
    for (;;) {
        cocos2d::FiniteTimeAction* action = _actions.at(_currentIndex);
        const float rate = _durationRates.at(_currentIndex)->getValue();
        // Progress within the action: at time 0.5, start 0.25 and length 0.75 give 0.33.
        const float local = rate != 0.0f ? (time - _startRates.at(_currentIndex)->getValue()) / rate : 0.0f;
        const bool running = rate != 0.0f ? local < 1.0f && action->getDuration() != 0.0f : action->getDuration() != 0.0f;
        if (running || waitsAt(action)) {
            if (!sendUpdateEventToScript(local, action))
                action->update(local);
            return;
        }
        // A finished action gets its end state before the next one starts; several can finish in
        // one call.
        action->update(1.0f);
        if (++_currentIndex >= count) {
            // Staying on the last index keeps it valid and lets isDone look at the last action.
            _currentIndex = count - 1;
            return;
        }
        _actions.at(_currentIndex)->startWithTarget(getTarget());
    }
}

} // namespace vexa
