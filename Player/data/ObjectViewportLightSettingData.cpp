/*
 * Builds one viewport light setting from JSON. Every member is read through field() in one pass,
 * and in.complete() decides whether create() gives a record or null.
 */
#include "data/ObjectViewportLightSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Members that depend on a flag are read whatever the flag says, such as defocusCircumference
// beside defocusCircumferenceFlag, and both switch ids beside objectSwitch. Code that uses the
// record has to test the flag first.
template <class Fields>
void ObjectViewportLightSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("viewport", mViewport);
    in.field("objectSwitch", mObjectSwitch);
    in.field("objectSwitchId", mObjectSwitchId);
    in.field("systemSwitchId", mSystemSwitchId);
    in.field("angleRange", mAngleRange);
    in.field("radius", mRadius);
    in.field("scaleX", mScaleX);
    in.field("scaleY", mScaleY);
    in.field("rotation", mRotation);
    in.field("coloring", mColoring);
    in.field("a", mA);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("defocusCircumferenceFlag", mDefocusCircumferenceFlag);
    in.field("defocusCircumference", mDefocusCircumference);
    in.field("positionType", mPositionType);
    in.field("connectionId", mConnectionId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
}

ObjectViewportLightSettingData* ObjectViewportLightSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectViewportLightSettingData>(json);
}

bool ObjectViewportLightSettingData::init(const rapidjson::Value& json)
{
    // Anything but a JSON object is refused before the reader sees it, so the members keep their
    // starting values.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
