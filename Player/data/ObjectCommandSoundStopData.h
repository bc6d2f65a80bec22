// Action command: stops all sound effects, all voices or the background music.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandSoundStopData : public ObjectCommandData {
public:
    static ObjectCommandSoundStopData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandSoundStopData* create(const ScriptObject* object);

    enum EnumSound { Se = 0, Voice = 1, Bgm = 2 };

    VEXA_VALUE(int, SoundType, 0)
    VEXA_VALUE(bool, Fadeout, false)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandSoundStopData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
