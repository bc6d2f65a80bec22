// A pin joining an upper and a lower physics part.
#pragma once

#include "data/PhysicsBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Both ends use the same group of fields: a part id, a sub id and an x and y. The coordinates are
// ints, while the pin's width and height are doubles.
class PhysicsPinData : public PhysicsBaseData {
public:
    static PhysicsPinData* create(const rapidjson::Value& json);

    VEXA_VALUE(double, Width, 0.0)
    VEXA_VALUE(double, Height, 0.0)
    VEXA_VALUE(int, UpperId, 0)
    VEXA_VALUE(int, UpperSubId, -1)
    VEXA_VALUE(int, UpperX, 0)
    VEXA_VALUE(int, UpperY, 0)
    VEXA_VALUE(int, LowerId, 0)
    VEXA_VALUE(int, LowerSubId, -1)
    VEXA_VALUE(int, LowerX, 0)
    VEXA_VALUE(int, LowerY, 0)

protected:
    // Protected, so that a pin is made through create, which runs init on the JSON.
    PhysicsPinData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
