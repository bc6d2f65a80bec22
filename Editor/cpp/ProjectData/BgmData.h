#ifndef BGMDATA_H
#define BGMDATA_H

#include "SoundData.h"

class BgmData : public SoundData
{
    Q_OBJECT
public:
    explicit BgmData(QObject *parent = nullptr);

    static BgmData *fromJson(const JsonWrapper &json);
    int getSoundType() const override { return 6; }
};

#endif // BGMDATA_H
