/*
 * Passes activation changes of its window to the manager: becoming active drops a popup key from
 * the window stack, and either change updates the visibility of the guidance.
 */
#include "TutorialLog.h"

#include "GuidanceWindowFlags.h"
#include "TutorialManager.h"

#include <QEvent>

TutorialLog::TutorialLog(TutorialManager *manager)
    : mManager(manager)
{
    GuidanceWindowFlags::apply(this, false, false);
    setGeometry(0, 0, 0, 0);
}

TutorialLog::~TutorialLog() = default;

void TutorialLog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        mManager->dropPopupKey();
    mManager->updateGuidanceVisibility();
}
