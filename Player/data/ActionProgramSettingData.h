// The editor's canvas settings of the action programs, read from actionProgramSetting.
#pragma once

#include "data/ActionProgramSettingBase.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ActionProgramSettingData : public ActionProgramSettingBase {
public:
    static ActionProgramSettingData* create(const rapidjson::Value& json);

protected:
    ActionProgramSettingData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
