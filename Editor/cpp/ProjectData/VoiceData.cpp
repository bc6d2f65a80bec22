/*
 * Marks a SoundData record as DataTypeVoice and reads it from JSON, with text wrapped in a
 * JsonWrapper first.
 */
#include "VoiceData.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"

VoiceData::VoiceData(QObject *parent)
    : SoundData(ProjectData::DataTypeVoice, parent)
{
}

VoiceData *VoiceData::fromJson(const JsonWrapper &json)
{
    return read<VoiceData>(json);
}

VoiceData *VoiceData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}
