#include "AnimationData.h"

#include "tool/JsonWrapper.h"

#include <memory>

AnimationData::AnimationData(QObject *parent)
    : QObject(parent)
{
    dataType = 13;
}

AnimationData *AnimationData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<AnimationData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString AnimationData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant AnimationData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
