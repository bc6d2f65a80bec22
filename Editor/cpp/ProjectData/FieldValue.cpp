#include "FieldValue.h"

#include "ObjectJsonText.h"
#include "tool/JsonWrapper.h"

#include <climits>
#include <cmath>

int FieldValue::wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number < INT_MIN || number > INT_MAX || std::trunc(number) != number)
        return 0;
    return static_cast<int>(number);
}

QVariant FieldValue::fromJson(const QJsonValue &value, FieldType type)
{
    switch (type) {
    case FieldType::Int: return wholeNumber(value);
    case FieldType::Bool: return value.isBool() && value.toBool();
    case FieldType::Double:
    case FieldType::Fixed: return value.isDouble() ? value.toDouble() : 0.0;
    case FieldType::Text: return value.isString() ? value.toString() : QString();
    case FieldType::Whole: return double(wholeNumber(value));
    default: return QVariant();
    }
}

int FieldValue::truncatedInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    return number < INT_MIN || number > INT_MAX ? 0 : static_cast<int>(number);
}

QVariant FieldValue::converted(const QVariant &value, FieldType type)
{
    switch (type) {
    case FieldType::Int: return value.toInt();
    case FieldType::Bool: return value.toBool();
    case FieldType::Double:
    case FieldType::Fixed:
    case FieldType::Whole: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && std::isfinite(number) ? QVariant(number) : QVariant();
    }
    case FieldType::Text: return value.toString();
    default: return QVariant();
    }
}

QString FieldValue::text(const QVariant &value, FieldType type)
{
    switch (type) {
    case FieldType::Int: return ObjectJsonText::integer(value.toInt());
    case FieldType::Bool: return ObjectJsonText::boolean(value.toBool());
    case FieldType::Double: return ObjectJsonText::general(value.toDouble());
    case FieldType::Fixed: return ObjectJsonText::fixed(value.toDouble());
    case FieldType::Text: return ObjectJsonText::text(value.toString());
    case FieldType::Whole: {
        const double number = std::trunc(value.toDouble());
        return ObjectJsonText::integer(number < INT_MIN || number > INT_MAX ? 0 : static_cast<int>(number));
    }
    default: return QString();
    }
}

QString FieldValue::compactText(const QVariant &value, FieldType type)
{
    return text(value, type == FieldType::Double ? FieldType::Fixed : type);
}

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

bool FieldValue::same(const QVariant &a, const QVariant &b)
{
    // QVariant's own comparison of doubles is fuzzy: 0.3 would equal 0.30000000000000004.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    return a == b;
}

QJsonObject FieldValue::object(const JsonWrapper &item)
{
    return item.toObject();
}

QJsonObject FieldValue::object(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        throw JsonWrapperException(QString("%1 is no object.").arg(what));
    return value.toObject();
}

QJsonArray FieldValue::array(const QJsonObject &item, const QString &key)
{
    return array(item.value(key), key);
}

QJsonArray FieldValue::array(const QJsonValue &value, const QString &key)
{
    if (!value.isArray())
        throw JsonWrapperException(QString("[%1] is no array.").arg(key));
    return value.toArray();
}

QList<int> FieldValue::intList(const QJsonArray &array)
{
    QList<int> values;
    values.reserve(array.size());
    for (const QJsonValue &value : array)
        values.append(wholeNumber(value));
    return values;
}

QString FieldValue::typeName(FieldType type)
{
    switch (type) {
    case FieldType::Int: return QStringLiteral("int");
    case FieldType::Bool: return QStringLiteral("bool");
    case FieldType::Text: return QStringLiteral("text");
    default: return QStringLiteral("double");
    }
}
