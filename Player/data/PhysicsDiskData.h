// A disk body of the physics simulation.
#pragma once

#include "data/PhysicsBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Adds place, size, rotation and material values to the drawing settings of PhysicsBaseData. Width
// and height are separate fields, so the record itself does not force them to be equal.
class PhysicsDiskData : public PhysicsBaseData {
public:
    static PhysicsDiskData* create(const rapidjson::Value& json);

    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(double, Width, 0.0)
    VEXA_VALUE(double, Height, 0.0)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_VALUE(double, Density, 0.0)
    VEXA_VALUE(double, Mass, 0.0)
    VEXA_VALUE(double, Friction, 0.0)
    VEXA_VALUE(double, Repulsion, 0.0)

protected:
    PhysicsDiskData() = default;
    bool init(const rapidjson::Value& json) override;

    // Shares its name with the base template but reads only the disk's own keys; init() brings the
    // two together.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
