/*
 * Reads an area timeline and its keyframes from JSON. The keyframes keep their JSON order, and
 * getAreaData takes a position in that list, not a frame number.
 */
#include "data/TimelineInfoData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void TimelineInfoData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("timelineType", mTimelineType);
}

TimelineInfoData* TimelineInfoData::create(const rapidjson::Value& json)
{
    return createRecord<TimelineInfoData>(json);
}

bool TimelineInfoData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Created even without an "areaList", so the list is then empty and not null.
    auto* areas = cocos2d::__Array::create();
    if (const rapidjson::Value* list = checked::findArray(json, "areaList")) {
        for (const auto& entry : list->GetArray()) {
            TimelineInfoAreaData* area = TimelineInfoAreaData::create(entry);
            // One unreadable keyframe fails the whole timeline; skipping it would shift the index
            // of those after it.
            if (!area)
                return false;
            areas->addObject(area);
        }
    }
    setAreaList(areas);
    return in.complete();
}

TimelineInfoAreaData* TimelineInfoData::getAreaData(int index) const
{
    return elementAs<TimelineInfoAreaData>(getAreaList(), index);
}

} // namespace data
} // namespace vexa
