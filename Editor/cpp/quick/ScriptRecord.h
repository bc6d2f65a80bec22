#ifndef SCRIPTRECORD_H
#define SCRIPTRECORD_H

#include <QObject>
#include <QVariant>

class NameData;

// One record of the project as plug-in scripts see it. It holds the record's id only and
// looks the record up on every access: once the record is gone, id is -1 and name null.
class ScriptRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id)
    Q_PROPERTY(QVariant name READ name)
public:
    ScriptRecord(int recordId, const char *objectName, QObject *parent = nullptr);

    int id() const;
    QVariant name() const;

protected:
    // The record of the id in its collection; null when it is gone.
    virtual const NameData *nameRecord() const = 0;

    int mRecordId;
};

#endif // SCRIPTRECORD_H
