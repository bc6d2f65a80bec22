/*
 * Asks the tutorial manager afresh on every read, keeping no copy.
 */
#include "TutorialSteps.h"

#include "Tutorial/TutorialManager.h"

int TutorialSteps::currentStepId() const
{
    const TutorialManager *manager = TutorialManager::instance();
    return manager ? manager->currentStepId() : -1;
}
