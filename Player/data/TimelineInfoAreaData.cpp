/*
 * Reads one area keyframe from a JSON object; init checks the type, and readFields copies the
 * members.
 */
#include "data/TimelineInfoAreaData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void TimelineInfoAreaData::readFields(Fields& in)
{
    // Frame and interpType are stored as read, with no range check.
    in.field("frame", mFrame);
    in.field("x", mX);
    in.field("y", mY);
    in.field("width", mWidth);
    in.field("height", mHeight);
    in.field("backside", mBackside);
    in.field("valid", mValid);
    in.field("interpType", mInterpType);
}

TimelineInfoAreaData* TimelineInfoAreaData::create(const rapidjson::Value& json)
{
    return createRecord<TimelineInfoAreaData>(json);
}

bool TimelineInfoAreaData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The reader has the last word, so this comes after all members were asked for.
    return in.complete();
}

} // namespace data
} // namespace vexa
