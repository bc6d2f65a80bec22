// A rectangular body of the physics simulation; it reads what a disk reads.
#pragma once

#include "data/PhysicsDiskData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class PhysicsRectangleData : public PhysicsDiskData {
public:
    static PhysicsRectangleData* create(const rapidjson::Value& json);

protected:
    PhysicsRectangleData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
