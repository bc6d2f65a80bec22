#include "MovieData.h"

#include "tool/JsonWrapper.h"

#include <memory>

MovieData::MovieData(QObject *parent)
    : QObject(parent)
{
    dataType = 5;
}

MovieData *MovieData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<MovieData>();
    data->readIdName(json);
    data->filename = json["filename"].toString();
    return data.release();
}

QString MovieData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(options)
    QStringList members = idNameMembers();
    if (!folder)
        members.append(jsonMember("filename", filename));
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant MovieData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    return getIdNameValue(property);
}
