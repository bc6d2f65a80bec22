/*
 * Joins the two halves of a bullet's path and holds the angle arithmetic for spreading a volley.
 * init builds both loci from the setting, initial computes the start direction, and start hands
 * the results to the movement, the bullet and the next locus, so the calls must come in that
 * order. After that, update copies the next locus's direction every tick. The static functions
 * work in degrees and turn into vectors only at the end.
 */
#include "bullet/BulletLocus.h"

#include "GeometryUtils.h"
#include "Random.h"
#include "bullet/Bullet.h"
#include "bullet/NextBulletLocusBoomerang.h"
#include "object/ObjectMovement.h"

namespace vexa {

BulletLocus* BulletLocus::create(Bullet* bullet, Object* parentObject, data::ObjectFireBulletSettingData* setting,
                                 int connectId)
{
    auto* result = new (std::nothrow) BulletLocus();
    if (result && result->init(bullet, parentObject, setting, connectId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool BulletLocus::init(Bullet* bullet, Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId)
{
    _bullet = bullet;
    setParentObject(parentObject);
    setObjectFireBulletSettingData(setting);
    setConnectId(connectId);
    setInitialBulletLocus(InitialBulletLocus::create(setting));
    setNextBulletLocus(NextBulletLocus::create(setting));
    // Either half may be null for an unknown kind; create then deletes the half-built locus and
    // returns null.
    return getInitialBulletLocus() && getNextBulletLocus();
}

bool BulletLocus::initial(int index, int count)
{
    // The next locus was created from the setting alone, so it gets its firing object, bullet and
    // connection point here, before start runs it.
    NextBulletLocus* next = getNextBulletLocus();
    next->setFireObject(getParentObject());
    next->setBullet(_bullet);
    next->setConnectId(getConnectId());
    return getInitialBulletLocus()->initial(getParentObject(), getConnectId(), _bullet, index, count);
}

void BulletLocus::start(int index, int count)
{
    InitialBulletLocus* first = getInitialBulletLocus();
    NextBulletLocus* next = getNextBulletLocus();
    if (_bullet->getObjectMovement())
        _bullet->getObjectMovement()->setDirection(first->getDirection());
    // Only a boomerang is handed the direction and target here. Passing true sets its old and
    // current direction alike, so it begins without a turn.
    if (dynamic_cast<NextBulletLocusBoomerang*>(next)) {
        next->setDirection(first->getDirection(), true);
        next->setTargetObject(first->getTargetObject());
    }
    // The centre is filled in first because startPosition leaves position untouched when it fails,
    // so a lost connection point falls back to the centre.
    cocos2d::Vec2 position = getParentObject()->getCenterPosition();
    if (getConnectId() >= 0)
        InitialBulletLocus::startPosition(getParentObject(), getConnectId(), position);
    _bullet->setPosition(position);
    next->start(index, count);
}

void BulletLocus::update(float seconds)
{
    getNextBulletLocus()->update(seconds);
    // Read after the next locus has updated; the other order would leave the direction one tick
    // behind.
    setDirection(getNextBulletLocus()->getDirection());
}

void BulletLocus::end()
{
    getNextBulletLocus()->end();
}

float BulletLocus::getMoveSpeed() const
{
    const data::ObjectFireBulletSettingData* setting = getObjectFireBulletSettingData();
    // The setting holds a percentage: 150 gives a factor of 1.5. Without the flag the factor stays
    // 1.
    float speed = setting && setting->getFreeBulletMoveSpeedFlag()
                      ? static_cast<float>(setting->getFreeBulletMoveSpeed() * 0.01)
                      : 1.0f;
    if (auto* boomerang = dynamic_cast<NextBulletLocusBoomerang*>(getNextBulletLocus()))
        speed *= boomerang->getDecelMoveSpeed();
    return speed;
}

cocos2d::Vec2 BulletLocus::getSceneDirection(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
{
    cocos2d::Vec2 d = to - from;
    d.normalize();
    return cocos2d::Vec2(d.x, -d.y);
}

cocos2d::Vec2 BulletLocus::calcDirection(const data::ObjectFireBulletSettingData* setting, float angle, int index,
                                         int count)
{
    if (!setting)
        return cocos2d::Vec2::ZERO;
    const float range = static_cast<float>(setting->getOneDirectionSpreadRange());
    switch (setting->getOneDirectionSpreadType()) {
    case kSpreadFixed:
        return getFixDirection(angle, range, index, count);
    case kSpreadWiper:
        return getWaiperDirection(angle, range, index, count);
    case kSpreadRandom:
        return getRandomDirection(angle, range);
    default:
        return cocos2d::Vec2::ZERO;
    }
}

// Here range is the full width of the fan. With range 40, five bullets step by 10 and get offsets
// 0, +10, -10, +20, -20; four get -5, +5, -15, +15.
float BulletLocus::getFixAngle(float angle, float range, int index, int count)
{
    if (count <= 1 || (index == 0 && count % 2 == 1))
        return angle;
    if (count % 2 == 1) {
        const float step = range / static_cast<float>(count - 1);
        return index % 2 == 1 ? angle + static_cast<float>((index + 1) / 2) * step
                              : angle - static_cast<float>(index / 2) * step;
    }
    // A pair goes to the very edges, -20 and +20 for range 40; the general even formula below
    // would give only -10 and +10.
    if (count == 2) {
        const float step = range / 2.0f;
        return index % 2 == 0 ? angle - step : angle + step;
    }
    const float step = range / static_cast<float>(count);
    const float half = step / 2.0f;
    return index % 2 == 1 ? angle + static_cast<float>((index - 1) / 2) * step + half
                          : angle - (static_cast<float>(index / 2) * step + half);
}

// Here range is the swing to either side, and one volley makes a full sweep of four ranges. With
// range 30 and 8 bullets delta is 15, and the offsets run 0, -15, -30, -15, 0, 15, 30, 15.
float BulletLocus::getWaiperAngle(float angle, float range, int index, int count)
{
    if (count <= 0)
        return angle;
    float s = 0.0f;
    const float delta = 4.0f * range / static_cast<float>(count);
    bool rising = false;
    for (int k = 1; k < count && k <= index; ++k) {
        if (rising) {
            s += delta;
            if (s >= range) {
                // An overshoot is reflected back inside the range, so the step length along the
                // sweep stays even at the turning points.
                s = 2.0f * range - s;
                rising = false;
            }
        } else {
            s -= delta;
            if (s < -range) {
                s = -2.0f * range - s;
                rising = true;
            }
        }
    }
    return angle + s;
}

cocos2d::Vec2 BulletLocus::getFixDirection(float angle, float range, int index, int count)
{
    return getDirectionVectorFromDegree(getFixAngle(angle, range, index, count));
}

cocos2d::Vec2 BulletLocus::getWaiperDirection(float angle, float range, int index, int count)
{
    return getDirectionVectorFromDegree(getWaiperAngle(angle, range, index, count));
}

cocos2d::Vec2 BulletLocus::getRandomDirection(float angle, float range)
{
    // Spreads to either side by the full range, as the wiper does: angle 90 and range 20 give 70
    // to 110. Index and count play no part.
    return getDirectionVectorFromDegree(angle - range + Random::random01() * 2.0f * range);
}

} // namespace vexa
