/*
 * Shapes a loop as a spline from a start point round a circle to an end point, and keeps it twice:
 * as course points for movement and as a chain of slopes for collision. The enter and exit checks
 * tell whether an object is moving into either opening, checkHit and checkHitAhead whether it
 * touches the track now or would after repeating its last move. moveCourse then carries a cursor
 * along the vertices and supplies the angle of the track. init must have succeeded before any of
 * these, since they index vertices and slopes without checking.
 */
#include "object/OthersLoopCourse.h"

#include "SplineInterp.h"
#include "collision/Slope.h"
#include "data/OthersLoopData.h"
#include "object/Object.h"
#include "object/ObjectLoopMove.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace vexa {

namespace {

constexpr int kKnotCount = 7;
// Six intervals of eight samples plus the closing one: 6 * 8 + 1 = 49, so sample 8 * t lies on
// knot t.
constexpr int kSampleCount = 49; // eight per knot interval

cocos2d::Rect spanned(const cocos2d::Vec2& a, const cocos2d::Vec2& b)
{
    return cocos2d::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y));
}

cocos2d::Rect unite(const cocos2d::Rect& a, const cocos2d::Rect& b)
{
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return cocos2d::Rect(minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX, std::max(a.getMaxY(), b.getMaxY()) - minY);
}

} // namespace

OthersLoopCourse* OthersLoopCourse::create(int id, data::OthersLoopData* data, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) OthersLoopCourse();
    if (result && result->init(id, data, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool OthersLoopCourse::init(int id, data::OthersLoopData* data, data::SceneData* sceneData)
{
    if (!Node::init() || !data)
        return false;
    _data.reset(data);
    // There are no data points here and so no speed to look up by id, which is why moveCourse
    // takes the speed as an argument.
    setUp(id, nullptr, 1, false, false, false);
    const float radius = static_cast<float>(data->getRadius());
    const double rotation = data->getRotation() * M_PI / 180.0;
    const float s = static_cast<float>(std::sin(rotation));
    const float c = static_cast<float>(std::cos(rotation));
    const cocos2d::Vec2 centre(static_cast<float>(data->getX()), static_cast<float>(data->getY()));
    // Start, bottom, right, top, left, bottom again, end (unrotated, scene coordinates).
    const cocos2d::Vec2 knots[kKnotCount] = {
        cocos2d::Vec2(static_cast<float>(data->getStartX()), static_cast<float>(data->getStartY())),
        centre + cocos2d::Vec2(-radius * s, radius * c), centre + cocos2d::Vec2(radius * c, radius * s),
        centre + cocos2d::Vec2(radius * s, -radius * c), centre + cocos2d::Vec2(-radius * c, -radius * s),
        centre + cocos2d::Vec2(-radius * s, radius * c),
        cocos2d::Vec2(static_cast<float>(data->getEndX()), static_cast<float>(data->getEndY()))};
    SplineInterp x;
    SplineInterp y;
    for (int t = 0; t < kKnotCount; ++t) {
        x.AddPoint(t, knots[t].x);
        y.AddPoint(t, knots[t].y);
    }
    std::vector<cocos2d::Vec2> samples;
    for (int i = 0; i < kSampleCount; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        samples.emplace_back(x.GetInterpolated(t), y.GetInterpolated(t));
        addCoursePoint(i + 1, i + 1, samples.back(), sceneData);
        // The first sample starts the rectangle by itself; uniting it with an empty one would pull
        // in the origin. The result is in scene coordinates, unlike the course points.
        _rect = i == 0 ? cocos2d::Rect(samples.back(), cocos2d::Size::ZERO) : unite(_rect, cocos2d::Rect(samples.back(), cocos2d::Size::ZERO));
    }
    calcLength();
    setSlopeList(cocos2d::__Array::create());
    // Each slope spans four samples, half a knot interval: 0 and 1 run from the start to the
    // bottom, 2 to 5 up the right side to the top, 6 to 9 down the left side, and from 10 on to
    // the end. Slope 11 would end on sample 48, the last, so kSlopeCount can be at most 12. The
    // flag set for 4 to 7 marks the upper half of the circle.
    for (int j = 0; j < kSlopeCount; ++j) {
        Slope* slope = Slope::create(samples[4 * j], samples[4 * j + 4], j >= 4 && j <= 7, false);
        if (!slope)
            return false;
        if (j == 0 || j == kSlopeCount - 1)
            slope->setMove(true);
        addChild(slope);
        getSlopeList()->addObject(slope);
    }
    const ssize_t n = getCoursePointList()->count();
    _moveToRightEnter = pointAt(1)->position.x - pointAt(0)->position.x > 0.0f;
    // Taken from the end back into the track, the way an object enters through the exit.
    _moveToRightExit = pointAt(n - 2)->position.x - pointAt(n - 1)->position.x > 0.0f;
    return true;
}

// The last vertex has no segment after it, so the index is clamped to the last segment. The vector
// points forward along the course even for a cursor in reverse.
cocos2d::Vec2 OthersLoopCourse::segmentAngleSource(int index) const
{
    const ssize_t n = getCoursePointList()->count();
    const ssize_t i = std::min<ssize_t>(std::max(index, 0), n - 2);
    return pointAt(i + 1)->position - pointAt(i)->position;
}

// Unlike the base course this never wraps or turns: what is left of the step at either end is
// dropped and ended is set. Going forward, a landing exactly on the end is reported only by the
// next call; in reverse, reaching 0 is reported at once.
cocos2d::Vec2 OthersLoopCourse::moveCourse(ObjectLoopMove* cursor, float factor, float speed, float& angle, bool& ended)
{
    ended = false;
    float a = speed * factor;
    float d = std::max(0.0f, std::min(cursor->getMoveDist(), getLength()));
    int pointId = 0;
    int index = cursor->getCurrentPointIdx();
    cocos2d::Vec2 result = cursor->getReverseMove() ? locateBackward(d, pointId, index) : locateForward(d, pointId, index);
    auto angleOf = [](const cocos2d::Vec2& segment) {
        const cocos2d::Vec2 n = segment.getNormalized();
        // The clamp keeps a component rounded just above 1 from making acos return NaN. Rising
        // segments get negative angles: (1, 1) gives -45, (1, -1) gives 45 and (0, 1) gives -90.
        const float degrees = static_cast<float>(std::acos(std::max(-1.0f, std::min(1.0f, n.x))) * 180.0 / M_PI);
        return segment.y >= 0.0f ? -degrees : degrees;
    };
    angle = angleOf(segmentAngleSource(index));
    while (a > 0.0f) {
        bool atEnd;
        if (!cursor->getReverseMove()) {
            atEnd = getLength() < d + a;
            const float step = atEnd ? getLength() - d : a;
            d += step;
            a -= step;
            result = locateForward(d, pointId, index);
        } else {
            atEnd = d - a <= 0.0f;
            const float step = atEnd ? d : a;
            d -= step;
            a -= step;
            result = locateBackward(d, pointId, index);
        }
        cursor->setCurrentPointIdx(std::max(0, index));
        angle = angleOf(segmentAngleSource(index));
        if (atEnd) {
            a = 0.0f;
            ended = true;
        }
    }
    cursor->setMoveDist(d);
    return result;
}

// The difference is taken after converting both positions, so the move is in the same layer
// coordinates as the course points and hit boxes.
cocos2d::Vec2 OthersLoopCourse::frameMove(Object* object)
{
    const Scene* scene = object->getSceneLayer() ? object->getSceneLayer()->getScene() : nullptr;
    return Scene::getPositionCocos2dFromScene(object->getPosition(), scene) -
           Scene::getPositionCocos2dFromScene(object->getOldPosition(), scene);
}

// Here direction points into the loop through the opening, so an opening disabled from the left is
// one entered towards positive x. The object must move within 90 degrees of that direction.
bool OthersLoopCourse::checkHitOpening(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max,
                                       const cocos2d::Vec2& direction, const cocos2d::Rect& area) const
{
    const cocos2d::Vec2 move = frameMove(object);
    if (move.x == 0.0f)
        return false;
    const data::OthersLoopData* data = getLoopData();
    if ((data->getDisabledFromLeft() && direction.x > 0.0f) || (data->getDisabledFromRight() && direction.x < 0.0f))
        return false;
    if (move.getNormalized().dot(direction.getNormalized()) <= 0.0f)
        return false;
    const cocos2d::Rect box(min, cocos2d::Size(max.x - min.x, max.y - min.y));
    // The box is also tested where it was before the move, so that an object that has just passed
    // over the area in one frame still counts.
    const cocos2d::Rect back(box.origin - move, box.size);
    if (!box.intersectsRect(area) && !back.intersectsRect(area))
        return false;
    const float needed = static_cast<float>(data->getNeedMove());
    // Squaring drops the sign, so both directions are measured alike: with a needed move of 5, a
    // horizontal move of -6 passes (36 against 25) and -4 fails (16). The vertical part is
    // ignored.
    return !(data->getNeedMoveFlag() && move.x * move.x < needed * needed);
}

bool OthersLoopCourse::checkHitEnter(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max) const
{
    return checkHitOpening(object, min, max, pointAt(1)->position - pointAt(0)->position,
                           spanned(pointAt(0)->position, pointAt(4)->position));
}

// Mirror of checkHitEnter on the last five vertices, with the direction running from the end back
// into the track.
bool OthersLoopCourse::checkHitExit(Object* object, const cocos2d::Vec2& min, const cocos2d::Vec2& max) const
{
    const ssize_t n = getCoursePointList()->count();
    return checkHitOpening(object, min, max, pointAt(n - 2)->position - pointAt(n - 1)->position,
                           spanned(pointAt(n - 5)->position, pointAt(n - 1)->position));
}

// Refreshes each slope's rectangle before reading it. The first is taken alone, since uniting it
// with the empty result would stretch the area to the origin.
cocos2d::Rect OthersLoopCourse::slopeRects(int first, int last)
{
    cocos2d::Rect result;
    for (int j = first; j <= last; ++j) {
        auto* slope = static_cast<Slope*>(getSlopeList()->getObjectAtIndex(j));
        slope->updateWorldSpaceRect();
        result = j == first ? slope->getWorldSpaceRect() : unite(result, slope->getWorldSpaceRect());
    }
    return result;
}

// The lowest index wins when the box touches several slopes, so the range passed in decides which
// part of the track is preferred.
Slope* OthersLoopCourse::hitSlope(int first, int last, const cocos2d::Rect& box)
{
    for (int j = first; j <= last; ++j) {
        auto* slope = static_cast<Slope*>(getSlopeList()->getObjectAtIndex(j));
        slope->updateWorldSpaceRect();
        if (slope->checkHitRect(box))
            return slope;
    }
    return nullptr;
}

// The outputs are written only on a hit; on false the caller's position and onTop stay as they
// were.
bool OthersLoopCourse::checkHit(Object* object, cocos2d::Vec2& position, const cocos2d::Vec2& min,
                                const cocos2d::Vec2& max, bool& onTop)
{
    const cocos2d::Vec2 move = frameMove(object);
    const cocos2d::Rect box(min, cocos2d::Size(max.x - min.x, max.y - min.y));
    Slope* hit = hitTrack(object, box, cocos2d::Rect(box.origin - move, box.size));
    if (!hit)
        return false;
    // The object stays where it is; whether it stands on the track or hangs under it.
    const Scene* scene = object->getSceneLayer() ? object->getSceneLayer()->getScene() : nullptr;
    position = Scene::getPositionCocos2dFromScene(object->getPosition(), scene);
    onTop = hit->checkUpSide(cocos2d::Vec2(box.getMidX(), box.getMidY()));
    return true;
}

bool OthersLoopCourse::checkHitAhead(Object* object, cocos2d::Vec2& position, const cocos2d::Vec2& min,
                                     const cocos2d::Vec2& max, bool& onTop)
{
    const cocos2d::Vec2 move = frameMove(object);
    const cocos2d::Rect now(min, cocos2d::Size(max.x - min.x, max.y - min.y));
    // Assumes the last move repeats: a box at x = 10 that moved by 4 is tested at 14, with 10 as
    // its previous place.
    const cocos2d::Rect ahead(now.origin + move, now.size);
    Slope* hit = hitTrack(object, ahead, now);
    if (!hit)
        return false;
    // Where the same move would bring the object next frame.
    const Scene* scene = object->getSceneLayer() ? object->getSceneLayer()->getScene() : nullptr;
    position = Scene::getPositionCocos2dFromScene(object->getPosition(), scene) + move;
    onTop = hit->checkUpSide(cocos2d::Vec2(ahead.getMidX(), ahead.getMidY()));
    return true;
}

// The track passes the bottom twice, so a box there can touch both the way in and the way out. The
// direction of travel settles which half is tried first: slopes 0 to 5 going forward, 6 to the
// last in reverse. An object without a loop move counts as going forward.
Slope* OthersLoopCourse::hitTrack(Object* object, const cocos2d::Rect& box, const cocos2d::Rect& previous)
{
    const int last = kSlopeCount - 1;
    const bool reverse = object->getObjectLoopMove() && object->getObjectLoopMove()->getReverseMove();
    // The whole range is tried with the current box before the previous one, so a slope touched
    // now outranks one touched only before the move.
    auto test = [&](int first, int to) -> Slope* {
        Slope* slope = hitSlope(first, to, box);
        return slope ? slope : hitSlope(first, to, previous);
    };
    const cocos2d::Rect entrance = slopeRects(0, 1);
    const cocos2d::Rect exit = slopeRects(last - 1, last);
    Slope* hit = nullptr;
    for (int pass = 0; pass < 2 && !hit; ++pass) {
        // Going forward, pass 0 tries the entrance and pass 1 the exit; in reverse the order
        // swaps. The second pass runs only if the first found nothing.
        const bool entrancePass = (pass == 0) != reverse;
        if (entrancePass && box.intersectsRect(entrance))
            hit = test(0, 5);
        else if (!entrancePass && box.intersectsRect(exit))
            hit = test(6, last);
    }
    // Covers a box on the circle away from both openings. Only the half belonging to the direction
    // is tested, so going forward a box touching just the left side finds no slope here.
    if (!hit && box.intersectsRect(slopeRects(2, 9)))
        hit = reverse ? test(6, last) : test(0, 5);
    return hit;
}

} // namespace vexa
