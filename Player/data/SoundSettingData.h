// The volumes of the game, in percent.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class SoundSettingData : public cocos2d::Ref {
public:
    static SoundSettingData* create(const rapidjson::Value& json);

    // The presets stand for full volume, and a volume keeps its 100 until readFields stores
    // another value.
    VEXA_VALUE(int, BgmVolume, 100)
    VEXA_VALUE(int, SeVolume, 100)
    VEXA_VALUE(int, VoiceVolume, 100)

protected:
    SoundSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    // Defined in the source file, next to its one caller, so this header needs no reader type.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
