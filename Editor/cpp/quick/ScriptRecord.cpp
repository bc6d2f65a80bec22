/*
 * Answers id and name through the subclass's nameRecord lookup, so both turn to their gone values
 * together while the stored id stays unchanged.
 */
#include "ScriptRecord.h"

#include "ProjectData/NameData.h"

ScriptRecord::ScriptRecord(int recordId, const char *objectName, QObject *parent)
    : QObject(parent)
    , mRecordId(recordId)
{
    setObjectName(objectName);
}

int ScriptRecord::id() const
{
    return nameRecord() ? mRecordId : -1;
}

QVariant ScriptRecord::name() const
{
    const NameData *record = nameRecord();
    return record ? QVariant(record->getName()) : QVariant::fromValue(nullptr);
}
