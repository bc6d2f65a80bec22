/*
 * Reads one picture source record from JSON and tells whether two records draw on the same source.
 */
#include "data/ResourceInfoData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ResourceInfoData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("image", mImage);
    in.field("imageId", mImageId);
    in.field("hdivCount", mHDivCount);
    in.field("vdivCount", mVDivCount);
}

ResourceInfoData* ResourceInfoData::create(const rapidjson::Value& json)
{
    return createRecord<ResourceInfoData>(json);
}

bool ResourceInfoData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

bool ResourceInfoData::compareImage(const ResourceInfoData* other) const
{
    // A null other counts as different. Image ids are compared only when both Image flags agree:
    // id 3 with the flag set and id 3 without it differ.
    if (!other || other->getImage() != getImage())
        return true;
    return other->getImageId() != getImageId();
}

} // namespace data
} // namespace vexa
