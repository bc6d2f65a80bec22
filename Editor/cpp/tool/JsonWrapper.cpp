#include "JsonWrapper.h"

#include <QDebug>
#include <QHash>
#include <QJsonParseError>
#include <QMap>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char *const kSource = "cpp/tool/JsonWrapper";

// Members of a hash or map as "{ key: value, ... }" in the container's own order.
template <typename Container>
QString objectText(const Container &container)
{
    QStringList members;
    for (auto it = container.cbegin(); it != container.cend(); ++it)
        members.append(JsonWrapper::getJsonString(it.key()) + ": " + JsonWrapper::getJsonString(it.value()));
    return "{ " + members.join(", ") + " }";
}

QString arrayText(const QVariantList &list)
{
    QStringList elements;
    for (const QVariant &element : list)
        elements.append(JsonWrapper::getJsonString(element));
    return "[ " + elements.join(", ") + " ]";
}

QString doubleText(double value)
{
    // JSON has no literal for these; null keeps the surrounding text valid.
    if (!std::isfinite(value)) {
        qWarning() << kSource << "JsonWrapper::getJsonString" << __LINE__ << "Non-finite number written as null" << value;
        return "null";
    }
    const QString whole = JsonWrapper::wholeFixedText(value);
    return whole.isNull() ? QString::number(value, 'f', 6) : whole;
}

// Qt reports a missing member as undefined; readers see it as null.
QJsonValue orNull(const QJsonValue &member)
{
    return member.isUndefined() ? QJsonValue(QJsonValue::Null) : member;
}

QJsonValue memberOrNull(const QJsonObject &object, const QString &key)
{
    return orNull(object.value(key));
}

// The function name for the trace line: "set()" gives "set".
QString traceName(const QString &operation)
{
    return "JsonWrapper::" + operation.left(operation.indexOf('('));
}

} // namespace

JsonWrapperException::JsonWrapperException(const QString &message)
    : mMessage(message)
{
}

QString JsonWrapperException::toString() const
{
    return mMessage;
}

JsonWrapper::JsonWrapper()
    : mType(kMax)
    , mParseError(false)
{
}

JsonWrapper::JsonWrapper(const QString &jsonStr)
    : mType(kDoc)
    , mParseError(false)
{
    parse(jsonStr);
}

JsonWrapper::JsonWrapper(const QJsonDocument &doc)
    : mType(kDoc)
    , mDoc(doc)
    , mParseError(false)
{
}

JsonWrapper::JsonWrapper(const QJsonArray &array)
    : mType(kArray)
    , mArray(array)
    , mParseError(false)
{
}

JsonWrapper::JsonWrapper(const QJsonObject &object)
    : mType(kObject)
    , mObject(object)
    , mParseError(false)
{
}

JsonWrapper::JsonWrapper(const QJsonValue &value)
    : mType(kValue)
    , mObject(value.toObject())
    , mValue(value)
    , mParseError(false)
{
}

JsonWrapper &JsonWrapper::operator=(const QJsonValue &)
{
    fail("= is applied for ");
}

void JsonWrapper::parse(const QString &jsonStr)
{
    // Blanks alone hold no value, so they are as invalid as the empty text.
    if (jsonStr.trimmed().isEmpty()) {
        qWarning() << kSource << "JsonWrapper::JsonWrapper" << __LINE__ << "jsonStr is empty.";
        mType = kMax;
        mParseError = true;
        return;
    }
    QJsonParseError error;
    mDoc = QJsonDocument::fromJson(jsonStr.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError)
        return;

    // A lone number, string, truth value or null is valid JSON that the document
    // parser refuses; read it as the only element of an array. More than one
    // element means the text was a list of values, not one.
    const QJsonArray wrapped = QJsonDocument::fromJson(("[" + jsonStr + "]").toUtf8(), &error).array();
    if (error.error == QJsonParseError::NoError && wrapped.size() == 1) {
        mType = kValue;
        mValue = wrapped.first();
        return;
    }
    mParseError = true;
    const QString reason = error.error != QJsonParseError::NoError
            ? QString("%1 at %2: %3").arg(QString::number(error.error), QString::number(error.offset), error.errorString())
            : QString("%1 values instead of one").arg(wrapped.size());
    qWarning() << kSource << "JsonWrapper::JsonWrapper" << __LINE__ << "Json parse error" << reason << jsonStr;
}

JsonWrapper::Type JsonWrapper::type() const
{
    return mType;
}

JsonWrapper JsonWrapper::operator[](int index) const
{
    if (isArray())
        return JsonWrapper(heldArray().at(index));
    if (mType == kObject || (mType == kValue && mValue.isObject()))
        return JsonWrapper(memberOrNull(heldObject(), QString::number(index)));
    fail("[index] is applied for ", "[index] is applied for mDoc which is not Array.");
}

JsonWrapper JsonWrapper::operator[](const QString &key) const
{
    if (!isObject())
        fail(QString("[%1] is applied for ").arg(key), QString("[%1] is applied for mDoc which is not Object.").arg(key));
    // One look-up: records read every member through here.
    const QJsonValue member = heldObject().value(key);
    if (mType == kObject && member.isUndefined())
        errorHandler(QString("mObject doesn't have key: %1").arg(key));
    return JsonWrapper(orNull(member));
}

bool JsonWrapper::containsKey(const QString &key) const
{
    if (!isObject())
        fail("containsKey() is called for ", "containsKey() is called for mDoc which is not Object.");
    return heldObject().contains(key);
}

QJsonValue JsonWrapper::member(const QString &key) const
{
    switch (mType) {
    case kObject:
        return mObject.value(key);
    case kValue:
        if (mValue.isObject())
            return mObject.value(key);
        break;
    case kDoc:
        if (mDoc.isObject())
            return mDoc[key];
        break;
    default:
        break;
    }
    fail("member() is called for ", "member() is called for mDoc which is not Object.");
}

QStringList JsonWrapper::keys() const
{
    // The message for an array has no full stop, unlike its neighbours.
    if (mType == kArray)
        errorHandler("keys() is called for kArray");
    if (!isObject())
        fail("keys() is called for ", "keys() is called for mDoc which is not Object.");
    return heldObject().keys();
}

int JsonWrapper::length() const
{
    if (!isArray())
        fail("length() is called for ", "length() is called for mDoc which is not Array.");
    return heldArray().size();
}

QJsonArray JsonWrapper::toArray() const
{
    if (!isArray())
        fail("toArray() is called for ");
    return heldArray();
}

QJsonObject JsonWrapper::toObject() const
{
    if (!isObject())
        fail("toObject(): applied for ", "toObject(): mDoc which is not Object.");
    return heldObject();
}

QJsonValue JsonWrapper::toValue() const
{
    if (mType != kValue)
        fail("toValue() is called for ");
    return mValue;
}

int JsonWrapper::toInt() const
{
    if (!isDouble())
        return 0;
    const double number = mValue.toDouble();
    // Fractions and numbers beyond int read as 0 rather than being cut down.
    if (number < INT_MIN || number > INT_MAX || std::trunc(number) != number)
        return 0;
    return static_cast<int>(number);
}

bool JsonWrapper::toBool() const
{
    return isBool() && mValue.toBool();
}

double JsonWrapper::toDouble() const
{
    return isDouble() ? mValue.toDouble() : 0.0;
}

QString JsonWrapper::toString() const
{
    switch (mType) {
    case kDoc:
        return "kDoc";
    case kArray:
        return QString("kArray(%1)").arg(mArray.size());
    case kObject:
        return QString("kObject(%1)").arg(mObject.keys().join(", "));
    case kValue:
        if (mValue.isString()) {
            const QString text = mValue.toString();
            if (!text.isNull())
                return text;
        }
        break;
    case kMax:
        break;
    }
    // Readers store the result directly; give them an empty text, never a null one.
    return QString("");
}

bool JsonWrapper::isArray() const
{
    return (mType == kDoc && mDoc.isArray()) || mType == kArray || (mType == kValue && mValue.isArray());
}

bool JsonWrapper::isObject() const
{
    return (mType == kDoc && mDoc.isObject()) || mType == kObject || (mType == kValue && mValue.isObject());
}

bool JsonWrapper::isNull() const
{
    return (mType == kDoc && mDoc.isNull()) || (mType == kValue && mValue.isNull());
}

bool JsonWrapper::isString() const
{
    return mType == kValue && mValue.isString();
}

bool JsonWrapper::isDouble() const
{
    return mType == kValue && mValue.isDouble();
}

bool JsonWrapper::isBool() const
{
    return mType == kValue && mValue.isBool();
}

bool JsonWrapper::isUndefined() const
{
    return mType == kMax || (mType == kValue && mValue.isUndefined());
}

bool JsonWrapper::hasParseError() const
{
    return mParseError;
}

QString JsonWrapper::toJson(bool indented) const
{
    const QJsonDocument::JsonFormat format = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    switch (mType) {
    case kDoc:
        return QString::fromUtf8(mDoc.toJson(format));
    case kArray:
        return QString::fromUtf8(QJsonDocument(mArray).toJson(format));
    case kObject:
        return QString::fromUtf8(QJsonDocument(mObject).toJson(format));
    case kValue:
        break;
    case kMax:
        return QString();
    }
    if (mValue.isArray())
        return QString::fromUtf8(QJsonDocument(mValue.toArray()).toJson(format));
    if (mValue.isObject())
        return QString::fromUtf8(QJsonDocument(mValue.toObject()).toJson(format));
    if (mValue.isUndefined())
        return QString();
    // A scalar has no document of its own: write it as the only element of an
    // array and keep what stands between the brackets.
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{ mValue }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    qDebug() << kSource << "JsonWrapper::toJson" << __LINE__ << text;
    return text;
}

JsonWrapper &JsonWrapper::set(const QString &key, const QString &value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, const char *value)
{
    return putMember("set()", key, QString::fromUtf8(value));
}

JsonWrapper &JsonWrapper::set(const QString &key, const QJsonArray &value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, const QJsonObject &value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, const QJsonValue &value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, int value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, double value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::set(const QString &key, bool value)
{
    return putMember("set()", key, value);
}

JsonWrapper &JsonWrapper::setEmptyArray(const QString &key)
{
    return putMember("setEmptyArray(QString)", key, QJsonArray());
}

JsonWrapper &JsonWrapper::setEmptyObject(const QString &key)
{
    return putMember("setEmptyObject(QString)", key, QJsonObject());
}

JsonWrapper &JsonWrapper::set(int index, const QJsonArray &value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, const QJsonObject &value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, const QJsonValue &value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, const QString &value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, const char *value)
{
    return putElement("set()", index, QString::fromUtf8(value), false);
}

JsonWrapper &JsonWrapper::set(int index, int value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, double value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::set(int index, bool value)
{
    return putElement("set()", index, value, false);
}

JsonWrapper &JsonWrapper::setEmptyArray(int index)
{
    return putElement("setEmptyArray(int)", index, QJsonArray(), false);
}

JsonWrapper &JsonWrapper::setEmptyObject(int index)
{
    return putElement("setEmptyObject(int)", index, QJsonObject(), false);
}

JsonWrapper &JsonWrapper::insert(int index, const QJsonValue &value)
{
    return putElement("insert()", index, value, true);
}

QString JsonWrapper::getJsonString(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::QString:
        return quotedString(value.toString());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return arrayText(value.toList());
    case QMetaType::QVariantHash:
        return objectText(value.toHash());
    case QMetaType::QVariantMap:
        return objectText(value.toMap());
    default:
        break;
    }
    qWarning() << kSource << "JsonWrapper::getJsonString" << __LINE__ << "Unknown type" << value;
    return "?";
}

QString JsonWrapper::wholeNumberText(double value, double limit)
{
    if (value != std::trunc(value) || !(std::abs(value) < limit) || (value == 0 && std::signbit(value)))
        return QString();
    return QString::number(qint64(value));
}

QString JsonWrapper::wholeFixedText(double value)
{
    // Below 10^15 the six decimals of a whole double are all zero digits.
    const QString whole = wholeNumberText(value, 1e15);
    return whole.isNull() ? whole : whole + QLatin1String(".000000");
}

QString JsonWrapper::quotedString(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append('"').append(escapeString(text)).append('"');
    return quoted;
}

QString JsonWrapper::escapeString(const QString &text)
{
    // Most texts need nothing escaped: they are shared as they are.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\');
    });
    if (plain)
        return text;
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

void JsonWrapper::errorHandler(const QString &message)
{
    qDebug() << kSource << "JsonWrapper::errorHandler" << __LINE__ << message;
    throw JsonWrapperException(message);
}

void JsonWrapper::errorHandler(const char *message)
{
    errorHandler(QString::fromUtf8(message));
}

QString JsonWrapper::kindName() const
{
    static const char *const names[] = { "kDoc", "kArray", "kObject", "kValue", "kMax" };
    return names[mType];
}

void JsonWrapper::fail(const QString &prefix, const QString &docMessage) const
{
    if (mType == kDoc && !docMessage.isEmpty())
        errorHandler(docMessage);
    errorHandler(prefix + kindName() + ".");
}

QJsonObject JsonWrapper::heldObject() const
{
    switch (mType) {
    case kDoc:
        return mDoc.object();
    default:
        return mObject;
    }
}

QJsonArray JsonWrapper::heldArray() const
{
    switch (mType) {
    case kDoc:
        return mDoc.array();
    case kValue:
        return mValue.toArray();
    default:
        return mArray;
    }
}

JsonWrapper &JsonWrapper::putMember(const QString &operation, const QString &key, const QJsonValue &value)
{
    if (!isObject())
        fail(operation + " is called for ");
    qDebug() << kSource << traceName(operation) << __LINE__ << key << value << mType;
    QJsonObject object = heldObject();
    releaseHeld();
    object.insert(key, value);
    hold(object);
    const bool documentTraced = value.isString() ? operation == "set()" : operation == "setEmptyArray(QString)";
    if (mType == kDoc && documentTraced)
        qDebug() << kSource << traceName(operation) << __LINE__ << mDoc.toJson(QJsonDocument::Compact);
    return *this;
}

JsonWrapper &JsonWrapper::putElement(const QString &operation, int index, const QJsonValue &value, bool inserting)
{
    if (!isArray())
        fail(operation + " is called for ");
    QJsonArray array = heldArray();
    const int last = inserting ? array.size() : array.size() - 1;
    if (index < 0 || index > last)
        errorHandler(QString("%1: index %2 is out of range 0 to %3.").arg(operation).arg(index).arg(last));
    qDebug() << kSource << traceName(operation) << __LINE__ << index << value << mType;
    releaseHeld();
    if (inserting)
        array.insert(index, value);
    else
        array.replace(index, value);
    hold(array);
    return *this;
}

void JsonWrapper::releaseHeld()
{
    // Dropping this wrapper's reference lets an edit of the taken copy proceed
    // without duplicating the whole object or array.
    mDoc = QJsonDocument();
    mArray = QJsonArray();
    mObject = QJsonObject();
    mValue = QJsonValue();
}

void JsonWrapper::hold(const QJsonObject &object)
{
    if (mType == kDoc) {
        mDoc.setObject(object);
        return;
    }
    if (mType == kValue)
        mValue = object;
    mObject = object;
}

void JsonWrapper::hold(const QJsonArray &array)
{
    if (mType == kDoc)
        mDoc.setArray(array);
    else if (mType == kValue)
        mValue = array;
    else
        mArray = array;
}
