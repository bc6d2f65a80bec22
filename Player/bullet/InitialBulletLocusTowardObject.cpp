/*
 * Aims a volley at the nearest allowed target. initial fixes the start position, searches the
 * parent's layer, and spreads the volley around the angle to the target found. The target is
 * stored as well, since BulletLocus::start passes it on to a boomerang.
 */
#include "bullet/InitialBulletLocusTowardObject.h"

#include "GeometryUtils.h"
#include "bullet/BulletLocus.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

InitialBulletLocusTowardObject* InitialBulletLocusTowardObject::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) InitialBulletLocusTowardObject();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InitialBulletLocusTowardObject::initial(Object* parentObject, int connectId, Object* /*bullet*/, int index,
                                             int count)
{
    if (!initialPosition(parentObject, connectId))
        return false;
    Object* target = findTarget(parentObject);
    setTargetObject(target);
    // The aim runs from centre to centre, even when the bullet starts at a connection point.
    // Without a target the volley is still fired, around angle 0.
    const float angle =
        target ? getDegreeFromVector(BulletLocus::getSceneDirection(parentObject->getCenterPosition(), target->getCenterPosition()))
               : 0.0f;
    setSpreadDirection(angle, index, count);
    setDispDirection(getDirectionNoFromDegree(getDegreeFromVector(getDirection())));
    return true;
}

Object* InitialBulletLocusTowardObject::findTarget(Object* parentObject) const
{
    SceneLayer* layer = parentObject->getSceneLayer();
    Scene* scene = layer ? layer->getScene() : nullptr;
    Camera* camera = scene ? scene->getCamera() : nullptr;
    if (!layer || !camera)
        return nullptr;
    const data::ObjectFireBulletSettingData* setting = getObjectFireBulletSettingData();
    const cocos2d::Size screen = camera->getScreenSize();
    // The search starts from the screen diagonal, so a target must be closer than that: 1000 for a
    // screen of 800 by 600.
    float nearest = cocos2d::Vec2(screen.width, screen.height).length();
    Object* target = nullptr;
    cocos2d::__Array* objects = layer->getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
        // Type 0 counts as a player and type 1 as an enemy, each only if the setting allows it. An
        // object without data gets -1 and is passed over.
        if (!((type == 0 && setting->getTowardPlayer()) || (type == 1 && setting->getTowardEnemy())))
            continue;
        if (!camera->isPositionScreenWithinCamera(cocos2d::Rect(object->getPosition(), object->getContentSize())))
            continue;
        const float distance = object->getCenterPosition().distance(parentObject->getCenterPosition());
        // The strict comparison keeps the earlier object in the list when two are equally near.
        if (distance < nearest) {
            nearest = distance;
            target = object;
        }
    }
    return target;
}

} // namespace vexa
