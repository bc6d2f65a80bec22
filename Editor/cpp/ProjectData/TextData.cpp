#include "TextData.h"

#include "tool/JsonWrapper.h"

#include <memory>

TextData::TextData(QObject *parent)
    : QObject(parent)
{
    dataType = 4;
}

TextData *TextData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<TextData>();
    data->readIdName(json);
    return data.release();
}

QString TextData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant TextData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
