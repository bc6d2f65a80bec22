#ifndef VOICEDATA_H
#define VOICEDATA_H

#include "SoundData.h"

#include <QObject>

class JsonWrapper;

class VoiceData : public SoundData
{
    Q_OBJECT
public:
    explicit VoiceData(QObject *parent = nullptr);

    static VoiceData *fromJson(const JsonWrapper &json);
};

#endif // VOICEDATA_H
