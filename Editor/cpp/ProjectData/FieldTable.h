#ifndef FIELDTABLE_H
#define FIELDTABLE_H

#include "FieldValue.h"
#include "ObjectJsonText.h"

#include <QDebug>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The one description of a record family: its members in writing order, each with its key,
// type and default, how it is read (plain: a missing key reads as 0, false, 0.0 or the empty
// text; optional: a missing key keeps the default; an older key read in its place; a member
// read only when another is present) and what excludeUnused writes for it. Reading, writing,
// getValue and the edit command's field access all go through it, so a family is described
// once. Members of other shapes (lists, nested records) bring their own reader and writer;
// a writer that gives a null text leaves its member out.
template<class R>
class FieldTable
{
public:
    using Reader = void (*)(R &record, const QJsonObject &item);
    using Writer = QString (*)(const R &record, bool excludeUnused);
    using Unused = bool (*)(const R &record);

    struct Field {
        QString key;
        FieldType type;
        QVariant initial;
        bool optional = false;
        QString olderKey;
        QString dependsOn;
        bool truncated = false;
        Unused unused = nullptr;
        Reader reader = nullptr;
        Writer writer = nullptr;
        // The value a record made new by the user starts with, where it differs from initial.
        QVariant fresh;

        Field opt() const { Field f = *this; f.optional = true; return f; }
        Field older(const QString &key) const { Field f = *this; f.olderKey = key; return f; }
        Field after(const QString &key) const { Field f = *this; f.dependsOn = key; return f; }
        Field truncating() const { Field f = *this; f.truncated = true; return f; }
        // Written as -1 under excludeUnused while the record does not use the id.
        Field unusedWhen(Unused rule) const { Field f = *this; f.unused = rule; return f; }
        Field whenNew(const QVariant &value) const { Field f = *this; f.fresh = value; return f; }
    };

    static Field integer(const QString &key, int initial) { return { key, FieldType::Int, initial }; }
    static Field boolean(const QString &key, bool initial) { return { key, FieldType::Bool, initial }; }
    static Field real(const QString &key, double initial) { return { key, FieldType::Double, initial }; }
    static Field fixed(const QString &key, double initial) { return { key, FieldType::Fixed, initial }; }
    static Field text(const QString &key) { return { key, FieldType::Text, QString() }; }
    static Field whole(const QString &key, double initial) { return { key, FieldType::Whole, initial }; }
    static Field custom(const QString &key, Reader reader, Writer writer)
    {
        Field f { key, FieldType::Custom, QVariant() };
        f.reader = reader;
        f.writer = writer;
        return f;
    }
    // Read only: an older form whose values land in other members.
    static Field legacy(const QString &key, Reader reader)
    {
        Field f { key, FieldType::Legacy, QVariant() };
        f.reader = reader;
        return f;
    }

    FieldTable(const QString &className, const QVector<Field> &fields)
        : mClassName(className)
        , mFields(fields)
    {
        for (int i = 0; i < mFields.size(); i++) {
            if (isValue(mFields[i]))
                mIndices.insert(mFields[i].key, i);
        }
        for (const Field &field : qAsConst(mFields)) {
            if (isValue(field)) {
                for (const QString &key : { field.key, field.olderKey, field.dependsOn })
                    addSlot(key);
            }
        }
    }

    const QString &className() const { return mClassName; }
    const QVector<Field> &fields() const { return mFields; }
    bool contains(const QString &key) const { return mIndices.contains(key); }
    FieldType type(const QString &key) const
    {
        const int index = indexOf(key);
        return index < 0 ? FieldType() : mFields[index].type;
    }
    // The position of a value member among the fields; -1 for a key that is no value member.
    int indexOf(const QString &key) const { return mIndices.value(key, -1); }
    // The text the writers give the value member at index.
    QString text(const QVector<QVariant> &values, int index) const
    {
        return FieldValue::text(values[index], mFields[index].type);
    }

    QVector<QVariant> initialValues() const
    {
        QVector<QVariant> values(mFields.size());
        for (int i = 0; i < mFields.size(); i++)
            values[i] = mFields[i].initial;
        return values;
    }

    // The values of a record the user adds: initial, but where a field starts otherwise.
    QVector<QVariant> newValues() const
    {
        QVector<QVariant> values = initialValues();
        for (int i = 0; i < mFields.size(); i++) {
            if (mFields[i].fresh.isValid())
                values[i] = FieldValue::converted(mFields[i].fresh, mFields[i].type);
        }
        return values;
    }

    // Invalid for a key that is no value member.
    QVariant value(const QVector<QVariant> &values, const QString &key) const
    {
        const int index = mIndices.value(key, -1);
        return index < 0 ? QVariant() : values.value(index);
    }

    // False for a key that is no value member and for a double that is not finite.
    bool assign(QVector<QVariant> *values, const QString &key, const QVariant &value) const
    {
        const int index = mIndices.value(key, -1);
        if (index < 0)
            return false;
        const QVariant stored = FieldValue::converted(value, mFields[index].type);
        if (!stored.isValid()) {
            qWarning() << mClassName << "assign" << __LINE__ << "refused" << key << value;
            return false;
        }
        (*values)[index] = stored;
        return true;
    }

    // Throws JsonWrapperException when the item or a member that must be read is malformed.
    void read(R &record, QVector<QVariant> *values, const QJsonObject &item) const
    {
        const ItemMembers members(mSlots, item);
        for (int i = 0; i < mFields.size(); i++) {
            const Field &field = mFields[i];
            if (!isValue(field)) {
                field.reader(record, item);
                continue;
            }
            if (!field.dependsOn.isEmpty() && !members.contains(field.dependsOn))
                continue;
            // One look-up for a member that is there, as most are.
            QJsonValue member = members.value(field.key);
            if (member.isUndefined() && !field.olderKey.isEmpty() && members.contains(field.olderKey))
                member = members.value(field.olderKey);
            else if (member.isUndefined() && field.optional)
                continue;
            (*values)[i] = field.truncated ? QVariant(FieldValue::truncatedInt(member))
                                           : FieldValue::fromJson(member, field.type);
        }
    }

    QStringList keyLines(const R &record, const QVector<QVariant> &values, bool excludeUnused) const
    {
        QStringList lines;
        lines.reserve(mFields.size());
        for (int i = 0; i < mFields.size(); i++) {
            const Field &field = mFields[i];
            if (field.type == FieldType::Legacy)
                continue;
            // A custom writer leaves out a member that is written only when it holds something.
            const QString value = valueText(field, record, values[i], excludeUnused);
            if (value.isNull())
                continue;
            lines.append(ObjectJsonText::keyLine(field.key, value));
        }
        return lines;
    }

    // The compact form: doubles with six decimals, no blanks.
    QString compactJson(const QVector<QVariant> &values) const
    {
        QStringList pairs;
        for (int i = 0; i < mFields.size(); i++) {
            if (isValue(mFields[i]))
                pairs.append('"' + mFields[i].key + "\":" + FieldValue::compactText(values[i], mFields[i].type));
        }
        return ObjectJsonText::compact(pairs);
    }

private:
    // Items from this many members on are walked once instead of searched key by key: a
    // search in a large object costs several steps of the walk.
    static constexpr int kWalkedItemSize = 32;

    // The members of one item that the value fields name, by slot.
    class ItemMembers
    {
    public:
        ItemMembers(const QHash<QString, int> &slotTable, const QJsonObject &item)
            : mSlots(slotTable)
            , mItem(item)
            , mWalked(item.size() >= kWalkedItemSize && slotTable.size() * 2 >= item.size())
        {
            if (!mWalked)
                return;
            mFound.fill(QJsonValue(QJsonValue::Undefined), slotTable.size());
            for (auto it = item.constBegin(); it != item.constEnd(); ++it) {
                const int slot = slotTable.value(it.key(), -1);
                if (slot >= 0)
                    mFound[slot] = it.value();
            }
        }

        QJsonValue value(const QString &key) const
        {
            return mWalked ? mFound.at(mSlots.value(key)) : mItem.value(key);
        }

        bool contains(const QString &key) const { return mWalked ? !value(key).isUndefined() : mItem.contains(key); }

    private:
        const QHash<QString, int> &mSlots;
        const QJsonObject &mItem;
        const bool mWalked;
        QVector<QJsonValue> mFound;
    };

    void addSlot(const QString &key)
    {
        if (!key.isEmpty() && !mSlots.contains(key))
            mSlots.insert(key, mSlots.size());
    }

    static bool isValue(const Field &field)
    {
        return field.type != FieldType::Custom && field.type != FieldType::Legacy;
    }

    static QString valueText(const Field &field, const R &record, const QVariant &value, bool excludeUnused)
    {
        if (field.type == FieldType::Custom)
            return field.writer(record, excludeUnused);
        if (excludeUnused && field.unused && field.unused(record))
            return ObjectJsonText::integer(-1);
        return FieldValue::text(value, field.type);
    }

    QString mClassName;
    QVector<Field> mFields;
    QHash<QString, int> mIndices;
    // Every key the value fields read, older and gating keys included.
    QHash<QString, int> mSlots;
};

#endif // FIELDTABLE_H
