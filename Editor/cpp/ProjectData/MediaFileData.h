#ifndef MEDIAFILEDATA_H
#define MEDIAFILEDATA_H

#include "RecordJson.h"
#include "ResourceFileData.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class JsonWrapper;
class PropertyHash;
class PropertyNameTable;

// What movie and sound records share: a file of the project folder played at a volume, and
// the property interface over it. Every kind's properties begin with id, name, filename,
// srcFilename and volume; its own follow from kFirstKindProperty. Setters record undoable
// edits, through the kind's edit command, for a record of the open project.
class MediaFileData : public ResourceFileData
{
    Q_OBJECT
public:
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);

    void setFilename(const QString &filename);
    void setSrcFilename(const QString &srcFilename);
    void setVolume(int volume);

    int volume() const { return mVolume; }

    // Options "excludeUnused" and "useRegularFilename".
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;

    // The index of a kind's first own property.
    static constexpr int kFirstKindProperty = 5;

protected:
    MediaFileData(int dataType, QObject *parent);
    MediaFileData(const MediaFileData &other) = default;
    // Every field, the kind code included.
    MediaFileData &operator=(const MediaFileData &other);
    bool operator==(const MediaFileData &other) const;

    // Reads one item into a new record of the kind; none, with a warning, when the item is no object.
    template<class T>
    static T *read(const JsonWrapper &json)
    {
        return RecordJson::readRecord<T>(json, T::staticMetaObject.className() + QString("::fromJson"),
                                         [&json](T &data) { data.readJson(json); });
    }

    // An undoable edit for a record of the open project; any other record takes the value at once.
    void changeValue(int index, const QVariant &value);

    // The kind's table of property names, and its own properties from kFirstKindProperty on:
    // an invalid value, or false, for an index that is not the kind's.
    virtual const PropertyNameTable &propertyTable() const = 0;
    virtual QVariant kindValue(int index) const = 0;
    virtual bool setKindValue(int index, const QVariant &value) = 0;
    virtual bool assignKindValue(int index, const QVariant &value) = 0;
    virtual void readKindMembers(const JsonWrapper &json) = 0;
    virtual QStringList kindMembers() const = 0;
    // Pushes the kind's undoable edit of the property named by target.
    virtual void registerEdit(const PropertyHash &target, const QVariant &value) const = 0;

private:
    void readJson(const JsonWrapper &json);

    int mVolume = 100;
};

#endif // MEDIAFILEDATA_H
