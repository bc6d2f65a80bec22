/*
 * Interrupts the engine from a second thread once an armed deadline passes. arm, disarm and the
 * destructor steer run through flags guarded by mMutex; arm and the destructor also wake it
 * through mCondition.
 */
#include "ScriptWatchdog.h"

#include <QJSEngine>

ScriptWatchdog::ScriptWatchdog(QJSEngine *engine)
    : mEngine(engine)
    , mThread(&ScriptWatchdog::run, this)
{
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mCondition.notify_all();
    mThread.join();
}

void ScriptWatchdog::arm(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mArmed = true;
        mFired = false;
        mDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    }
    mCondition.notify_all();
}

bool ScriptWatchdog::disarm()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mArmed = false;
    // Done under the lock, so run cannot interrupt the engine between this reset and the return.
    // mFired stays set until the next arm.
    if (mFired)
        mEngine->setInterrupted(false);
    return mFired;
}

void ScriptWatchdog::run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (!mStopping) {
        if (!mArmed) {
            mCondition.wait(lock);
            continue;
        }
        mCondition.wait_until(lock, mDeadline);
        if (mArmed && !mFired && std::chrono::steady_clock::now() >= mDeadline) {
            // setInterrupted is the one engine call meant for other threads.
            mFired = true;
            mEngine->setInterrupted(true);
        }
        // Without this wait the loop would spin, since wait_until returns at once for a passed
        // deadline.
        if (mFired)
            mCondition.wait(lock, [this] { return !mFired || !mArmed || mStopping; });
    }
}
