#ifndef RECORDLISTJSON_H
#define RECORDLISTJSON_H

#include "FieldValue.h"
#include "ObjectJsonText.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <memory>

// Lists of value records inside a record's JSON: "[ a, b ]" of block items written at column
// zero, read item by item through the item's own reader.
namespace RecordListJson {

// The member must be an array (JsonWrapperException otherwise). An item its reader refuses is
// left out with a warning, so that one damaged item does not cost the rest of the record.
template<class T>
QList<T> read(const QJsonObject &item, const QString &key)
{
    QList<T> list;
    for (const QJsonValue &element : FieldValue::array(item, key)) {
        std::unique_ptr<T> record(T::fromJson(JsonWrapper(element)));
        if (record)
            list.append(*record);
        else
            qWarning() << "cpp/ProjectData/RecordListJson" << "read" << "skipped an unreadable item of" << key;
    }
    return list;
}

template<class T>
QString write(const QList<T> &list)
{
    QStringList items;
    items.reserve(list.size());
    for (const T &record : list)
        items.append(record.toJson());
    return ObjectJsonText::list(items);
}

// The record read from its own JSON text, as edit commands keep items; null when unreadable.
template<class T>
std::unique_ptr<T> fromText(const QString &text)
{
    return std::unique_ptr<T>(T::fromJson(JsonWrapper(text)));
}

} // namespace RecordListJson

#endif // RECORDLISTJSON_H
