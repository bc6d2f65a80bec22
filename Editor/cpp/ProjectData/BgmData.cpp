#include "BgmData.h"

#include "ProjectData.h"

BgmData::BgmData(QObject *parent)
    : SoundData(ProjectData::DataTypeBgm, parent)
{
}

BgmData *BgmData::fromJson(const JsonWrapper &json)
{
    return read<BgmData>(json);
}
