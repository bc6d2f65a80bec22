#ifndef TRANSITIONFLOWLINK_H
#define TRANSITIONFLOWLINK_H

#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"

#include <QList>

// A link of the screen flow: the conditions under which it is taken and what it assigns.
class TransitionFlowLink
{
public:
    TransitionFlowLink() = default;
    TransitionFlowLink(const TransitionFlowLink &) = delete;
    TransitionFlowLink &operator=(const TransitionFlowLink &) = delete;
    ~TransitionFlowLink();

    QList<SwitchVariableCondition *> switchVariableConditionList;
    QList<SwitchVariableAssign *> postMoveSwitchVariableAssignList;
};

#endif // TRANSITIONFLOWLINK_H
