#ifndef TUTORIALINDICATOR_H
#define TUTORIALINDICATOR_H

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>

class TutorialManager;

// Where the companion's indicator points for the step on show: the stored position of the
// step's window or control plus the step's offset, or the middle of the main window for a
// step without one. Its tick hands the step's age to the manager for timed conditions.
class TutorialIndicator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNoOffset = -9999;
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 384;
    // The arrow's point inside the indicator.
    static constexpr int kArrowX = 38;
    static constexpr int kArrowY = 133;

    explicit TutorialIndicator(TutorialManager *manager);

    void setTargetWindowOffset(int x, int y, const QString &windowKey);
    void refresh();
    // (x, y): the stored point of the step's window or control.
    void updatePosition(int x, int y);
    void restartClock() { mStepClock.restart(); }
    qint64 elapsed() const { return mStepClock.elapsed(); }

    QString windowKey() const { return mWindowKey; }
    QPoint target() const { return mTarget; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int mTimerId;
    int mOffsetX = kNoOffset;
    int mOffsetY = kNoOffset;
    QString mWindowKey;
    TutorialManager *mManager;
    QElapsedTimer mStepClock;
    QPoint mTarget;
};

#endif // TUTORIALINDICATOR_H
