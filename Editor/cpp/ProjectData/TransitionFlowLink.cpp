#include "TransitionFlowLink.h"

TransitionFlowLink::~TransitionFlowLink()
{
    qDeleteAll(switchVariableConditionList);
    qDeleteAll(postMoveSwitchVariableAssignList);
}
