/*
 * Builds the shared polyline of a course and walks cursors along it. A subclass calls setUp, then
 * addCoursePoint for each vertex, then calcLength; only after that do the distances mean anything.
 * moveCourse keeps all progress in the cursor (distance, point id, index, direction, loops done),
 * so several cursors can share one course. It turns a distance into a place with locateForward or
 * locateBackward, and the point id found there selects the speed and the switch assignments from
 * the data points.
 */
#include "object/OthersCourse.h"

#include "GameManager.h"
#include "data/OthersCircleCourseData.h"
#include "data/OthersCurveCourseData.h"
#include "data/OthersLineCourseData.h"
#include "data/OthersPointData.h"
#include "object/ObjectCourseMove.h"
#include "object/OthersCircleCourse.h"
#include "object/OthersCurveCourse.h"
#include "object/OthersLineCourse.h"
#include "scene/Scene.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

// Each coordinate taken exactly when both ends agree, so a straight segment stays straight.
cocos2d::Vec2 between(const cocos2d::Vec2& a, const cocos2d::Vec2& b, float t)
{
    return cocos2d::Vec2(a.x == b.x ? a.x : a.x + (b.x - a.x) * t, a.y == b.y ? a.y : a.y + (b.y - a.y) * t);
}

} // namespace

OthersCourse::CoursePoint* OthersCourse::CoursePoint::create(int pointId, int nextPointId, const cocos2d::Vec2& position)
{
    auto* result = new (std::nothrow) CoursePoint();
    if (!result)
        return nullptr;
    result->pointId = pointId;
    result->nextPointId = nextPointId;
    result->position = position;
    result->autorelease();
    return result;
}

// The course comes back autoreleased, so the caller must retain it or add it to a parent. A null
// part fails every cast and gives null, as does a failed init.
OthersCourse* OthersCourse::createForPart(int id, data::OthersData* part, data::SceneData* sceneData)
{
    if (auto* curve = dynamic_cast<data::OthersCurveCourseData*>(part))
        return OthersCurveCourse::create(id, curve, sceneData);
    if (auto* line = dynamic_cast<data::OthersLineCourseData*>(part))
        return OthersLineCourse::create(id, line, sceneData);
    if (auto* circle = dynamic_cast<data::OthersCircleCourseData*>(part))
        return OthersCircleCourse::create(id, circle, sceneData);
    return nullptr;
}

std::vector<OthersCourse::DataPoint> OthersCourse::readDataPoints(cocos2d::__Array* list)
{
    std::vector<DataPoint> points;
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        if (auto* point = dynamic_cast<data::OthersPointData*>(list->getObjectAtIndex(i)))
            points.push_back({point->getId(), cocos2d::Vec2(static_cast<float>(point->getOffsetX()),
                                                            static_cast<float>(point->getOffsetY()))});
    }
    return points;
}

// Must run before the first addCoursePoint, since it creates the list that one appends to. Null
// data points become an empty array, so the lookups by id need no null check.
void OthersCourse::setUp(int id, cocos2d::__Array* dataPoints, int loopCount, bool loopUnlimited, bool reverseMove,
                         bool connectEndStart)
{
    _id = id;
    _dataPoints.reset(dataPoints ? dataPoints : cocos2d::__Array::create());
    setCoursePointList(cocos2d::__Array::create());
    _loopCount = loopCount;
    _loopUnlimited = loopUnlimited;
    _reverseMove = reverseMove;
    _connectEndStart = connectEndStart;
}

void OthersCourse::addCoursePoint(int pointId, int nextPointId, const cocos2d::Vec2& scenePosition,
                                  data::SceneData* sceneData)
{
    if (CoursePoint* point =
            CoursePoint::create(pointId, nextPointId, Scene::getPositionCocos2dFromScene(scenePosition, sceneData)))
        getCoursePointList()->addObject(point);
}

// Run it again after any change to the vertices. The last vertex keeps nextLength 0 and the first
// prevLength 0, which the locate methods rely on; with fewer than two vertices the length is 0.
void OthersCourse::calcLength()
{
    _length = 0.0f;
    const ssize_t count = getCoursePointList()->count();
    for (ssize_t i = 0; i + 1 < count; ++i) {
        CoursePoint* a = pointAt(i);
        CoursePoint* b = pointAt(i + 1);
        const float d = a->position.distance(b->position);
        a->nextLength = d;
        b->prevLength = d;
        _length += d;
    }
}

// Unchecked: the index must be in range and the list may hold nothing but CoursePoint objects.
OthersCourse::CoursePoint* OthersCourse::pointAt(ssize_t index) const
{
    return static_cast<CoursePoint*>(getCoursePointList()->getObjectAtIndex(index));
}

float OthersCourse::getMoveSpeed(int pointId)
{
    for (ssize_t i = 0; i < getDataPoints()->count(); ++i) {
        auto* point = dynamic_cast<data::OthersPointData*>(getDataPoints()->getObjectAtIndex(i));
        if (point && point->getId() == pointId)
            return static_cast<float>(point->getMove());
    }
    return 0.0f;
}

void OthersCourse::changeSwitchVariable(int pointId)
{
    // No stop at the first match: data points sharing an id all run their assignments, whereas
    // getMoveSpeed takes the first one's speed.
    for (ssize_t i = 0; i < getDataPoints()->count(); ++i) {
        auto* point = dynamic_cast<data::OthersPointData*>(getDataPoints()->getObjectAtIndex(i));
        if (point && point->getId() == pointId)
            GameManager::getInstance()->calcSwichVariableChange(point->getSwitchVariableAssignList());
    }
}

// Needs at least one vertex. A distance exactly on a vertex belongs to the segment before it: with
// lengths 100 and 50, g = 100 gives index 0, and g = 120 gives index 1 and a fraction of 20 / 50 =
// 0.4.
cocos2d::Vec2 OthersCourse::locateForward(float g, int& pointId, int& index) const
{
    const ssize_t count = getCoursePointList()->count();
    float s = 0.0f;
    for (ssize_t i = 0; i < count; ++i) {
        CoursePoint* point = pointAt(i);
        if (s <= g && g <= s + point->nextLength) {
            pointId = point->pointId;
            index = static_cast<int>(i);
            if (i + 1 >= count || point->nextLength <= 0.0f)
                return point->position;
            return between(point->position, pointAt(i + 1)->position, (g - s) / point->nextLength);
        }
        s += point->nextLength;
    }
    // Past the last sum by rounding: the last point.
    CoursePoint* last = pointAt(count - 1);
    pointId = last->pointId;
    index = static_cast<int>(count - 1);
    return last->position;
}

// Mirror of locateForward, summing down from the total length. It reports the id after the
// segment, the point last left when travelling backwards, and a distance on a vertex belongs to
// the later segment. With lengths 100 and 50, g = 120 gives (50 - 30) / 50 = 0.4 along the second
// segment.
cocos2d::Vec2 OthersCourse::locateBackward(float g, int& pointId, int& index) const
{
    const ssize_t count = getCoursePointList()->count();
    float s = _length;
    for (ssize_t n = count - 1; n >= 1; --n) {
        CoursePoint* point = pointAt(n);
        if (s - point->prevLength <= g && g <= s) {
            CoursePoint* previous = pointAt(n - 1);
            pointId = previous->nextPointId;
            index = static_cast<int>(n - 1);
            if (point->prevLength <= 0.0f)
                return point->position;
            return between(previous->position, point->position, (point->prevLength - (s - g)) / point->prevLength);
        }
        s -= point->prevLength;
    }
    CoursePoint* first = pointAt(0);
    pointId = first->nextPointId;
    index = 0;
    return first->position;
}

cocos2d::Vec2 OthersCourse::moveCourse(ObjectCourseMove* cursor, float factor, bool& ended)
{
    ended = false;
    const ssize_t count = getCoursePointList()->count();
    if (count == 0)
        return cocos2d::Vec2::ZERO;
    const ssize_t lastIndex = count - 1;
    // The first call only places the cursor on the first vertex carrying its point id; it travels
    // nothing and runs no assignments. Starting at the third vertex after lengths 100 and 50 sets
    // the distance to 150.
    if (cursor->getIsFirst()) {
        cursor->setIsFirst(false);
        float sum = 0.0f;
        for (ssize_t i = 0; i < count; ++i) {
            if (pointAt(i)->pointId == cursor->getCurrentPointId()) {
                cursor->setCurrentPointIdx(static_cast<int>(i));
                cursor->setMoveDist(sum);
                return pointAt(i)->position;
            }
            sum += pointAt(i)->nextLength;
        }
        // A start point that is not on the course: the course's own start.
        cursor->setCurrentPointId(pointAt(0)->pointId);
        cursor->setCurrentPointIdx(0);
        cursor->setMoveDist(0.0f);
        return pointAt(0)->position;
    }
    float g = std::max(0.0f, std::min(cursor->getMoveDist(), _length));
    int pointId = cursor->getCurrentPointId();
    int index = cursor->getCurrentPointIdx();
    // Where the cursor stands: a segment of speed 0 keeps the object there.
    cocos2d::Vec2 result = cursor->getReverseMove() ? locateBackward(g, pointId, index) : locateForward(g, pointId, index);
    // Looked up once per call, so the whole step keeps the speed of the point it began on, even
    // when it crosses into a segment with another speed.
    float e = getMoveSpeed(cursor->getCurrentPointId()) * factor;
    // A course without length has nowhere to go.
    if (_length <= 0.0f)
        e = 0.0f;
    const auto loopsRemain = [&]() { return _loopUnlimited || cursor->getLoopCount() < _loopCount; };
    // Clamped, because a cursor resting at the end of its last loop comes through here again on
    // each call.
    const auto countLoop = [&]() {
        if (!_loopUnlimited)
            cursor->setLoopCount(std::min(cursor->getLoopCount() + 1, _loopCount));
    };
    while (e > 0.0f) {
        const int before = cursor->getCurrentPointId();
        if (!cursor->getReverseMove()) {
            // Landing exactly on the end does not count as reaching it: with length 100, g = 90
            // and e = 10 the cursor rests at 100, and the next call handles the end with a step of
            // 0. The backward branch handles an exact arrival at once.
            const bool atEnd = g + e > _length;
            const float step = atEnd ? _length - g : e;
            g += step;
            e -= step;
            result = locateForward(g, pointId, index);
            cursor->setCurrentPointId(pointId);
            cursor->setCurrentPointIdx(index);
            if (atEnd) {
                // Turning round counts no loop; only the return to the start does, so one loop is
                // there and back. The id set here equals the one locateBackward reports on the
                // last segment, which keeps the end point's assignments from running twice.
                if (_reverseMove) {
                    // The rest is travelled backwards.
                    cursor->setReverseMove(true);
                    cursor->setCurrentPointId(pointAt(_connectEndStart ? 0 : lastIndex)->pointId);
                    cursor->setCurrentPointIdx(static_cast<int>(lastIndex));
                } else {
                    countLoop();
                    if (loopsRemain()) {
                        if (_connectEndStart) {
                            cursor->setCurrentPointId(pointAt(0)->pointId);
                            cursor->setCurrentPointIdx(0);
                        } else {
                            // An open course jumps from its last point to its first, so the last
                            // point's assignments run here, before the next round of the while
                            // loop replaces the id. With length 100, g = 95 and e = 12, the
                            // remaining 7 are travelled from the start.
                            ended = true;
                            changeSwitchVariable(pointAt(lastIndex)->pointId);
                        }
                        g = 0.0f;
                    } else {
                        cursor->setCurrentPointId(pointAt(_connectEndStart ? 0 : lastIndex)->pointId);
                        e = 0.0f;
                    }
                }
            }
        } else {
            const bool atStart = g - e <= 0.0f;
            const float step = atStart ? g : e;
            g -= step;
            e -= step;
            result = locateBackward(g, pointId, index);
            cursor->setCurrentPointId(pointId);
            cursor->setCurrentPointIdx(index);
            if (atStart) {
                countLoop();
                cursor->setCurrentPointId(pointAt(0)->pointId);
                cursor->setCurrentPointIdx(static_cast<int>(lastIndex));
                if (loopsRemain())
                    cursor->setReverseMove(false);
                else
                    e = 0.0f;
            }
        }
        // Compared per step, so a cursor resting on a finished course, whose id is set back to the
        // same value each call, does not run the assignments again.
        if (cursor->getCurrentPointId() != before)
            changeSwitchVariable(cursor->getCurrentPointId());
    }
    cursor->setMoveDist(g);
    return result;
}

} // namespace vexa
