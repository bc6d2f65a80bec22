/*
 * Reads the settings shared by disks and axes: colour, image, placement and the groups not
 * collided with. Derived records call this init() before they read their own keys.
 */
#include "data/PhysicsBaseData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsBaseData::readFields(Fields& in)
{
    in.required("coloring", mColoring);
    // The keys are single letters while the members are ColorA to ColorB, so a derived record must
    // not use a, r, g or b for something else.
    in.required("a", mColorA);
    in.required("r", mColorR);
    in.required("g", mColorG);
    in.required("b", mColorB);
    in.required("imageId", mImageId);
    // Kept as an int; the numbers are those of EnumPlacement, so 2 means Tiled.
    in.required("placementType", mPlacementType);
    in.required("placementX", mPlacementX);
    in.required("placementY", mPlacementY);
    in.required("scaling", mScaling);
    in.required("invisible", mInvisible);
}

bool PhysicsBaseData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setNonCollisionGroup(readIntegers(checked::findArray(json, "nonCollisionGroup")));
    return in.complete();
}

} // namespace data
} // namespace vexa
