/*
 * Steers a bullet away and home again through states that update advances tick by tick. The first
 * tick takes over the bullet's own movement, the out leg runs until the turn time or a touch ends
 * it, and the back leg bends toward the goal until end is called. Both legs share one duration,
 * which turnBack resets, so the same clock drives the slowing down and the speeding up. Without a
 * bullet, update changes nothing.
 */
#include "bullet/NextBulletLocusBoomerang.h"

#include "bullet/BulletLocus.h"
#include "collision/ObjectCollision.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>

namespace vexa {

NextBulletLocusBoomerang* NextBulletLocusBoomerang::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) NextBulletLocusBoomerang();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool NextBulletLocusBoomerang::init(data::ObjectFireBulletSettingData* setting)
{
    if (!NextBulletLocus::init(setting))
        return false;
    setDuration(0.0f);
    setPerformance(static_cast<float>(setting->getBoomerangComebackPerformance()));
    setTurnDuration300(setting->getBoomerangTurnDuration300());
    setDecelBeforeTurn(setting->getBoomerangDecelBeforeTurn());
    setTurnWhenTouchingWall(setting->getBoomerangTurnWhenTouchingWall());
    return true;
}

void NextBulletLocusBoomerang::start(int /*index*/, int /*count*/)
{
    setDuration(0.0f);
    if (getBullet())
        setOldPosition(getBullet()->getPosition());
    setState(kStateStart);
}

void NextBulletLocusBoomerang::end()
{
    setState(kStateEnd);
}

void NextBulletLocusBoomerang::update(float seconds)
{
    if (!getBullet())
        return;
    setOldPosition(getBullet()->getCenterPosition());
    setDuration(getDuration() + seconds);
    switch (getState()) {
    case kStateStart:
        followMovement();
        setState(kStateBoomerangOut);
        break;
    case kStateBoomerangOut:
        updateOut();
        break;
    case kStateBoomerangBack:
        updateBack();
        break;
    default:
        followMovement();
        break;
    }
}

// Whole units of 1/300 s: a duration of 0.5 s gives 150. The cap keeps the speed factor from
// rising past 1 on the way back.
int NextBulletLocusBoomerang::elapsedUpToTurn() const
{
    return std::min(static_cast<int>(getDuration() * 300.0f), getTurnDuration300());
}

void NextBulletLocusBoomerang::updateOut()
{
    Object* bullet = getBullet();
    // A target is aimed at afresh on each out tick; without one the bullet keeps the direction
    // taken in the start state.
    if (Object* target = getTargetObject())
        setDirection(BulletLocus::getSceneDirection(bullet->getCenterPosition(), target->getCenterPosition()), true);
    const float T = static_cast<float>(getTurnDuration300());
    if (getDecelBeforeTurn() && T > 0.0f) {
        const float left = T - static_cast<float>(elapsedUpToTurn());
        // The factor falls with the square of the time left: for T = 300 it is 0.25 after 150
        // units and 0 at the turn.
        setDecelMoveSpeed(left * left / (T * T));
    }
    if (getDuration() * 300.0f >= T || (getTurnWhenTouchingWall() && touchesSomething()))
        turnBack();
}

void NextBulletLocusBoomerang::turnBack()
{
    setState(kStateBoomerangBack);
    // The back leg needs its own clock; with the old one its speed factor would start at 1 instead
    // of climbing from 0.
    setDuration(0.0f);
    Object* bullet = getBullet();
    const cocos2d::Vec2 centre = bullet->getCenterPosition();
    cocos2d::Vec2 toGoal = goal() - centre;
    // On the goal already: keep going the way the bullet flies.
    if (toGoal == cocos2d::Vec2::ZERO)
        toGoal = (centre + getDirection()) - centre;
    toGoal.normalize();
    setDirection(cocos2d::Vec2(toGoal.x, -toGoal.y), true);
}

void NextBulletLocusBoomerang::updateBack()
{
    const float T = static_cast<float>(getTurnDuration300());
    if (getDecelBeforeTurn() && T > 0.0f) {
        const float u = static_cast<float>(elapsedUpToTurn());
        setDecelMoveSpeed(u * u / (T * T));
    }
    const cocos2d::Vec2 wanted = BulletLocus::getSceneDirection(getBullet()->getCenterPosition(), goal());
    // A performance of 50 gives a rate of 25, so a quarter of the angle between the old direction
    // and the wanted one is closed in a call.
    setDirection(turnToward(getDirectionOld(), wanted, turnRate(getPerformance())), false);
}

// Asked again on each back tick, so a firing object that moves is still chased. Connection ids of
// 0 and below stand for the parent's centre.
cocos2d::Vec2 NextBulletLocusBoomerang::goal() const
{
    Object* parent = getFireObject();
    if (!parent)
        return getBullet()->getCenterPosition();
    if (getConnectId() <= 0)
        return parent->getCenterPosition();
    cocos2d::Vec2 point;
    if (!parent->getBasePlayer() || !parent->getConnectionPoint(getConnectId(), point))
        return cocos2d::Vec2::ZERO;
    return Scene::getPositionCocos2dFromScene(point, parent->getSceneLayer()->getScene());
}

bool NextBulletLocusBoomerang::touchesSomething() const
{
    Object* bullet = getBullet();
    for (const ObjectContactList::Contact& hit : *bullet->getCollisionHitHitList()) {
        // Contact with the firing object does not count, or a bullet overlapping its shooter would
        // turn back at once.
        if (hit.object != getFireObject())
            return true;
    }
    return bullet->getTileWallBit() != 0 || bullet->getAheadTileWallBit() != 0 || bullet->getObjectWallBit() != 0 ||
           bullet->getSlopeBit() != 0;
}

} // namespace vexa
