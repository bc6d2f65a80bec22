// How the surroundings of a hidden character are shown.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Reference counted through cocos2d::Ref, so holders retain and release it instead of deleting it.
class ObjectAroundCharacterViewSettingData : public cocos2d::Ref {
public:
    static ObjectAroundCharacterViewSettingData* create(const rapidjson::Value& json);

    // The fill channels and the transparency are int, not unsigned char, so the type itself does
    // not limit them to 0 to 255; a member could hold 300.
    VEXA_VALUE(bool, TileOn, false)
    VEXA_VALUE(bool, ObjectOn, false)
    VEXA_VALUE(int, ViewType, 0)
    VEXA_VALUE(bool, MultiplyFill, false)
    VEXA_VALUE(int, FillA, 0)
    VEXA_VALUE(int, FillR, 0)
    VEXA_VALUE(int, FillG, 0)
    VEXA_VALUE(int, FillB, 0)
    VEXA_VALUE(int, Transparency, 0)
    VEXA_VALUE(int, Width, 0)
    VEXA_VALUE(int, Height, 0)

protected:
    ObjectAroundCharacterViewSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
