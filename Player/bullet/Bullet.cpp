/*
 * Builds a bullet from a parent object and a fire setting, then lets a BulletLocus steer it. The
 * locus supplies the starting position and directions, so it is set up before the Object base. On
 * each update the locus moves on first and hands its direction to the movement, then the base
 * object runs. A bullet marked as ignored skips the locus in start, end and update, but still gets
 * the base update.
 */
#include "bullet/Bullet.h"

#include "GeometryUtils.h"
#include "animation/Player.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

// A pointer rather than a plain function, so another factory can take its place without changing
// the callers.
Bullet::CreateFunc Bullet::create = &Bullet::_create;

Bullet* Bullet::_create(Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId, int index,
                        int count)
{
    auto* result = new (std::nothrow) Bullet();
    if (result && result->init(parentObject, setting, connectId, index, count)) {
        result->autorelease();
        return result;
    }
    // Covers both a failed allocation, where deleting null does nothing, and an init that stopped
    // partway.
    delete result;
    return nullptr;
}

Bullet::~Bullet() = default;

bool Bullet::init(Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId, int index, int count)
{
    if (!parentObject || !setting)
        return false;
    SceneLayer* layer = parentObject->getSceneLayer();
    if (!layer)
        return false;
    BulletLocus* locus = BulletLocus::create(this, parentObject, setting, connectId);
    if (!locus)
        return false;
    setBulletLocus(locus);
    // Must come before Object::init, which takes its position and display direction from the
    // initial locus.
    if (!locus->initial(index, count))
        return false;
    InitialBulletLocus* first = locus->getInitialBulletLocus();
    if (setting->getBulletObjectId() < 0)
        return false;
    if (!Object::init(layer, setting->getBulletObjectId(), -1, first->getPosition(), cocos2d::Vec2::ONE, 0.0f,
                      first->getDispDirection(), -1, -1, -1))
        return false;
    setLayerId(parentObject->getLayerId());
    setParentObject(parentObject);
    setObjectFireBulletSettingData(setting);
    setBulletIgnored(false);
    layer->createPhysicsObjectWithObject(this);
    // Uses the travel direction, not the display direction given to Object::init.
    if (isAutoGeneration() && getPlayer())
        getPlayer()->setCenterRotation(getDegreeFromVector(first->getDirection()));
    setScale(cocos2d::Vec2(parentObject->getScaleX(), parentObject->getScaleY()));
    if (setting->getBulletChild())
        parentObject->addChildObject(this, cocos2d::Vec2::ZERO, connectId);
    return true;
}

void Bullet::start(int index, int count)
{
    if (!getBulletIgnored() && getBulletLocus())
        getBulletLocus()->start(index, count);
}

void Bullet::end()
{
    if (!getBulletIgnored() && getBulletLocus())
        getBulletLocus()->end();
}

void Bullet::update(float seconds)
{
    if (!getBulletIgnored() && getBulletLocus()) {
        getBulletLocus()->update(seconds);
        if (getObjectMovement())
            getObjectMovement()->setDirectionForce(getBulletLocus()->getDirection());
    }
    Object::update(seconds);
}

} // namespace vexa
