// A background music file of the project.
#pragma once

#include "data/SoundFileData.h"

namespace vexa {
namespace data {

class BgmData : public SoundFileData<BgmData> {
public:
    static BgmData* create(const rapidjson::Value& json, const std::string& projectFolder)
    {
        return createRecord<BgmData>(json, projectFolder);
    }

private:
    BgmData() = default;
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
