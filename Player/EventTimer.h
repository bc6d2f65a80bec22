#pragma once

#include "Function.h"

#include "base/CCArray.h"

#include <functional>

namespace vexa {

/**
 * A countdown driven by its owner's per-tick update. A run goes idle → start → processing → end
 * → idle; start callbacks run on the first tick of a run, processing callbacks on every tick with
 * the tick's seconds, end callbacks on the tick after the run reached its length. Callbacks are
 * never removed: those set through the set*Func calls, and the one each start adds to the end
 * callbacks, run at the end of every later run, so a timer restarted before its end still calls
 * back every caller that started it.
 */
class EventTimer : public cocos2d::Ref {
public:
    enum EnumState { kStateIdle = 0, kStateStart = 1, kStateProcessing = 2, kStateEnd = 3 };

    static EventTimer* create();

    virtual void update(float delta);
    /** Starts (or restarts) a run of that many seconds; the callback joins the end callbacks. */
    virtual void start(float seconds, const std::function<void()>& endCallback = nullptr);
    /** Ends the run now; the end callbacks run at the next update. */
    virtual void end();

protected:
    virtual bool init();

public:
    virtual EnumState getState() const { return _state; }
    virtual cocos2d::__Array* getStartFuncList() const { return _startFuncList; }
    virtual void setStartFuncList(cocos2d::__Array* list);
    virtual cocos2d::__Array* getProcessingFuncList() const { return _processingFuncList; }
    virtual void setProcessingFuncList(cocos2d::__Array* list);
    virtual cocos2d::__Array* getEndFuncList() const { return _endFuncList; }
    virtual void setEndFuncList(cocos2d::__Array* list);

    void setStartFunc(const std::function<void()>& callback);
    void setProcessingFunc(const std::function<void(float)>& callback);
    void setEndFunc(const std::function<void()>& callback);

    float getElapsed() const { return _elapsed; }
    float getDuration() const { return _duration; }

protected:
    EventTimer() = default;
    ~EventTimer() override;

    EnumState _state = kStateIdle;
    float _elapsed = 0.0f;
    float _duration = 0.0f;

private:
    static void runVoidList(cocos2d::__Array* list);

    cocos2d::__Array* _startFuncList = nullptr;
    cocos2d::__Array* _processingFuncList = nullptr;
    cocos2d::__Array* _endFuncList = nullptr;
};

} // namespace vexa
