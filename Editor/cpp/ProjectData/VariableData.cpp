#include "VariableData.h"

#include "tool/JsonWrapper.h"

#include <memory>

VariableData::VariableData(QObject *parent)
    : QObject(parent)
{
    dataType = 9;
}

VariableData *VariableData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<VariableData>();
    data->readIdName(json);
    return data.release();
}

QString VariableData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    Q_UNUSED(folder)
    QStringList members = idNameMembers();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant VariableData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
