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
    VoiceData(const VoiceData &other) = default;
    VoiceData &operator=(const VoiceData &other) = default;

    // None, with a warning, for an item that is no JSON object.
    static VoiceData *fromJson(const JsonWrapper &json);
    static VoiceData *fromJson(const QString &text);
};

#endif // VOICEDATA_H
