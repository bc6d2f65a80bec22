/*
 * Ties the shared sound record to its data type code and reads it from JSON.
 */
#include "SeData.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"

SeData::SeData(QObject *parent)
    : SoundData(ProjectData::DataTypeSe, parent)
{
}

SeData *SeData::fromJson(const JsonWrapper &json)
{
    return read<SeData>(json);
}

SeData *SeData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}
