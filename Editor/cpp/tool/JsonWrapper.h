#ifndef JSONWRAPPER_H
#define JSONWRAPPER_H

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

// Raised when JSON does not have the shape the reader expects. Thrown by value;
// catch it by const reference.
class JsonWrapperException
{
public:
    explicit JsonWrapperException(const QString &message);

    QString toString() const;

private:
    QString mMessage;
};

// Value-type access to one JSON document or value. Reading a member that an object lacks
// gives null, and null reads as 0, false or an empty text, so optional members
// need no special code. Operations on JSON of the wrong shape throw
// JsonWrapperException. A wrapper holds its JSON by value: operator[] returns a
// copy, so nested edits must be stored back with the key or index form of set().
class JsonWrapper
{
public:
    enum Type {
        kDoc,
        kArray,
        kObject,
        kValue,
        kMax,
    };

    JsonWrapper();
    JsonWrapper(const QString &jsonStr);
    JsonWrapper(const QJsonDocument &doc);
    JsonWrapper(const QJsonArray &array);
    JsonWrapper(const QJsonObject &object);
    JsonWrapper(const QJsonValue &value);

    // Assigning a plain value would only change a copy made by operator[], so it
    // is refused for every kind.
    JsonWrapper &operator=(const QJsonValue &value);

    Type type() const;

    JsonWrapper operator[](int index) const;
    JsonWrapper operator[](const QString &key) const;
    bool containsKey(const QString &key) const;
    // The member as it stands, undefined when missing: one lookup and no wrapper.
    QJsonValue member(const QString &key) const;
    QStringList keys() const;
    int length() const;
    QJsonArray toArray() const;
    QJsonObject toObject() const;
    QJsonValue toValue() const;

    int toInt() const;
    bool toBool() const;
    double toDouble() const;
    QString toString() const;

    bool isArray() const;
    bool isObject() const;
    bool isNull() const;
    bool isString() const;
    bool isDouble() const;
    bool isBool() const;
    bool isUndefined() const;
    bool hasParseError() const;

    QString toJson(bool indented) const;

    JsonWrapper &set(const QString &key, const QString &value);
    // Without this a string literal would convert to bool.
    JsonWrapper &set(const QString &key, const char *value);
    JsonWrapper &set(const QString &key, const QJsonArray &value);
    JsonWrapper &set(const QString &key, const QJsonObject &value);
    JsonWrapper &set(const QString &key, const QJsonValue &value);
    JsonWrapper &set(const QString &key, int value);
    JsonWrapper &set(const QString &key, double value);
    JsonWrapper &set(const QString &key, bool value);
    JsonWrapper &setEmptyArray(const QString &key);
    JsonWrapper &setEmptyObject(const QString &key);

    JsonWrapper &set(int index, const QJsonArray &value);
    JsonWrapper &set(int index, const QJsonObject &value);
    JsonWrapper &set(int index, const QJsonValue &value);
    JsonWrapper &set(int index, const QString &value);
    JsonWrapper &set(int index, const char *value);
    JsonWrapper &set(int index, int value);
    JsonWrapper &set(int index, double value);
    JsonWrapper &set(int index, bool value);
    JsonWrapper &setEmptyArray(int index);
    JsonWrapper &setEmptyObject(int index);
    JsonWrapper &insert(int index, const QJsonValue &value);

    static QString getJsonString(const QVariant &value);
    // A whole number below limit as an integer's digits, which is how every form of a double
    // begins (and which reads back exactly); null for other values and for -0. Most stored
    // numbers are whole: they are written without the general formatter.
    static QString wholeNumberText(double value, double limit);
    // A whole number in the six-decimal form ("12.000000") without the formatter; null as above.
    static QString wholeFixedText(double value);
    static QString escapeString(const QString &text);
    // The text as a JSON string, quotes included.
    static QString quotedString(const QString &text);
    [[noreturn]] static void errorHandler(const QString &message);
    [[noreturn]] static void errorHandler(const char *message);

private:
    QString kindName() const;
    [[noreturn]] void fail(const QString &prefix, const QString &docMessage = QString()) const;
    QJsonObject heldObject() const;
    QJsonArray heldArray() const;
    JsonWrapper &putMember(const QString &operation, const QString &key, const QJsonValue &value);
    JsonWrapper &putElement(const QString &operation, int index, const QJsonValue &value, bool inserting);
    void releaseHeld();
    void hold(const QJsonObject &object);
    void hold(const QJsonArray &array);
    void parse(const QString &jsonStr);

    Type mType;
    QJsonDocument mDoc;
    QJsonArray mArray;
    // The held object, also of a value that is one: records read their members from it
    // without converting the value at every look-up.
    QJsonObject mObject;
    QJsonValue mValue;
    bool mParseError;
};

#endif // JSONWRAPPER_H
