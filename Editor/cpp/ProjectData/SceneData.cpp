#include "SceneData.h"

#include "tool/JsonWrapper.h"

#include <memory>

SceneData::SceneData(QObject *parent)
    : QObject(parent)
{
    dataType = 0;
}

SceneData *SceneData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<SceneData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString SceneData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused, bool withoutParts) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(withoutParts)
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonObject(indent, 3, 2, members, extra);
}

QVariant SceneData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
