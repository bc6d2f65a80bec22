// One area (end) of a portal.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds the place, size and target settings of one portal area. readFields covers only the scene,
// layer, keep-position and direction settings; init reads the place and size as doubles and stores
// them truncated, so a JSON width of 12.7 becomes 12, and sets them only once all values have been
// read and converted.
class AreaSettingData : public cocos2d::Ref {
public:
    static AreaSettingData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, X, 0)
    VEXA_VALUE(int, Y, 0)
    VEXA_VALUE(int, Width, 0)
    VEXA_VALUE(int, Height, 0)
    VEXA_VALUE(int, SceneId, 0)
    VEXA_VALUE(int, LayerIndex, 0)
    VEXA_VALUE(bool, KeepHorzPosition, false)
    VEXA_VALUE(bool, KeepVertPosition, false)
    VEXA_VALUE(int, RePortalDirectionBit, 0)

protected:
    AreaSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
