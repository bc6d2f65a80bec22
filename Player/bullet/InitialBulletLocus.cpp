/*
 * Chooses the kind of start direction and supplies the steps the kinds share. A kind first calls
 * initialPosition, which also rejects a null parent, then works out an angle and passes it to
 * setSpreadDirection, which stores the direction for this bullet's place in the volley.
 */
#include "bullet/InitialBulletLocus.h"

#include "GeometryUtils.h"
#include "bullet/BulletLocus.h"
#include "bullet/InitialBulletLocusFireObjectDirection.h"
#include "bullet/InitialBulletLocusFree.h"
#include "bullet/InitialBulletLocusOneDirection.h"
#include "bullet/InitialBulletLocusTowardObject.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

InitialBulletLocus* InitialBulletLocus::create(data::ObjectFireBulletSettingData* setting)
{
    if (!setting)
        return nullptr;
    switch (setting->getInitialBulletLocus()) {
    case kFree:
        return InitialBulletLocusFree::create(setting);
    case kFireObjectDirection:
        return InitialBulletLocusFireObjectDirection::create(setting);
    case kTowardObject:
        return InitialBulletLocusTowardObject::create(setting);
    case kOneDirection:
        return InitialBulletLocusOneDirection::create(setting);
    default:
        return nullptr;
    }
}

bool InitialBulletLocus::init(data::ObjectFireBulletSettingData* setting)
{
    setObjectFireBulletSettingData(setting);
    return true;
}

// Writes position only on success, so a caller may preload a fallback. A negative connectId means
// the centre and succeeds for any non-null parent.
bool InitialBulletLocus::startPosition(Object* parentObject, int connectId, cocos2d::Vec2& position)
{
    if (!parentObject)
        return false;
    if (connectId < 0) {
        position = parentObject->getCenterPosition();
        return true;
    }
    cocos2d::Vec2 point;
    if (!parentObject->getBasePlayer() || !parentObject->getConnectionPoint(connectId, point))
        return false;
    // The connection point comes in scene coordinates, while the bullet is placed in cocos2d ones.
    position = Scene::getPositionCocos2dFromScene(point, parentObject->getSceneLayer()->getScene());
    return true;
}

bool InitialBulletLocus::initialPosition(Object* parentObject, int connectId)
{
    cocos2d::Vec2 position;
    if (!startPosition(parentObject, connectId, position))
        return false;
    setPosition(position);
    return true;
}

// Needs a non-null parent, which initialPosition has checked by then. The display direction is
// stored even when the angle comes from the movement, so the two may differ.
void InitialBulletLocus::takeParentFacing(Object* parentObject, bool alongMovement, bool computeDisplay, int index,
                                          int count)
{
    int dispDirection = parentObject->getDispDirection();
    // 0 means no display direction yet; one already set is kept and not computed again.
    if (computeDisplay && dispDirection == 0)
        dispDirection = parentObject->calcDispDirection(nullptr);
    float angle = 0.0f;
    // A parent without a movement falls back to its display direction, even if alongMovement is
    // asked for.
    if (alongMovement && parentObject->getObjectMovement())
        angle = getDegreeFromVector(parentObject->getObjectMovement()->getDirection());
    else
        angle = getDegreeFromVector(getDirectionVectorFromDirectionNo(dispDirection));
    setDispDirection(dispDirection);
    setSpreadDirection(angle, index, count);
}

void InitialBulletLocus::setSpreadDirection(float angle, int index, int count)
{
    setDirection(BulletLocus::calcDirection(getObjectFireBulletSettingData(), angle, index, count));
}

} // namespace vexa
