// Action command: the object moves by a built-in pattern.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandTemplateMoveData : public ObjectCommandData {
public:
    static ObjectCommandTemplateMoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandTemplateMoveData* create(const ScriptObject* object);

    // The numbers are those held in MoveType, counted up from 0: Vertical is 1, Bound 2, Random 3,
    // TowardPlayer 4, AwayFromPlayer 5 and Stop 6. A new pattern belongs at the end, since one put
    // in the middle would shift the meaning of stored values.
    enum EnumMoveType { Horizontal = 0, Vertical, Bound, Random, TowardPlayer, AwayFromPlayer, Stop };

    // A plain int, preset to 2, which is Bound, so a number outside the enum can be held too.
    VEXA_VALUE(int, MoveType, 2)
    VEXA_VALUE(bool, HorizontalMoveStartRight, false)
    VEXA_VALUE(int, HorizontalMoveDuration300, 3)
    VEXA_VALUE(bool, HorizontalInfinite, false)
    VEXA_VALUE(bool, VerticalMoveStartDown, false)
    VEXA_VALUE(int, VerticalMoveDuration300, 3)
    VEXA_VALUE(bool, VerticalInfinite, false)
    VEXA_VALUE(int, RandomMoveDuration300, 3)
    VEXA_VALUE(int, RandomMoveStop300, 3)
    VEXA_VALUE(bool, NearPlayerLockedPlayerPrior, false)
    VEXA_VALUE(bool, ApartNearPlayerLockedPlayerPrior, false)
    VEXA_VALUE(bool, FallFromStep, false)
    VEXA_VALUE(bool, IgnoreOtherObjectWallArea, false)
    VEXA_VALUE(bool, IgnoreWall, false)

protected:
    ObjectCommandTemplateMoveData() = default;
    bool init(const rapidjson::Value& json) override;

    // Defined in the .cpp, so it can be instantiated there only.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
