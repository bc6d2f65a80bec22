// The data points of a course part, read once for the course builders.
#pragma once

#include "base/CCArray.h"
#include "data/OthersPointData.h"
#include "math/Vec2.h"

#include <vector>

namespace vexa {

struct OthersCourseDataPoint {
    int id = 0;
    cocos2d::Vec2 offset;
};

// The points in data order; entries that are not points are skipped.
inline std::vector<OthersCourseDataPoint> readCourseDataPoints(cocos2d::__Array* list)
{
    std::vector<OthersCourseDataPoint> points;
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        if (auto* point = dynamic_cast<data::OthersPointData*>(list->getObjectAtIndex(i)))
            points.push_back({point->getId(), cocos2d::Vec2(static_cast<float>(point->getOffsetX()),
                                                            static_cast<float>(point->getOffsetY()))});
    }
    return points;
}

} // namespace vexa
