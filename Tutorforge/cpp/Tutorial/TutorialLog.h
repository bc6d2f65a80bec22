#ifndef TUTORIALLOG_H
#define TUTORIALLOG_H

#include <QWidget>

class TutorialManager;

// A window of no size that only takes part in window activation: activated, it tells the
// manager that a popup the editor had open is gone.
class TutorialLog : public QWidget
{
    Q_OBJECT

public:
    explicit TutorialLog(TutorialManager *manager);
    ~TutorialLog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    TutorialManager *mManager;
};

#endif // TUTORIALLOG_H
