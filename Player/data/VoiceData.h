// A voice file of the project.
#pragma once

#include "data/SoundFileData.h"

namespace vexa {
namespace data {

class VoiceData : public SoundFileData<VoiceData> {
public:
    static VoiceData* create(const rapidjson::Value& json, const std::string& projectFolder)
    {
        return createRecord<VoiceData>(json, projectFolder);
    }

private:
    VoiceData() = default;
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
