// Action command: plays a sound effect, a voice or background music.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSoundPlayData : public ObjectCommandData {
public:
    static ObjectCommandSoundPlayData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSoundPlayData* create(const ScriptObject* object);

    enum EnumSound { Se = 0, Voice = 1, Bgm = 2 };

    VEXA_VALUE(int, SoundType, 0)
    VEXA_VALUE(int, SeId, -1)
    VEXA_VALUE(int, VoiceId, -1)
    VEXA_VALUE(int, BgmId, -1)
    VEXA_VALUE(bool, Loop, false)
    VEXA_VALUE(bool, Fadein, false)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(int, Volume, 100)
    VEXA_VALUE(int, Pan, 0)
    VEXA_VALUE(int, Pitch, 0)

protected:
    ObjectCommandSoundPlayData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
