// A viewport (what the object sees) or a light carried by an object while a switch is on.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds one viewport or light entry as a reference-counted cocos2d object. create() is the public
// way in and takes the same JSON value as init(), while readFields() is a template over the reader
// that supplies the fields. Until something is read, the members keep the defaults given in the
// macros, so every flag starts as false and every number as 0.
class ObjectViewportLightSettingData : public cocos2d::Ref {
public:
    static ObjectViewportLightSettingData* create(const rapidjson::Value& json);

    // IntensityFlag, DefocusCircumferenceFlag and DefocusSideFlag are each followed by an int of
    // their own, so an amount of 0 can be told apart from an amount that is not in use. Test the
    // flag before using the number.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, Viewport, false)
    VEXA_VALUE(bool, ObjectSwitch, false)
    VEXA_VALUE(int, ObjectSwitchId, 0)
    VEXA_VALUE(int, SystemSwitchId, 0)
    VEXA_VALUE(int, AngleRange, 0)
    VEXA_VALUE(int, Radius, 0)
    VEXA_VALUE(int, ScaleX, 0)
    VEXA_VALUE(int, ScaleY, 0)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_VALUE(bool, Coloring, false)
    VEXA_VALUE(int, A, 0)
    VEXA_VALUE(int, R, 0)
    VEXA_VALUE(int, G, 0)
    VEXA_VALUE(int, B, 0)
    VEXA_VALUE(bool, IntensityFlag, false)
    VEXA_VALUE(int, IntensityOffset, 0)
    VEXA_VALUE(bool, DefocusCircumferenceFlag, false)
    VEXA_VALUE(int, DefocusCircumference, 0)
    VEXA_VALUE(bool, DefocusSideFlag, false)
    VEXA_VALUE(int, DefocusSide, 0)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(int, ConnectionId, 0)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)

protected:
    ObjectViewportLightSettingData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
