#ifndef OBJCOMMAND_H
#define OBJCOMMAND_H

#include <QJsonObject>
#include <QList>
#include <QString>

class JsonWrapper;

// One action command of an action or of the disappearance setting. Until the command kinds
// are modelled, a command is kept exactly as read, so nothing of it is lost.
class ObjCommand
{
public:
    ObjCommand() = default;

    // None, with a warning, for an item that is no JSON object.
    static ObjCommand *fromJson(const JsonWrapper &json);
    // Compact JSON of the kept members.
    QString toJson() const;
    // "[ a, b ]", "[  ]" for none.
    static QString listJson(const QList<ObjCommand> &commands);

    int id() const;
    bool operator==(const ObjCommand &other) const { return mJson == other.mJson; }

private:
    QJsonObject mJson { { "id", -1 } };
};

#endif // OBJCOMMAND_H
