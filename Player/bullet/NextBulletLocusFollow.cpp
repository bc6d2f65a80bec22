/*
 * Runs the homing that the concrete kinds share; they supply only the candidate test and their
 * setting values. A bullet first follows its own movement until its delay is over, then innerStart
 * searches once for a target. Success leads to the follow state, where each update turns the
 * direction toward the target, and failure to the end state, where the bullet flies on by its own
 * movement.
 */
#include "bullet/NextBulletLocusFollow.h"

#include "GeometryUtils.h"
#include "Random.h"
#include "bullet/BulletLocus.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

bool NextBulletLocusFollow::initFollow(data::ObjectFireBulletSettingData* setting, int delayStart300,
                                       int delayEnd300, int performance)
{
    if (!NextBulletLocus::init(setting))
        return false;
    setDuration(0.0f);
    setStartDelay300(delayStart300);
    // The random extra is drawn once per locus, so bullets fired together start homing at
    // different times. With a start of 60, an end of 30 and a draw of 0.5 the wait is 60 + 15 = 75
    // units, or 0.25 s.
    setStartDelayDispersion300(static_cast<int>(Random::random01() * static_cast<float>(delayEnd300)));
    setPerformance(static_cast<float>(performance));
    return true;
}

void NextBulletLocusFollow::start(int index, int count)
{
    // Count holds this bullet's index, not a total; innerStart needs both numbers for the aimed
    // direction.
    setCount(index);
    setMaxCount(count);
    setDuration(0.0f);
    setState(kStateStart);
    if (getBullet())
        setOldPosition(getBullet()->getCenterPosition());
}

void NextBulletLocusFollow::end()
{
    setState(kStateEnd);
}

void NextBulletLocusFollow::update(float seconds)
{
    Object* bullet = getBullet();
    if (!bullet)
        return;
    setOldPosition(bullet->getCenterPosition());
    setDuration(getDuration() + seconds);
    switch (getState()) {
    case kStateStart:
        followMovement();
        if (getDuration() * 300.0f >= static_cast<float>(getStartDelay300() + getStartDelayDispersion300()))
            setState(innerStart() ? kStateFollow : kStateEnd);
        break;
    case kStateFollow: {
        Object* target = getTargetObject();
        // With no target the last direction stays as it is.
        if (!target)
            break;
        const cocos2d::Vec2 wanted = BulletLocus::getSceneDirection(bullet->getCenterPosition(), target->getCenterPosition());
        setDirection(turnToward(getDirectionOld(), wanted, turnRate(getPerformance())), false);
        break;
    }
    default:
        followMovement();
        break;
    }
}

bool NextBulletLocusFollow::innerStart()
{
    Object* fireObject = getFireObject();
    Object* bullet = getBullet();
    Scene* scene = bullet && bullet->getSceneLayer() ? bullet->getSceneLayer()->getScene() : nullptr;
    if (!scene || !fireObject)
        return false;
    const cocos2d::Vec2 size = scene->getSceneSize();
    // The scene's diagonal is the search limit: a candidate must be strictly nearer than that, and
    // of two equally near the earlier in the list wins.
    float nearest = size.length();
    Object* target = nullptr;
    cocos2d::__Array* objects = scene->getObjectAll(bullet->getSceneLayer()->getType());
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (object == fireObject || object == bullet || !isCandidate(object))
            continue;
        // Distance is taken from the firing object, not from the bullet, which has already flown
        // for the length of the delay.
        const float distance = object->getCenterPosition().distance(fireObject->getCenterPosition());
        if (distance < nearest) {
            nearest = distance;
            target = object;
        }
    }
    if (!target)
        return false;
    setTargetObject(target);
    const float angle =
        getDegreeFromVector(BulletLocus::getSceneDirection(fireObject->getCenterPosition(), target->getCenterPosition()));
    setDirection(BulletLocus::calcDirection(getObjectFireBulletSettingData(), angle, getCount(), getMaxCount()), true);
    return true;
}

} // namespace vexa
