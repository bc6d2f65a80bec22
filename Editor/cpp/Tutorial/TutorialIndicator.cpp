/*
 * Works out the screen point of the companion's indicator and sends it through the manager. A new
 * target, a moved window or a refresh ends in updatePosition, while a separate 100 ms tick reports
 * how long the step has been showing.
 */
#include "TutorialIndicator.h"

#include "Tutorial/TutorialManager.h"

#include <QDebug>
#include <QTimerEvent>

namespace {

const char *const kSource = "cpp/Tutorial/TutorialIndicator";

} // namespace

TutorialIndicator::TutorialIndicator(TutorialManager *manager)
    : QObject(manager)
    , mTimerId(startTimer(100))
    , mManager(manager)
{
    mStepClock.start();
}

void TutorialIndicator::setTargetWindowOffset(int x, int y, const QString &windowKey)
{
    qDebug() << kSource << "TutorialIndicator::setTargetWindowOffset" << __LINE__ << x << y << windowKey;
    // The tracked name changes before the refresh, so that the manager already knows the new
    // control.
    if (windowKey != mWindowKey) {
        mWindowKey = windowKey;
        mManager->setTrackingControlName(windowKey);
    }
    mOffsetX = x;
    mOffsetY = y;
    refresh();
}

void TutorialIndicator::refresh()
{
    if (mOffsetX == kNoOffset && mOffsetY == kNoOffset) {
        updatePosition(-1, -1);
        return;
    }
    if (mManager->isWindowVisible(mWindowKey)) {
        const QPoint point = mManager->getXy(mWindowKey);
        updatePosition(point.x(), point.y());
    }
}

void TutorialIndicator::updatePosition(int x, int y)
{
    if (mOffsetX == kNoOffset && mOffsetY == kNoOffset) {
        const QRect rect = mManager->mainWindowRect();
        if (rect.width() <= 0 || rect.height() <= 0)
            return;
        // Centres the indicator: a window at left 0 with width 1920 gives 960 - 192 = 768.
        mTarget = QPoint(rect.left() + (rect.width() / 2 - kWidth / 2), rect.top() + (rect.height() / 2 - kHeight / 2));
    } else {
        // The arrow's point, not the corner, lands on the target: 100 + 50 - 38 = 112.
        mTarget = QPoint(x + mOffsetX - kArrowX, y + mOffsetY - kArrowY);
    }
    mManager->sendMessage({ "indicator", "updateXy", QString::number(mTarget.x()), QString::number(mTarget.y()) });
}

void TutorialIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == mTimerId)
        mManager->onStepTime(mStepClock.elapsed());
}
