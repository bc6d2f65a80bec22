#include "PluginData.h"

#include "tool/JsonWrapper.h"

#include <memory>

PluginData::PluginData(QObject *parent)
    : QObject(parent)
{
}

PluginData *PluginData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<PluginData>();
    data->readIdName(json);
    data->filename = json["filename"].toString();
    return data.release();
}

QString PluginData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(options)
    QStringList members = idNameMembers();
    if (!folder)
        members.append(jsonMember("filename", filename));
    return jsonObject(indent, 3, 2, members, extra);
}

QVariant PluginData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    return getIdNameValue(property);
}
