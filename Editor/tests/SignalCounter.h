/*
 * Ties a counting lambda to a signal for as long as the object lives, so a test can read how often
 * it fired.
 */
#ifndef SIGNALCOUNTER_H
#define SIGNALCOUNTER_H

#include <QObject>

// Counts the emissions of one signal while it lives.
class SignalCounter
{
public:
    template<class Sender, class Signal>
    SignalCounter(Sender *sender, Signal signal)
        : mConnection(QObject::connect(sender, signal, [this] { mCount++; }))
    {
    }
    ~SignalCounter() { QObject::disconnect(mConnection); }
    // The connected lambda captures this, so a copy would never count.
    SignalCounter(const SignalCounter &) = delete;
    SignalCounter &operator=(const SignalCounter &) = delete;

    int count() const { return mCount; }

private:
    int mCount = 0;
    QMetaObject::Connection mConnection;
};

#endif // SIGNALCOUNTER_H
