#ifndef TUTORFORGE_TUTORIALINDICATOR_H
#define TUTORFORGE_TUTORIALINDICATOR_H

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QPushButton;
class QTextEdit;
class TutorialManager;
class TutorialTooltip;

// Drives the guidance the editor asks for: the guidance window eases towards the point the
// step shows, chooses the side of the hint box near the screen's edges, and the Next, Yes
// and No buttons answer the editor. Never shown itself.
class TutorialIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNoTarget = -9999;
    static constexpr int kHintWidth = 256;
    static constexpr int kHintTop = 56;

    explicit TutorialIndicator(TutorialManager *manager);
    ~TutorialIndicator() override;

    void setTargetWindowOffset(int x, int y, const QString &windowKey, bool arrow);
    void setHint(const QString &text);
    void init(bool next, bool yesNo);
    void setIconKind(int kind) { mIconKind = kind; }
    void setGoal(int x, int y);
    void showGuidance();
    void hideGuidance();
    void showGuidanceWindow();
    // A guidance window made anew shows the hint of the step on show, if it has one.
    void showHintIn(QTextEdit *box);
    void showButtons();
    void hideButtons();

    // The easing step of one tick (also run by the tests).
    void step();

    QPoint current() const { return QPoint(mCurrentX, mCurrentY); }
    QPoint goal() const { return QPoint(mGoalX, mGoalY); }
    bool isBelow() const { return mBelow; }
    bool isLeftSide() const { return mLeftSide; }
    bool arrowShown() const { return mArrow; }
    bool nextWanted() const { return mNext; }
    bool yesNoWanted() const { return mYesNo; }
    int iconKind() const { return mIconKind; }
    const QPixmap &arrowPixmap() const { return mArrowPixmap; }
    const QPixmap *iconPixmap() const;
    qint64 phase() const { return mClock.elapsed(); }
    bool takeFullRepaint();
    int hintBoxHeight() const { return mHintBoxHeight; }
    TutorialTooltip *guidanceWindow() const { return mGuidanceWindow; }
    void forgetGuidanceWindow() { mGuidanceWindow = nullptr; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void nextClicked();
    void yesClicked();
    void noClicked();

private:
    void ensureGuidanceWindow();
    QPoint aimPoint() const;
    QPushButton *createButton(const char *caption);

    int mTimerId;
    QPixmap mArrowPixmap;
    QVector<QPixmap> mIcons;
    int mIconKind = 6;
    int mTargetX = kNoTarget;
    int mTargetY = kNoTarget;
    QString mWindowKey;
    QString mHint;
    int mHintBoxHeight = 64;
    QPushButton *mNextButton;
    QPushButton *mYesButton;
    QPushButton *mNoButton;
    TutorialManager *mManager;
    QElapsedTimer mClock;
    int mCurrentX = 0;
    int mCurrentY = 0;
    int mGoalX = 0;
    int mGoalY = 0;
    bool mBelow = false;
    bool mLeftSide = false;
    bool mFullRepaint = false;
    bool mNext = false;
    bool mYesNo = false;
    bool mHintChanged = false;
    TutorialTooltip *mGuidanceWindow = nullptr;
    bool mArrow = true;
};

#endif // TUTORFORGE_TUTORIALINDICATOR_H
