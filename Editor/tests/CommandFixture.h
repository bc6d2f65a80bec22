#pragma once

#include "ProjectData/ObjCommand.h"

#include <QJsonObject>
#include <QVariantMap>

// A bare command of one type, which placed instances may or may not set for themselves.
inline ObjCommand makeCommand(int id, int type, bool configurable)
{
    ObjCommand command;
    command.setField("id", id);
    command.setField("commandType", type);
    command.setField("instanceConfigurable", configurable);
    return command;
}

// A command of one type with the payload values given.
inline ObjCommand commandWith(int id, int type, const QVariantMap &values)
{
    ObjCommand command;
    command.setField("id", id);
    command.setField("commandType", type);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        command.assignValue(it.key(), it.value());
    return command;
}

// The JSON of a command that runs an action of an object.
inline QJsonObject runAction(int id, int objectId, int actionId)
{
    return { { "id", id }, { "commandType", 40 },
             { "actionExec", QJsonObject { { "objectId", objectId }, { "actionId", actionId } } } };
}
