#ifndef SEDATA_H
#define SEDATA_H

#include "SoundData.h"

class SeData : public SoundData
{
    Q_OBJECT
public:
    explicit SeData(QObject *parent = nullptr);

    static SeData *fromJson(const JsonWrapper &json);
    int getSoundType() const override { return 7; }
};

#endif // SEDATA_H
