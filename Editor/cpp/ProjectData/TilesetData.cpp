#include "TilesetData.h"

#include "tool/JsonWrapper.h"

#include <memory>

TilesetData::TilesetData(QObject *parent)
    : QObject(parent)
{
    dataType = 1;
}

TilesetData *TilesetData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<TilesetData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString TilesetData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(indent)
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonLine(members, extra);
}

QVariant TilesetData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
