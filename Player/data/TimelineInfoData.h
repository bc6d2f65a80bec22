// One area timeline of a direction: wall, hit, attack or connection areas by keyframe.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/TimelineInfoAreaData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TimelineInfoData : public cocos2d::Ref {
public:
    static TimelineInfoData* create(const rapidjson::Value& json);

    enum EnumTimelineType { Wall = 0, Hit = 1, Attack = 2, Connection = 3 };

    TimelineInfoAreaData* getAreaData(int index) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, TimelineType, 0)
    VEXA_RETAIN(cocos2d::__Array, AreaList)

protected:
    TimelineInfoData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
