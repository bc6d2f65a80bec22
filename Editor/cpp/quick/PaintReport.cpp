/*
 * Merges bursts of data changes into one signal per timer tick: changed() starts the timer,
 * painted() turns the pending change into a due report, and onTimeout() sends it or stops the idle
 * timer.
 */
#include "PaintReport.h"

PaintReport::PaintReport(int intervalMs, QObject *parent)
    : QObject(parent)
{
    mTimer.setInterval(intervalMs);
    connect(&mTimer, &QTimer::timeout, this, &PaintReport::onTimeout);
}

void PaintReport::changed()
{
    mChanged = true;
    if (!mTimer.isActive())
        mTimer.start();
}

void PaintReport::painted()
{
    if (!mChanged)
        return;
    mChanged = false;
    mDue = true;
}

void PaintReport::onTimeout()
{
    // Reading and clearing in one atomic step keeps a report that the render thread makes due at
    // the same moment.
    if (mDue.exchange(false))
        emit reported();
    else if (!mChanged)
        mTimer.stop();
}
