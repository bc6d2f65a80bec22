// A sound effect file of the project.
#pragma once

#include "data/SoundFileData.h"

namespace vexa {
namespace data {

class SeData : public SoundFileData<SeData> {
public:
    static SeData* create(const rapidjson::Value& json, const std::string& projectFolder)
    {
        return createRecord<SeData>(json, projectFolder);
    }

private:
    SeData() = default;
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
