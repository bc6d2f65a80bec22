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
    // Every record starts here: its member names are made when compiling, not per record.
    id = json[QStringLiteral("id")].toInt();
    name = json[QStringLiteral("name")].toString();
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
    QString text;
    text.reserve(256 + extra.size());
    text.append(indent).append(QLatin1String("{\n")).append(memberIndent);
    text.append(members.join(",\n" + memberIndent));
    if (!extra.isEmpty())
        text.append(QLatin1String(",\n")).append(extra);
    text.append('\n').append(indent).append(QString(closeTabs, '\t')).append('}');
    return text;
}

QString NameData::jsonLine(QStringList members, const QString &extra)
{
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(", ") + "}";
}

namespace {

// '"key": value' written in one piece, the common members without a detour through QVariant.
QString plainMember(const char *key, const QString &valueText)
{
    const QLatin1String name(key);
    QString text;
    text.reserve(name.size() + 4 + valueText.size());
    text.append('"').append(name).append(QLatin1String("\": ")).append(valueText);
    return text;
}

} // namespace

QString NameData::jsonMember(const char *key, int value)
{
    return plainMember(key, QString::number(value));
}

QString NameData::jsonMember(const char *key, bool value)
{
    return plainMember(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString NameData::jsonMember(const char *key, double value)
{
    return plainMember(key, JsonWrapper::getJsonString(value));
}

QString NameData::jsonMember(const char *key, const QString &value)
{
    return plainMember(key, JsonWrapper::quotedString(value));
}

QString NameData::jsonMember(const QString &key, const QVariant &value)
{
    return JsonWrapper::getJsonString(key) + ": " + JsonWrapper::getJsonString(value);
}
