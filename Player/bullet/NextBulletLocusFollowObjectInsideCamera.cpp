/*
 * Supplies the camera kind of homing with its own setting values and target test. The base class
 * runs the test only during its single search after the delay, so a target that leaves the screen
 * later is still followed.
 */
#include "bullet/NextBulletLocusFollowObjectInsideCamera.h"

#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

NextBulletLocusFollowObjectInsideCamera* NextBulletLocusFollowObjectInsideCamera::create(
    data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) NextBulletLocusFollowObjectInsideCamera();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool NextBulletLocusFollowObjectInsideCamera::init(data::ObjectFireBulletSettingData* setting)
{
    // The null test short-circuits before the setting's values are read.
    return setting && initFollow(setting, setting->getFollowObjectInsideCameraStartDelayStart300(),
                                 setting->getFollowObjectInsideCameraStartDelayEnd300(),
                                 setting->getFollowObjectInsideCameraPerformance());
}

bool NextBulletLocusFollowObjectInsideCamera::isCandidate(Object* object) const
{
    const data::ObjectFireBulletSettingData* setting = getObjectFireBulletSettingData();
    // An object without data gets -1, which matches neither type and so is turned down.
    const int type = object->getObjectData() ? object->getObjectData()->getType() : -1;
    if (!((type == 0 && setting->getFollowObjectInsideCameraTargetPlayer()) ||
          (type == 1 && setting->getFollowObjectInsideCameraTargetEnemy())))
        return false;
    // Any missing link from layer to scene to camera makes the object no candidate.
    Scene* scene = object->getSceneLayer() ? object->getSceneLayer()->getScene() : nullptr;
    Camera* camera = scene ? scene->getCamera() : nullptr;
    return camera && camera->isPositionScreenWithinCamera(cocos2d::Rect(object->getPosition(), object->getContentSize()));
}

} // namespace vexa
