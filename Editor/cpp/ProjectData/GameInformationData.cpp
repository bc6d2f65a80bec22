#include "GameInformationData.h"

GameInformationData::GameInformationData(QObject *parent)
    : QObject(parent)
{
}

QVariant GameInformationData::getValue(const QString &property) const
{
    if (property == "title")
        return title;
    return QVariant();
}

void GameInformationData::setValue(const QString &property, const QVariant &value)
{
    if (property == "title")
        title = value.toString();
}

void GameInformationData::clear()
{
    title.clear();
}
