#pragma once

#include "ProjectData/TransitionObjectAction.h"

// A flow link's or portal's "change the action of an object" entry.
inline TransitionObjectAction transitionObjectAction(int objectId, int actionId, int commonActionId)
{
    TransitionObjectAction action;
    action.setField("objectId", objectId);
    action.setField("actionId", actionId);
    action.setField("commonActionId", commonActionId);
    return action;
}
