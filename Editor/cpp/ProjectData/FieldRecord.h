#ifndef FIELDRECORD_H
#define FIELDRECORD_H

#include "FieldTable.h"
#include "RecordJson.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QString>
#include <QVariant>
#include <QVector>

// A record whose plain members live in the values of its FieldTable. Copy and assignment
// copy every value; equality compares them. Derived records add their list and nested
// members and the readers and writers of those as custom fields of their table.
template<class R>
class FieldRecord
{
public:
    const FieldTable<R> &table() const { return *mTable; }

    QVariant field(const QString &key) const { return mTable->value(mValues, key); }
    int intField(const QString &key) const { return field(key).toInt(); }
    bool boolField(const QString &key) const { return field(key).toBool(); }
    double doubleField(const QString &key) const { return field(key).toDouble(); }
    QString textField(const QString &key) const { return field(key).toString(); }
    // False, changing nothing, for a key that is no value member or a non-finite double.
    bool setField(const QString &key, const QVariant &value) { return mTable->assign(&mValues, key, value); }
    bool hasField(const QString &key) const { return mTable->contains(key); }

    bool sameFields(const FieldRecord &other) const { return sameFieldsExcept(other, QStringList()); }
    // The same, but for the value members named in skipped.
    bool sameFieldsExcept(const FieldRecord &other, const QStringList &skipped) const
    {
        if (mTable != other.mTable)
            return false;
        for (int i = 0; i < mValues.size(); i++) {
            if (!FieldValue::same(mValues[i], other.mValues[i]) && !skipped.contains(mTable->fields()[i].key))
                return false;
        }
        return true;
    }

    // The block form at indent; excludeUnused writes the ids the record does not use as -1.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return ObjectJsonText::block(indent, mTable->keyLines(self(), mValues, excludeUnused));
    }

    // The one-line form: indent, "{ ", the members joined by ", ", " }".
    QString lineJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return indent + "{ " + mTable->keyLines(self(), mValues, excludeUnused).join(", ") + " }";
    }

    // getValue of the records: the member, or a warning in the family's wording.
    // The field's value; a warning with the message and an invalid value for a name the record
    // has no field of, or for its id where that is not one of its values.
    QVariant valueOrWarn(const QString &key, const char *message, bool idIsValue = true) const
    {
        const QVariant value = idIsValue || key != QLatin1String("id") ? field(key) : QVariant();
        if (!value.isValid())
            warnUnknownName(key, message);
        return value;
    }

    // Whether the record's getValue already reports value for key, so that an edit would change
    // nothing. A name getValue does not know (and tells) is never unchanged.
    bool unchanged(const QString &key, const QVariant &value) const
    {
        const QVariant current = self().getValue(key);
        return current.isValid() && current == value;
    }

protected:
    // The warning of getValue for a name it does not answer; a nested class lives in its owner's file.
    void warnUnknownName(const QString &key, const char *message) const
    {
        qWarning() << "cpp/ProjectData/" + mTable->className().section("::", 0, 0)
                   << mTable->className() + "::getValue" << message << key;
    }

    explicit FieldRecord(const FieldTable<R> &table)
        : mTable(&table)
        , mValues(table.initialValues())
    {
    }

    // Takes the values of other but for the value members named in kept, which stay as they are.
    void takeFieldsExcept(const FieldRecord &other, const QStringList &kept)
    {
        for (int i = 0; i < mValues.size(); i++) {
            if (!kept.contains(mTable->fields()[i].key))
                mValues[i] = other.mValues[i];
        }
    }

    // Reads into this record; throws JsonWrapperException when the item is malformed.
    void readFields(const QJsonObject &item) { mTable->read(self(), &mValues, item); }

    // The reader every family shares: a new record, or none after a logged failure.
    static R *readNew(const JsonWrapper &json, const QString &reader,
                      RecordJson::Report report = RecordJson::Report::Warning)
    {
        return RecordJson::readRecord<R>(json, reader, [&json](R &record) {
            record.readFields(FieldValue::object(json));
        }, report);
    }

    const FieldTable<R> *mTable;
    QVector<QVariant> mValues;

private:
    const R &self() const { return static_cast<const R &>(*this); }
    R &self() { return static_cast<R &>(*this); }
};

#endif // FIELDRECORD_H
