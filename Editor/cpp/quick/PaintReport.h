#ifndef PAINTREPORT_H
#define PAINTREPORT_H

#include <QObject>
#include <QTimer>

#include <atomic>

// Tells the page, on the user interface thread, that an item's picture changed: a data change
// arms the report, the paint that follows makes it due, and a timer on the interface thread sends
// it. The render thread never emits; the timer runs only while a report is awaited.
class PaintReport : public QObject
{
    Q_OBJECT

public:
    explicit PaintReport(int intervalMs, QObject *parent = nullptr);

    // User interface thread: the data changed, the next paint shows it.
    void changed();
    // Render thread, while the user interface thread waits: the paint went through.
    void painted();

signals:
    void reported();

private:
    void onTimeout();

    QTimer mTimer;
    // Written by the interface thread, read by the render thread while the interface thread waits.
    bool mChanged = false;
    std::atomic<bool> mDue { false };
};

#endif // PAINTREPORT_H
