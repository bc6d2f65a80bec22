#include "SoundData.h"

#include "tool/JsonWrapper.h"

SoundData::SoundData(int dataType, QObject *parent)
    : QObject(parent)
{
    this->dataType = dataType;
}

void SoundData::readJson(const JsonWrapper &json)
{
    readIdName(json);
    filename = json["filename"].toString();
}

QString SoundData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(options)
    QStringList members = idNameMembers();
    if (!folder)
        members.append(jsonMember("filename", filename));
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant SoundData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    return getIdNameValue(property);
}
