// One damage reaction of an object, active while a switch is on.
#pragma once

#include "data/FilterEffect.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Several settings come as a flag with its value beside it, such as DamagedRateFlag with
// DamagedRate or PlaySe with SeId. The value is stored even when the flag is false, so test the
// flag before using it.
class ObjectDamagedSettingData : public cocos2d::Ref {
public:
    static ObjectDamagedSettingData* create(const rapidjson::Value& json);

    // FilterEffect is the exception: it is made only when FilterEffectFlag was read as true.
    // Duration300 is a double, where WinkInterval300 is an int.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, DamagedRateFlag, false)
    VEXA_VALUE(int, DamagedRate, 0)
    VEXA_TEXT(DamagedScript)
    VEXA_VALUE(bool, Critical, false)
    VEXA_VALUE(int, CriticalRate, 0)
    VEXA_VALUE(int, AttributeType, 0)
    VEXA_VALUE(int, AttributePresetId, 0)
    VEXA_VALUE(int, AttributeValue, 0)
    VEXA_VALUE(bool, AttributeEqual, false)
    VEXA_VALUE(double, Duration300, 0.0)
    VEXA_VALUE(bool, FilterEffectFlag, false)
    VEXA_RETAIN(FilterEffect, FilterEffect)
    VEXA_VALUE(bool, Wink, false)
    VEXA_VALUE(int, WinkInterval300, 0)
    VEXA_VALUE(bool, PlaySe, false)
    VEXA_VALUE(int, SeId, 0)
    VEXA_VALUE(bool, ObjectSwitch, false)
    VEXA_VALUE(int, ObjectSwitchId, 0)
    VEXA_VALUE(int, SystemSwitchId, 0)

protected:
    ObjectDamagedSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
