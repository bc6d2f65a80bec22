#include "VoiceData.h"

#include <memory>

VoiceData::VoiceData(QObject *parent)
    : SoundData(8, parent)
{
}

VoiceData *VoiceData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<VoiceData>();
    data->readJson(json);
    return data.release();
}
