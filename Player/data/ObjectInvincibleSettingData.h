// One kind of invincibility of an object, active while a switch is on.
#pragma once

#include "data/FilterEffect.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Two sets of wink members stand side by side: Wink with its interval, and FinishWink with an
// interval and a duration of its own. Each set has its own flag, so either can be on without the
// other.
class ObjectInvincibleSettingData : public cocos2d::Ref {
public:
    static ObjectInvincibleSettingData* create(const rapidjson::Value& json);

    // Infinite and Duration300 are both stored, so Infinite has to be tested before the duration
    // is used.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(bool, Infinite, false)
    VEXA_VALUE(bool, FilterEffectFlag, false)
    VEXA_RETAIN(FilterEffect, FilterEffect)
    VEXA_VALUE(bool, Wink, false)
    VEXA_VALUE(int, WinkInterval300, 0)
    VEXA_VALUE(bool, FinishWink, false)
    VEXA_VALUE(int, FinishWinkInterval300, 0)
    VEXA_VALUE(int, FinishWinkDuration300, 0)
    VEXA_VALUE(bool, WallAreaAttack, false)
    VEXA_VALUE(bool, PlayBgm, false)
    VEXA_VALUE(int, BgmId, 0)
    VEXA_VALUE(bool, ObjectSwitch, false)
    VEXA_VALUE(int, ObjectSwitchId, 0)
    VEXA_VALUE(int, SystemSwitchId, 0)

protected:
    ObjectInvincibleSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
