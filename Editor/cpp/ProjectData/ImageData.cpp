#include "ImageData.h"

#include "tool/JsonWrapper.h"

#include <memory>

ImageData::ImageData(QObject *parent)
    : QObject(parent)
{
    dataType = 2;
}

ImageData *ImageData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<ImageData>();
    data->readIdName(json);
    data->filename = json["filename"].toString();
    return data.release();
}

QString ImageData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(indent)
    Q_UNUSED(options)
    QStringList members = idNameMembers();
    if (!folder)
        members.append(jsonMember("filename", filename));
    return jsonLine(members, extra);
}

QVariant ImageData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    return getIdNameValue(property);
}
