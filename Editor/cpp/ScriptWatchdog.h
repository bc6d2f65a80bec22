#ifndef SCRIPTWATCHDOG_H
#define SCRIPTWATCHDOG_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

// Interrupts a script engine whose evaluation runs past its deadline. The evaluation blocks
// the thread that runs it, so the deadline is watched from a thread of its own.
class ScriptWatchdog
{
public:
    explicit ScriptWatchdog(QJSEngine *engine);
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;

    // Starts watching one evaluation; a fired watchdog leaves the engine interrupted until disarm.
    void arm(int milliseconds);
    // Ends the watch; true when the evaluation was interrupted.
    bool disarm();

private:
    void run();

    QJSEngine *mEngine;
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mArmed = false;
    bool mFired = false;
    bool mStopping = false;
    std::chrono::steady_clock::time_point mDeadline;
    std::thread mThread;
};

#endif // SCRIPTWATCHDOG_H
