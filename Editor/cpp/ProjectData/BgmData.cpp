/*
 * Constructs sound records of type DataTypeBgm and reads them from JSON, parsing text input first.
 */
#include "BgmData.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"

BgmData::BgmData(QObject *parent)
    : SoundData(ProjectData::DataTypeBgm, parent)
{
}

BgmData *BgmData::fromJson(const JsonWrapper &json)
{
    return read<BgmData>(json);
}

BgmData *BgmData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}
