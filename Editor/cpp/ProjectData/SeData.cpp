#include "SeData.h"

#include "ProjectData.h"

SeData::SeData(QObject *parent)
    : SoundData(ProjectData::DataTypeSe, parent)
{
}

SeData *SeData::fromJson(const JsonWrapper &json)
{
    return read<SeData>(json);
}
