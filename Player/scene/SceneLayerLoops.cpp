// The loops of a scene layer and the query of those near an object's areas.
#include "scene/SceneLayer.h"

#include "data/OthersLoopData.h"
#include "data/SceneData.h"
#include "data/ScenePartOthersData.h"
#include "object/OthersLoopCourse.h"
#include "scene/Scene.h"

#include <algorithm>

namespace vexa {

// Builds the loop courses of a layer from the scene data and finds those near a line between two
// points. Creation puts each loop both in the layer's loop list and under the layer as a child,
// and the query walks that list, so it finds nothing until creation has run.
void SceneLayer::createLoopCourses()
{
    cocos2d::__Array* loops = getLoopCourseList();
    data::SceneData* sceneData = getSceneData();
    // Layer ids start at 1 and the data's lists at 0, so layer 1 reads list 0.
    cocos2d::__Array* parts = sceneData && loops ? sceneData->getScenePartOthersList(getLayerId() - 1) : nullptr;
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        auto* part = dynamic_cast<data::ScenePartOthersData*>(parts->getObjectAtIndex(i));
        auto* data = part ? dynamic_cast<data::OthersLoopData*>(part->getPart()) : nullptr;
        if (!data || part->getOthersType() != data::ScenePartOthersData::Loop)
            continue;
        if (OthersLoopCourse* loop = OthersLoopCourse::create(static_cast<int>(part->getId()), data, sceneData)) {
            loops->addObject(loop);
            addChild(loop, data->getDispPriority());
        }
    }
}

cocos2d::__Array* SceneLayer::getCollisionLoopCourseList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1) const
{
    auto* result = cocos2d::__Array::create();
    cocos2d::__Array* loops = getLoopCourseList();
    // The points may come in either order: (30, 10) and (10, 40) give a box at (10, 10), 20 wide
    // and 30 high.
    const cocos2d::Rect box(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y));
    const Scene* scene = const_cast<SceneLayer*>(this)->getScene();
    for (ssize_t i = 0; loops && i < loops->count(); ++i) {
        auto* loop = static_cast<OthersLoopCourse*>(loops->getObjectAtIndex(i));
        if (Scene::getRectCocos2dFromScene(loop->getRect(), scene).intersectsRect(box))
            result->addObject(loop);
    }
    return result;
}

} // namespace vexa
