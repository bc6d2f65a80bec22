/*
 * Makes one vertex per data point, placed at the course's position plus the point's offset, and
 * leaves the measuring to calcLength once all are added.
 */
#include "object/OthersLineCourse.h"

#include "data/OthersLineCourseData.h"

#include <new>

namespace vexa {

OthersLineCourse* OthersLineCourse::create(int id, data::OthersLineCourseData* data, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) OthersLineCourse();
    if (result && result->init(id, data, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool OthersLineCourse::init(int id, data::OthersLineCourseData* data, data::SceneData* sceneData)
{
    if (!Node::init() || !data)
        return false;
    _data.reset(data);
    setUp(id, data->getPointList(), data->getLoopCount(), data->getLoopUnlimited(), data->getEndReverseMove(),
          data->getConnectEndAndStart());
    const std::vector<DataPoint> points = readDataPoints(data->getPointList());
    const size_t n = points.size();
    // A closed course of 3 points gets 4 vertices, the last being point 0 with point 1 after it.
    // Without points m is 0, so the modulo by n below is never reached.
    const size_t m = n > 0 && data->getConnectEndAndStart() ? n + 1 : n;
    const cocos2d::Vec2 origin(static_cast<float>(data->getX()), static_cast<float>(data->getY()));
    for (size_t k = 0; k < m; ++k) {
        const DataPoint& point = points[k % n];
        addCoursePoint(point.id, points[(k + 1) % n].id, origin + point.offset, sceneData);
    }
    calcLength();
    return true;
}

} // namespace vexa
