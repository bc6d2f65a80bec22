#ifndef TUTORIALTOOLTIP_H
#define TUTORIALTOOLTIP_H

#include <QWidget>

class QTextEdit;
class TutorialIndicator;

// The visible guidance window: the bobbing arrow, the action icon and the hint box.
class TutorialTooltip : public QWidget
{
    Q_OBJECT

public:
    explicit TutorialTooltip(TutorialIndicator *indicator);
    ~TutorialTooltip() override;

    QTextEdit *hintBox() const { return mHintBox; }
    // Without a compositor a translucent window shows black: only the drawn parts stay.
    void updateMask();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TutorialIndicator *mIndicator;
    QTextEdit *mHintBox;
};

#endif // TUTORIALTOOLTIP_H
