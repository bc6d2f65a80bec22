#include "SeData.h"

#include <memory>

SeData::SeData(QObject *parent)
    : SoundData(7, parent)
{
}

SeData *SeData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<SeData>();
    data->readJson(json);
    return data.release();
}
