#ifndef PHYSICSKINDRECORD_H
#define PHYSICSKINDRECORD_H

#include "FieldRecord.h"

#include <QList>
#include <QPointF>
#include <QVariant>
#include <QVector>

#include <functional>

// What the eight kind records of a physics part share: the display settings most of them
// carry, the non-collision group list and the setter that records an edit inside a transaction.
namespace PhysicsKindRecord {

// The setter of every kind record: inside a transaction, for an owner of the open project, the
// edit is pushed as a command whose first run assigns it; otherwise assign() runs. A part of a
// scene then has its scene's parts re-sorted.
void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value,
              const std::function<void()> &assign);
void applyPriority(bool isScene, int id);

// getValue of the kind records: the record's value of key; for a key it has no member of, a
// warning naming the getter and its line, and the invalid value.
QVariant knownValue(const QVariant &value, const char *getter, int line, const QString &key);

// Each element's int.
QList<int> intList(const QVariant &value);
QVariantList variantList(const QList<int> &values);

// How the part is drawn: a colour or an image laid on it.
template<class R>
QVector<typename FieldTable<R>::Field> displayFields(bool invisible)
{
    using Table = FieldTable<R>;
    return {
        Table::boolean("coloring", true),
        Table::integer("a", 255),
        Table::integer("r", 255),
        Table::integer("g", 255),
        Table::integer("b", 255),
        // An image only counts while the part is not coloured.
        Table::integer("imageId", -1).unusedWhen([](const R &record) { return record.boolField("coloring"); }),
        Table::integer("placementType", 0),
        Table::integer("placementX", 0),
        Table::integer("placementY", 0),
        Table::real("scaling", 1.0),
        Table::boolean("invisible", invisible),
    };
}

// The connection fields of a joint end: part id, sub id (read only when present), x and y.
template<class R>
QVector<typename FieldTable<R>::Field> connectionFields(const QString &id, const QString &subId, const QString &x,
                                                        const QString &y)
{
    using Table = FieldTable<R>;
    return { Table::integer(id, -1), Table::integer(subId, -1).opt(), Table::integer(x, 0), Table::integer(y, 0) };
}

// The non-collision group list member of the bodies and the rope: it must be an array.
template<class R>
typename FieldTable<R>::Field groupField()
{
    return FieldTable<R>::custom(
            "nonCollisionGroup",
            [](R &record, const QJsonObject &item) {
                record.nonCollisionGroup = FieldValue::intList(FieldValue::array(item, "nonCollisionGroup"));
            },
            [](const R &record, bool) { return ObjectJsonText::intList(record.nonCollisionGroup); });
}

template<class R>
QVector<typename FieldTable<R>::Field> concat(std::initializer_list<QVector<typename FieldTable<R>::Field>> parts)
{
    QVector<typename FieldTable<R>::Field> all;
    for (const auto &part : parts)
        all += part;
    return all;
}

} // namespace PhysicsKindRecord

#endif // PHYSICSKINDRECORD_H
