/*
 * Times the invincibility in units of 1/300 s and works out in which phase of the flashing the
 * object is. A start resets the counters and reads the object's definition, and each update checks
 * the limit, sets the phase and then advances the time. Two counts, of refused starts and of
 * updates, tell a request repeated every tick from a new one.
 */
#include "object/ObjectDamageInvincible.h"

#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"

#include <new>

namespace vexa {

ObjectDamageInvincible* ObjectDamageInvincible::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectDamageInvincible();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectDamageInvincible::init(Object* object)
{
    _object = object;
    setObjectData(object ? object->getObjectData() : nullptr);
    return true;
}

bool ObjectDamageInvincible::start()
{
    // Start, update, start gives 1 == 1 and is refused, so the first period runs on. If a tick
    // passes without a request, the counts are 1 and 2, and the period begins again.
    if (_running && ++_startCount == _updateCount)
        return false;
    data::ObjectData* definition = getObjectData();
    _invincible = definition && definition->getInvincibleOnDamaged();
    _counter = 0;
    // Without flashing the phase stays true for the whole period, so the object remains shown.
    _blink = !(definition && definition->getWinkWhenInvincible());
    _running = true;
    _startCount = 0;
    _updateCount = 0;
    if (_object)
        _object->wakeVisibility();
    return true;
}

void ObjectDamageInvincible::end()
{
    _invincible = false;
    _running = false;
}

void ObjectDamageInvincible::update(float seconds)
{
    if (!_running)
        return;
    data::ObjectData* definition = getObjectData();
    data::PlayVariableData* duration = _object && _object->getPlayObjectData()
                                           ? _object->getPlayObjectData()->getVariableData(data::PlayObjectData::InvincibleDurationId)
                                           : nullptr;
    // The variable holds seconds: 2 gives a limit of 600. It is read in every update, so a change
    // during the period takes effect at once, and a missing variable counts as 0.
    const double limit = (duration ? duration->getValue() : 0.0) * 300.0;
    if (!definition || !definition->getInvincibleOnDamaged() || _counter > limit)
        end();
    if (definition && definition->getWinkWhenInvincible() && _invincible) {
        const int interval = definition->getWinkInterval300();
        // Shown in the first half of each interval: with 60, counts 0 to 29 show the object and 30
        // to 59 hide it. The test for 0 avoids a division by zero.
        _blink = (interval != 0 ? _counter % interval : 0) < interval / 2;
    }
    _counter += static_cast<int>(seconds * 300.0f);
    ++_updateCount;
}

} // namespace vexa
