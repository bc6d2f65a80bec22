#ifndef VOICEDATA_H
#define VOICEDATA_H

#include "SoundData.h"

class VoiceData : public SoundData
{
    Q_OBJECT
public:
    explicit VoiceData(QObject *parent = nullptr);

    static VoiceData *fromJson(const JsonWrapper &json);
    int getSoundType() const override { return 8; }
};

#endif // VOICEDATA_H
