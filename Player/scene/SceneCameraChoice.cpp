// The scene's choice of camera part and of what the camera follows.
#include "scene/Scene.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/ScenePartOthersData.h"
#include "object/Object.h"
#include "scene/CameraObject.h"
#include "scene/SceneLayer.h"

#include <algorithm>

namespace vexa {

void Scene::createCameraObjects()
{
    setCameraObjectList(cocos2d::__Array::create());
    auto* layers = getSceneData()->getLayerList();
    const int layerCount = layers ? static_cast<int>(layers->count()) : 0;
    for (int index = 0; index < layerCount; ++index) {
        cocos2d::__Array* parts = getSceneData()->getScenePartOthersList(index);
        for (ssize_t i = 0; parts && i < parts->count(); ++i) {
            auto* part = dynamic_cast<data::ScenePartOthersData*>(parts->getObjectAtIndex(i));
            auto* camera = part ? dynamic_cast<data::OthersCameraData*>(part->getPart()) : nullptr;
            if (!part || part->getOthersType() != 0 || !camera)
                continue;
            if (CameraObject* object = CameraObject::create(static_cast<int>(part->getId()), camera)) {
                getCameraObjectList()->addObject(object);
                addChild(object);
            }
        }
    }
}

CameraObject* Scene::getInitialCameraObject() const
{
    CameraObject* best = nullptr;
    cocos2d::__Array* list = getCameraObjectList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* object = static_cast<CameraObject*>(list->getObjectAtIndex(i));
        if (!best || object->getId() < best->getId())
            best = object;
    }
    return best;
}

void Scene::changeCamera(CameraObject* cameraObject)
{
    Camera* camera = getCamera();
    if (!cameraObject || !camera)
        return;
    data::OthersCameraData* d = cameraObject->getCameraData();
    Object* player = getObjectPlayer();
    const cocos2d::Vec2 p = d->getInitialPlayerPosition()
                                ? (player ? player->getCenterPosition() : cocos2d::Vec2::ZERO)
                                : cocos2d::Vec2(d->getX() + d->getWidth() * 0.5f, d->getY() + d->getHeight() * 0.5f);
    camera->setTargetPosition(p, true, true);
    camera->setDisplaySize(static_cast<float>(d->getWidth()), static_cast<float>(d->getHeight()));
    switch (d->getFollowTargetType()) {
    case 0:
        if (player)
            camera->setTargetObject(player, true);
        break;
    case 1: {
        cocos2d::__Array* objects = getObjectAll(d->getObjectId(), SceneLayer::kTypeScene);
        if (objects->count() > 0)
            camera->setTargetObject(static_cast<Object*>(objects->getObjectAtIndex(0)), true);
        break;
    }
    default:
        // Courses are followed as their fixed point until course moves are available.
        camera->setTargetFixedPosition(p, true);
        break;
    }
    setCurrentCameraObject(cameraObject);
}

bool Scene::readCameraSwitch(CameraObject* cameraObject) const
{
    data::OthersCameraData* d = cameraObject->getCameraData();
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    const int owner = d->getSwitchObjectId();
    if (owner < 0)
        return true;
    if (!play)
        return cameraObject->getSwitchValue();
    if (owner == 0) {
        data::PlaySwitchData* common = play->getCommonSwitchData(d->getSwitchId());
        return common ? common->getValue() : cameraObject->getSwitchValue();
    }
    int qualifier = d->getSwitchQualifierId();
    if (qualifier == -1) {
        data::PlayVariableData* single = play->getVariableData(owner, Object::kVariableSingleInstanceId);
        qualifier = single ? static_cast<int>(single->getValue()) : 0;
    }
    if (qualifier < 1)
        return cameraObject->getSwitchValue();
    Object* instance = getObjectInstance(owner, qualifier);
    data::PlaySwitchData* entry = instance ? instance->getPlayObjectData()->getSwitchData(d->getSwitchId()) : nullptr;
    return entry ? entry->getValue() : cameraObject->getSwitchValue();
}

bool Scene::checkChangeCamera()
{
    cocos2d::__Array* list = getCameraObjectList();
    if (!list || list->count() == 0)
        return false;
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* object = static_cast<CameraObject*>(list->getObjectAtIndex(i));
        object->setSwitchValueOld(object->getSwitchValue());
        object->setSwitchValue(readCameraSwitch(object));
    }
    for (ssize_t i = list->count() - 1; i >= 0; --i) {
        auto* object = static_cast<CameraObject*>(list->getObjectAtIndex(i));
        if (object->getSwitchValue() && !object->getSwitchValueOld()) {
            changeCamera(object);
            return true;
        }
    }
    if (getCurrentCameraObject() && getCurrentCameraObject()->getSwitchValue())
        return false;
    for (ssize_t i = list->count() - 1; i >= 0; --i) {
        auto* object = static_cast<CameraObject*>(list->getObjectAtIndex(i));
        if (object->getSwitchValue()) {
            changeCamera(object);
            return true;
        }
    }
    return false;
}

void Scene::updateCamera(float seconds)
{
    Camera* camera = getCamera();
    if (!camera)
        return;
    const bool changed = checkChangeCamera();
    CameraObject* current = getCurrentCameraObject();
    data::OthersCameraData* d = current ? current->getCameraData() : nullptr;
    if (d && d->getFollowTargetType() == 0) {
        if (Object* player = getObjectPlayer())
            camera->setTargetObject(player, changed);
    } else if (d && d->getFollowTargetType() == 1) {
        cocos2d::__Array* objects = getObjectAll(d->getObjectId(), SceneLayer::kTypeScene);
        if (objects->count() > 0) {
            bool keep = false;
            if (Object* followed = camera->getTargetObject()) {
                for (ssize_t i = 0; i < objects->count() && !keep; ++i) {
                    auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
                    keep = object->getLayerId() == followed->getLayerId() && object->getId() == followed->getId();
                }
            }
            if (!keep)
                camera->setTargetObject(static_cast<Object*>(objects->getObjectAtIndex(0)), changed);
        }
    }
    if (d)
        showAllPlayers(d, changed);
    camera->update(seconds);
}

void Scene::showAllPlayers(data::OthersCameraData* d, bool changed)
{
    cocos2d::__Array* players = getObjectAllObjType(data::ObjectData::PlayerGroup, true, SceneLayer::kTypeScene);
    if (players->count() <= 1 || (!d->getScrollToShowAllPlayers() && !d->getScaleToShowAllPlayers()))
        return;
    Camera* camera = getCamera();
    const cocos2d::Vec2 t = camera->getTargetObject() ? camera->getTargetObject()->getCenterPosition()
                                                      : camera->getTargetPosition();
    // The box around the target and every player, in scene coordinates.
    float minX = t.x, maxX = t.x, minY = t.y, maxY = t.y;
    for (ssize_t i = 0; i < players->count(); ++i) {
        const cocos2d::Vec2 p = static_cast<Object*>(players->getObjectAtIndex(i))->getCenterPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const cocos2d::Vec2 centre((minX + maxX) / 2.0f, (minY + maxY) / 2.0f);
    const float screenW = camera->getScreenSize().width - 32.0f;
    const float screenH = camera->getScreenSize().height - 32.0f;
    const bool fits = screenW >= maxX - minX && screenH >= maxY - minY;
    if (d->getScrollToShowAllPlayers() && fits) {
        camera->setTargetPosition(centre, changed, false);
        return;
    }
    if (d->getScaleToShowAllPlayers()) {
        const float zoom = std::max((maxX - minX) / screenW, (maxY - minY) / screenH);
        const cocos2d::Vec2 z = zoom > 1.0f ? cocos2d::Vec2(zoom, zoom) : camera->getZoom();
        camera->setZoom(cocos2d::Vec2(centre.x, getSceneSize().y - centre.y), z, 0.1f);
        if (d->getFollowTargetType() == 3)
            camera->setTargetFixedPosition(centre, changed);
        else
            camera->setTargetPosition(centre, changed, false);
        return;
    }
    // Too far apart to scroll together: the camera keeps the players' centre.
    camera->setTargetPosition(centre, changed, false);
}

} // namespace vexa
