// The editor's canvas settings of the action programs, read from objectActionProgramSettings.
#pragma once

#include "data/ActionProgramSettingBase.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionProgramSettingsData : public ActionProgramSettingBase {
public:
    static ObjectActionProgramSettingsData* create(const rapidjson::Value& json);

protected:
    ObjectActionProgramSettingsData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
