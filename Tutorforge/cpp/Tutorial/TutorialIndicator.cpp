/*
 * Eases the guidance window towards a goal point on a 100 ms timer and carries the answer buttons
 * along with it. The setters record goal, hint, icon and wanted buttons; step() turns them into
 * positions, chooses on which side of the goal the window stands, and repaints. The hint text
 * lives in one shared document, so the guidance window can be dropped and built again without
 * losing it. Clicks on the buttons go back to the editor through the manager.
 */
#include "TutorialIndicator.h"

#include "Tutorial/GuidanceWindowFlags.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTooltip.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimerEvent>

#include <cmath>

namespace {

const char *const kSource = "cpp/Tutorial/TutorialIndicator";
// Below its goal the window drops so far that the mirrored arrow's tip sweeps the same 16 pixels
// as the plain arrow's: twice the tip's height in the picture (116), plus the sweep, less the
// picture's height (128). A step then points at the same spot wherever its control stands.
const int kBelowOffset = 2 * 116 + 16 - 128;
const int kLeftShift = 180;
// Sides are chosen only within this distance of the aim; on a longer way the window keeps the side
// it has.
const int kSideChoiceDistance = 256;

// One document serves every hint.
QTextDocument *hintDocument()
{
    // The application owns the document, so it outlives a text box that is destroyed while showing
    // it.
    static QTextDocument *document = new QTextDocument(QCoreApplication::instance());
    return document;
}

// A quarter of the way per tick. A quarter of less than 4 pixels truncates to nothing, so
// from there the window snaps onto its aim instead of stopping short of it.
int eased(int current, int aim)
{
    // From 0 towards 100 the first tick gives 25. From 96 it gives 97, which is within 3 of the
    // aim, so the result is 100.
    const int next = static_cast<int>(current + (aim - current) * 0.25f);
    return std::abs(aim - next) <= 3 ? aim : next;
}

} // namespace

TutorialIndicator::TutorialIndicator(TutorialManager *manager)
    : mTimerId(0)
    , mArrowPixmap(":/resource/png/arrow.png")
    , mManager(manager)
{
    // The position in this list is the icon number the editor sends: 0 is click, 5 is keyboard.
    // The default of 6 lies past the end and gives no icon.
    for (const char *name : { "click", "double_click", "right_click", "eye", "wait", "keyboard" })
        mIcons.append(QPixmap(QString(":/resource/png/%1.png").arg(name)));
    ensureGuidanceWindow();
    mNextButton = createButton(QT_TRANSLATE_NOOP("TutorialIndicator", "Next"));
    mYesButton = createButton(QT_TRANSLATE_NOOP("TutorialIndicator", "Yes"));
    mNoButton = createButton(QT_TRANSLATE_NOOP("TutorialIndicator", "No"));
    mTimerId = startTimer(100, Qt::CoarseTimer);
    connect(mNextButton, &QPushButton::clicked, this, &TutorialIndicator::nextClicked);
    connect(mYesButton, &QPushButton::clicked, this, &TutorialIndicator::yesClicked);
    connect(mNoButton, &QPushButton::clicked, this, &TutorialIndicator::noClicked);
    mClock.start();
}

TutorialIndicator::~TutorialIndicator()
{
    killTimer(mTimerId);
    // The windows have no parent widget: they are the indicator's own.
    delete mNextButton;
    delete mYesButton;
    delete mNoButton;
    delete mGuidanceWindow;
}

// The object name keeps the untranslated caption, whatever language the button shows. The button
// has no parent, so the destructor must delete it.
QPushButton *TutorialIndicator::createButton(const char *caption)
{
    auto *button = new QPushButton(QCoreApplication::translate("TutorialIndicator", caption));
    button->setObjectName(caption);
    GuidanceWindowFlags::apply(button, false);
    button->setFixedSize(64, 32);
    button->hide();
    return button;
}

void TutorialIndicator::ensureGuidanceWindow()
{
    if (!mGuidanceWindow)
        mGuidanceWindow = new TutorialTooltip(this);
}

const QPixmap *TutorialIndicator::iconPixmap() const
{
    return mIconKind >= 0 && mIconKind < mIcons.size() ? &mIcons.at(mIconKind) : nullptr;
}

void TutorialIndicator::setTargetWindowOffset(int x, int y, const QString &windowKey, bool arrow)
{
    qDebug() << kSource << "TutorialIndicator::setTargetWindowOffset" << __LINE__ << x << y << windowKey << arrow;
    ensureGuidanceWindow();
    mWindowKey = windowKey;
    mTargetX = x;
    mTargetY = y;
    // Both coordinates at kNoTarget mean a step without a target: the arrow goes, and the old goal
    // stays, so the window does not run off to -9999.
    if (x == kNoTarget && y == kNoTarget) {
        mArrow = false;
        return;
    }
    mGoalX = x;
    mGoalY = y;
    mArrow = arrow;
}

void TutorialIndicator::setGoal(int x, int y)
{
    mGoalX = x;
    mGoalY = y;
}

void TutorialIndicator::setHint(const QString &text)
{
    ensureGuidanceWindow();
    mHint = text;
    // Escaping must come first, or it would also escape the tags put in for backslashes and line
    // breaks. An empty hint leaves the document alone, since showHintIn() hides the box.
    if (!text.isEmpty())
        hintDocument()->setHtml(text.toHtmlEscaped().replace('\\', "<tt>&#x5c;</tt>").replace('\n', "<br />"));
    showHintIn(mGuidanceWindow->hintBox());
}

void TutorialIndicator::showHintIn(QTextEdit *box)
{
    if (mHint.isEmpty()) {
        box->hide();
        return;
    }
    box->setDocument(hintDocument());
    box->show();
    // The new height is not measured here; the next step() does it and fits box, mask and buttons
    // to it.
    mHintChanged = true;
}

// Restarting the clock sets phase() back to zero for the new step. The wishes are stored as well
// as applied, so that showButtons() can restore them after hideGuidance().
void TutorialIndicator::init(bool next, bool yesNo)
{
    qDebug() << kSource << "TutorialIndicator::init" << __LINE__ << next << yesNo;
    mClock.restart();
    mNext = next;
    mYesNo = yesNo;
    mNextButton->setVisible(next);
    mYesButton->setVisible(yesNo);
    mNoButton->setVisible(yesNo);
}

void TutorialIndicator::showGuidance()
{
    ensureGuidanceWindow();
    mGuidanceWindow->show();
    showButtons();
}

// Unlike showGuidance(), this neither creates a window nor touches the buttons.
void TutorialIndicator::showGuidanceWindow()
{
    if (mGuidanceWindow)
        mGuidanceWindow->show();
}

void TutorialIndicator::hideGuidance()
{
    if (mGuidanceWindow)
        mGuidanceWindow->hide();
    hideButtons();
}

void TutorialIndicator::showButtons()
{
    mNextButton->setVisible(mNext);
    mYesButton->setVisible(mYesNo);
    mNoButton->setVisible(mYesNo);
}

void TutorialIndicator::hideButtons()
{
    mNextButton->hide();
    mYesButton->hide();
    mNoButton->hide();
}

bool TutorialIndicator::takeFullRepaint()
{
    // Reading clears the flag, so a change of side is reported once.
    const bool full = mFullRepaint;
    mFullRepaint = false;
    return full;
}

QPoint TutorialIndicator::aimPoint() const
{
    const int x = mLeftSide ? mGoalX - kLeftShift - mArrowPixmap.width() : mGoalX;
    return QPoint(x, mGoalY + (mBelow ? kBelowOffset : 0));
}

void TutorialIndicator::step()
{
    const int arrowWidth = mArrowPixmap.width();
    const QRect editor = mManager->editorRect();
    const QPoint aim = aimPoint();
    if (std::hypot(double(aim.x() - mCurrentX), double(aim.y() - mCurrentY)) <= kSideChoiceDistance) {
        // The two limits lie apart so that a goal near the edge does not flip the window back and
        // forth: it goes below at a goal under 0 and returns at 65 or more. Anything between keeps
        // the present side.
        if (!mBelow && mGoalY < 0) {
            mBelow = mFullRepaint = true;
        } else if (mBelow && mGoalY >= 65) {
            mBelow = false;
            mFullRepaint = true;
        }
        const int right = editor.x() + editor.width();
        // Again with a gap. With the right edge at 1920, the window goes left once arrow width
        // plus goal exceeds 1664, and comes back once the sum is under 1638.
        if (!mLeftSide && arrowWidth + mGoalX + kHintWidth > right) {
            mLeftSide = mFullRepaint = true;
            if (mGuidanceWindow)
                mGuidanceWindow->hintBox()->move(0, kHintTop);
        } else if (mLeftSide && arrowWidth + mGoalX + 218 < right - 64) {
            mLeftSide = false;
            mFullRepaint = true;
            if (mGuidanceWindow)
                mGuidanceWindow->hintBox()->move(arrowWidth, kHintTop);
        }
    }
    // Worked out again because a change of side above moves the aim.
    const QPoint target = aimPoint();
    const int newX = eased(mCurrentX, target.x());
    const int newY = eased(mCurrentY, target.y());
    if (!mGuidanceWindow && mManager->isGuidanceActive())
        ensureGuidanceWindow();
    if (mHintChanged) {
        mHintChanged = false;
        if (mGuidanceWindow) {
            mHintBoxHeight = static_cast<int>(hintDocument()->size().height());
            mGuidanceWindow->hintBox()->setFixedHeight(mHintBoxHeight);
            mGuidanceWindow->updateMask();
        }
        // Makes the comparison below see a difference even for a window at rest, so the buttons
        // are placed anew under a hint box of another height.
        mCurrentY += 1;
    }
    if (newX != mCurrentX || newY != mCurrentY) {
        if (mGuidanceWindow)
            mGuidanceWindow->move(newX, newY);
        const int buttonY = newY + mHintBoxHeight + kHintTop;
        mNextButton->move(newX + arrowWidth, buttonY);
        mYesButton->move(newX + arrowWidth, buttonY);
        mNoButton->move(newX + arrowWidth + 56, buttonY);
    }
    mCurrentX = newX;
    mCurrentY = newY;
    if (!mGuidanceWindow)
        return;
    if (mFullRepaint) {
        mGuidanceWindow->updateMask();
        mGuidanceWindow->repaint();
    } else {
        // Without a change of side, the part around the arrow is enough. On the left side the
        // arrow stands right of the hint box, hence the start at kHintWidth.
        mGuidanceWindow->repaint(mLeftSide ? kHintWidth : 0, 0, arrowWidth + 56, mArrowPixmap.height() + 72);
    }
}

void TutorialIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == mTimerId)
        step();
}

void TutorialIndicator::closeEvent(QCloseEvent *event)
{
    killTimer(mTimerId);
    mNextButton->close();
    mYesButton->close();
    mNoButton->close();
    if (mGuidanceWindow)
        mGuidanceWindow->close();
    QWidget::closeEvent(event);
}

void TutorialIndicator::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Both gaining and losing activation update the visibility, but only gaining it drops the
    // popup key.
    if (isActiveWindow())
        mManager->dropPopupKey();
    mManager->updateGuidanceVisibility();
}

void TutorialIndicator::nextClicked()
{
    mManager->sendMessage({ "next" });
}

void TutorialIndicator::yesClicked()
{
    mManager->sendMessage({ "yes" });
}

void TutorialIndicator::noClicked()
{
    mManager->sendMessage({ "no" });
}
