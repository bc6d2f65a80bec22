#pragma once

#include "ProjectData/ObjCommand.h"

// A bare command of one type, which placed instances may or may not set for themselves.
inline ObjCommand makeCommand(int id, int type, bool configurable)
{
    ObjCommand command;
    command.setField("id", id);
    command.setField("commandType", type);
    command.setField("instanceConfigurable", configurable);
    return command;
}
