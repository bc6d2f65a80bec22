/*
 * Chooses how a bullet steers after its start and supplies the shared turning steps. The direction
 * is kept together with the one before it, both changed through setDirection.
 */
#include "bullet/NextBulletLocus.h"

#include "bullet/NextBulletLocusBoomerang.h"
#include "bullet/NextBulletLocusFollowLockedObject.h"
#include "bullet/NextBulletLocusFollowObjectInsideCamera.h"
#include "bullet/NextBulletLocusFree.h"
#include "object/ObjectMovement.h"

#include <cmath>

namespace vexa {

NextBulletLocus* NextBulletLocus::create(data::ObjectFireBulletSettingData* setting)
{
    if (!setting)
        return nullptr;
    switch (setting->getNextBulletLocus()) {
    case kFree:
        return NextBulletLocusFree::create(setting);
    case kFollowLockedObject:
        return NextBulletLocusFollowLockedObject::create(setting);
    case kFollowObjectInsideCamera:
        return NextBulletLocusFollowObjectInsideCamera::create(setting);
    case kBoomerang:
        return NextBulletLocusBoomerang::create(setting);
    default:
        return nullptr;
    }
}

bool NextBulletLocus::init(data::ObjectFireBulletSettingData* setting)
{
    setObjectFireBulletSettingData(setting);
    return true;
}

void NextBulletLocus::setDirection(const cocos2d::Vec2& direction, bool both)
{
    // The old direction must be saved before _direction is overwritten. With both set, the two are
    // equal and no earlier direction survives.
    _directionOld = both ? direction : _direction;
    _direction = direction;
}

// Rotates c by rate percent of the signed angle to w, keeping the length of c. From (0, 1) toward
// (1, 0) the angle is -90 degrees; rate 50 makes it -45, or 315, and gives about (0.71, 0.71).
cocos2d::Vec2 NextBulletLocus::turnToward(const cocos2d::Vec2& c, const cocos2d::Vec2& w, float rate)
{
    // The tiny term keeps atan2 off its undefined point when both vectors are zero.
    const double angle = std::atan2(static_cast<double>(c.x) * w.y - static_cast<double>(c.y) * w.x + 1e-37, c.dot(w));
    double degrees = angle * 180.0 / M_PI * rate / 100.0;
    if (degrees < 0.0)
        degrees += 360.0;
    const double radians = degrees * M_PI / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return cocos2d::Vec2(static_cast<float>(c.x * cosine - c.y * sine), static_cast<float>(c.x * sine + c.y * cosine));
}

void NextBulletLocus::followMovement()
{
    // Passing false keeps the previous direction as the old one. Without a bullet or movement both
    // stay unchanged.
    if (_bullet && _bullet->getObjectMovement())
        setDirection(_bullet->getObjectMovement()->getDirection(), false);
}

} // namespace vexa
