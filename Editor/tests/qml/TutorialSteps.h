#ifndef TUTORIALSTEPS_H
#define TUTORIALSTEPS_H

#include <QObject>

// The step the editor's tutorial manager has on show, read for the window's tests: the manager
// offers it to C++ only.
class TutorialSteps : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentStepId READ currentStepId)

public:
    using QObject::QObject;

    // -1 before the first step, after the end and without a manager.
    int currentStepId() const;
};

#endif // TUTORIALSTEPS_H
