#ifndef BGMDATA_H
#define BGMDATA_H

#include "SoundData.h"

#include <QObject>

class JsonWrapper;

class BgmData : public SoundData
{
    Q_OBJECT
public:
    explicit BgmData(QObject *parent = nullptr);

    static BgmData *fromJson(const JsonWrapper &json);
};

#endif // BGMDATA_H
