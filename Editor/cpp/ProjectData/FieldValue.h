#ifndef FIELDVALUE_H
#define FIELDVALUE_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

class JsonWrapper;

// How a field of a record table is stored, read and written. Double is written in the
// short general form of block records, Fixed with six decimals; Whole is a double that the
// file holds as a whole number (read as an int, written truncated toward zero).
enum class FieldType { Int, Bool, Double, Fixed, Text, Custom, Legacy, Whole };

// The conversions the record tables share. Reading is tolerant: a value of another type reads
// as 0, false, 0.0 or the empty text; a whole number beyond int is no int.
namespace FieldValue {

QVariant fromJson(const QJsonValue &value, FieldType type);
// The Int reading without the QVariant: a whole number within int, else 0.
int wholeNumber(const QJsonValue &value);
// A double read and truncated toward zero, for durations older files kept as doubles.
int truncatedInt(const QJsonValue &value);
// The value converted to the field's type; invalid for a non-finite double.
QVariant converted(const QVariant &value, FieldType type);
QString text(const QVariant &value, FieldType type);
QString compactText(const QVariant &value, FieldType type);
// The name a page's rows know the type by: "int", "bool", "text" or "double".
QString typeName(FieldType type);
// Whether two field values are the same: numbers by value and exactly (a NaN equals nothing),
// other values as Qt compares them.
bool same(const QVariant &a, const QVariant &b);

// The item as an object; throws JsonWrapperException when it is none.
QJsonObject object(const JsonWrapper &item);
QJsonObject object(const QJsonValue &value, const QString &what);
// A member that must be an array; throws JsonWrapperException when it is missing or no array.
QJsonArray array(const QJsonObject &item, const QString &key);
// The member value found under key, which must be an array.
QJsonArray array(const QJsonValue &value, const QString &key);
QList<int> intList(const QJsonArray &array);

} // namespace FieldValue

#endif // FIELDVALUE_H
