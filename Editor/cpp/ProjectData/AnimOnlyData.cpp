#include "AnimOnlyData.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"

#include <memory>

AnimOnlyData::AnimOnlyData(QObject *parent)
    : QObject(parent)
{
    dataType = 11;
}

AnimOnlyData *AnimOnlyData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<AnimOnlyData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name", "filename", "assetFilenameList" });
    data->filename = ProjectData::instance()->projectFilePath(json["filename"].toString());
    const JsonWrapper assets = json["assetFilenameList"];
    if (assets.isArray()) {
        for (int i = 0; i < assets.length(); i++)
            data->assetFilenameList.append(assets[i].toString());
    }
    return data.release();
}

QString AnimOnlyData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(options)
    QStringList members = idNameMembers();
    if (!folder)
        members.append(jsonMember("filename", ProjectData::instance()->projectRelativePath(filename)));
    if (!folder && !assetFilenameList.isEmpty())
        members.append(jsonMember("assetFilenameList", QVariant(assetFilenameList).toList()));
    members += keptJson.memberTexts();
    return jsonObject(indent, 3, 0, members, extra);
}

QVariant AnimOnlyData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    return getIdNameValue(property);
}
