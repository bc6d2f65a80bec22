#ifndef EDITORTOOLTIP_H
#define EDITORTOOLTIP_H

#include <QWidget>

class QTextEdit;
class TutorialManager;

// A short text at a screen point of the editor: it appears after a second, fades in, stays
// five seconds and fades out again.
class EditorTooltip : public QWidget
{
    Q_OBJECT

public:
    explicit EditorTooltip(TutorialManager *manager);
    ~EditorTooltip() override;

    void show(const QString &text, int x, int y);

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextEdit *mTextBox;
    TutorialManager *mManager;
    int mTimerId;
    int mDelay = 0;
    int mHold = 0;
    int mFade = 0;
};

#endif // EDITORTOOLTIP_H
