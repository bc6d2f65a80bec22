/*
 * Runs timed callbacks as a small state machine that moves only when update is called. Starting
 * and ending just set the state; the callbacks themselves run from the next update, out of three
 * lists the timer holds references to. The code allows for callbacks that change the lists,
 * restart the timer or drop its owner while it is being updated.
 */
#include "EventTimer.h"

#include "RetainInto.h"
#include "base/ccMacros.h"

namespace vexa {

EventTimer* EventTimer::create()
{
    auto* timer = new EventTimer();
    if (!timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

EventTimer::~EventTimer()
{
    CC_SAFE_RELEASE(_startFuncList);
    CC_SAFE_RELEASE(_processingFuncList);
    CC_SAFE_RELEASE(_endFuncList);
}

bool EventTimer::init()
{
    setStartFuncList(cocos2d::__Array::create());
    setProcessingFuncList(cocos2d::__Array::create());
    setEndFuncList(cocos2d::__Array::create());
    _elapsed = 0.0f;
    _duration = 0.0f;
    _state = kStateIdle;
    return true;
}

void EventTimer::setStartFuncList(cocos2d::__Array* list) { retainInto(_startFuncList, list); }
void EventTimer::setProcessingFuncList(cocos2d::__Array* list) { retainInto(_processingFuncList, list); }
void EventTimer::setEndFuncList(cocos2d::__Array* list) { retainInto(_endFuncList, list); }

void EventTimer::setStartFunc(const std::function<void()>& callback)
{
    // An empty callback is ignored, which lets start pass on its default argument.
    if (callback && getStartFuncList())
        getStartFuncList()->addObject(VoidFunction::create(callback));
}

void EventTimer::setProcessingFunc(const std::function<void(float)>& callback)
{
    if (callback && getProcessingFuncList())
        getProcessingFuncList()->addObject(FloatFunction::create(callback));
}

void EventTimer::setEndFunc(const std::function<void()>& callback)
{
    if (callback && getEndFuncList())
        getEndFuncList()->addObject(VoidFunction::create(callback));
}

void EventTimer::start(float seconds, const std::function<void()>& endCallback)
{
    setEndFunc(endCallback);
    _state = kStateStart;
    _duration = seconds;
    _elapsed = 0.0f;
}

void EventTimer::end() { _state = kStateEnd; }

void EventTimer::runVoidList(cocos2d::__Array* list)
{
    if (!list)
        return;
    // Callbacks may add to the list; only those present at the start of the walk run.
    const ssize_t count = list->count();
    // The size is checked again on each step, as a callback may also shorten the list.
    for (ssize_t i = 0; i < count && i < list->count(); ++i) {
        cocos2d::Ref* element = list->getObjectAtIndex(i);
        if (!element)
            break;
        if (auto* function = dynamic_cast<VoidFunction*>(element)) {
            // The function is copied into a local, so it stays valid if its list entry is removed
            // during the call.
            if (auto callback = function->getFunc())
                callback();
        }
    }
}

void EventTimer::update(float delta)
{
    // Most timers are idle most ticks: nothing runs, nothing to keep alive.
    if (_state == kStateIdle)
        return;
    // Keeps the timer alive while its callbacks run, in case one of them drops its owner.
    retain();
    switch (_state) {
    case kStateIdle:
        break;
    case kStateStart:
        _state = kStateProcessing;
        runVoidList(getStartFuncList());
        if (_elapsed >= _duration) {
            // A run of no length ends in its first tick, its end callbacks running once.
            _state = kStateIdle;
            runVoidList(getEndFuncList());
            break;
        }
        // The first tick already counts towards the length. With start(1.0) and ticks of 0.4,
        // elapsed goes 0.4, 0.8, 1.0; the third tick sets the end state and the fourth runs the
        // end callbacks.
        [[fallthrough]];
    case kStateProcessing: {
        _elapsed += delta;
        if (_elapsed > _duration)
            _elapsed = _duration;
        cocos2d::__Array* list = getProcessingFuncList();
        const ssize_t count = list ? list->count() : 0;
        for (ssize_t i = 0; i < count && i < list->count(); ++i) {
            cocos2d::Ref* element = list->getObjectAtIndex(i);
            if (!element)
                break;
            if (auto* function = dynamic_cast<FloatFunction*>(element)) {
                // Callbacks get the full tick, even when elapsed was capped: 0.4 on that third
                // tick, not 0.2.
                if (auto callback = function->getFunc())
                    callback(delta);
            }
        }
        if (_elapsed >= _duration)
            end();
        break;
    }
    case kStateEnd:
        // Idle is set before the callbacks run, so one that calls start again keeps its new run.
        _state = kStateIdle;
        runVoidList(getEndFuncList());
        break;
    }
    // This may delete the timer, so no member may be touched after it. A return from inside the
    // switch would skip it and leak the reference.
    release();
}

} // namespace vexa
