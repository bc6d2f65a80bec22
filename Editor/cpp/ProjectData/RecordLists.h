#ifndef RECORDLISTS_H
#define RECORDLISTS_H

#include "ObjectJsonText.h"
#include "tool/JsonWrapper.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

#include <memory>

// Lists and nested members of records read by their element's reader. An element that cannot
// be read fails the enclosing record (JsonWrapperException): it is never used half-read.
namespace RecordLists {

// The record of the list with the id; null when there is none.
template<class T>
T *findById(QList<T> &list, int id)
{
    for (T &record : list) {
        if (record.id() == id)
            return &record;
    }
    return nullptr;
}

template<class T>
T readNested(const QJsonValue &value, const QString &key)
{
    std::unique_ptr<T> record(T::fromJson(JsonWrapper(value)));
    if (!record)
        throw JsonWrapperException(QString("[%1] could not be read.").arg(key));
    return *record;
}

template<class T>
QList<T> readList(const QJsonArray &array, const QString &key)
{
    QList<T> records;
    records.reserve(array.size());
    for (const QJsonValue &element : array)
        records.append(readNested<T>(element, key));
    return records;
}

// Elements that cannot be read are left out (their reader logs them); the rest are kept.
template<class T>
QList<T> readListSkipping(const QJsonArray &array)
{
    QList<T> records;
    records.reserve(array.size());
    for (const QJsonValue &element : array) {
        std::unique_ptr<T> record(T::fromJson(JsonWrapper(element)));
        if (record)
            records.append(*record);
    }
    return records;
}

// Each element by its one-line writer at an empty indent.
template<class T, class... Options>
QString lineList(const QList<T> &records, Options... options)
{
    QStringList items;
    items.reserve(records.size());
    for (const T &record : records)
        items.append(record.toJson(QString(), options...));
    return ObjectJsonText::list(items);
}

// Each element by its block writer at an empty indent.
template<class T>
QString blockList(const QList<T> &records, bool excludeUnused)
{
    QStringList items;
    items.reserve(records.size());
    for (const T &record : records)
        items.append(record.toJson(QString(), excludeUnused));
    return ObjectJsonText::list(items);
}

} // namespace RecordLists

#endif // RECORDLISTS_H
