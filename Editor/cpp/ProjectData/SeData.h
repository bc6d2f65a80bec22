#ifndef SEDATA_H
#define SEDATA_H

#include "SoundData.h"

#include <QObject>

class JsonWrapper;

class SeData : public SoundData
{
    Q_OBJECT
public:
    explicit SeData(QObject *parent = nullptr);

    static SeData *fromJson(const JsonWrapper &json);
};

#endif // SEDATA_H
