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
    SeData(const SeData &other) = default;
    SeData &operator=(const SeData &other) = default;

    // None, with a warning, for an item that is no JSON object.
    static SeData *fromJson(const JsonWrapper &json);
    static SeData *fromJson(const QString &text);
};

#endif // SEDATA_H
