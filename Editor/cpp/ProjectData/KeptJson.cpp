#include "KeptJson.h"

#include "tool/JsonWrapper.h"

#include <QJsonArray>
#include <QJsonDocument>

void KeptJson::read(const JsonWrapper &json, const QStringList &modelled)
{
    mMembers = json.toObject();
    for (const QString &key : modelled)
        mMembers.remove(key);
    mMembers.remove("folder");
    mMembers.remove("children");
}

QStringList KeptJson::memberTexts() const
{
    QStringList texts;
    for (auto it = mMembers.constBegin(); it != mMembers.constEnd(); ++it)
        texts.append(JsonWrapper::getJsonString(it.key()) + ": " + jsonText(it.value()));
    return texts;
}

QString KeptJson::valueText() const
{
    return jsonText(mMembers.value(QString()));
}

QString KeptJson::jsonText(const QJsonValue &value)
{
    // The document writer takes only arrays and objects: a lone value goes through an array.
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}
