// How a physics body or joint is drawn, and which physics groups it does not collide with.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class PhysicsBaseData : public cocos2d::Ref {
public:

    enum EnumPlacement { OwnSize = 0, Fitted = 1, Tiled = 2, Scaled = 3 };
    // The sub id of a connection that names a placed object itself, not one of its parts.
    static constexpr int NO_CONNECT_SUB_ID = -1;

    VEXA_VALUE(bool, Coloring, false)
    VEXA_VALUE(int, ColorA, 0)
    VEXA_VALUE(int, ColorR, 0)
    VEXA_VALUE(int, ColorG, 0)
    VEXA_VALUE(int, ColorB, 0)
    VEXA_VALUE(int, ImageId, 0)
    VEXA_VALUE(int, PlacementType, 0)
    VEXA_VALUE(int, PlacementX, 0)
    VEXA_VALUE(int, PlacementY, 0)
    VEXA_VALUE(double, Scaling, 0.0)
    VEXA_RETAIN(cocos2d::__Array, NonCollisionGroup)
    VEXA_VALUE(bool, Invisible, false)

protected:
    PhysicsBaseData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
