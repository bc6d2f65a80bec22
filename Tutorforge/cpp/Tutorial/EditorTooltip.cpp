/*
 * Shows a short text in an input-transparent window and counts it through delay, fade-in, hold and
 * fade-out on one 10 ms timer. show() centres the window on the given point and resets the three
 * counters; timerEvent() then uses them up in that order. After the fade-out the window stays
 * shown at opacity zero until it is hidden or given a new text.
 */
#include "EditorTooltip.h"

#include "Tutorial/GuidanceWindowFlags.h"
#include "Tutorial/TutorialManager.h"

#include <QDebug>
#include <QTextEdit>
#include <QTimerEvent>

namespace {

const char *const kSource = "cpp/Tutorial/EditorTooltip";
const int kFadeTicks = 25;

} // namespace

EditorTooltip::EditorTooltip(TutorialManager *manager)
    : mTextBox(new QTextEdit(this))
    , mManager(manager)
    , mTimerId(startTimer(10, Qt::CoarseTimer))
{
    mTextBox->setLineWrapMode(QTextEdit::NoWrap);
    mTextBox->setAutoFormatting(QTextEdit::AutoAll);
    mTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextBox->setReadOnly(true);
    mTextBox->setWindowFlags(mTextBox->windowFlags() | Qt::WindowTransparentForInput);
    GuidanceWindowFlags::apply(this, true);
    setGeometry(0, 0, 320, 240);
}

EditorTooltip::~EditorTooltip()
{
    killTimer(mTimerId);
}

void EditorTooltip::show(const QString &text, int x, int y)
{
    if (text.isEmpty()) {
        mTextBox->hide();
    } else {
        mTextBox->setPlainText(text);
        mTextBox->show();
        // Whole pixels, cut off: the box never grows past its text by a rounded-up pixel.
        const QSizeF documentSize = mTextBox->document()->size();
        const QSize size(int(documentSize.width()), int(documentSize.height()));
        qDebug() << kSource << "EditorTooltip::show" << __LINE__ << size;
        mTextBox->resize(size);
    }
    move(x - mTextBox->width() / 2, y - mTextBox->height() / 2);
    setWindowOpacity(0);
    // In ticks of 10 ms: 100 make the second of delay, 500 the five seconds of hold, and the 25 of
    // a fade a quarter of a second.
    mDelay = 100;
    mHold = 500;
    mFade = kFadeTicks;
    QWidget::show();
}

void EditorTooltip::timerEvent(QTimerEvent *event)
{
    // A hidden window does not count, so one shown again without show() goes on from where it
    // stopped.
    if (event->timerId() != mTimerId || !isVisible())
        return;
    if (mDelay > 0) {
        if (--mDelay == 0)
            mFade = kFadeTicks;
    } else if (mHold > 0) {
        if (mFade > 0) {
            --mFade;
            // The first fade-in tick leaves mFade at 24 and gives 1/25, the last gives 1.
            setWindowOpacity(double(kFadeTicks - mFade) / kFadeTicks);
        } else if (--mHold == 0) {
            mFade = kFadeTicks;
        }
    } else if (mFade > 0) {
        --mFade;
        setWindowOpacity(double(mFade) / kFadeTicks);
    }
}

void EditorTooltip::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    mManager->forgetEditorTooltip();
    deleteLater();
}
