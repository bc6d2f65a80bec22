// An effect or particle shown with an object while a switch is on.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// ObjectSwitch goes with two ids, ObjectSwitchId and SystemSwitchId, and both are stored. Code
// that uses the record has to look at ObjectSwitch before it picks an id, since the unused one can
// hold a number too.
class ObjectEffectSettingData : public cocos2d::Ref {
public:
    static ObjectEffectSettingData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, AnimationType, 0)
    VEXA_VALUE(int, EffectId, 0)
    VEXA_VALUE(int, ParticleId, 0)
    VEXA_VALUE(bool, ObjectSwitch, false)
    VEXA_VALUE(int, ObjectSwitchId, 0)
    VEXA_VALUE(int, SystemSwitchId, 0)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(int, ConnectionId, 0)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(int, DispDuration300, 0)
    VEXA_VALUE(bool, DispDurationUnlimited, false)

protected:
    ObjectEffectSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    // The body is in the .cpp file, so the template can be instantiated only there.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
