// The loop check of an object's wall areas: entering a loop starts the run round it.
#include "collision/ObjectCollision.h"

#include "object/Object.h"
#include "object/ObjectLoopMove.h"
#include "object/OthersLoopCourse.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <vector>

namespace vexa {

cocos2d::__Array* ObjectCollision::getCollisionLoopCourseListOfLayer(const cocos2d::Vec2& min,
                                                                    const cocos2d::Vec2& max) const
{
    SceneLayer* layer = _object->getSceneLayer();
    return layer ? layer->getCollisionLoopCourseList(min, max) : nullptr;
}

void ObjectCollision::updateLoopCourse()
{
    ObjectLoopMove* loopMove = _object->getObjectLoopMove();
    SceneLayer* layer = _object->getSceneLayer();
    // The layer's loops first: most layers have none, and then the loop move is not looked at.
    if (!layer || !layer->getLoopCourseList() || layer->getLoopCourseList()->count() == 0 || !loopMove ||
        loopMove->getMoving())
        return;
    // The bounds of the wall areas as the list gives them: the last area decides. Without wall
    // areas there is nothing to enter a loop with.
    std::vector<Vertex4> walls;
    _object->getTimelineList(0, walls);
    if (walls.empty())
        return;
    cocos2d::Vec2 centre, min, max;
    getAreaArrayBounds(walls, centre, min, max);
    cocos2d::__Array* loops = getCollisionLoopCourseListOfLayer(min, max);
    for (ssize_t i = 0; i < loops->count(); ++i) {
        auto* loop = static_cast<OthersLoopCourse*>(loops->getObjectAtIndex(i));
        if (loop->checkHitEnter(_object, min, max)) {
            loopMove->startMove(loop, false);
            return;
        }
        if (loop->checkHitExit(_object, min, max)) {
            loopMove->startMove(loop, true);
            return;
        }
        cocos2d::Vec2 position;
        bool onTop = false;
        if (loop->checkHit(_object, position, min, max, onTop)) {
            int bit = kWallDown;
            if (!onTop) {
                position.y -= 7.0f;
                bit = kWallUp;
            }
            _object->setPosition(Scene::getPositionCocos2dFromScene(position, layer->getScene()));
            _object->setSlopeBit(bit);
            return;
        }
    }
}

} // namespace vexa
