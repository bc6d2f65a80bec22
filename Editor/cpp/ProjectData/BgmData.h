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
    BgmData(const BgmData &other) = default;
    BgmData &operator=(const BgmData &other) = default;

    // None, with a warning, for an item that is no JSON object.
    static BgmData *fromJson(const JsonWrapper &json);
    static BgmData *fromJson(const QString &text);
};

#endif // BGMDATA_H
