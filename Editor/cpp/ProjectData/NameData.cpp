#include "NameData.h"

#include "tool/JsonWrapper.h"

NameData::NameData()
    : dataType(kNoDataType)
    , id(-1)
{
}

NameData::NameData(int dataType, int id, const QString &name)
    : dataType(dataType)
    , id(id)
    , name(name)
{
}

NameData::~NameData() = default;

void NameData::setId(int id)
{
    this->id = id;
}

void NameData::setName(const QString &name)
{
    this->name = name;
}

void NameData::readIdName(const JsonWrapper &json)
{
    id = json["id"].toInt();
    name = json["name"].toString();
}

QStringList NameData::idNameMembers() const
{
    return { jsonMember("id", id), jsonMember("name", name) };
}

QVariant NameData::getIdNameValue(const QString &property) const
{
    if (property == "id")
        return id;
    if (property == "name")
        return name;
    return QVariant();
}

QString NameData::jsonObject(const QString &indent, int memberTabs, int closeTabs,
                             QStringList members, const QString &extra)
{
    // The node members carry their own indent.
    const QString memberIndent = indent + QString(memberTabs, '\t');
    QString text = indent + "{\n" + memberIndent + members.join(",\n" + memberIndent);
    if (!extra.isEmpty())
        text += ",\n" + extra;
    return text + "\n" + indent + QString(closeTabs, '\t') + "}";
}

QString NameData::jsonLine(QStringList members, const QString &extra)
{
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(", ") + "}";
}

QString NameData::jsonMember(const QString &key, const QVariant &value)
{
    return JsonWrapper::getJsonString(key) + ": " + JsonWrapper::getJsonString(value);
}
