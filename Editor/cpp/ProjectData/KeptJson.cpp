/*
 * Splits a record's JSON into the members named as modelled and the rest, and writes the rest back
 * as text. read stores the whole object with the list of names, and the other methods filter on
 * use.
 */
#include "KeptJson.h"

#include "tool/JsonWrapper.h"

#include <QJsonArray>
#include <QJsonDocument>

void KeptJson::read(const JsonWrapper &json, const QStringList &modelled)
{
    mMembers = json.toObject();
    mModelled = modelled;
}

bool KeptJson::isKept(const QString &key) const
{
    return key != QLatin1String("folder") && key != QLatin1String("children") && !mModelled.contains(key);
}

QStringList KeptJson::memberTexts() const
{
    // Removing from this copy leaves mMembers whole for later calls.
    QJsonObject kept = mMembers;
    for (const QString &key : mModelled)
        kept.remove(key);
    kept.remove(QStringLiteral("folder"));
    kept.remove(QStringLiteral("children"));
    if (kept.isEmpty())
        return QStringList();
    // All kept members in one text, written by one document rather than one each.
    const QByteArray text = QJsonDocument(kept).toJson(QJsonDocument::Compact);
    // Cuts the outer braces so that the text fits inside another object: {"a":1,"b":2} gives
    // "a":1,"b":2.
    return { QString::fromUtf8(text.constData() + 1, text.size() - 2) };
}

QString KeptJson::valueText() const
{
    // setValue stores under the empty key; after no such call the look-up is undefined, which
    // jsonText writes as null.
    return jsonText(mMembers.value(QString()));
}

QString KeptJson::jsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return JsonWrapper::quotedString(value.toString());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        break;
    }
    // The document writer takes only arrays and objects: a lone value goes through an array.
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // Drops the brackets again: [1.5] gives 1.5.
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}
