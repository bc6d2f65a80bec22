// The editor's canvas settings of the action programs, which the project keeps under two names.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ActionProgramSettingBase : public cocos2d::Ref {
public:

    VEXA_VALUE(bool, AutoApart, false)
    VEXA_VALUE(bool, GridShow, false)
    VEXA_VALUE(bool, GridMagnet, false)
    VEXA_VALUE(bool, ActionIconHide, false)
    VEXA_TEXT(Memo)

protected:
    ActionProgramSettingBase() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
