// The move of tanks and cars: the input turns the heading and drives along it; the speed is kept
// as a list of heading-bound elements, so a vehicle that turns while it carries speed drifts from
// its old headings into the new one.
#include "object/ObjectMovement.h"

#include "GeometryUtils.h"
#include "data/ObjectActionData.h"
#include "data/ObjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

// Moves a vehicle one frame at a time: turn the heading, change a list of speed elements, add the
// list up into one move. Each element holds a velocity in the vehicle's own frame, with y as the
// drive axis, and the heading it was gained under. moveTankAndCar() runs the steps: driving feeds
// the newest element, no drive brakes from the newest back, and the sum trims the oldest first.
// All of this relies on _moveVelocityList staying ordered from oldest to newest.
constexpr float kDegreesToRadians = static_cast<float>(M_PI) / 180.0f;

// The index must lie inside the list. An entry of another type comes back as null, and the loops
// that test for it stop there instead of skipping it.
ObjectMovement::MoveElement* elementAt(cocos2d::__Array* list, ssize_t index)
{
    return dynamic_cast<ObjectMovement::MoveElement*>(list->getObjectAtIndex(index));
}

// The brake of one drive direction: the whole speed without acceleration, else the deceleration
// weakened by the wall's slip (full at 0.5 and below, none at 1).
float brakeAmount(bool accel, float maxMove, float decel, float constantMove, float slipRate)
{
    if (!accel)
        return constantMove;
    // From 0 to 0.5 the brake blends from maxMove at slip 0 to plain decel at 0.5. With maxMove
    // 10, decel 2 and slip 0.25 it is 2 * (10 * 0.25 + 2 * 0.25) = 6.
    if (slipRate >= 0.0f && slipRate <= 0.5f)
        return maxMove == decel ? decel : 2.0f * (maxMove * (0.5f - slipRate) + decel * slipRate);
    // Amounts to 2 * (1 - slipRate) * decel: half of decel at 0.75. Above 1 the result is
    // negative, which decelTankAndCarMoveVelocity() passes over by asking for a brake above 0.
    return decel == 0.0f ? 0.0f : 2.0f * (0.5f - (slipRate - 0.5f)) * decel;
}

} // namespace

// The element comes back autoreleased, so it lasts only if someone retains it, as
// _moveVelocityList does in addObject(). Null when the allocation or init() fails.
ObjectMovement::MoveElement* ObjectMovement::MoveElement::create(const cocos2d::Vec2& velocity, float heading)
{
    auto* result = new (std::nothrow) MoveElement();
    if (result && result->init(velocity, heading)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectMovement::MoveElement::init(const cocos2d::Vec2& velocity, float heading)
{
    _velocity = velocity;
    _heading = heading;
    return true;
}

// The action's move speed is a percentage: 150 gives 1.5. Without an action or its data the rate
// is 1.
float ObjectMovement::actionMoveSpeedRate() const
{
    const ObjectAction* action = _object->getCurrentObjectAction();
    const data::ObjectActionData* data = action ? action->getObjectActionData() : nullptr;
    return data ? static_cast<float>(data->getMoveSpeed()) * 0.01f : 1.0f;
}

// Turning comes before the heading is taken, so this frame's drive already runs along the new
// heading. The result is the sum of the stored elements and can be non-zero without any input.
cocos2d::Vec2 ObjectMovement::moveTankAndCar(float d, float c, bool free)
{
    const data::ObjectData* definition = _object->getObjectData();
    const bool accel = isAcceleration();
    const float w = _wallMoveSpeed->getCurrentValue();
    // A vehicle that has no heading yet faces its display direction (up without one), so that it
    // can turn.
    if (!_directionForceFlag && _direction.isZero()) {
        const cocos2d::Vec2 facing = getDirectionVectorFromDirectionNo(_object->getDispDirection());
        _direction = facing.isZero() ? cocos2d::Vec2(0.0f, 1.0f) : facing.getNormalized();
    }
    // Diagonal input shares its length: (1, 1) becomes about (0.71, 0.71), so only 0.71 of the
    // drive goes forward. For turning, only the sign of x matters.
    cocos2d::Vec2 p = _inputDirection.getNormalized();
    if (p.y > 0.0f)
        p.y *= static_cast<float>(accel ? definition->getForwardAccel() : definition->getForwardMove() + w);
    else if (p.y < 0.0f)
        p.y *= static_cast<float>(accel ? definition->getBackwardAccel() : definition->getBackwardMove() + w);
    if (!p.isZero())
        turnTankAndCar(p.x);
    // With acceleration, wall slip acts through brakeAmount() instead.
    if (!accel) {
        if (!free)
            p *= _upDownMoveSpeed->getValue() * 0.01f;
        p = slip(p, !_inputDirection.isZero());
    }
    p *= d * c;
    // Steering without driving lands here too, so a vehicle that only turns is braked.
    if (p.y == 0.0f) {
        decelTankAndCarMoveVelocity(accel);
    } else {
        // Signed angle from the heading to up: 0 when facing up, +pi/2 when facing right. The sum
        // rotates by its negative, which turns (0, 3) into (3, 0) for a vehicle facing right.
        const float heading = getDirection().getNormalized().getAngle(cocos2d::Vec2(0.0f, 1.0f));
        accelTankAndCarMoveVelocity(cocos2d::Vec2(0.0f, p.y), heading);
    }
    updateMoveVelocity();
    return calcTankAndCarMoveVelocity(accel);
}

void ObjectMovement::turnTankAndCar(float drive)
{
    const data::ObjectData* definition = _object->getObjectData();
    // A car turns only while it rolls; a tank turns standing still.
    if (definition->getMoveType() == kMoveCar && _moveVelocity.isZero())
        return;
    // Turn speed is a percentage: a right turn of 3 at 50 gives -1.5 degrees a call. Right is
    // negative because rotateByAngle() turns counterclockwise for positive angles.
    const float t = _turnSpeed->getValue() * 0.01f;
    float degrees = 0.0f;
    if (drive > 0.0f)
        degrees = -static_cast<float>(definition->getRightTurn()) * t;
    else if (drive < 0.0f)
        degrees = static_cast<float>(definition->getLeftTurn()) * t;
    if (degrees == 0.0f)
        return;
    // Both vectors turn by the same angle, so their relation to each other holds.
    _direction = _direction.rotateByAngle(cocos2d::Vec2::ZERO, degrees * kDegreesToRadians);
    _directionForce = _directionForce.rotateByAngle(cocos2d::Vec2::ZERO, degrees * kDegreesToRadians);
}

// Driving straight feeds a single element; the first drive on a changed heading appends a new one.
// Reversing on the same heading subtracts: (0, 4) plus (0, -1) leaves (0, 3). No maximum applies
// here, only later in the sum.
void ObjectMovement::accelTankAndCarMoveVelocity(const cocos2d::Vec2& velocity, float heading)
{
    const ssize_t count = _moveVelocityList->count();
    MoveElement* last = count > 0 ? elementAt(_moveVelocityList, count - 1) : nullptr;
    if (last && last->getHeading() == heading) {
        last->setVelocity(last->getVelocity() + velocity);
        return;
    }
    if (MoveElement* element = MoveElement::create(velocity, heading))
        _moveVelocityList->addObject(element);
}

// Spends one brake budget per drive direction, the newest element first, and hands what is left to
// older ones. With a budget of 3 and lengths 5 and 2, oldest first, the newest drops to 0 and the
// older one to 4. Emptied elements stay listed until updateMoveVelocity() runs.
void ObjectMovement::decelTankAndCarMoveVelocity(bool accel)
{
    const data::ObjectData* definition = _object->getObjectData();
    const float s = actionMoveSpeedRate();
    const float G = _wallSlip->getCurrentValue() * 0.01f;
    const float w = _wallMoveSpeed->getCurrentValue();
    float forward = brakeAmount(accel, static_cast<float>(definition->getForwardMaxMove() + w) * s,
                                static_cast<float>(definition->getForwardDecel()),
                                static_cast<float>(definition->getForwardMove() + w) * s, G);
    float backward = brakeAmount(accel, static_cast<float>(definition->getBackwardMaxMove() + w) * s,
                                 static_cast<float>(definition->getBackwardDecel()),
                                 static_cast<float>(definition->getBackwardMove() + w) * s, G);
    for (ssize_t i = _moveVelocityList->count() - 1; i >= 0; --i) {
        MoveElement* element = elementAt(_moveVelocityList, i);
        if (!element)
            break;
        const cocos2d::Vec2 n = element->getVelocity().getNormalized();
        const float length = element->getVelocity().length();
        float kept = length;
        if (n.y > 0.0f && forward > 0.0f) {
            kept = std::max(0.0f, length - forward);
            forward = std::max(0.0f, forward - length);
        } else if (n.y < 0.0f && backward > 0.0f) {
            kept = std::max(0.0f, length - backward);
            backward = std::max(0.0f, backward - length);
        }
        element->setVelocity(n * kept);
    }
}

cocos2d::Vec2 ObjectMovement::calcTankAndCarMoveVelocity(bool accel)
{
    const data::ObjectData* definition = _object->getObjectData();
    const float s = actionMoveSpeedRate();
    const float w = _wallMoveSpeed->getCurrentValue();
    const float maxForward =
        static_cast<float>((accel ? definition->getForwardMaxMove() : definition->getForwardMove()) + w) * s;
    const float maxBackward =
        static_cast<float>((accel ? definition->getBackwardMaxMove() : definition->getBackwardMove()) + w) * s;
    // count ends at the first entry that is no MoveElement, so the loops below can use the
    // elements before it without a null test.
    ssize_t count = 0;
    float sumForward = 0.0f;
    float sumBackward = 0.0f;
    for (; count < _moveVelocityList->count(); ++count) {
        MoveElement* element = elementAt(_moveVelocityList, count);
        if (!element)
            break;
        if (element->getVelocity().y > 0.0f)
            sumForward += element->getVelocity().length();
        else if (element->getVelocity().y < 0.0f)
            sumBackward += element->getVelocity().length();
    }
    // The speed above the maximum comes off the oldest elements first.
    cocos2d::Vec2 result;
    for (ssize_t i = 0; i < count; ++i) {
        MoveElement* element = elementAt(_moveVelocityList, i);
        const cocos2d::Vec2 velocity = element->getVelocity();
        const float length = velocity.length();
        if (length == 0.0f)
            continue;
        float* sum = velocity.y > 0.0f ? &sumForward : (velocity.y < 0.0f ? &sumBackward : nullptr);
        const float limit = velocity.y > 0.0f ? maxForward : maxBackward;
        if (sum && *sum > limit) {
            // Taking the full length off the sum hands any unmet excess to the next element. Take
            // lengths 2, 5 and 6 with a limit of 10: the sum 13 is 3 over, so 2 becomes 0 and the
            // sum 11; that is 1 over, so 5 becomes 4 and the sum 6; the last keeps 6, and 10
            // remain.
            const float excess = *sum - limit;
            *sum -= length;
            element->setVelocity(velocity.getNormalized() * std::max(0.0f, length - excess));
        }
        // The velocity is read again because the cap may just have shortened it.
        result += element->getVelocity().rotateByAngle(cocos2d::Vec2::ZERO, -element->getHeading());
    }
    // Driving against the oldest speed also brakes that speed, from the oldest element on.
    MoveElement* oldest = count > 1 ? elementAt(_moveVelocityList, 0) : nullptr;
    MoveElement* newest = count > 1 ? elementAt(_moveVelocityList, count - 1) : nullptr;
    // The zero tests are needed since the cap above may have emptied the oldest element. The
    // result is already summed, so this brake shows from the next frame on.
    if (oldest && newest && !oldest->getVelocity().isZero() && !newest->getVelocity().isZero() &&
        oldest->getVelocity().y * newest->getVelocity().y < 0.0f) {
        const bool forward = oldest->getVelocity().y > 0.0f;
        float brake = static_cast<float>(
            accel ? (forward ? definition->getForwardDecel() : definition->getBackwardDecel())
                  : (forward ? definition->getForwardMove() : definition->getBackwardMove()));
        // A brake of 3 against lengths 2 and 4 leaves 0 and 3, then falls below 0 and ends the
        // loop. An element of the other direction ends it as well.
        for (ssize_t i = 0; i < count && brake >= 0.0f; ++i) {
            MoveElement* element = elementAt(_moveVelocityList, i);
            const cocos2d::Vec2 velocity = element->getVelocity();
            if (forward ? velocity.y <= 0.0f : velocity.y >= 0.0f)
                break;
            const float length = velocity.length();
            element->setVelocity(velocity.getNormalized() * std::max(0.0f, length - brake));
            brake -= length;
        }
    }
    return result;
}

// After a removal the next element slides into index i, so i advances only past a kept one.
// Removal must preserve the order, as the first entry is read as the oldest and the last as the
// newest.
void ObjectMovement::updateMoveVelocity()
{
    for (ssize_t i = 0; i < _moveVelocityList->count();) {
        MoveElement* element = elementAt(_moveVelocityList, i);
        if (!element)
            break;
        if (element->getVelocity().isZero())
            _moveVelocityList->removeObjectAtIndex(i);
        else
            ++i;
    }
}

} // namespace vexa
