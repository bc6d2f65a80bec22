#include "BgmData.h"

#include <memory>

BgmData::BgmData(QObject *parent)
    : SoundData(6, parent)
{
}

BgmData *BgmData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<BgmData>();
    data->readJson(json);
    return data.release();
}
