#include "VoiceData.h"

#include "ProjectData.h"

VoiceData::VoiceData(QObject *parent)
    : SoundData(ProjectData::DataTypeVoice, parent)
{
}

VoiceData *VoiceData::fromJson(const JsonWrapper &json)
{
    return read<VoiceData>(json);
}
