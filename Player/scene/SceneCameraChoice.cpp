// The scene's choice of camera part and of what the camera follows.
#include "scene/Scene.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/ScenePartOthersData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectCourseMove.h"
#include "scene/CameraObject.h"
#include "scene/SceneLayer.h"

#include <algorithm>

namespace vexa {

// Takes only parts of type 0 whose data is camera data. The order of the list matters later:
// checkChangeCamera() searches it from the end.
void Scene::createCameraObjects()
{
    setCameraObjectList(cocos2d::__Array::create());
    forEachOthersPart([this](data::ScenePartOthersData* part) {
        auto* camera = dynamic_cast<data::OthersCameraData*>(part->getPart());
        if (part->getOthersType() != 0 || !camera)
            return;
        if (CameraObject* object = CameraObject::create(static_cast<int>(part->getId()), camera)) {
            getCameraObjectList()->addObject(object);
            addChild(object);
        }
    });
}

// The lowest id wins whatever the list order: ids 7, 3, 5 give 3. An empty or absent list gives
// null.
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

// Places the camera, sets the size of its view and then picks what it follows. Without a part or a
// camera nothing changes, the current part included.
void Scene::changeCamera(CameraObject* cameraObject)
{
    Camera* camera = getCamera();
    if (!cameraObject || !camera)
        return;
    data::OthersCameraData* d = cameraObject->getCameraData();
    Object* player = getObjectPlayer();
    // Either the player's centre, or (0, 0) without a player, or the middle of the part's
    // rectangle: x 100 and width 640 give 420.
    const cocos2d::Vec2 p = d->getInitialPlayerPosition()
                                ? (player ? player->getCenterPosition() : cocos2d::Vec2::ZERO)
                                : cocos2d::Vec2(d->getX() + d->getWidth() * 0.5f, d->getY() + d->getHeight() * 0.5f);
    camera->setTargetPosition(p, true, true);
    camera->setDisplaySize(static_cast<float>(d->getWidth()), static_cast<float>(d->getHeight()));
    const cocos2d::Size screen = camera->getScreenSize();
    if (screen.width > 0.0f && screen.height > 0.0f)
        camera->setDisplaySizeRatio(cocos2d::Vec2(d->getWidth() / screen.width, d->getHeight() / screen.height));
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
    case data::OthersCameraData::FollowCourse:
        // A course needs both of its ids; with one of them negative the part holds the camera at p
        // instead.
        if (hasCameraCourse(d)) {
            cameraObject->initCourse(d->getCourseScenePartId(), d->getStartPointId(), this);
            break;
        }
        camera->setTargetFixedPosition(p, true);
        break;
    default:
        camera->setTargetFixedPosition(p, true);
        break;
    }
    setCurrentCameraObject(cameraObject);
}

// A negative owner means no switch decides and the part counts as on. Owner 0 reads a common
// switch, a larger one the switch of an object's instance. Where a lookup fails the last value
// comes back, so an instance that is gone does not by itself turn the part on or off.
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
        qualifier = play->singleInstanceId(owner).value_or(0);
    }
    if (qualifier < 1)
        return cameraObject->getSwitchValue();
    Object* instance = getObjectInstance(owner, qualifier);
    data::PlaySwitchData* entry = instance ? instance->getPlayObjectData()->getSwitchData(d->getSwitchId()) : nullptr;
    return entry ? entry->getValue() : cameraObject->getSwitchValue();
}

// A switch that has just turned on wins; failing that the current part stays while its switch is
// on, and otherwise the last part in the list that is on takes over. With entry 0 on for good and
// entry 1 switched, turning 1 on moves the camera to it, and turning it off brings back entry 0.
// If none is on, the current part stays and the result is false.
bool Scene::checkChangeCamera()
{
    cocos2d::__Array* list = getCameraObjectList();
    if (!list || list->count() == 0)
        return false;
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* object = static_cast<CameraObject*>(list->getObjectAtIndex(i));
        // The old value has to be saved before the read replaces it, and for the whole list before
        // a choice returns early; otherwise a later update would compare stale pairs.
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

// The part is chosen first, then its target is renewed, then showAllPlayers() may override that
// target, and camera->update() comes last to work with the final one. changed is true only in an
// update in which a part was chosen.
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
            // An object already followed stays the target while it is in the list, matched by
            // layer id and id; otherwise the camera would jump to entry 0. An empty list leaves
            // the target as it was.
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
    } else if (d && d->getFollowTargetType() == data::OthersCameraData::FollowCourse) {
        followCameraCourse(current, seconds, changed);
    }
    if (d)
        showAllPlayers(d, changed);
    camera->update(seconds);
}

bool Scene::hasCameraCourse(data::OthersCameraData* d)
{
    return d->getCourseScenePartId() > -1 && d->getStartPointId() > -1;
}

void Scene::followCameraCourse(CameraObject* cameraObject, float seconds, bool changed)
{
    data::OthersCameraData* d = cameraObject->getCameraData();
    if (!cameraObject->getObjectCourseMove() && hasCameraCourse(d))
        cameraObject->initCourse(d->getCourseScenePartId(), d->getStartPointId(), this);
    ObjectCourseMove* cursor = cameraObject->getObjectCourseMove();
    if (!cursor)
        return;
    cursor->update(seconds);
    // A course the scene does not have leaves the view where the part put it.
    if (!cursor->isMoving())
        return;
    // The cursor answers layer coordinates (y up); the camera takes scene coordinates.
    getCamera()->setTargetPosition(getPositionSceneFromCocos2d(cursor->getCurrentPos(), this), changed, false);
}

// Does nothing for fewer than two players or when neither option is set. Plain scrolling is tried
// first, then scaling; scrolling for players who do not fit comes last.
void Scene::showAllPlayers(data::OthersCameraData* d, bool changed)
{
    cocos2d::__Array* players = getObjectAllObjType(data::ObjectData::PlayerGroup, true, SceneLayer::kTypeScene);
    if (players->count() <= 1 || (!d->getScrollToShowAllPlayers() && !d->getScaleToShowAllPlayers()))
        return;
    Camera* camera = getCamera();
    const cocos2d::Vec2 t = camera->getTargetObject() ? camera->getTargetObject()->getCenterPosition()
                                                      : camera->getTargetPosition();
    // The box around the target and every player's drawn box, in scene coordinates.
    cocos2d::Rect box(t.x, t.y, 0.0f, 0.0f);
    for (ssize_t i = 0; i < players->count(); ++i)
        box.merge(static_cast<Object*>(players->getObjectAtIndex(i))->getRect());
    const cocos2d::Vec2 centre(box.getMidX(), box.getMidY());
    // The view, 32 pixels smaller than the screen each way, around where the camera is now.
    const cocos2d::Size view(camera->getScreenSize().width - 32.0f, camera->getScreenSize().height - 32.0f);
    const cocos2d::Vec2 at = getPositionSceneFromCocos2d(camera->getPosition(), this);
    const cocos2d::Rect screen(at.x - view.width * 0.5f, at.y - view.height * 0.5f, view.width, view.height);
    const bool inside = screen.containsPoint(box.origin) &&
                        screen.containsPoint(cocos2d::Vec2(box.getMaxX(), box.getMaxY()));
    // On a 640 by 480 screen the view is 608 by 448, so a box of 500 by 300 fits and its centre
    // becomes the target.
    const bool fitted = d->getScrollToShowAllPlayers() &&
                        (inside || (view.width >= box.size.width && view.height >= box.size.height));
    if (fitted) {
        camera->setTargetPosition(centre, changed, false);
        return;
    }
    if (d->getScaleToShowAllPlayers()) {
        const bool larger = box.size.width > view.width || box.size.height > view.height;
        // The axis that overflows more decides: a box of 912 by 448 in a view of 608 by 448 gives
        // 1.5. A box that fits leaves the zoom as it is.
        const float zoom = std::max(box.size.width / view.width, box.size.height / view.height);
        // The zoom point is given with y up: a centre at scene y 300 in a scene 1000 high becomes
        // 700.
        camera->setZoom(cocos2d::Vec2(centre.x, getSceneSize().y - centre.y),
                        larger ? cocos2d::Vec2(zoom, zoom) : camera->getZoom(), 0.1f);
        if (d->getFollowTargetType() == data::OthersCameraData::FollowNothing)
            camera->setTargetFixedPosition(centre, changed);
        else
            camera->setTargetPosition(centre, changed, false);
        return;
    }
    // Too far apart to scroll together: where the first controlled player stands holds the axes
    // that do not fit.
    cocos2d::Vec2 target = centre;
    // A box of 900 by 300 in a view of 608 by 448 takes x from the lead player and keeps y at the
    // box centre. Without a lead player both stay at the centre.
    if (Object* lead = leadPlayer(players)) {
        if (box.size.width > view.width)
            target.x = lead->getPosition().x;
        if (box.size.height > view.height)
            target.y = lead->getPosition().y;
    }
    camera->setTargetPosition(target, changed, false);
}

// The controller id decides, not the order of the players: the lowest id from 1 up that has an
// entry and a player wins. An id without a player is passed over, and without a project only id 1
// is tried.
Object* Scene::leadPlayer(cocos2d::__Array* players) const
{
    auto* project = GameManager::getInstance()->getProjectData();
    cocos2d::__Dictionary* controllers = InputManager::getInstance()->getSelectInputControllerList();
    const int count = project ? project->getPlayerCount() : 1;
    for (int id = 1; controllers && id <= count; ++id) {
        if (!controllers->objectForKey(id))
            continue;
        for (ssize_t i = 0; i < players->count(); ++i) {
            auto* player = static_cast<Object*>(players->getObjectAtIndex(i));
            if (player->getControllerId() == id)
                return player;
        }
    }
    return nullptr;
}

} // namespace vexa
