#include "ObjCommand.h"

#include "ObjectJsonText.h"
#include "RecordJson.h"
#include "tool/JsonWrapper.h"

#include <QJsonDocument>

ObjCommand *ObjCommand::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<ObjCommand>(json, "ObjCommand::fromJson", [&json](ObjCommand &command) {
        command.mJson = json.toObject();
    });
}

QString ObjCommand::toJson() const
{
    return QString::fromUtf8(QJsonDocument(mJson).toJson(QJsonDocument::Compact));
}

int ObjCommand::id() const
{
    return mJson.value("id").toInt(-1);
}

QString ObjCommand::listJson(const QList<ObjCommand> &commands)
{
    QStringList items;
    items.reserve(commands.size());
    for (const ObjCommand &command : commands)
        items.append(command.toJson());
    return ObjectJsonText::list(items);
}
