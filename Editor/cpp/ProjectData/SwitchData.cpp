#include "SwitchData.h"

#include "tool/JsonWrapper.h"

#include <memory>

SwitchData::SwitchData(QObject *parent)
    : QObject(parent)
{
    dataType = 10;
}

SwitchData *SwitchData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<SwitchData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString SwitchData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant SwitchData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
