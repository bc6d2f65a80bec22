// The move of one frame before jump and gravity: constant speed or acceleration, skids on
// slippery walls, physics friction, wall displacement and the distance move.
#include "object/ObjectMovement.h"

#include "bullet/Bullet.h"

#include "data/ObjectData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "object/Object.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// Ids for variable(), which looks the amounts up.
enum MoveVariable { kHorizontalMove = 23, kVerticalMove = 24, kHorizontalAccel = 25, kVerticalAccel = 26,
                    kHorizontalMaxMove = 27, kVerticalMaxMove = 28, kHorizontalDecel = 29, kVerticalDecel = 30 };
// Stands in for both the speed and the acceleration variables while free moving is on.
constexpr float kFreeMove = 4.0f;

// Moves value toward zero by amount without crossing it.
float towardZero(float value, float amount)
{
    if (value > 0.0f)
        return std::max(0.0f, value - amount);
    if (value < 0.0f)
        return std::min(0.0f, value + amount);
    return 0.0f;
}

// The sign of the limit is dropped, so -6 and 6 both allow -6 to 6; a negative limit would
// otherwise swap the bounds.
float clampMagnitude(float value, float limit)
{
    limit = std::fabs(limit);
    return std::max(-limit, std::min(limit, value));
}

} // namespace

// The move type picks the basic move, then come the wall displacement, the distance limit and the
// diagonal correction, in that order. Without a definition or with another type only the wall
// displacement is left.
cocos2d::Vec2 ObjectMovement::move(float /*dt*/)
{
    const float c = _object->getTimeScale();
    const auto* bullet = _object->asBullet();
    const float d = bullet && bullet->getBulletLocus() ? bullet->getBulletLocus()->getMoveSpeed() : 1.0f;
    const bool free = isFreeMovingEnabled();
    cocos2d::Vec2 result;
    const data::ObjectData* definition = _object->getObjectData();
    if (definition && definition->getMoveType() == kMoveNormal)
        result = moveNormal(d, c, free);
    else if (definition && (definition->getMoveType() == kMoveTank || definition->getMoveType() == kMoveCar))
        result = moveTankAndCar(d, c, free);
    // Added after the speed factors, so neither the action's speed nor the time scale changes it,
    // but it does count toward the distance limit.
    result += cocos2d::Vec2(_wallMoveX, _wallMoveY);
    if (_distanceMoveFlag)
        result = applyDistanceMove(result);
    // The next accelerated frame starts from this value. It is stored before the diagonal
    // correction, which would otherwise shrink the velocity again each frame.
    _moveVelocity = result;
    if (definition && definition->getMoveType() == kMoveNormal && definition->getDiagonalMoveWithPolar())
        result = calcDiagonalMoveWithPolar(result, getDirection());
    return result;
}

// Without normal acceleration the move is built anew from the direction; with it, the last
// _moveVelocity is sped up or braked on each axis. The definition must exist, which move() has
// checked.
cocos2d::Vec2 ObjectMovement::moveNormal(float d, float c, bool free)
{
    const data::ObjectData* definition = _object->getObjectData();
    const float o = _wallMoveSpeed->getCurrentValue();
    const float e = _wallFriction->getCurrentValue() * 0.1f;
    const float F = moveSpeedValue() * 0.01f;
    const float U = upDownMoveSpeedValue() * 0.01f;
    const cocos2d::Vec2 dir = getDirection();
    cocos2d::Vec2 result;
    if (!definition->getNormalAccelMove()) {
        result = free ? cocos2d::Vec2(kFreeMove, kFreeMove)
                      : cocos2d::Vec2(o + variable(kHorizontalMove), o + variable(kVerticalMove));
        result.x *= dir.x;
        result.y *= dir.y;
        // The skid is worked out before the speed percentages, so the remembered skid speed is
        // free of them and a change of action takes effect at once.
        result = slip(result, dir != cocos2d::Vec2::ZERO);
        if (!free) {
            result.x *= F;
            result.y *= U;
            applyPhysicsFriction(result, e);
        }
        return result * (d * c);
    }
    result = _moveVelocity;
    const float s = o >= 0.0f ? 1.0f : -1.0f;
    const float G = _wallSlip->getCurrentValue() * 0.01f;
    // An axis's acceleration is read only when the object accelerates along it.
    auto accel = [&](int id) { return free ? kFreeMove : o + variable(id); };
    // Braking leaves a stopped axis at zero whatever its deceleration: that is not read then.
    auto brake = [&](float value, float maxMove, int decelId, float speedRate) {
        return value == 0.0f ? 0.0f : decelerate(value, maxMove, variable(decelId), speedRate, G, d * c);
    };
    const float maxX = o + variable(kHorizontalMaxMove);
    const float maxY = o + variable(kVerticalMaxMove);
    bool accelerateX = false;
    bool accelerateY = false;
    bool steps = true;
    if (definition->getType() == data::ObjectData::PlayerGroup) {
        // A player's direction alone is not enough: without input or a forced direction the object
        // brakes, even if it still faces somewhere. Enemies go by their direction alone.
        const bool steered = _object->getInputDirectionId() >= 1 || _directionForceFlag;
        accelerateX = steered && dir.x != 0.0f;
        accelerateY = steered && dir.y != 0.0f;
    } else if (definition->getType() == data::ObjectData::EnemyGroup) {
        accelerateX = dir.x != 0.0f;
        accelerateY = dir.y != 0.0f;
    } else {
        // Other types neither accelerate nor brake, so they keep their velocity up to the caps
        // below.
        steps = false;
    }
    if (steps) {
        // The axes are independent: an object can speed up sideways while its vertical motion
        // brakes.
        if (accelerateX)
            result.x += s * dir.x * F * accel(kHorizontalAccel) * d * c;
        else
            result.x = brake(result.x, maxX, kHorizontalDecel, F);
        if (accelerateY)
            result.y += s * dir.y * U * accel(kVerticalAccel) * d * c;
        else
            result.y = brake(result.y, maxY, kVerticalDecel, U);
    }
    if (!free) {
        // The cap follows the action's speed and the time scale: a maximum of 10 at 50 percent and
        // half time allows 2.5. A drop in either cuts the velocity in the same frame.
        result.x = clampMagnitude(result.x, maxX * F * c);
        result.y = clampMagnitude(result.y, maxY * U * c);
        applyPhysicsFriction(result, e);
    }
    return result;
}

// The more slip, the weaker the brake. At scale 1, with M 10 and decel 2, a slipRate of 0 takes
// off 10, 0.25 takes 6, 0.5 takes 2, 0.75 takes 1 and 1 takes nothing.
float ObjectMovement::decelerate(float value, float maxMove, float decel, float speedRate, float slipRate,
                                 float scale) const
{
    const float M = maxMove * speedRate;
    float amount;
    if (slipRate >= 0.0f && slipRate <= 0.5f)
        amount = M == decel ? decel : 2.0f * (M * (0.5f - slipRate) + slipRate * decel);
    else
        amount = decel == 0.0f ? 0.0f : 2.0f * (0.5f - (slipRate - 0.5f)) * decel;
    return towardZero(value, amount * scale);
}

// Takes off the mean of the object's and the wall's friction: 0.4 and 0.2 leave 0.7 of the move.
// The wall's share arrives already multiplied by 0.1.
void ObjectMovement::applyPhysicsFriction(cocos2d::Vec2& result, float wallFriction) const
{
    const data::ObjectData* definition = _object->getObjectData();
    const data::ObjectPhysicsSettingData* physics = definition->getPhysicsSetting();
    if (!definition->getPhysicsSettingFlag() || !physics || !physics->getPhysicsAffected())
        return;
    result *= 1.0f - (static_cast<float>(physics->getFriction()) + wallFriction) * 0.5f;
}

// While the object steers or the wall has no slip, the velocity passes through and is remembered.
// Once steering stops on a slippery wall, the remembered velocity runs out instead of v.
cocos2d::Vec2 ObjectMovement::slip(const cocos2d::Vec2& v, bool steering)
{
    const float a = _wallSlip->getCurrentValue();
    if (a == 0.0f || steering) {
        _slipVelocity = v;
        _slipVelocityMax = cocos2d::Vec2(std::fabs(v.x), std::fabs(v.y));
    } else if (_slipVelocity != cocos2d::Vec2::ZERO) {
        // The loss is a share of the speed at the last steering, not of the current speed, so the
        // skid slows evenly: slip 80 takes a fifth each frame and ends after about five, while
        // slip 100 does not slow at all.
        const float loss = 1.0f - a * 0.01f;
        _slipVelocity.x = towardZero(_slipVelocity.x, loss * _slipVelocityMax.x);
        _slipVelocity.y = towardZero(_slipVelocity.y, loss * _slipVelocityMax.y);
    }
    return _slipVelocity;
}

cocos2d::Vec2 ObjectMovement::applyDistanceMove(cocos2d::Vec2 result)
{
    float s = result.length();
    // This is the length of the summed displacement, so moving back reduces the distance counted
    // as done.
    const float done = _distanceMoved.length();
    // Shortens the last move to fit: with a limit of 10 and 8 done, a move of 5 becomes 2 in the
    // same direction.
    if (done + s > _distanceMoveLimit)
        s = _distanceMoveLimit - done;
    result = result.getNormalized() * s;
    _distanceMoved += result;
    if (_distanceMoved.length() >= _distanceMoveLimit)
        resetDirectionForce();
    return result;
}

// Makes a diagonal as long as a straight move: (4, 4) becomes about (2.83, 2.83), of length 4
// instead of 5.66. Only directions with both parts exactly 1 or -1 count; others return the move
// unchanged.
cocos2d::Vec2 ObjectMovement::calcDiagonalMoveWithPolar(const cocos2d::Vec2& move, const cocos2d::Vec2& dir)
{
    float degrees;
    if (dir == cocos2d::Vec2(1.0f, 1.0f))
        degrees = 45.0f;
    else if (dir == cocos2d::Vec2(-1.0f, 1.0f))
        degrees = 135.0f;
    else if (dir == cocos2d::Vec2(-1.0f, -1.0f))
        degrees = 225.0f;
    else if (dir == cocos2d::Vec2(1.0f, -1.0f))
        degrees = 315.0f;
    else
        return move;
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    // The cosine and sine bring the signs, so the move gives only its magnitudes: (-4, 4) with
    // direction (-1, 1) becomes about (-2.83, 2.83).
    return cocos2d::Vec2(std::fabs(move.x) * std::cos(radians), std::fabs(move.y) * std::sin(radians));
}

} // namespace vexa
