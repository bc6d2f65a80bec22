#include "TransitionPortalData.h"

#include "tool/JsonWrapper.h"

#include <memory>

TransitionPortalData::TransitionPortalData(QObject *parent)
    : QObject(parent)
{
    dataType = 15;
}

TransitionPortalData *TransitionPortalData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<TransitionPortalData>();
    data->readIdName(json);
    data->keptJson.read(json, { "id", "name" });
    return data.release();
}

QString TransitionPortalData::toJson(const QString &indent, const QString &extra, bool folder) const
{
    Q_UNUSED(folder)
    QStringList members = idNameMembers() + keptJson.memberTexts();
    return jsonObject(indent, 1, 0, members, extra);
}

QVariant TransitionPortalData::getValue(const QString &property) const
{
    return getIdNameValue(property);
}
