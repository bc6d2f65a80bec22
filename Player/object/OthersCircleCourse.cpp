/*
 * Turns an ellipse's centre and two radii into the polyline that the base course walks. init lets
 * setUp make the empty point list, appends the samples and measures them last with calcLength. The
 * data points lend only their ids, and through them speeds and switches; their offsets play no
 * part in the shape.
 */
#include "object/OthersCircleCourse.h"

#include "data/OthersCircleCourseData.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

OthersCircleCourse* OthersCircleCourse::create(int id, data::OthersCircleCourseData* data, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) OthersCircleCourse();
    if (result && result->init(id, data, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool OthersCircleCourse::init(int id, data::OthersCircleCourseData* data, data::SceneData* sceneData)
{
    if (!Node::init() || !data)
        return false;
    _data.reset(data);
    setUp(id, data->getPointList(), data->getLoopCount(), data->getLoopUnlimited(), data->getEndReverseMove(), true);
    const std::vector<DataPoint> points = readDataPoints(data->getPointList());
    const int n = static_cast<int>(points.size());
    // 8n + 2 samples round the ellipse, the last on the first.
    const int divisions = 8 * n + 1;
    for (int u = 0; n > 0 && u <= divisions; ++u) {
        const double a = 2.0 * M_PI * u / divisions;
        // With 2 data points there are 18 samples: 0 to 7 belong to the first, 8 to 17 to the
        // second, the clamp catching 16 and 17.
        const int i = std::min(u / 8, n - 1);
        const cocos2d::Vec2 position(static_cast<float>(data->getX() + data->getRadiusX() * std::sin(a)),
                                     static_cast<float>(data->getY() + data->getRadiusY() * std::cos(a)));
        addCoursePoint(points[i].id, points[(i + 1) % n].id, position, sceneData);
    }
    calcLength();
    return true;
}

} // namespace vexa
