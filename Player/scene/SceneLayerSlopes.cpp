// The slopes of a scene layer and the query of those near an object's areas.
#include "scene/SceneLayer.h"

#include "collision/Slope.h"
#include "data/OthersSlopeData.h"
#include "data/SceneData.h"
#include "data/ScenePartOthersData.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vexa {

// Works in two passes: checkConnect() is handed the whole list, so all slopes must be in it before
// the first one looks for its neighbours.
void SceneLayer::createSlopes()
{
    cocos2d::__Array* slopes = getSlopeList();
    data::SceneData* sceneData = getSceneData();
    // The parts are asked for by a zero-based layer, so layer id 1 reads list 0. Without scene
    // data or a slope list the loop is skipped.
    cocos2d::__Array* parts = sceneData && slopes ? sceneData->getScenePartOthersList(getLayerId() - 1) : nullptr;
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        auto* part = dynamic_cast<data::ScenePartOthersData*>(parts->getObjectAtIndex(i));
        auto* data = part ? dynamic_cast<data::OthersSlopeData*>(part->getPart()) : nullptr;
        // A null part also leaves data null, so the type is read only from a part that exists.
        if (!data || part->getOthersType() != data::ScenePartOthersData::Slope)
            continue;
        if (Slope* slope = Slope::create(data, getLayerId(), sceneData)) {
            slopes->addObject(slope);
            addChild(slope, data->getDispPriority());
        }
    }
    if (!slopes || slopes->count() < 2)
        return;
    for (ssize_t i = 0; i < slopes->count(); ++i)
        static_cast<Slope*>(slopes->getObjectAtIndex(i))->checkConnect(slopes);
}

// Wraps collectCollisionSlopes() for callers that want an array. The result is autoreleased, so a
// caller that keeps it must retain it; with no slope near it is empty, not null.
cocos2d::__Array* SceneLayer::getCollisionSlopeList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1,
                                                    const cocos2d::Vec2& move)
{
    auto* result = cocos2d::__Array::create();
    std::vector<Slope*> found;
    collectCollisionSlopes(p0, p1, move, found);
    for (Slope* slope : found)
        result->addObject(slope);
    return result;
}

// Rebuilds _slopeReach so that entry i describes slope i of the list; collectCollisionSlopes()
// relies on the shared index.
void SceneLayer::refreshSlopeCorners(cocos2d::__Array* slopes)
{
    const cocos2d::Mat4& transform = getNodeToParentTransform();
    const float height = _scene ? _scene->getSceneSize().y : -1.0f;
    // The corners are reused while the list, its count, the scene height and the layer's transform
    // are unchanged. The slopes themselves are not compared, so this rests on direct children
    // keeping their place within the layer.
    if (_scene && slopes == _slopesChecked && slopes->count() == _slopesCheckedCount && height == _slopesSceneHeight &&
        std::memcmp(transform.m, _slopesTransform.m, sizeof(transform.m)) == 0)
        return;
    // Without a scene nothing is remembered, and the corners are worked out on each call.
    bool allOwn = _scene != nullptr;
    _slopeReach.clear();
    for (ssize_t i = 0; i < slopes->count(); ++i) {
        auto* slope = static_cast<Slope*>(slopes->getObjectAtIndex(i));
        slope->updateWorldSpaceRect();
        allOwn = allOwn && slope->getParent() == this;
        // Widened by half a unit on every side; a level slope has no height, so touching edges count.
        cocos2d::Rect r = slope->getWorldSpaceRect();
        // A level slope from x 10 to 50 at y 20 gets the reach 9.5 to 50.5 by 19.5 to 20.5.
        r.origin -= cocos2d::Vec2(0.5f, 0.5f);
        r.size = r.size + cocos2d::Size(1.0f, 1.0f);
        _slopeReach.push_back({r.getMinX(), r.getMaxX(), r.getMinY(), r.getMaxY()});
    }
    // Slopes further down (a loop's) follow nodes of their own: they are looked at every time.
    _slopesChecked = allOwn ? slopes : nullptr;
    _slopesCheckedCount = slopes->count();
    _slopesSceneHeight = height;
    _slopesTransform = transform;
}

// Appends to found without clearing it, in list order. This is a coarse test of boxes, so a slope
// found here need not touch the object. The pointers are not retained and hold only as long as the
// slopes do.
void SceneLayer::collectCollisionSlopes(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1, const cocos2d::Vec2& move,
                                        std::vector<Slope*>& found)
{
    cocos2d::__Array* slopes = getSlopeList();
    if (!slopes || slopes->count() == 0)
        return;
    cocos2d::Rect area(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y));
    // Joins the area with the place it had before the move, so that a fast object can't skip a
    // slope lying in between. An area from x 10 to 20 with a move of 30 came from -20 to -10, so
    // -20 to 20 is searched.
    area.merge(cocos2d::Rect(area.origin - move, area.size));
    // Refreshing the ends too keeps the walk onto a linked slope on current points.
    refreshSlopeCorners(slopes);
    const float minX = area.getMinX(), maxX = area.getMaxX(), minY = area.getMinY(), maxY = area.getMaxY();
    for (size_t i = 0; i < _slopeReach.size(); ++i) {
        const SlopeReach& r = _slopeReach[i];
        if (r.maxX >= minX && r.minX <= maxX && r.maxY >= minY && r.minY <= maxY)
            found.push_back(static_cast<Slope*>(slopes->getObjectAtIndex(static_cast<ssize_t>(i))));
    }
}

} // namespace vexa
