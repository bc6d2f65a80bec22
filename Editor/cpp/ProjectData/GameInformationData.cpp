#include "GameInformationData.h"

#include "tool/JsonWrapper.h"

GameInformationData::GameInformationData(QObject *parent)
    : QObject(parent)
{
}

void GameInformationData::fromJson(const JsonWrapper &json)
{
    keptJson.read(json, { "title" });
    title = json["title"].toString();
}

QString GameInformationData::toJson() const
{
    const QStringList members = QStringList(JsonWrapper::getJsonString("title") + ": " + JsonWrapper::getJsonString(title))
            + keptJson.memberTexts();
    return "{\n\t" + members.join(",\n\t") + "\n}";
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
    keptJson = KeptJson();
}
