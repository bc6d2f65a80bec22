/*
 * Lays a spline through the data points, one spline each for x and y with the point's index as
 * parameter, and samples it into course points. The knots must all be added before the first
 * sample is taken, and calcLength comes last.
 */
#include "object/OthersCurveCourse.h"

#include "SplineInterp.h"
#include "data/OthersCurveCourseData.h"

#include <algorithm>
#include <new>

namespace vexa {

OthersCurveCourse* OthersCurveCourse::create(int id, data::OthersCurveCourseData* data, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) OthersCurveCourse();
    if (result && result->init(id, data, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool OthersCurveCourse::init(int id, data::OthersCurveCourseData* data, data::SceneData* sceneData)
{
    if (!Node::init() || !data)
        return false;
    _data.reset(data);
    const bool closed = data->getConnectEndAndStart();
    setUp(id, data->getPointList(), data->getLoopCount(), data->getLoopUnlimited(), data->getEndReverseMove(), closed);
    const std::vector<DataPoint> points = readDataPoints(data->getPointList());
    const int n = static_cast<int>(points.size());
    // Leaves before knot can divide by n = 0. The course is still valid, with no vertices, and
    // moveCourse answers the zero vector for it.
    if (n == 0) {
        calcLength();
        return true;
    }
    const cocos2d::Vec2 origin(static_cast<float>(data->getX()), static_cast<float>(data->getY()));
    const auto knot = [&](int index) { return origin + points[((index % n) + n) % n].offset; };
    SplineInterp x;
    SplineInterp y;
    // A closed curve gets two knots more at each end, so that it closes smoothly.
    const int first = closed ? -2 : 0;
    // With 3 points a closed curve gets the knots 1, 2, 0, 1, 2, 0, 1 at t = -2 to 4; the double
    // modulo in knot wraps the negative indices.
    const int last = closed ? n + 1 : n - 1;
    for (int t = first; t <= last; ++t) {
        x.AddPoint(t, knot(t).x);
        y.AddPoint(t, knot(t).y);
    }
    // For 3 points, closed gives 25 samples up to t = 3, the first point again; open gives 17, up
    // to t = 2, the last point.
    const int samples = closed ? 8 * n + 1 : std::max(1, 8 * n - 7);
    for (int u = 0; u < samples; ++u) {
        const float t = static_cast<float>(u) / 8.0f;
        const int i = std::min(u / 8, n - 1);
        const bool lastOfOpen = !closed && u == samples - 1;
        addCoursePoint(points[i].id, lastOfOpen ? points[i].id : points[(i + 1) % n].id,
                       cocos2d::Vec2(x.GetInterpolated(t), y.GetInterpolated(t)), sceneData);
    }
    calcLength();
    return true;
}

} // namespace vexa
