#include "ScenePartData.h"

#include "tool/JsonWrapper.h"

#include <memory>

ScenePartData::ScenePartData(QObject *parent)
    : QObject(parent)
{
    dataType = 14;
}

ScenePartData *ScenePartData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<ScenePartData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name", "partType" });
    data->partType = json["partType"].toInt();
    return data.release();
}

QString ScenePartData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers();
    members.append(jsonMember("partType", partType));
    members += keptJson.memberTexts();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant ScenePartData::getValue(const QString &property) const
{
    if (property == "partType")
        return partType;
    return getIdNameValue(property);
}
