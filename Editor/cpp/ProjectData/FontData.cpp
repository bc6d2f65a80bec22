#include "FontData.h"

#include "tool/JsonWrapper.h"

#include <memory>

FontData::FontData(QObject *parent)
    : QObject(parent)
{
    dataType = 3;
}

FontData *FontData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<FontData>();
    data->readIdName(json);
    return data.release();
}

QString FontData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant FontData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
