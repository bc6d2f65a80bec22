/*
 * Reads an operation key from JSON, writes it back and hands out its fields by name, answering bad
 * input with a warning and an empty result.
 */
#include "OperationKey.h"

#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

OperationKey *OperationKey::fromJson(const JsonWrapper &json)
{
    // The unique_ptr frees the half-read key when a member is missing or a conversion throws; on
    // success release() passes ownership to the caller.
    auto key = std::make_unique<OperationKey>();
    try {
        if (!json.containsKey("id") || !json.containsKey("name"))
            throw JsonWrapperException("an operation key needs \"id\" and \"name\"");
        key->id = json["id"].toInt();
        key->name = json["name"].toString();
    } catch (const JsonWrapperException &e) {
        qWarning() << "cpp/ProjectData/OperationKey" << "OperationKey::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return key.release();
}

QString OperationKey::toJson() const
{
    // The name is not put in quotes here because getJsonString supplies the complete JSON text for
    // it.
    return QString("{\"id\":%1,\"name\":%2}").arg(id).arg(JsonWrapper::getJsonString(name));
}

QVariant OperationKey::getValue(const QString &propertyName) const
{
    if (propertyName == "id")
        return id;
    if (propertyName == "name")
        return name;
    qWarning() << "cpp/ProjectData/OperationKey" << "OperationKey::getValue" << __LINE__ << "invalid property name"
               << propertyName;
    return QVariant();
}
