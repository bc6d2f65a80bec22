// What happens when an object disappears: other objects may lose hit points, and commands run.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// OtherObjectDecrementHp is the switch for the hit point part; the command list is a separate
// member and does not depend on it here.
class ObjectDisappearSettingData : public cocos2d::Ref {
public:
    static ObjectDisappearSettingData* create(const rapidjson::Value& json);

    enum EnumTargetObjectType { ByGroup = 0, ByObject = 1 };
    enum EnumDamageRange { InsideCamera = 0, WholeScene = 1 };

    // TargetObjectType and DamageRange start at 2, which is neither of the two values their enums
    // name. Until they are read, a comparison with ByGroup, ByObject, InsideCamera or WholeScene
    // is therefore false.
    VEXA_VALUE(bool, OtherObjectDecrementHp, false)
    VEXA_VALUE(int, Decrement, 0)
    VEXA_VALUE(int, TargetObjectType, 2)
    VEXA_VALUE(int, TargetObjectTypeByType, 0)
    VEXA_VALUE(int, TargetObjectId, 0)
    VEXA_VALUE(int, DamageRange, 2)
    VEXA_VALUE(int, CameraRangeAdjust, 0)
    VEXA_LIST(cocos2d::__Dictionary, ObjCommandList)

protected:
    ObjectDisappearSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
