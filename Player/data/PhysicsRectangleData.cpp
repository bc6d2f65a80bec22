/*
 * Builds a rectangle record wholly through the disk's reader: init succeeds exactly when
 * PhysicsDiskData::init does, and reads no further field.
 */
#include "data/PhysicsRectangleData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

PhysicsRectangleData* PhysicsRectangleData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsRectangleData>(json);
}

bool PhysicsRectangleData::init(const rapidjson::Value& json)
{
    if (!PhysicsDiskData::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
