#include "ObjectData.h"

#include "tool/JsonWrapper.h"

#include <memory>

ObjectData::ObjectData(QObject *parent)
    : QObject(parent)
{
    dataType = 12;
}

ObjectData *ObjectData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<ObjectData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString ObjectData::toJson(const QString &indent, const QString &extra, bool folder, bool withPreviewData, bool excludeUnused) const
{
    Q_UNUSED(withPreviewData)
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant ObjectData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
