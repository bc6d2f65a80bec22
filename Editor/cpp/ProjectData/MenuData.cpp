#include "MenuData.h"

#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonDocument>

MenuData::MenuData(QObject *parent)
    : QObject(parent)
    , NameData(20, -1, QString())
{
}

MenuData *MenuData::fromJson(const JsonWrapper &)
{
    return nullptr;
}

MenuData *MenuData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(QJsonDocument::fromJson(text.toUtf8())));
}

QVariant MenuData::getValue(const QString &name) const
{
    qWarning() << "cpp/ProjectData/MenuData" << "MenuData::getValue" << __LINE__ << "invalid propertyName" << name;
    return QVariant();
}

void MenuData::setValue(const QString &name, const QVariant &value)
{
    if (!name.isEmpty())
        qWarning() << "cpp/ProjectData/MenuData" << "MenuData::setValue" << __LINE__ << "invalid propertyName" << name
                   << value;
}
